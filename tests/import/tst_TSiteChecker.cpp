/*
 * Runs the site checker against small pages, each written for one check, and compares its findings
 * as "line:column severity check" lines, along with the map, area number and message each finding
 * carries. Other tests cover checking HTML held in memory, where pictures are not looked for, and
 * walking a folder for pages, where OnUnreadable is called for a folder that cannot be listed. A
 * last test runs every page of an optional corpus and compares the findings, line by line, with a
 * stored list. Setting HOTZONIA_WRITE_CORPUS_FINDINGS also writes that list out to the file the
 * variable names.
 */
#include "import/TSiteChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

// HOTZONIA_FIXTURE_DIR is a string literal joined at compile time with "/checks/", so Name is a
// page in that folder.
QString Check(const QString& Name)
{
    return QStringLiteral(HOTZONIA_FIXTURE_DIR "/checks/") + Name;
}

// "LINE:COLUMN severity check" for each finding.
QStringList Brief(const QList<TFinding>& Findings)
{
    // The findings keep the checker's own order, so the expected lists in the data rows are
    // ordered too.
    QStringList Lines;
    for (const TFinding& Finding : Findings)
        Lines << u"%1:%2 %3 %4"_s.arg(Finding.Line)
                     .arg(Finding.Column)
                     .arg(SeverityName(Finding.Severity()), CheckName(Finding.Check));
    return Lines;
}

// True only when the file opened and every byte was written.
bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

} // namespace

// The checker needs no widgets, and this test is built without a Qt application object.
class tst_TSiteChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCheckFindsWhatItsPageHolds_data();
    void eachCheckFindsWhatItsPageHolds();
    void findingsNameTheAreaAndItsMap();
    void aPageInMemoryLooksForNoPicture();
    void folderWalkSkipsWhatItCannotRead();
    void folderWalkReportsAFolderItCannotList();
    void corpusFindingsAreTheStoredOnes();
};

void tst_TSiteChecker::eachCheckFindsWhatItsPageHolds_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("findings");

    // The page used as a baseline: no check may report anything on it.
    QTest::newRow("a sound page, with a default area last, finds nothing")
        << u"clean.html"_s << QStringList{};
    QTest::newRow("missing-alt: the area without alt, at its tag's column")
        << u"missing-alt.html"_s << QStringList{"7:3 warning missing-alt"};
    QTest::newRow("missing-href: no href or a blank one")
        << u"missing-href.html"_s
        << QStringList{"5:1 warning missing-href", "6:1 warning missing-href"};
    QTest::newRow("empty-map") << u"empty-map.html"_s << QStringList{"4:1 warning empty-map"};
    // The image points at a misspelt name, so its reference is an error and the map that should
    // have matched it counts as unused.
    QTest::newRow("missing-map, and the misspelt map is unused")
        << u"missing-map.html"_s << QStringList{"3:1 error missing-map", "4:1 warning unused-map"};
    QTest::newRow("unused-map") << u"unused-map.html"_s << QStringList{"7:1 warning unused-map"};
    // Both findings sit at the same place: the second map with the same name is both the duplicate
    // and the one no image can reach.
    QTest::newRow("duplicate-map-name ignores letter case; browsers use only the first")
        << u"duplicate-map-name.html"_s
        << QStringList{"7:1 error duplicate-map-name", "7:1 warning unused-map"};
    QTest::newRow("bad-coords: too few values, empty rectangle and circle, two-point polygon")
        << u"bad-coords.html"_s
        << QStringList{"5:1 error bad-coords", "6:1 error bad-coords", "7:1 error bad-coords",
                       "8:1 error bad-coords"};
    // Only the area with a wrong shape is reported; the area without a shape passes as a
    // rectangle.
    QTest::newRow("unknown-shape: a missing shape is a rectangle by right, a wrong one not")
        << u"unknown-shape.html"_s << QStringList{"6:1 warning unknown-shape"};
    QTest::newRow("outside-picture: the whole picture fits, past its edge or above it not")
        << u"outside-picture.html"_s
        << QStringList{"6:1 warning outside-picture", "7:1 warning outside-picture"};
    QTest::newRow("missing-picture: not found or not named; a picture on the web is not sought")
        << u"missing-picture.html"_s
        << QStringList{"3:1 error missing-picture", "7:1 error missing-picture"};
    QTest::newRow("hidden-area: under two rectangles together, a circle, a rectangle in a polygon")
        << u"hidden-area.html"_s
        << QStringList{"7:1 warning hidden-area", "9:1 warning hidden-area",
                       "11:1 warning hidden-area"};
    QTest::newRow("duplicate-area: the same rectangle with its corners swapped")
        << u"duplicate-area.html"_s << QStringList{"6:1 warning duplicate-area"};
    QTest::newRow("default-not-last")
        << u"default-not-last.html"_s << QStringList{"5:1 warning default-not-last"};
    QTest::newRow("legacy-markup: USEMAP, BORDER and window.status are notes")
        << u"legacy-markup.html"_s
        << QStringList{"3:1 note legacy-markup", "3:1 note legacy-markup",
                       "5:1 note legacy-markup"};
}

