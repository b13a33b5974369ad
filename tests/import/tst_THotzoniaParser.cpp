/*
 * Checks THotzoniaParser, which reads an HTML page and sorts its image maps. It collects usable
 * map references, map names, image references with no map and maps that no image uses, along with
 * each area's block and the attributes of img and area tags. Most cases parse a fixture file
 * through Parsed and compare the parser's lists. A few cases feed markup straight to ParseHtml.
 * readsRealPages reads a corpus of pages and skips itself when that directory is absent.
 */
#include "import/THotzoniaParser.h"

#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

// Joins a name to the fixture directory. HOTZONIA_FIXTURE_DIR must be a string literal for the
// juxtaposition with "/" to compile.
QString Fixture(const QString& Name)
{
    return QStringLiteral(HOTZONIA_FIXTURE_DIR "/") + Name;
}

// Does the same for the corpus directory that readsRealPages uses.
QString Corpus(const QString& Name)
{
    return QStringLiteral(HOTZONIA_CORPUS_DIR "/") + Name;
}

// One line per area: block, parent map, shape code and link.
QStringList AreaSummaries(const THotzoniaParser& Parser)
{
    QStringList Lines;
    // Each line holds MapSeq, ParentMap in brackets, the shape as its numeric code and Href, as in
    // "2 [m] 2 in-m.html".
    for (const TMapArea& Area : Parser.MapAreas())
        Lines << u"%1 [%2] %3 %4"_s.arg(Area.MapSeq)
                     .arg(Area.ParentMap)
                     .arg(Area.Shape)
                     .arg(Area.Href);
    return Lines;
}

// Returns the parser even when parsing fails, with only a warning. A broken fixture therefore
// shows up as mismatching lists rather than stopping the run.
THotzoniaParser Parsed(const QString& FileName)
{
    THotzoniaParser Parser;
    if (!Parser.ParseFile(FileName))
        qWarning() << "cannot parse" << FileName << Parser.ErrorString();
    return Parser;
}

} // namespace

class tst_THotzoniaParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsMapReferences_data();
    void sortsMapReferences();
    void readsAreasIntoBlocks_data();
    void readsAreasIntoBlocks();
    void keepsEveryAttribute();
    void recognisesShapes_data();
    void recognisesShapes();
    void getMapInfo_data();
    void getMapInfo();
    void missingFileKeepsThePreviousResults();
    void unreadableFileLeavesNoResults();
    void readsRealPages_data();
    void readsRealPages();
};

void tst_THotzoniaParser::sortsMapReferences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("usable");
    QTest::addColumn<QStringList>("mapNames");
    QTest::addColumn<QStringList>("badImages");
    QTest::addColumn<QStringList>("orphans");

    QTest::newRow("upper-case markup reads like lower case")
        << Fixture(u"upper-case.html"_s) << QStringList{"Floor"} << QStringList{"Floor"}
        << QStringList{} << QStringList{};
    // Because every # is removed and not only a leading one, a reference with text before its #
    // keeps that text joined to the name, as page.htmlnav among the bad images shows.
    QTest::newRow("every # is removed; empty references are ignored")
        << Fixture(u"usemap-forms.html"_s) << QStringList{"nav", "nav", "nav"} << QStringList{"nav"}
        << QStringList{"page.htmlnav"} << QStringList{};
    // An unnamed map still counts as an orphan, listed as an empty string.
    QTest::newRow("an unnamed map is an empty orphan")
        << Fixture(u"unnamed-maps.html"_s) << QStringList{"m"} << QStringList{"m"} << QStringList{}
        << QStringList{""};
    // Duplicates are listed once per occurrence, never merged: two m maps give m twice.
    QTest::newRow("two images on one name and two maps of one name")
        << Fixture(u"duplicate-names.html"_s) << QStringList{"m", "m", "d"}
        << QStringList{"m", "m", "d", "d"} << QStringList{} << QStringList{};
    QTest::newRow("comments, scripts and server code hide maps")
        << Fixture(u"hidden-markup.html"_s) << QStringList{"real"} << QStringList{"real"}
        << QStringList{} << QStringList{};
    // Matching ignores letter case, so the image's Map1 is usable though the map is written map1.
    // Bad images and orphans come out in reverse order of appearance.
    QTest::newRow("letter case is ignored; unusable ones last first")
        << Fixture(u"unusable-maps.html"_s) << QStringList{"Map1"} << QStringList{"map1"}
        << QStringList{"b", "a"} << QStringList{"y", "x"};
}

