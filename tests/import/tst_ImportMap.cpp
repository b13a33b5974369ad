/*
 * Tests how a map in an HTML page becomes a map document: coordinate text becomes numbers, shape
 * names become rectangles, circles or polygons, and the area texts and the default area become
 * area and map fields. Most tests build a small page with one map named m, parse it with
 * THotzoniaParser, look up that map's block number with GetMapInfo, run ImportMap and put the
 * result into a document with RestoreContent. Geometry then turns the stored areas into comparable
 * text lines. Other tests pick blocks by number, count dropped areas, write texts and read them
 * back, and check ExtractStatusText on its own.
 */
#include "document/TMapDocument.h"
#include "import/ImportMap.h"
#include "import/THotzoniaParser.h"

#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

QString Numbers(std::initializer_list<qint32> Values)
{
    // The values are joined with bare commas, so 1,2,3,4 is matched exactly, with no blanks.
    QStringList Texts;
    for (qint32 Value : Values)
        Texts << QString::number(Value);
    return Texts.join(u',');
}

// One line per area of the map: its kind and geometry as stored.
QStringList Geometry(const TMapDocument& Map)
{
    // Each area is checked for Box, then Circle, then Poly, and only the first one present is
    // printed. An area with none of the three gives no line.
    QStringList Lines;
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        if (Area.Box) {
            Lines << u"rect "_s + Numbers({Area.Box->Left, Area.Box->Top, Area.Box->Right,
                                           Area.Box->Bottom});
        } else if (Area.Circle) {
            Lines << u"circle "_s + Numbers({Area.Circle->Left, Area.Circle->Top,
                                             Area.Circle->Right, Area.Circle->Bottom});
        } else if (Area.Poly) {
            QStringList Points;
            for (int P = 0; P < Area.Poly->Count(); ++P)
                Points << Numbers({Area.Poly->Points[P].x(), Area.Poly->Points[P].y()});
            // The point count comes first, so a polygon that lost points fails visibly even if its
            // first points match.
            Lines << u"poly %1: "_s.arg(Area.Poly->Count()) + Points.join(u' ');
        }
    }
    return Lines;
}

// Imports the one map "m" of a page and makes it the content of Map, as the editor
// adopts an imported map.
void ImportOnlyMap(TMapDocument& Map, const QByteArray& Html)
{
    THotzoniaParser Parser;
    Parser.ParseHtml(Html);
    QString ImageSource;
    qint32 MapSeq = -1;
    // If map m is missing, QVERIFY returns from this helper only. The calling test then goes on
    // with Map unchanged.
    QVERIFY(Parser.GetMapInfo(u"m"_s, ImageSource, MapSeq));
    // The imported document replaces Map's content. The tests below show that this drops the old
    // areas, defaults and selection.
    Map.RestoreContent(ImportMap(Parser, MapSeq).Map, -1);
}

QByteArray PageWithArea(const QByteArray& Area)
{
    // The attributes are left unquoted, as old pages often write them.
    return "<img src=m.gif usemap=#m><map name=m>" + Area + "</map>";
}

QByteArray PolyCoords(int Values)
{
    QByteArrayList Texts;
    // PolyCoords(562) writes 0,1,2,...,561, which is 281 pairs: (0,1), (2,3) and so on.
    // PolyPoints(281) spells out the same pairs.
    for (int I = 0; I < Values; ++I)
        Texts << QByteArray::number(I);
    return Texts.join(',');
}

// "0,1 2,3 ..." for the points PolyCoords writes.
QString PolyPoints(int Count)
{
    QStringList Points;
    for (int I = 0; I < Count; ++I)
        Points << Numbers({2 * I, 2 * I + 1});
    return Points.join(u' ');
}

} // namespace