void tst_TSiteChecker::eachCheckFindsWhatItsPageHolds()
{
    QFETCH(QString, page);
    TSiteChecker Checker;
    QString Error;
    // A page that cannot be read gives no list and puts the reason in Error, which is printed if
    // the check fails.
    const std::optional<QList<TFinding>> Findings = Checker.CheckPage(Check(page), Error);
    QVERIFY2(Findings, qPrintable(Error));
    // QTEST compares against the "findings" column of the current row.
    QTEST(Brief(*Findings), "findings");
    // Each finding names the page it came from by the exact path that was passed in.
    for (const TFinding& Finding : *Findings)
        QCOMPARE(Finding.Page, Check(page));
}

void tst_TSiteChecker::findingsNameTheAreaAndItsMap()
{
    TSiteChecker Checker;
    QString Error;
    // Area numbers start from 1, and the finding carries the map's name alongside the area number.
    const QList<TFinding> Findings = *Checker.CheckPage(Check(u"missing-alt.html"_s), Error);
    QCOMPARE(Findings.size(), 1);
    QCOMPARE(Findings[0].Map, u"floor"_s);
    QCOMPARE(Findings[0].Area, 3);
    QCOMPARE(Findings[0].Message, u"area 3 of map \"floor\" has no alt text"_s);

    // Area numbers count every area element of the map, those left out too.
    const QList<TFinding> Duplicate = *Checker.CheckPage(Check(u"duplicate-area.html"_s), Error);
    QCOMPARE(Duplicate[0].Message, u"area 2 of map \"floor\" repeats area 1"_s);
    const QList<TFinding> Outside = *Checker.CheckPage(Check(u"outside-picture.html"_s), Error);
    // The message gives the picture's size, so the checker read the picture's width and height, 40
    // by 30, from the picture file.
    QCOMPARE(Outside[0].Message,
             u"area 2 of map \"floor\" reaches past its picture of 40 x 30 pixels"_s);
}

void tst_TSiteChecker::aPageInMemoryLooksForNoPicture()
{
    QFile Page(Check(u"missing-picture.html"_s));
    QVERIFY(Page.open(QIODevice::ReadOnly));
    TSiteChecker Checker;
    // Of the two missing-picture errors the page gives from a file, only the image that names no
    // picture remains. The picture that could not be found is not sought when there is no folder
    // to look in.
    QCOMPARE(Brief(Checker.CheckHtml(Page.readAll(), u"page"_s)),
             QStringList{"7:1 error missing-picture"});
}

// Only .html, .htm and .php files count as pages, in subfolders too; the .txt and .gif files are
// passed over.
void tst_TSiteChecker::folderWalkSkipsWhatItCannotRead()
{
    QTemporaryDir Site;
    QVERIFY(Site.isValid());
    QVERIFY(QDir(Site.path()).mkpath(u"rooms/attic"_s));
    // Neither root nor anyone else can read a link to nothing.
    QVERIFY(QFile::link(Site.filePath(u"nowhere.html"_s), Site.filePath(u"broken.html"_s)));
    for (const QString& Name : {u"index.html"_s, u"rooms/hall.htm"_s, u"rooms/attic/form.php"_s,
                                u"rooms/notes.txt"_s, u"rooms/picture.gif"_s})
        QVERIFY(WriteFile(Site.filePath(Name), "<img src=x.gif usemap=#m><map name=m></map>"));

    TSiteChecker Checker;
    QStringList Unreadable;
    Checker.OnUnreadable = [&](const QString& Path, const QString&) { Unreadable << Path; };
    // Pages come back sorted by full path, so rooms/attic/form.php comes before rooms/hall.htm.
    const QStringList Pages = Checker.PagesUnder(Site.path());
    const QString Root = Site.path() + u'/';
    QCOMPARE(Pages, (QStringList{Root + u"broken.html"_s, Root + u"index.html"_s,
                                 Root + u"rooms/attic/form.php"_s, Root + u"rooms/hall.htm"_s}));
    QString Error;
    // The broken link fails only when it is checked, with a reason in Error; the sound index page
    // still checks after it.
    QVERIFY(!Checker.CheckPage(Pages[0], Error));
    QVERIFY(!Error.isEmpty());
    QVERIFY(Checker.CheckPage(Pages[1], Error));

    // A folder that does not exist gives no pages and one OnUnreadable call. The walk of the real
    // site made none, so a broken link inside it is not reported there.
    QCOMPARE(Checker.PagesUnder(Root + u"no-such-folder"_s), QStringList{});
    QCOMPARE(Unreadable, QStringList{Root + u"no-such-folder"_s});
}

