/*
 * These tests check that each entry of TargetChoices() maps to its target value through
 * TargetFromChoice. They also check how typed text is read: plain text stays as typed, and
 * TARGET="..." yields the quoted value.
 */
#include "support/TargetChoices.h"

#include <QtTest>

class tst_TargetChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryGivesItsValue();
    void targetFromChoice_data();
    void targetFromChoice();
};

void tst_TargetChoices::everyEntryGivesItsValue()
{
    QStringList Values;
    for (const QString& Choice : TargetChoices())
        Values << TargetFromChoice(Choice);
    // The first entry gives an empty target, the others the standard frame keywords.
    QCOMPARE(Values, QStringList({"", "_self", "_top", "_blank", "_parent"}));
}

void tst_TargetChoices::targetFromChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("target");
    QTest::newRow("typed frame name stays") << "content"
                                            << "content";
    QTest::newRow("typed text with TARGET= in any case is read between the quotes")
        << "Menu (TARGET=\"menu\")"
        << "menu";
    // Without a closing quote, nothing can be read between the quotes, so the result is empty.
    QTest::newRow("target= without the closing quote gives empty") << "x target=\"menu"
                                                                   << "";
    // Here the only closing quote comes before the opening one, which also gives an empty target.
    QTest::newRow("closing before opening quote gives empty") << "\") target=\""
                                                              << "";
    QTest::newRow("the wizard's capitalised no-target entry is typed text")
        << "Page Default (None)"
        << "Page Default (None)";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_TargetChoices::targetFromChoice()
{
    QFETCH(QString, choice);
    QFETCH(QString, target);
    QCOMPARE(TargetFromChoice(choice), target);
}

QTEST_MAIN(tst_TargetChoices)
#include "tst_TargetChoices.moc"
