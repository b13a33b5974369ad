// The HTML5, Responsive and SVG code of a map, byte for byte, and the rules that keep
// it valid whatever the texts hold.
#include "document/AreaGeometry.h"
#include "document/ModernMapCode.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The lines as the generator writes them: each one ended by CR LF.
QString Crlf(std::initializer_list<const char*> Lines)
{
    QString Text;
    for (const char* Line : Lines)
        Text += QString::fromUtf8(Line) + u"\r\n"_s;
    return Text;
}

// A floor plan of 400 by 300 pixels: a named rectangle with every text, a circle, a
// triangle, and a link for the rest of the picture.
TMapDocument FloorPlan()
{
    TMapDocument Map;
    // Each builder in this file calls this before it adds areas.
    Map.CreateAreaLists();
    // Only the file name reaches the code: the src is written "plan.png", without the folder.
    Map.SetGraphicFilename(u"/site/plan.png"_s);
    Map.SetPictureSize(QSize(400, 300));
    Map.SetPictureAltText(u"Ground floor"_s);
    Map.SetMapName(u"plan"_s);
    // Every text is set, so the expected code shows where each one goes: Name as id, MouseOverText
    // as title, AltText as alt, and Target as target.
    Map.AddArea(RectArea(10, 20, 110, 70,
                         {.Name = u"hall"_s,
                          .URL = u"hall.html"_s,
                          .MouseOverText = u"The hall"_s,
                          .AltText = u"Hall"_s,
                          .Target = u"_top"_s}));
    // The box (150, 50)-(250, 150) is written as centre and radius, coords "200,100,50", and in
    // SVG as cx, cy and r.
    Map.AddArea(CircleArea(150, 50, 250, 150, {.URL = u"garden.html"_s, .AltText = u"Garden"_s}));
    // The triangle has no alt text, so HTML5 writes alt="" for it and SVG gives its link no title.
    Map.AddArea(PolyArea({{300, 10}, {390, 10}, {345, 90}}, {.URL = u"attic.html"_s}));
    // The default link becomes the last area, shape "default", with the picture's alt text. In SVG
    // it is a transparent rectangle over the whole picture, placed beneath the other links.
    Map.SetDefaultURL(u"index.html"_s);
    return Map;
}

QString Code(const TMapDocument& Map, TMapCodeStyle Style, bool WholePage = false)
{
    QString Result;
    // A failed run returns the marker text, so the comparison shows a mismatch instead of empty
    // output.
    if (!Map.GenerateOwnHTML({.Style = Style, .WholePage = WholePage, .Title = u"Plan"_s}, Result))
        return u"(failed)"_s;
    return Result;
}

// The attributes come in a fixed order: id, shape, coords, href, alt, title, target.
const char* const HallArea = "  <area id=\"hall\" shape=\"rect\" coords=\"10,20,110,70\" "
                             "href=\"hall.html\" alt=\"Hall\" title=\"The hall\" target=\"_top\">";

// The Responsive and whole-page expectations are built from this text as well.
const QString Html5Map = Crlf({
    "<!-- Beginning of Client Side Image Map -->",
    "<img src=\"plan.png\" usemap=\"#plan\" alt=\"Ground floor\" width=\"400\" height=\"300\">",
    "<map name=\"plan\">",
    HallArea,
    "  <area shape=\"circle\" coords=\"200,100,50\" href=\"garden.html\" alt=\"Garden\">",
    "  <area shape=\"poly\" coords=\"300,10,390,10,345,90\" href=\"attic.html\" alt=\"\">",
    "  <area shape=\"default\" href=\"index.html\" alt=\"Ground floor\">",
    "</map>",
    "<!-- End of Client Side Image Map -->",
});

