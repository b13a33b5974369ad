// Opening a map of a page the one way the window, the wizard and the command line do:
// what each problem is called and how it is worded, and what an opened map holds.
#include "../document/MapDescription.h"
#include "import/TMapPage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A page with two usable maps in page order: "plan" holds a rectangle, a circle given only two
// coordinates and a default area, and its image's src uses a backslash; "nav" holds one area with
// no shape. The tests expect the circle to be left out and the default area to become the map's
// default URL and target.
const QByteArray TwoMaps =
    "<img src=\"images\\pic.png\" usemap=\"#plan\">"
    "<map name=\"plan\"><area shape=\"rect\" coords=\"1,2,30,40\" href=\"p\">"
    "<area shape=\"circle\" coords=\"5,5\"><area shape=\"default\" "
    "href=\"all.html\" target=\"_top\"></map>"
    "<img src=\"b.gif\" usemap=\"#nav\">"
    "<map name=\"nav\"><area coords=\"0,0,5,5\" href=\"n\"></map>"_ba;

} // namespace

// Every slot shares one temporary folder, so each test gives its pages their own names, except the
// problems rows, which all overwrite page.html.
class tst_TMapPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void problems_data();
    void problems();
    void openedMapIsTheEditorsMap();
    void aCopyKeepsItsOwnParse();
    void pageInMemoryNamesPicturesAsWritten();

private:
    QString WritePage(const QString& Name, const QByteArray& Html);

    // Made once for the whole object and used by every test; QTemporaryDir removes it with its
    // contents when the object is destroyed.
    QTemporaryDir FFolder;
};

void tst_TMapPage::initTestCase()
{
    // Without a valid folder every later write would fail, so the run stops here.
    QVERIFY(FFolder.isValid());
}

// Returns the full path of the written page, or an empty string when the file cannot be opened or
// is written short. A Name with a subfolder needs that folder to exist already, because QFile
// creates no folders.
QString tst_TMapPage::WritePage(const QString& Name, const QByteArray& Html)
{
    QFile File(FFolder.filePath(Name));
    if (!File.open(QIODevice::WriteOnly) || File.write(Html) != Html.size())
        return QString();
    return File.fileName();
}

void tst_TMapPage::problems_data()
{
    // The "what" column picks how the page's path is prepared: "page" writes html to page.html,
    // "folder" makes a folder at the path, and "missing" leaves the path empty of any file.
    QTest::addColumn<QString>("what"); // "page", "missing" or "folder"
    QTest::addColumn<QByteArray>("html");
    // An empty mapName tests Read alone; a given name tests OpenMap after a Read that must
    // succeed.
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<TOpenProblem>("problem");
    // %1 stands for the page's file name as the user reads it.
    QTest::addColumn<QString>("message");

    // The path comes from the data tag and nothing is ever written there, so Read finds no file.
    QTest::newRow("a missing file is named")
        << "missing" << QByteArray() << QString() << TOpenProblem::FileNotFound
        << u"File Not Found:\n\n%1"_s;
    // Reading a folder fails with a reason that is added after the blank lines, so only this
    // text's start is compared.
    QTest::newRow("a folder cannot be read, and the reason follows")
        << "folder" << QByteArray() << QString() << TOpenProblem::Unreadable
        << u"The HTML file could not be read:\n\n%1\n\n"_s;
    // The only image points at a map that does not exist and the only map is used by no image, so
    // Read itself already fails.
    QTest::newRow("images that use no existing map")
        << "page"
        << "<img src=a.gif usemap=#gone><map name=other><area coords=0,0,1,1></map>"_ba << QString()
        << TOpenProblem::NoUsableMap
        << u"No Image Map was found in the HTML file.\n\nPlease verify your HTML file."_s;
    // Read succeeds because the names match when letter case is ignored, but OpenMap with "Map1"
    // finds no image for the map named map1.
    QTest::newRow("a map name in another letter case has no areas")
        << "page"
        << "<img src=a.gif usemap=#Map1><map name=map1><area coords=0,0,1,1></map>"_ba << u"Map1"_s
        << TOpenProblem::NoImageForMap
        << u"An Image for that image map was not found\n\nPlease verify your HTML file."_s;
    // The image has no src, so the map opens without a picture.
    QTest::newRow("an image without a picture")
        << "page"
        << "<img usemap=#m><map name=m><area coords=0,0,1,1></map>"_ba << u"m"_s
        << TOpenProblem::NoImageInMap
        << u"No Image was found in the image map.\n\nPlease verify your HTML file."_s;
    // The one row that opens: ProblemText of None must then be the empty message.
    QTest::newRow("a map that opens")
        << "page" << TwoMaps << u"nav"_s << TOpenProblem::None << QString();
}