class tst_ImportMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coordinates_data();
    void coordinates();
    void shapes_data();
    void shapes();
    void takesOverTheTexts();
    void defaultAreaSetsTheMapDefaults();
    void importsOnlyTheGivenBlock_data();
    void importsOnlyTheGivenBlock();
    void replacesTheAreasAndReportsOnce();
    void textsSurviveWritingAndReading_data();
    void textsSurviveWritingAndReading();
    void areasWithTooFewCoordinatesAreCounted();
    void extractStatusText_data();
    void extractStatusText();
};

void tst_ImportMap::coordinates_data()
{
    QTest::addColumn<QByteArray>("coords");
    QTest::addColumn<QStringList>("areas");

    // Rows with no expected line are areas that were left out.
    const auto Rect = [](const char* Box) { return QStringList{u"rect "_s + QLatin1String(Box)}; };
    QTest::newRow("blank after a comma is skipped") << "10,20, 30,40"_ba << Rect("10,20,30,40");
    // A blank before the comma spoils the value: "10 " is read as 0.
    QTest::newRow("blank before a comma makes 0") << "10 ,20,30,40"_ba << Rect("0,20,30,40");
    // Without commas the whole text is one value. That is too few for a rectangle, so no area is
    // made.
    QTest::newRow("blanks alone do not separate") << "10 20 30 40"_ba << QStringList{};
    QTest::newRow("a trailing comma adds no value") << "1,2,3,4,"_ba << Rect("1,2,3,4");
    QTest::newRow("three values are too few") << "1,2,3"_ba << QStringList{};
    QTest::newRow("line breaks separate values") << "1,2\n3\r\n4"_ba << Rect("1,2,3,4");
    // The values are "1", then an empty value ended by the lone CR, which gives 0, then "2" after
    // the CR LF, and "3".
    QTest::newRow("a lone CR ends a value, CR LF only one") << "1\r\r\n2,3"_ba << Rect("1,0,2,3");
    QTest::newRow("a comma and a break are two ends") << "1,\n2,3"_ba << Rect("1,0,2,3");
    QTest::newRow("empty items are 0") << ",2,,4"_ba << Rect("0,2,0,4");
    // "+7" gives 7, "-$1f" gives -31, "0x10" gives 16 and "-0X2" gives -2.
    QTest::newRow("signs and hexadecimal forms") << "+7,-$1f,0x10,-0X2"_ba << Rect("7,-31,16,-2");
    QTest::newRow("a decimal point or trailing letters make 0")
        << "1.5,2px,3,4"_ba << Rect("0,0,3,4");
    QTest::newRow("values outside 32 bits make 0")
        << "2147483648,-2147483648,2147483647,-2147483649"_ba << Rect("0,-2147483648,2147483647,0");
    QTest::newRow("hexadecimal outside 32 bits makes 0")
        << "$FFFFFFFF,$7FFFFFFF,-$80000000,0x100000000"_ba << Rect("0,2147483647,-2147483648,0");
    // Corners are stored as written, never swapped into left-top order.
    QTest::newRow("corners stay in the order written") << "40,30,10,20"_ba << Rect("40,30,10,20");
    QTest::newRow("further values are ignored") << "1,2,3,4,5,6"_ba << Rect("1,2,3,4");
}

void tst_ImportMap::coordinates()
{
    QFETCH(QByteArray, coords);
    TMapDocument Map;
    ImportOnlyMap(Map, PageWithArea("<area shape=rect coords=\"" + coords + "\">"));
    QTEST(Geometry(Map), "areas");
}