// On the first fit the script keeps each area's own coords in data-coords, and every later fit
// scales from those, so repeated resizes do not compound. A picture 400 wide shown at 200 scales x
// by 0.5, so "10,20,110,70" becomes "5,10,55,35" when the height halves too.
const QString FitScript = Crlf({
    "<script>",
    "// Keeps the areas on the picture at whatever size it is shown; without this",
    "// script the map works at the picture's own size.",
    "(function (name) {",
    "  var map = document.querySelector(\"map[name=\\\"\" + CSS.escape(name) + \"\\\"]\");",
    "  var img = document.querySelector(\"img[usemap=\\\"#\" + CSS.escape(name) + \"\\\"]\");",
    "  if (!map || !img) return;",
    "  var areas = map.querySelectorAll(\"area[coords]\");",
    "  function fit() {",
    "    if (!img.naturalWidth) return;",
    "    // Even places hold x, odd ones y; a circle's radius scales as x does.",
    "    var scale = [img.width / img.naturalWidth, img.height / img.naturalHeight];",
    "    areas.forEach(function (area) {",
    "      if (!area.dataset.coords) area.dataset.coords = area.coords;",
    "      area.coords = area.dataset.coords.split(\",\").map(function (value, i) {",
    "        return Math.round(value * scale[i % 2]);",
    "      }).join(\",\");",
    "    });",
    "  }",
    "  if (window.ResizeObserver) new ResizeObserver(fit).observe(img);",
    "  else window.addEventListener(\"resize\", fit);",
    "  img.addEventListener(\"load\", fit);",
    "  fit();",
    "})(\"plan\");",
    "</script>",
});

} // namespace

class tst_ModernMapCode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapCode_data();
    void mapCode();
    void wholePage_data();
    void wholePage();
    void textsAreEscaped_data();
    void textsAreEscaped();
    void linkAddressesAreWrittenAsBrowsersFollowThem_data();
    void linkAddressesAreWrittenAsBrowsersFollowThem();
    void namesBecomeIdsWhereTheyCan_data();
    void namesBecomeIdsWhereTheyCan();
    void areasThatCoverNothingAreLeftOutOfMaps();
    void svgNeedsThePictureSize();
    void styleNamesAndKeys();
};

void tst_ModernMapCode::mapCode_data()
{
    QTest::addColumn<TMapCodeStyle>("style");
    QTest::addColumn<QString>("expected");

    QTest::newRow("HTML5: lower case, title, alt and size on the picture")
        << TMapCodeStyle::Html5 << Html5Map;
    QString Responsive = Html5Map;
    // The Responsive code differs from the HTML5 code in only two places: a scaling style on the
    // img, and the script straight after </map>.
    Responsive.replace(u"height=\"300\">"_s,
                       u"height=\"300\" style=\"max-width: 100%; height: auto\">"_s);
    Responsive.replace(u"</map>\r\n"_s, u"</map>\r\n"_s + FitScript);
    QTest::newRow("Responsive: a scaling picture and the fitting script after the map")
        << TMapCodeStyle::Responsive << Responsive;
    // In SVG a later element is drawn over an earlier one and takes the click first. Writing the
    // areas last first keeps the first area on top, and the default link sits just above the
    // image. Alt text becomes title and mouse-over text becomes desc.
    QTest::newRow("SVG: the picture, the default link beneath, the areas last first")
        << TMapCodeStyle::Svg
        << Crlf({
               "<!-- Beginning of Client Side Image Map -->",
               "<svg class=\"imagemap\" id=\"plan\" viewBox=\"0 0 400 300\" width=\"400\" "
               "height=\"300\" style=\"max-width: 100%; height: auto\">",
               "  <title>Ground floor</title>",
               "  <style>.imagemap a:focus-visible > :not(title, desc) { stroke: #005fcc; "
               "stroke-width: "
               "3px; vector-effect: non-scaling-stroke }</style>",
               "  <image href=\"plan.png\" width=\"400\" height=\"300\"/>",
               "  <a class=\"default\" href=\"index.html\"><title>Ground floor</title><rect "
               "x=\"0\" "
               "y=\"0\" "
               "width=\"400\" height=\"300\" fill=\"transparent\"/></a>",
               "  <a href=\"attic.html\"><polygon points=\"300,10 390,10 345,90\" "
               "fill=\"transparent\"/></a>",
               "  <a href=\"garden.html\"><title>Garden</title><circle cx=\"200\" cy=\"100\" "
               "r=\"50\" fill=\"transparent\"/></a>",
               "  <a id=\"hall\" href=\"hall.html\" target=\"_top\"><title>Hall</title><desc>The "
               "hall</desc><rect x=\"10\" y=\"20\" width=\"100\" height=\"50\" "
               "fill=\"transparent\"/></a>",
               "</svg>",
               "<!-- End of Client Side Image Map -->",
           });
}

void tst_ModernMapCode::mapCode()
{
    QFETCH(TMapCodeStyle, style);
    QTEST(Code(FloorPlan(), style), "expected");
}

