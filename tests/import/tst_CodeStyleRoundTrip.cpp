// What the program writes in the HTML5, Responsive and SVG styles it reads back: every
// area with its shape, coordinates and texts, the map's default link and target, and
// the picture's alt text.
#include "../document/MapDescription.h"
#include "document/AreaGeometry.h"
#include "import/TMapPage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Registering the type lets a whole TMapDocument be passed as a QTest data column.
Q_DECLARE_METATYPE(TMapDocument)

namespace {

// The area lists are created before any area is added. The absolute file name and the 400 x 300
// size give the writer a picture to refer to.
TMapDocument MapOf(std::initializer_list<TAreaRec> Areas)
{
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.SetGraphicFilename(u"/site/plan.png"_s);
    Map.SetPictureSize(QSize(400, 300));
    for (const TAreaRec& Area : Areas)
        Map.AddArea(Area);
    return Map;
}

} // namespace

class tst_CodeStyleRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenMapsReadBack_data();
    void writtenMapsReadBack();
    void svgMapsAreReadInMapOrderAndNothingElse();
};

void tst_CodeStyleRoundTrip::writtenMapsReadBack_data()
{
    QTest::addColumn<TMapDocument>("map");

    // One area of each shape. The hall's link holds an & and its texts are all set, so every
    // attribute must be escaped and read back.
    TMapDocument Plan =
        MapOf({RectArea(10, 20, 110, 70,
                        {.Name = u"hall"_s,
                         .URL = u"hall.html?a=1&b=2"_s,
                         .MouseOverText = u"The hall"_s,
                         .AltText = u"Hall"_s,
                         .Target = u"_top"_s}),
               CircleArea(150, 50, 250, 150, {.URL = u"garden.html"_s}),
               PolyArea({{300, 10}, {390, 10}, {345, 90}, {320, 60}}, {.AltText = u"Attic"_s})});
    Plan.SetMapName(u"plan"_s);
    Plan.SetDefaultURL(u"index.html"_s);
    Plan.SetDefaultTarget(u"_blank"_s);
    Plan.SetPictureAltText(u"Ground floor & garden"_s);
    QTest::newRow("every shape, every text, the default link and the picture's alt text") << Plan;

    // The text mixes both quote kinds, CR LF, markup, a semicolon, characters outside ASCII (one
    // of them outside the 16-bit range) and a backslash at the end.
    const QString Awkward = u"He said \"go\" & 'stay'\r\nnext line <b>; ü € 𝄞 \\"_s;
    TMapDocument Texts = MapOf({RectArea(1, 1, 50, 50,
                                         {.URL = u"a.html"_s,
                                          .MouseOverText = Awkward,
                                          .AltText = Awkward,
                                          .Target = u"frame \"main\""_s})});
    Texts.SetPictureAltText(Awkward);
    QTest::newRow("quotes, line breaks, markup and non-ASCII in the texts") << Texts;

    // The last two areas share the name "wing", so a shared name must neither be dropped nor
    // merged.
    QTest::newRow("names: an id, one with a space, and one two areas share") << MapOf(
        {RectArea(1, 1, 9, 9, {.Name = u"hall"_s}), RectArea(11, 1, 19, 9, {.Name = u"room 2"_s}),
         RectArea(21, 1, 29, 9, {.Name = u"wing"_s}), RectArea(31, 1, 39, 9, {.Name = u"wing"_s})});
}

void tst_CodeStyleRoundTrip::writtenMapsReadBack()
{
    QFETCH(TMapDocument, map);
    for (TMapCodeStyle Style :
         {TMapCodeStyle::Html5, TMapCodeStyle::Responsive, TMapCodeStyle::Svg}) {
        // The style's key is used as the failure message, so a QVERIFY2 failure says which style
        // broke.
        const QString Style_ = MapCodeStyleKey(Style).toString();
        QString Page;
        QVERIFY(map.GenerateOwnHTML({.Style = Style, .WholePage = true, .Title = u"t"_s}, Page));

        TMapPage Read;
        Read.ReadHtml(Page.toUtf8());
        // The map is opened under the name it was written with.
        const TOpenedMap Opened = Read.OpenMap(map.MapName());
        QCOMPARE(Opened.Problem, TOpenProblem::None);
        // LeftOut of 0 means that no written area was dropped while reading.
        QCOMPARE(Opened.LeftOut, 0);
        QCOMPARE(MapDescription(Opened.Map), MapDescription(map));
        QVERIFY2(MapDescription(Opened.Map) == MapDescription(map), qPrintable(Style_));
        QVERIFY2(Opened.Map.PictureAltText() == map.PictureAltText(), qPrintable(Style_));
        // The picture comes back as its bare file name, without the folder that was written.
        QCOMPARE(Opened.Map.GraphicFilename(), u"plan.png"_s);

        // And written once more, the same bytes.
        TMapDocument Again = Opened.Map;
        // The size and full path are put back, so the rewrite has the same inputs as the first
        // write. Only then can its bytes be compared with Page.
        Again.SetPictureSize(map.PictureSize());
        Again.SetGraphicFilename(map.GraphicFilename());
        QString Rewritten;
        QVERIFY(
            Again.GenerateOwnHTML({.Style = Style, .WholePage = true, .Title = u"t"_s}, Rewritten));
        // Writing what was read must give the very same text, character for character.
        QCOMPARE(Rewritten, Page);
    }
}

void tst_CodeStyleRoundTrip::svgMapsAreReadInMapOrderAndNothingElse()
{
    // A whole-picture area is no default link, and links outside the map, or in an SVG
    // that is no map, are no areas.
    TMapDocument Map = MapOf({RectArea(0, 0, 400, 300, {.URL = u"all.html"_s}),
                              RectArea(10, 20, 110, 70, {.URL = u"hall.html"_s})});
    QString Code;
    QVERIFY(Map.GenerateOwnHTML({.Style = TMapCodeStyle::Svg}, Code));
    // An SVG icon with a link comes before the map's code, and a plain link and a shapeless SVG
    // come after it. None of them may add areas or maps.
    const QString Page = u"<svg class=\"icon\"><a href=\"icon.html\"><rect width=\"9\" "
                         "height=\"9\"/></a></svg>"_s +
                         Code +
                         u"<p><a href=\"after.html\">after</a> <svg><circle r=\"3\"/></svg>"_s;
    TMapPage Read;
    Read.ReadHtml(Page.toUtf8());
    // The map was given no name, and it is read back as the one usable map, "NotNamed".
    QCOMPARE(Read.UsableMaps(), QStringList{u"NotNamed"_s});
    const TOpenedMap Opened = Read.OpenMap(u"NotNamed"_s);
    QCOMPARE(Opened.Problem, TOpenProblem::None);
    // The whole-picture rectangle is read back as an ordinary area, so the default link stays
    // empty.
    QCOMPARE(MapDescription(Opened.Map), MapDescription(Map));
    QCOMPARE(Opened.Map.DefaultURL(), QString());
}

// No GUI application is needed, since only text is written and parsed.
QTEST_GUILESS_MAIN(tst_CodeStyleRoundTrip)
#include "tst_CodeStyleRoundTrip.moc"