void tst_ImportMap::shapes_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QStringList>("areas");

    // The box is centre minus and plus radius: 50 - 10 = 40 and 50 + 10 = 60.
    QTest::newRow("circle becomes its bounding box")
        << "<area shape=circle coords=50,50,10>"_ba << QStringList{"circle 40,40,60,60"};
    QTest::newRow("circle edges beyond 32 bits are clamped")
        << "<area shape=circle coords=2147483647,-2147483648,2147483647>"_ba
        << QStringList{"circle 0,-2147483648,2147483647,-1"};
    QTest::newRow("circle with two values is left out")
        << "<area shape=circle coords=1,2>"_ba << QStringList{};
    // An odd last value has no partner and is dropped.
    QTest::newRow("polygon with 7 values has 3 points")
        << "<area shape=poly coords=1,2,3,4,5,6,7>"_ba << QStringList{"poly 3: 1,2 3,4 5,6"};
    // A single point is still kept as a polygon, but two values alone are not.
    QTest::newRow("polygon with 3 values has 1 point")
        << "<area shape=poly coords=1,2,3>"_ba << QStringList{"poly 1: 1,2"};
    QTest::newRow("polygon with 2 values is left out")
        << "<area shape=poly coords=1,2>"_ba << QStringList{};
    // All 281 pairs of the 562 values are kept; importing sets no upper limit on points.
    QTest::newRow("polygon keeps every point") << "<area shape=poly coords=" + PolyCoords(562) + ">"
                                               << QStringList{u"poly 281: "_s + PolyPoints(281)};
    // Shape names are matched regardless of letter case.
    QTest::newRow("polygon and circ are the long and short names")
        << "<area shape=polygon coords=1,2,3,4,5,6><area shape=CIRC coords=50,50,10>"_ba
        << QStringList{"poly 3: 1,2 3,4 5,6", "circle 40,40,60,60"};
    QTest::newRow("a missing or unknown shape is a rectangle")
        << "<area coords=1,2,3,4><area shape=oval coords=5,6,7,8><area shape=rectangle coords=9,9,10,10>"_ba
        << QStringList{"rect 1,2,3,4", "rect 5,6,7,8", "rect 9,9,10,10"};
}

void tst_ImportMap::shapes()
{
    QFETCH(QByteArray, area);
    TMapDocument Map;
    ImportOnlyMap(Map, PageWithArea(area));
    QTEST(Geometry(Map), "areas");
}

void tst_ImportMap::takesOverTheTexts()
{
    TMapDocument Map;
    ImportOnlyMap(Map,
                  PageWithArea("<area shape=rect coords=0,0,9,9 name=Home href=\"a.html?x=1&amp;"
                               "y=2\" alt=Start target=_blank onmouseover=\"window.status="
                               "'Go home';return true\" title=ignored>"_ba));
    QCOMPARE(Map.AreaCount(), 1);
    const TAreaRec& Area = Map.Area(0);
    QCOMPARE(Area.Name, u"Home"_s);
    QCOMPARE(Area.URL, u"a.html?x=1&y=2"_s);
    QCOMPARE(Area.AltText, u"Start"_s);
    QCOMPARE(Area.Target, u"_blank"_s);
    QCOMPARE(Area.MouseOverText, u"Go home"_s);
}

void tst_ImportMap::defaultAreaSetsTheMapDefaults()
{
    // The map a page replaces lends it nothing: saving must not add a default link
    // the page never had.
    TMapDocument Map;
    // These defaults must be cleared by an import whose page has no default area.
    Map.SetDefaultURL(u"previous.html"_s);
    Map.SetDefaultTarget(u"_previous"_s);
    ImportOnlyMap(Map, PageWithArea("<area shape=rect coords=0,0,1,1>"_ba));
    QCOMPARE(Map.DefaultURL(), QString());
    QCOMPARE(Map.DefaultTarget(), QString());

    // A default area gives the map its link and target and is not itself an area.
    ImportOnlyMap(Map, PageWithArea("<area shape=DEFAULT href=all.html target=_top>"_ba));
    QCOMPARE(Map.DefaultURL(), u"all.html"_s);
    QCOMPARE(Map.DefaultTarget(), u"_top"_s);
    QCOMPARE(Map.AreaCount(), 0);
}

void tst_ImportMap::importsOnlyTheGivenBlock_data()
{
    QTest::addColumn<int>("mapSeq");
    QTest::addColumn<QStringList>("urls");

    // Block 2: m before the image; 3: m after it; 4: the map "other".
    QTest::newRow("areas before the splitting image") << 2 << QStringList{"first-block.html"};
    QTest::newRow("areas after the splitting image") << 3 << QStringList{"second-block.html"};
    QTest::newRow("the next map") << 4 << QStringList{"other.html"};
    QTest::newRow("a block with no areas") << 1 << QStringList{};
}