void tst_ModernMapCode::wholePage_data()
{
    QTest::addColumn<TMapCodeStyle>("style");
    QTest::addColumn<QString>("body");

    QTest::newRow("HTML5") << TMapCodeStyle::Html5 << Html5Map;
    // This SVG body comes from the generator itself, because mapCode already pins it down; this
    // row checks only the page around it.
    QTest::newRow("SVG") << TMapCodeStyle::Svg << Code(FloorPlan(), TMapCodeStyle::Svg);
}

void tst_ModernMapCode::wholePage()
{
    QFETCH(TMapCodeStyle, style);
    QFETCH(QString, body);
    TMapDocument Map = FloorPlan();
    QString Page;
    QVERIFY(Map.GenerateOwnHTML(
        {.Style = style, .WholePage = true, .Title = u"Plans & <drafts>"_s, .Language = u"de-AT"_s},
        Page));
    const char* const Viewport =
        "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    // After the head come a blank line, a comment line and another blank line, then the map code
    // and the closing tags, all ended by CR LF.
    QCOMPARE(
        Page,
        Crlf({"<!DOCTYPE html>", "<html lang=\"de-AT\">", "<head>", "  <meta charset=\"utf-8\">",
              Viewport, "  <title>Plans &amp; &lt;drafts&gt;</title>",
              "  <meta name=\"generator\" content=\"Quillfern Hotzonia\">", "</head>", "<body>", "",
              "<!-- Created by Quillfern Hotzonia (hotzonia.quillfern.org) -->", ""}) +
            body + Crlf({"</body>", "</html>"}));
}

void tst_ModernMapCode::textsAreEscaped_data()
{
    QTest::addColumn<TMapCodeStyle>("style");
    QTest::addColumn<QString>("written");

    QTest::newRow("HTML5 attributes: ampersand, both quotes, line break, closing backslash")
        << TMapCodeStyle::Html5
        << u"alt=\"Tom &amp; &quot;Jerry&quot; &#39;s&#10;den\\ &#92;\" title=\"a < b &amp; c\">"_s;
    QTest::newRow("SVG text: ampersand and angle brackets; quotes need nothing")
        << TMapCodeStyle::Svg
        << u"<title>Tom &amp; \"Jerry\" 's\nden\\ \\</title><desc>a &lt; b &amp; c</desc>"_s;
}

void tst_ModernMapCode::textsAreEscaped()
{
    QFETCH(TMapCodeStyle, style);
    QFETCH(QString, written);
    TMapDocument Map = FloorPlan();
    Map.AddArea(RectArea(1, 1, 5, 5,
                         {.URL = u"x.html"_s,
                          .MouseOverText = u"a < b & c"_s,
                          .AltText = u"Tom & \"Jerry\" 's\nden\\ \\"_s}));
    // The leading :: reaches the helper that this local variable shadows.
    const QString Code = ::Code(Map, style);
    QVERIFY2(Code.contains(written), qPrintable(Code));
}

void tst_ModernMapCode::linkAddressesAreWrittenAsBrowsersFollowThem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("written");

    QTest::newRow("a valid address is kept") << u"a/b.html?x=1#top"_s << u"a/b.html?x=1#top"_s;
    QTest::newRow("query ampersands become character references")
        << u"p?a=1&b=2"_s << u"p?a=1&amp;b=2"_s;
    QTest::newRow("spaces, angle brackets and quotes are percent-encoded")
        << u"my page.html?q=<\"x\">"_s << u"my%20page.html?q=%3C%22x%22%3E"_s;
    // The whole address, server code included, is encoded like any other text.
    QTest::newRow("server code in a template becomes plain characters")
        << u"<?php echo $base; ?>map"_s << u"%3C?php%20echo%20$base;%20?%3Emap"_s;
    // A backslash in the path becomes a slash, and the other listed characters are
    // percent-encoded.
    QTest::newRow("a backslash in the path is a slash; caret, backquote, braces and bar")
        << u"a\\b^c`d{e|f}"_s << u"a/b%5Ec%60d%7Be%7Cf%7D"_s;
    QTest::newRow("a backslash in the query or fragment is encoded")
        << u"a\\b?c\\d#e\\f"_s << u"a/b?c%5Cd#e%5Cf"_s;
    // The scheme's letter case is kept as written.
    QTest::newRow("an address of the web reads its backslashes as slashes")
        << u"HTTP:\\\\host\\a.html"_s << u"HTTP://host/a.html"_s;
    // A mail address is not of the web, so its backslash is encoded instead of turned into a
    // slash.
    QTest::newRow("a backslash in a mail address is encoded")
        << u"mailto:a\\b@example.org"_s << u"mailto:a%5Cb@example.org"_s;
    // %25 is a valid escape and is kept; the final % has no two hex digits after it and becomes
    // %25.
    QTest::newRow("escapes are kept, a lone percent sign is encoded")
        << u"100%25 of 50%"_s << u"100%25%20of%2050%25"_s;
    QTest::newRow("only the first number sign starts the fragment") << u"a#b#c"_s << u"a#b%23c"_s;
    QTest::newRow("tabs and line breaks within are dropped") << u"a\tb\r\nc"_s << u"abc"_s;
    QTest::newRow("controls and spaces around are dropped, other controls within encoded")
        << u" \u0001a\u0001b.html \r\n"_s << u"a%01b.html"_s;
    QTest::newRow("letters beyond ASCII are valid as they are")
        << u"café/ü.html"_s << u"café/ü.html"_s;
    // A null address must not turn into any text.
    QTest::newRow("an empty address stays empty") << QString() << QString();
}