void tst_TSiteChecker::folderWalkReportsAFolderItCannotList()
{
    // Permissions do not stop root, so the locked folder would be listed and the test would mean
    // nothing.
    if (geteuid() == 0)
        QSKIP("Runs as root, whom a folder without permissions does not stop.");
    QTemporaryDir Site;
    QVERIFY(Site.isValid());
    const QString Locked = Site.filePath(u"locked"_s);
    QVERIFY(QDir(Site.path()).mkpath(u"locked"_s));
    QVERIFY(WriteFile(Site.filePath(u"locked/page.html"_s), "<map name=m>"));
    QVERIFY(WriteFile(Site.filePath(u"open.html"_s), "<map name=m>"));
    // With no permissions at all the folder cannot be listed, so the page inside it is out of
    // reach.
    QVERIFY(QFile::setPermissions(Locked, QFileDevice::Permissions()));

    TSiteChecker Checker;
    QStringList Unreadable;
    Checker.OnUnreadable = [&](const QString& Path, const QString&) { Unreadable << Path; };
    const QStringList Pages = Checker.PagesUnder(Site.path());
    // Permissions are restored before any comparison can return early, so the temporary folder can
    // still delete the locked folder.
    QFile::setPermissions(Locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The locked folder's page is missing from the result, and the folder is reported once, by its
    // own path.
    QCOMPARE(Pages, QStringList{Site.filePath(u"open.html"_s)});
    QCOMPARE(Unreadable, QStringList{Locked});
}

// Every real page is checked without a crash, and finds what it found when the list was
// made and read through. The list names each page by its place among the corpus's pages
// in name order, so it holds the findings, not the pages' own file names.
void tst_TSiteChecker::corpusFindingsAreTheStoredOnes()
{
    // HOTZONIA_CORPUS_DIR is set at build time; without the folder the test is skipped, not
    // failed.
    const QDir Corpus(QStringLiteral(HOTZONIA_CORPUS_DIR));
    if (!Corpus.exists())
        QSKIP("The corpus of real pages is not there (see HOTZONIA_CORPUS_DIR).");
    QFile Stored(QStringLiteral(HOTZONIA_FIXTURE_DIR "/corpus-findings.txt"));
    QVERIFY(Stored.open(QIODevice::ReadOnly | QIODevice::Text));
    // Text mode turns Windows line endings into "\n", and SkipEmptyParts drops the empty part
    // after the last newline.
    const QStringList Expected =
        QString::fromUtf8(Stored.readAll()).split(u'\n', Qt::SkipEmptyParts);

    TSiteChecker Checker;
    QStringList Found;
    // Only .html files, in name order; each page's number is its position in this list plus one,
    // so the first page is "page 1".
    const QStringList Pages = Corpus.entryList({u"*.html"_s}, QDir::Files, QDir::Name);
    for (qsizetype Number = 1; Number <= Pages.size(); ++Number) {
        const QString& Page = Pages[Number - 1];
        QString Error;
        const std::optional<QList<TFinding>> Findings =
            Checker.CheckPage(Corpus.filePath(Page), Error);
        QVERIFY2(Findings, qPrintable(Error));
        for (const TFinding& Finding : *Findings)
            Found << u"page %1:%2:%3: %4 [%5] map \"%6\" area %7"_s.arg(Number)
                         .arg(Finding.Line)
                         .arg(Finding.Column)
                         .arg(SeverityName(Finding.Severity()), CheckName(Finding.Check),
                              QString(Finding.Map).replace(u'\n', "\\n"_L1))
                         .arg(Finding.Area);
    }
    // The list can be regenerated this way; the comparison below still runs against the old stored
    // file.
    if (qEnvironmentVariableIsSet("HOTZONIA_WRITE_CORPUS_FINDINGS")) {
        QFile Out(qEnvironmentVariable("HOTZONIA_WRITE_CORPUS_FINDINGS"));
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write((Found.join(u'\n') + u'\n').toUtf8());
    }
    // Lines are compared one by one up to the shorter list, so each mismatch prints both lines.
    // The count comparison after the loop then catches lines that are extra or missing.
    for (qsizetype I = 0; I < std::min(Found.size(), Expected.size()); ++I) {
        // The part before the first colon is "page N", and mid(5) drops "page ". For example,
        // "page 12:3:1: ..." gives 12, and Pages.value(11) names that page's file, or gives an
        // empty string if there is no such page.
        const qsizetype Number = Found[I].section(u':', 0, 0).mid(5).toLongLong();
        QVERIFY2(Found[I] == Expected[I],
                 qPrintable(u"%1 (page %2 is %3), stored: %4"_s.arg(
                     Found[I], QString::number(Number), Pages.value(Number - 1), Expected[I])));
    }
    QCOMPARE(Found.size(), Expected.size());
}

// The checker is tested without any Qt application object.
QTEST_APPLESS_MAIN(tst_TSiteChecker)
#include "tst_TSiteChecker.moc"