void tst_THotzoniaParser::sortsMapReferences()
{
    QFETCH(QString, file);
    const THotzoniaParser Parser = Parsed(file);
    QTEST(Parser.UsableMaps(), "usable");
    QTEST(Parser.MapNames(), "mapNames");
    QTEST(Parser.BadImageMaps(), "badImages");
    QTEST(Parser.OrphanMaps(), "orphans");
}

void tst_THotzoniaParser::readsAreasIntoBlocks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("areas");

    // An area before any map gets block 0 and an empty parent. An area after </map> stays in m's
    // block 2, and an unnamed map opens block 3.
    QTest::newRow("areas before any map, after its end tag and in an unnamed map")
        << Fixture(u"unnamed-maps.html"_s)
        << QStringList{"0 [] 2 before-any-map.html", "2 [m] 2 in-m.html",
                       "2 [m] 2 after-end-of-m.html", "3 [] 2 in-unnamed.html"};
    // An img with a map reference between m's areas moves the later areas from block 2 to block 3.
    QTest::newRow("an image with a map reference starts a new block")
        << Fixture(u"split-by-image.html"_s)
        << QStringList{"2 [m] 2 first-block.html", "3 [m] 2 second-block.html",
                       "4 [other] 2 other.html"};
    // Block 5 shows how images the parser ignores affect the block count, which the row name says
    // they do not enter.
    QTest::newRow("ignored images do not count; entities are replaced")
        << Fixture(u"usemap-forms.html"_s) << QStringList{"5 [nav] 2 x.html"};
    // Upper-case shape values still map to the numeric codes, and &amp; in the href arrives as a
    // plain &.
    QTest::newRow("upper-case shapes and attributes")
        << Fixture(u"upper-case.html"_s)
        << QStringList{"2 [Floor] 2 room.html?a=1&b=2", "2 [Floor] 3 hall.html",
                       "2 [Floor] 4 stairs.html", "2 [Floor] 1 index.html"};
}

void tst_THotzoniaParser::readsAreasIntoBlocks()
{
    QFETCH(QString, file);
    QTEST(AreaSummaries(Parsed(file)), "areas");
}