void tst_ModernMapCode::linkAddressesAreWrittenAsBrowsersFollowThem()
{
    QFETCH(QString, address);
    QFETCH(QString, written);
    TMapDocument Map = FloorPlan();
    Map.AddArea(RectArea(1, 1, 5, 5, {.URL = address, .AltText = u"probe"_s}));
    // Both styles must write the same href text for the address.
    for (TMapCodeStyle Style : {TMapCodeStyle::Html5, TMapCodeStyle::Svg}) {
        const QString Code = ::Code(Map, Style);
        QVERIFY2(Code.contains(u"href=\""_s + written + u'"'), qPrintable(Code));
    }
}

void tst_ModernMapCode::namesBecomeIdsWhereTheyCan_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("html5");
    QTest::addColumn<QStringList>("svg");

    QTest::newRow("a plain name is an id")
        << QStringList{u"hall"_s} << QStringList{u"id=\"hall\""_s} << QStringList{u"id=\"hall\""_s};
    QTest::newRow("a name with a space is data")
        << QStringList{u"room 2"_s} << QStringList{u"data-name=\"room 2\""_s}
        << QStringList{u"data-name=\"room 2\""_s};
    // A name that two areas share would give one id twice, which a page cannot hold, so both areas
    // get data-name.
    QTest::newRow("a name two areas share is data for both")
        << QStringList{u"wing"_s, u"wing"_s}
        << QStringList{u"data-name=\"wing\""_s, u"data-name=\"wing\""_s}
        << QStringList{u"data-name=\"wing\""_s, u"data-name=\"wing\""_s};
    // An SVG id follows XML name rules, under which a name cannot start with a digit, so SVG
    // writes data-name.
    QTest::newRow("a leading digit is an HTML id but no SVG one")
        << QStringList{u"2nd"_s} << QStringList{u"id=\"2nd\""_s}
        << QStringList{u"data-name=\"2nd\""_s};
    QTest::newRow("a name with quotes and ampersand is escaped")
        << QStringList{u"a&\"b\""_s} << QStringList{u"id=\"a&amp;&quot;b&quot;\""_s}
        << QStringList{u"data-name=\"a&amp;&quot;b&quot;\""_s};
    QTest::newRow("no name, no attribute")
        << QStringList{QString()} << QStringList{} << QStringList{};
}

void tst_ModernMapCode::namesBecomeIdsWhereTheyCan()
{
    QFETCH(QStringList, names);
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.SetPictureSize(QSize(100, 100));
    for (const QString& Name : names)
        Map.AddArea(RectArea(1, 1, 5, 5, {.Name = Name, .URL = u"x.html"_s}));
    const auto Written = [](const QString& Code) {
        // This matches only id and data-name attributes that follow a space, in the order they
        // appear, so each area gives at most one entry.
        static const QRegularExpression Attribute(u" ((?:id|data-name)=\"[^\"]*\")"_s);
        QStringList Found;
        for (const QRegularExpressionMatch& Match : Attribute.globalMatch(Code))
            Found << Match.captured(1);
        return Found;
    };
    QTEST(Written(Code(Map, TMapCodeStyle::Html5)), "html5");
    // The SVG names its own element after the map.
    QStringList Svg = Written(Code(Map, TMapCodeStyle::Svg));
    // No map name is set in this test, and the svg root's id comes first as NotNamed, ahead of the
    // areas.
    QCOMPARE(Svg.takeFirst(), u"id=\"NotNamed\""_s);
    QTEST(Svg, "svg");
}