void tst_TMapPage::problems()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, html);
    QFETCH(QString, mapName);
    QFETCH(TOpenProblem, problem);
    QFETCH(QString, message);

    // Each row gets its own path from its data tag, so the missing row never finds a file left
    // behind by another row.
    QString FileName = FFolder.filePath(u"%1.html"_s.arg(QTest::currentDataTag()));
    if (what == "folder"_L1)
        QVERIFY(QDir().mkpath(FileName));
    else if (what == "page"_L1)
        FileName = WritePage(u"page.html"_s, html);
    TMapPage Page;
    const TOpenProblem ReadProblem = Page.Read(FileName);
    // With a map name, the result under test is OpenMap's, and Read must have succeeded first
    // (checked next); otherwise Read's own result is the one compared.
    const TOpenProblem Problem = mapName.isEmpty() ? ReadProblem : Page.OpenMap(mapName).Problem;
    if (!mapName.isEmpty())
        QCOMPARE(ReadProblem, TOpenProblem::None);
    // Where the map names no picture, there is none to decode ahead.
    if (Problem != TOpenProblem::None && !mapName.isEmpty())
        QVERIFY(Page.PicturePath(mapName).isEmpty());
    // Compared before the text, so a wrong problem fails here and not on its wording.
    QCOMPARE(Problem, problem);

    // Only the folder row shows the path with native separators, as the user reads it. For
    // example, on Windows a path written with "/" appears with "\"; on other systems both forms
    // are the same.
    const QString Expected =
        message.contains("%1"_L1)
            ? message.arg(what == "folder"_L1 ? QDir::toNativeSeparators(FileName) : FileName)
            : message;
    const QString Text = Page.ProblemText(Problem);
    if (Problem == TOpenProblem::Unreadable) {
        // The text must go on past the expected start: the part after it is the reason the system
        // gave.
        QVERIFY2(Text.startsWith(Expected) && Text.size() > Expected.size(), qPrintable(Text));
    } else {
        QCOMPARE(Text, Expected);
    }
}

void tst_TMapPage::openedMapIsTheEditorsMap()
{
    // The picture must exist at images/pic.png. Its bytes are no image, so the test checks only
    // where the path points.
    QVERIFY(QDir(FFolder.path()).mkpath(u"images"_s));
    QVERIFY(!WritePage(u"images/pic.png"_s, "not decoded here").isEmpty());
    TMapPage Page;
    QCOMPARE(Page.Read(WritePage(u"plan.html"_s, TwoMaps)), TOpenProblem::None);
    // Both maps are usable and are listed in the order of the page's images.
    QCOMPARE(Page.UsableMaps(), (QStringList{u"plan"_s, u"nav"_s}));

    const TOpenedMap Opened = Page.OpenMap(u"plan"_s);
    QCOMPARE(Opened.Problem, TOpenProblem::None);
    // The page's image refers to the map by its name; its picture lies where the
    // page's src (with a backslash for a folder) says, beside the page.
    QCOMPARE(Opened.Map.GraphicFilename(), FFolder.filePath(u"images/pic.png"_s));
    // PicturePath gives the same path the opened map holds, without opening the map again.
    QCOMPARE(Page.PicturePath(u"plan"_s), Opened.Map.GraphicFilename());
    // The map as the editor should hold it: the rectangle is its only area, the default area gives
    // only the default URL and target, and the two-coordinate circle is absent.
    TMapDocument Expected;
    Expected.SetMapName(u"plan"_s);
    Expected.SetDefaultURL(u"all.html"_s);
    Expected.SetDefaultTarget(u"_top"_s);
    Expected.AddRectArea(1, 2, 30, 40, {}, u"p"_s, {}, {}, {});
    QCOMPARE(MapDescription(Opened.Map), MapDescription(Expected));
    // One area was left out: the circle with too few coordinates.
    QCOMPARE(Opened.LeftOut, 1);
    // With a count of one the message uses the singular "area".
    QCOMPARE(LeftOutAreasMessage(Opened.LeftOut, u"plan"_s),
             u"1 area of the map \"plan\" was left out: it has too few coordinates to be an "
             u"area."_s);
    // Nothing is listening to a map nobody has adopted yet.
    QVERIFY(!Opened.Map.OnNewHTML);
}

void tst_TMapPage::aCopyKeepsItsOwnParse()
{
    TMapPage Page;
    QCOMPARE(Page.Read(WritePage(u"first.html"_s, TwoMaps)), TOpenProblem::None);
    // The copy is taken before the second Read, so it must keep the first page's parse and file
    // name.
    const TMapPage Chosen = Page;
    // The second page holds only the map "other", so "nav" no longer exists in Page.
    QCOMPARE(Page.Read(WritePage(u"second.html"_s, "<img src=c.gif usemap=#other><map name=other>"
                                                   "<area coords=0,0,9,9 href=o></map>"_ba)),
             TOpenProblem::None);

    // What was chosen from the first page opens from the first page.
    const TOpenedMap Opened = Chosen.OpenMap(u"nav"_s);
    QCOMPARE(Opened.Problem, TOpenProblem::None);
    QCOMPARE(Opened.Map.Area(0).URL, u"n"_s);
    QCOMPARE(Chosen.FileName(), FFolder.filePath(u"first.html"_s));
    // Page read its second page successfully, so asking it for "nav" is a missing-image problem
    // and not a failed read.
    QCOMPARE(Page.OpenMap(u"nav"_s).Problem, TOpenProblem::NoImageForMap);
}

void tst_TMapPage::pageInMemoryNamesPicturesAsWritten()
{
    TMapPage Page;
    // A page read from memory has no file name, so the picture path stays exactly as written,
    // backslash and all, and is not resolved against any folder.
    Page.ReadHtml(TwoMaps);
    QVERIFY(Page.FileName().isEmpty());
    QCOMPARE(Page.OpenMap(u"plan"_s).Map.GraphicFilename(), u"images\\pic.png"_s);
    QCOMPARE(Page.PicturePath(u"plan"_s), u"images\\pic.png"_s);
}

// These tests use no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(tst_TMapPage)
#include "tst_TMapPage.moc"