// Every img and area attribute must land in its own field verbatim. The values follow field order,
// so the comparison lists line up with the markup.
void tst_THotzoniaParser::keepsEveryAttribute()
{
    THotzoniaParser Parser;
    Parser.ParseHtml(
        "<img src=p.gif usemap=#m border=1 name=n align=left id=i class=c hspace=2 vspace=3 "
        "title=t alt=a onclick=1 ondblclick=2 onmousedown=3 onmouseup=4 onmousemove=5 "
        "onmouseout=6 onmouseover=7 onkeypress=8 onkeydown=9 onkeyup=10>"
        "<map name=m><area name=n href=h alt=a target=t shape=rect coords=c tabindex=1 "
        "accesskey=k onfocus=f onblur=b onclick=1 ondblclick=2 onmousedown=3 onmouseup=4 "
        "onmousemove=5 onmouseout=6 onmouseover=7 onkeypress=8 onkeydown=9 onkeyup=10>"_ba);

    QCOMPARE(Parser.Imgs().size(), 1);
    const TImg& Img = Parser.Imgs().first();
    const QStringList ImgTexts = {Img.Src,        Img.UseMap,      Img.Border,     Img.Name,
                                  Img.Align,      Img.Id,          Img.CssClass,   Img.HSpace,
                                  Img.VSpace,     Img.Title,       Img.Alt,        Img.OnClick,
                                  Img.OnDblClick, Img.OnMouseDown, Img.OnMouseUp,  Img.OnMouseMove,
                                  Img.OnMouseOut, Img.OnMouseOver, Img.OnKeyPress, Img.OnKeyDown,
                                  Img.OnKeyUp};
    QCOMPARE(ImgTexts, (QStringList{"p.gif", "m", "1", "n", "left", "i", "c", "2", "3", "t", "a",
                                    "1",     "2", "3", "4", "5",    "6", "7", "8", "9", "10"}));
    // The img opens block 1 and the map after it opens block 2, where the area sits.
    QCOMPARE(Img.MapSeq, 1);

    QCOMPARE(Parser.MapAreas().size(), 1);
    const TMapArea& Area = Parser.MapAreas().first();
    const QStringList AreaTexts = {
        Area.ParentMap,  Area.Name,        Area.Href,        Area.Alt,       Area.Target,
        Area.Coords,     Area.TabIndex,    Area.AccessKey,   Area.OnFocus,   Area.OnBlur,
        Area.OnClick,    Area.OnDblClick,  Area.OnMouseDown, Area.OnMouseUp, Area.OnMouseMove,
        Area.OnMouseOut, Area.OnMouseOver, Area.OnKeyPress,  Area.OnKeyDown, Area.OnKeyUp};
    QCOMPARE(AreaTexts, (QStringList{"m", "n", "h", "a", "t", "c", "1", "k", "f", "b",
                                     "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(Area.Shape, shpRect);
    QCOMPARE(Area.MapSeq, 2);
}

void tst_THotzoniaParser::recognisesShapes_data()
{
    QTest::addColumn<QByteArray>("shapeAttribute");
    QTest::addColumn<int>("shape");

    QTest::newRow("rect") << "shape=rect"_ba << int(shpRect);
    QTest::newRow("Circle in mixed case") << "shape=Circle"_ba << int(shpCircle);
    QTest::newRow("POLY") << "shape=POLY"_ba << int(shpPoly);
    QTest::newRow("default") << "shape=default"_ba << int(shpDefault);
    // The quoted value has a blank on each side; the tokenizer trims them before the shape is
    // matched.
    QTest::newRow("blanks inside quotes are trimmed") << "shape=\" rect \""_ba << int(shpRect);
    // Browsers fold ASCII letters only: a dotless i makes another word.
    QTest::newRow("a dotless i is no circle") << "shape=c\xC4\xB1rcle"_ba << int(shpUnknown);
    QTest::newRow("an accented letter is another name")
        << "shape=r\xC3\xA9\x63t"_ba << int(shpUnknown);
    // Longer and shorter spellings such as RECTANGLE, circ and Polygon are accepted as well, but
    // rects is not.
    QTest::newRow("RECTANGLE") << "shape=RECTANGLE"_ba << int(shpRect);
    QTest::newRow("circ") << "shape=circ"_ba << int(shpCircle);
    QTest::newRow("Polygon") << "shape=Polygon"_ba << int(shpPoly);
    QTest::newRow("rects is unknown") << "shape=rects"_ba << int(shpUnknown);
    // Without a shape attribute the area keeps shpUnknown.
    QTest::newRow("no shape attribute") << ""_ba << int(shpUnknown);
}

void tst_THotzoniaParser::recognisesShapes()
{
    QFETCH(QByteArray, shapeAttribute);
    THotzoniaParser Parser;
    // An area with no surrounding map still yields exactly one MapArea.
    Parser.ParseHtml("<area " + shapeAttribute + " coords=1,2,3,4>");
    QCOMPARE(Parser.MapAreas().size(), 1);
    QTEST(int(Parser.MapAreas().first().Shape), "shape");
}

void tst_THotzoniaParser::getMapInfo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("imageSource");
    QTest::addColumn<int>("mapSeq");

    // Untouched is the value the test passes in; rows expecting it show that GetMapInfo left the
    // out-parameter alone.
    const QString Untouched = u"(as passed)"_s;
    // ImageSource comes from the first image that uses m, while MapSeq is the block of m's last
    // area.
    QTest::newRow("the first image and the block of the last area")
        << Fixture(u"duplicate-names.html"_s) << u"m"_s << true << u"first.gif"_s << 4;
    QTest::newRow("a default area fixes the block")
        << Fixture(u"duplicate-names.html"_s) << u"d"_s << true << u"d.gif"_s << 6;
    QTest::newRow("a map split by an image gives the later block")
        << Fixture(u"split-by-image.html"_s) << u"m"_s << true << u"m.gif"_s << 3;
    // The image named Map1 is matched and fills ImageSource, but the areas belong to map1, so the
    // lookup reports false and MapSeq stays -1.
    QTest::newRow("the lookup is case-sensitive: image found, no area")
        << Fixture(u"unusable-maps.html"_s) << u"Map1"_s << false << u"Map1.gif"_s << -1;
    QTest::newRow("areas without an image leave the source as passed")
        << Fixture(u"unusable-maps.html"_s) << u"x"_s << true << Untouched << 2;
    QTest::newRow("an unknown name changes nothing")
        << Fixture(u"unusable-maps.html"_s) << u"nothing"_s << false << Untouched << -1;
}

void tst_THotzoniaParser::getMapInfo()
{
    QFETCH(QString, file);
    QFETCH(QString, mapName);
    const THotzoniaParser Parser = Parsed(file);
    QString ImageSource = u"(as passed)"_s;
    qint32 MapSeq = -1;
    // GetMapInfo writes ImageSource and MapSeq through references, and its result is true only
    // when areas of that name were found.
    QTEST(Parser.GetMapInfo(mapName, ImageSource, MapSeq), "found");
    QTEST(ImageSource, "imageSource");
    QTEST(int(MapSeq), "mapSeq");
}

// A file that cannot be opened makes ParseFile return false but leaves the earlier parse's lists
// intact.
void tst_THotzoniaParser::missingFileKeepsThePreviousResults()
{
    THotzoniaParser Parser;
    QVERIFY(Parser.ParseFile(Fixture(u"split-by-image.html"_s)));
    QVERIFY(!Parser.ParseFile(Fixture(u"no-such-file.html"_s)));
    QCOMPARE(Parser.UsableMaps(), (QStringList{"m", "other"}));
    QCOMPARE(Parser.MapAreas().size(), 3);
}

// Giving the fixture directory as the file name fails in a way that clears the earlier results and
// sets an error string.
void tst_THotzoniaParser::unreadableFileLeavesNoResults()
{
    THotzoniaParser Parser;
    QVERIFY(Parser.ParseFile(Fixture(u"split-by-image.html"_s)));
    QVERIFY(!Parser.ParseFile(QStringLiteral(HOTZONIA_FIXTURE_DIR)));
    QVERIFY(!Parser.ErrorString().isEmpty());
    QVERIFY(Parser.UsableMaps().isEmpty());
    QVERIFY(Parser.MapAreas().isEmpty());
}

// Real pages written by others, with the maps a reader of their HTML finds.
void tst_THotzoniaParser::readsRealPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("usable");
    QTest::addColumn<QStringList>("unusable"); // bad images, then orphans
    QTest::addColumn<int>("areas");

    // Each row gives the expected usable names, the unusable ones and the total number of areas on
    // the page.
    QTest::newRow("three maps, each after its image")
        << Corpus(u"three-maps.html"_s) << QStringList{"Map1", "Map", "MapFooter"} << QStringList{}
        << 14;
    QTest::newRow("ISO 8859-1 page with a map no image uses")
        << Corpus(u"stiletto-latin1.html"_s) << QStringList{"Map"} << QStringList{"mainImage"} << 5;
    QTest::newRow("an image whose map is missing")
        << Corpus(u"tidy-missing-map.html"_s) << QStringList{} << QStringList{"bbkraj"} << 0;
    QTest::newRow("a map without an image")
        << Corpus(u"coi-polygon.html"_s) << QStringList{} << QStringList{"imagemap"} << 8;
}

void tst_THotzoniaParser::readsRealPages()
{
    QFETCH(QString, file);
    // QSKIP ends this slot and reports it as skipped, so a checkout without the corpus still
    // passes.
    if (!QFileInfo::exists(QStringLiteral(HOTZONIA_CORPUS_DIR)))
        QSKIP("The corpus of real pages is not there (see HOTZONIA_CORPUS_DIR).");
    const THotzoniaParser Parser = Parsed(file);
    QTEST(Parser.UsableMaps(), "usable");
    QTEST(Parser.BadImageMaps() + Parser.OrphanMaps(), "unusable");
    QTEST(int(Parser.MapAreas().size()), "areas");
}

QTEST_APPLESS_MAIN(tst_THotzoniaParser)
#include "tst_THotzoniaParser.moc"