void tst_ImportMap::importsOnlyTheGivenBlock()
{
    QFETCH(int, mapSeq);
    THotzoniaParser Parser;
    // Blocks are chosen by number here, not through GetMapInfo, so every block of the file can be
    // reached, even an empty one.
    QVERIFY(Parser.ParseFile(QStringLiteral(HOTZONIA_FIXTURE_DIR "/split-by-image.html")));
    const TMapDocument Map = ImportMap(Parser, mapSeq).Map;
    QStringList Urls;
    for (int I = 0; I < Map.AreaCount(); ++I)
        Urls << Map.Area(I).URL;
    QTEST(Urls, "urls");
}

void tst_ImportMap::replacesTheAreasAndReportsOnce()
{
    TMapDocument Map;
    // The old area is selected, so the test can see that importing clears the selection.
    Map.AddRectArea(0, 0, 5, 5, {}, u"old.html"_s, {}, {}, {});
    Map.SelectArea(0);
    QStringList Reported;
    // The callback records each HTML report the document sends.
    Map.OnNewHTML = [&Reported](QObject*, const QString& Html) { Reported << Html; };

    ImportOnlyMap(Map, PageWithArea("<area shape=rect coords=1,1,2,2 href=a.html>"
                                    "<area shape=circle coords=5,5,1 href=b.html>"_ba));

    QCOMPARE(Map.AreaCount(), 2);
    QCOMPARE(Map.Area(0).URL, u"a.html"_s);
    // The old area is gone, its selection index is reset to -1, and one report is sent after both
    // new areas are in, since it already holds b.html.
    QCOMPARE(Map.SelectedIndex(), -1);
    QCOMPARE(Reported.size(), 1);
    QVERIFY(Reported.first().contains(u"b.html"_s));
    // The import keeps the callback in place.
    QVERIFY(Map.OnNewHTML);
}

void tst_ImportMap::textsSurviveWritingAndReading_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("both quotes") << u"O'Neil \"Reading\" Room"_s;
    QTest::newRow("a script with quotes") << u"javascript:alert('Hi \"you\"')"_s;
    QTest::newRow("line breaks") << u"one\r\ntwo\nthree\rfour"_s;
    QTest::newRow("backslashes, one at the end") << uR"(C:\maps\x27\)"_s;
    QTest::newRow("a backslash before a quote") << uR"(a\"b\')"_s;
    QTest::newRow("ampersands and angle brackets") << u"a & b <c> d"_s;
    QTest::newRow("a semicolon first") << u";-) or ';' in the middle"_s;
    QTest::newRow("escapes as typed text") << uR"(\x22 \\ \x0a)"_s;
    QTest::newRow("non-ASCII") << u"Caf\u00e9 \u2019\u20ac \u5730\u56f3 \U0001F5FA"_s;
}

void tst_ImportMap::textsSurviveWritingAndReading()
{
    QFETCH(QString, text);
    TMapDocument Written;
    // The name must be m, because ImportOnlyMap looks up the map by that name.
    Written.SetMapName(u"m"_s);
    Written.SetGraphicFilename(u"/pics/m.gif"_s);
    Written.SetDefaultURL(text);
    Written.SetDefaultTarget(text);
    // The same text fills all five area texts and both defaults, so each field's escaping on write
    // and unescaping on read is checked.
    Written.AddRectArea(1, 2, 3, 4, text, text, text, text, text);
    QString Page;
    QVERIFY(Written.GenerateOwnHTML(u"t"_s, true, Page));

    TMapDocument Read;
    ImportOnlyMap(Read, Page.toUtf8());
    QCOMPARE(Read.AreaCount(), 1);
    const TAreaRec& Area = Read.Area(0);
    for (const QString& Kept : {Area.Name, Area.URL, Area.MouseOverText, Area.AltText, Area.Target,
                                Read.DefaultURL(), Read.DefaultTarget()})
        QCOMPARE(Kept, text);
}

