/*
 * Checks the string helpers with table-driven cases. They cover extracting text between two
 * markers, a 1-based substring search from a start position, a bounds-checked 1-based copy,
 * cutting a string at its first null character, and lower-casing and comparing that fold only
 * ASCII letters. The expected values spell out the edge behaviour: out-of-range or missing input
 * yields an empty string or 0 rather than an error.
 */
#include "support/StringHelpers.h"

#include <QtTest>

class tst_StringHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textBetween_data();
    void textBetween();
    void posFrom_data();
    void posFrom();
    void safeCopy_data();
    void safeCopy();
    void truncateAtNull();
    void asciiLowerLeavesOtherLettersAlone();
};

// Both markers are searched from the start of the source, and the end marker's first match must
// lie after the start marker; otherwise the result is empty. For example, in x';y='z'; the first
// '; comes before =', so nothing is returned. Ignoring case affects only the search, and only for
// ASCII letters; the result keeps the source's spelling.
void tst_StringHelpers::textBetween_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mouse-over text between =' and ';") << "window.status='Hi';return true"
                                                       << "='"
                                                       << "';" << true << "Hi";
    QTest::newRow("ignoring case keeps the source's spelling")
        << "WINDOW.STATUS='Hello There';RETURN TRUE"
        << "STATUS='"
        << "';" << true << "Hello There";
    QTest::newRow("ignoring case matches differently cased markers") << "Window.Status='Hi';"
                                                                     << "status='"
                                                                     << "';" << true << "Hi";
    QTest::newRow("with case, differently cased markers are not found") << "Window.Status='Hi';"
                                                                        << "status='"
                                                                        << "';" << false << "";
    QTest::newRow("target choice with case") << "Same Frame (target=\"_self\")"
                                             << "=\""
                                             << "\")" << false << "_self";
    QTest::newRow("end marker missing gives empty") << "window.status='Hi"
                                                    << "='"
                                                    << "';" << true << "";
    QTest::newRow("start marker missing gives empty") << "abc';"
                                                      << "='"
                                                      << "';" << true << "";
    QTest::newRow("end marker before start marker gives empty") << "a';b='c"
                                                                << "='"
                                                                << "';" << true << "";
    QTest::newRow("end marker searched from the start, not after the start marker")
        << "x';y='z';"
        << "='"
        << "';" << true << "";
    QTest::newRow("nothing between adjacent markers") << "a='';"
                                                      << "='"
                                                      << "';" << true << "";
    QTest::newRow("non-ASCII letters are not folded") << "ÄB='x';"
                                                      << "äb='"
                                                      << "';" << true << "";
}

void tst_StringHelpers::textBetween()
{
    QFETCH(QString, source);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, expected);
    QCOMPARE(TextBetween(source, start, end, ignoreCase), expected);
}

// Positions are 1-based and 0 means not found. A start below 1 counts as 1. A later start returns
// the position within the tail that begins there: a in abcabc from 2 is searched in bcabc and
// found at 3. An empty substring gives 0.
void tst_StringHelpers::posFrom_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    QTest::newRow("start 0 searches the whole source") << "abcabc"
                                                       << "c" << 0 << 3;
    QTest::newRow("start 1 searches the whole source") << "abcabc"
                                                       << "c" << 1 << 3;
    QTest::newRow("negative start counts as 1") << "abcabc"
                                                << "b" << -5 << 2;
    QTest::newRow("later start counts within the tail") << "abcabc"
                                                        << "a" << 2 << 3;
    QTest::newRow("start on the match gives 1") << "abcabc"
                                                << "c" << 3 << 1;
    QTest::newRow("start past the end finds nothing") << "abc"
                                                      << "c" << 4 << 0;
    QTest::newRow("missing substring gives 0") << "abc"
                                               << "x" << 0 << 0;
    QTest::newRow("empty substring is never found") << "abc"
                                                    << "" << 0 << 0;
}

void tst_StringHelpers::posFrom()
{
    QFETCH(QString, source);
    QFETCH(QString, sub);
    QFETCH(int, start);
    QFETCH(int, expected);
    QCOMPARE(PosFrom(source, sub, start), expected);
}

// Start is 1-based. Any start below 1, a count below 1, or a range ending past the source gives an
// empty string rather than a shorter piece. With start 2 and a count of INT_MAX, the end
// computation must not wrap around.
void tst_StringHelpers::safeCopy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("abc from 2 count 2 gives bc") << "abc" << 2 << 2 << "bc";
    QTest::newRow("abc from 2 count 3 runs past the end") << "abc" << 2 << 3 << "";
    QTest::newRow("start 0 gives empty") << "abc" << 0 << 1 << "";
    QTest::newRow("negative count gives empty") << "abc" << 1 << -1 << "";
    QTest::newRow("count 0 gives empty") << "abc" << 3 << 0 << "";
    QTest::newRow("whole source") << "abc" << 1 << 3 << "abc";
    QTest::newRow("huge count does not overflow") << "abc" << 2 << INT_MAX << "";
}

void tst_StringHelpers::safeCopy()
{
    QFETCH(QString, source);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(SafeCopy(source, start, count), expected);
}

// Everything from the first null character onward is dropped, and a string without one is left
// unchanged.
void tst_StringHelpers::truncateAtNull()
{
    QString WithNull = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd");
    TruncateAtNull(WithNull);
    QCOMPARE(WithNull, QStringLiteral("ab"));
    QString Plain = QStringLiteral("abc");
    TruncateAtNull(Plain);
    QCOMPARE(Plain, QStringLiteral("abc"));
}

void tst_StringHelpers::asciiLowerLeavesOtherLettersAlone()
{
    QCOMPARE(AsciiLower(QStringLiteral("MAP.PHP4 ÄÖ İ")), QStringLiteral("map.php4 ÄÖ İ"));
    QVERIFY(SameTextAscii(QStringLiteral("C:/Maps/A.html"), QStringLiteral("c:/maps/a.HTML")));
    QVERIFY(!SameTextAscii(QStringLiteral("Ä"), QStringLiteral("ä")));
}

QTEST_GUILESS_MAIN(tst_StringHelpers)
#include "tst_StringHelpers.moc"