void tst_ModernMapCode::areasThatCoverNothingAreLeftOutOfMaps()
{
    TMapDocument Map = FloorPlan();
    // No width, no radius, and a polygon of only two points: none of these three covers any pixel.
    Map.AddArea(RectArea(5, 150, 5, 190, {.URL = u"no-width.html"_s}));
    Map.AddArea(CircleArea(50, 50, 50, 50, {.URL = u"no-radius.html"_s}));
    Map.AddArea(PolyArea({{40, 250}, {90, 260}}, {.URL = u"line.html"_s}));
    // The corners are given right-bottom first; the map code writes them left-top first.
    Map.AddArea(RectArea(120, 200, 20, 100, {.URL = u"reversed.html"_s}));

    for (TMapCodeStyle Style : {TMapCodeStyle::Html5, TMapCodeStyle::Responsive}) {
        const QString Code = ::Code(Map, Style);
        for (const char* Gone : {"no-width.html", "no-radius.html", "line.html"})
            QVERIFY2(!Code.contains(QLatin1StringView(Gone)), Gone);
        // Valid coordinates name a rectangle's left and top first.
        QVERIFY(Code.contains(u"coords=\"20,100,120,200\" href=\"reversed.html\""_s));
    }
    // The three floor-plan areas and the four added here: the document keeps every area, whether
    // or not the map code leaves it out.
    QCOMPARE(Map.AreaCount(), 7);
    const QString Svg = Code(Map, TMapCodeStyle::Svg);
    // SVG keeps every area, the empty ones included.
    for (const char* Kept : {"no-width.html", "no-radius.html", "line.html", "reversed.html"})
        QVERIFY2(Svg.contains(QLatin1StringView(Kept)), Kept);
    // Classic writes an area element for each of the seven areas plus one for the default link,
    // eight in all.
    QCOMPARE(Code(Map, TMapCodeStyle::Classic).count(u"<area "_s), 8);
}

void tst_ModernMapCode::svgNeedsThePictureSize()
{
    TMapDocument Map = FloorPlan();
    // An invalid QSize means that the picture size is unknown.
    Map.SetPictureSize(QSize());
    QStringList Raised;
    // The failure message reaches the caller through this callback.
    Map.OnNewHTML = [&Raised](QObject*, const QString& Html) { Raised << Html; };
    QString Result = u"untouched"_s;
    QVERIFY(!Map.GenerateOwnHTML({.Style = TMapCodeStyle::Svg}, Result));
    // The output string keeps its old text on failure.
    QCOMPARE(Result, u"untouched"_s);
    QCOMPARE(Raised, QStringList{u"The SVG style needs the size of the picture, which is not "
                                 "known."_s});
    // The map styles leave the size out.
    QVERIFY(Map.GenerateOwnHTML({.Style = TMapCodeStyle::Html5}, Result));
    // With the size unknown, the img has no width or height attributes.
    QVERIFY(Result.contains(u"<img src=\"plan.png\" usemap=\"#plan\" alt=\"Ground floor\">"_s));
}

void tst_ModernMapCode::styleNamesAndKeys()
{
    for (TMapCodeStyle Style : MapCodeStyles) {
        QCOMPARE(MapCodeStyleFromKey(MapCodeStyleKey(Style).toString()), Style);
        // A key reads back as its style whether it is given in lower or in upper case.
        QCOMPARE(MapCodeStyleFromKey(MapCodeStyleKey(Style).toString().toUpper()), Style);
    }
    QCOMPARE(MapCodeStyleKey(TMapCodeStyle::Responsive), "responsive"_L1);
    QCOMPARE(MapCodeStyleFromKey(u"xhtml"), std::nullopt);
    // Unknown and empty keys give no style.
    QCOMPARE(MapCodeStyleFromKey(u""), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_ModernMapCode)
#include "tst_ModernMapCode.moc"