void tst_ImportMap::areasWithTooFewCoordinatesAreCounted()
{
    THotzoniaParser Parser;
    // The rectangle with 3 values, the circle with 2 and the polygon with 2 are left out, which
    // makes 3. The six-value polygon is the only area. The default area sets defaults and is
    // neither counted nor an area.
    Parser.ParseHtml("<img src=m.gif usemap=#m><map name=m><area shape=rect coords=1,2,3>"
                     "<area shape=circle coords=1,2><area shape=poly coords=1,2>"
                     "<area shape=poly coords=1,2,3,4,5,6><area shape=default href=x></map>"_ba);
    QString ImageSource;
    qint32 MapSeq = -1;
    QVERIFY(Parser.GetMapInfo(u"m"_s, ImageSource, MapSeq));
    const TImportedMap Imported = ImportMap(Parser, MapSeq);
    QCOMPARE(Imported.LeftOut, 3);
    QCOMPARE(Imported.Map.AreaCount(), 1);
}

void tst_ImportMap::extractStatusText_data()
{
    QTest::addColumn<QString>("onMouseOver");
    QTest::addColumn<QString>("text");

    QTest::newRow("our own form gives the text")
        << u"window.status='Home';return true"_s << u"Home"_s;
    QTest::newRow("as this program writes it")
        << u"window.status='Go home'; return true"_s << u"Go home"_s;
    QTest::newRow("letter case of the prefix is ignored")
        << u"Window.Status='Home';"_s << u"Home"_s;
    // Only a closing "';" ends the status text; without it nothing is extracted.
    QTest::newRow("without the closing '; nothing") << u"window.status='Home'"_s << QString();
    QTest::newRow("an empty status text") << u"window.status=''; return true"_s << QString();
    // A script that does not set the status is returned whole.
    QTest::newRow("other scripts are kept whole") << u"this.src='b.gif'"_s << u"this.src='b.gif'"_s;
    // The status text is taken only when the script starts with it.
    QTest::newRow("other scripts that set the status give nothing")
        << u"x(); window.status='Hi';"_s << QString();
    QTest::newRow("only the first status text is taken")
        << u"window.status='a';window.status='b';"_s << u"a"_s;
    QTest::newRow("a status text that mentions window.status is the author's")
        << uR"(window.status='Set window.status='x' to show x'; return true)"_s
        << u"Set window.status='x' to show x"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("escaped quotes, line breaks and backslashes are undone")
        << uR"(window.status='O\x27Neil \x22A\x22\x0d\x0a\\'; return true)"_s
        << u"O'Neil \"A\"\r\n\\"_s;
    QTest::newRow("hex digits in either case")
        << uR"(window.status='\x0D\x0A\x2a';)"_s << u"\r\n\\x2a"_s;
    QTest::newRow("an escaped backslash is not the start of an escape")
        << uR"(window.status='\\x27';)"_s << uR"(\x27)"_s;
    QTest::newRow("other escapes stay as written")
        << uR"(window.status='\n\t\u0041\x4';)"_s << uR"(\n\t\u0041\x4)"_s;
    QTest::newRow("a text that begins with a semicolon")
        << u"window.status=';-)'; return true"_s << u";-)"_s;
    QTest::newRow("a backslash at the end stays") << uR"(window.status='a\';)"_s << uR"(a\)"_s;
    QTest::newRow("other scripts keep their escapes")
        << uR"(alert('\x27'))"_s << uR"(alert('\x27'))"_s;
}

void tst_ImportMap::extractStatusText()
{
    QFETCH(QString, onMouseOver);
    QTEST(ExtractStatusText(onMouseOver), "text");
}

// No application object is created, since parsing and importing need none.
QTEST_APPLESS_MAIN(tst_ImportMap)
#include "tst_ImportMap.moc"
