/*
 * Qt tests of TMapDocument: its area list, the parallel region list used for hit tests, the
 * selected and hot indices, the generated HTML and hint events, value copies and area colours.
 * Most tests start from ThreeAreaMap, with rectangle, circle and pentagon at indices 0, 1 and 2.
 * They attach a TEventLog only after setting up, so it records just the events of the step under
 * test. The last test replays letter scripts on two maps and checks that recolouring only the
 * tinted areas leaves every area looking as recolouring all of them would.
 */
#include "document/TMapDocument.h"

#include <QtTest>

namespace {

TPolyPoints Points(std::initializer_list<QPoint> List)
{
    return TPolyPoints(List);
}

// A map with a rectangle (10,20)-(110,70), a circle in (0,0)-(20,20) and a pentagon.
TMapDocument ThreeAreaMap()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    // The empty arguments leave the name and the texts after the URL blank, so hints and HTML show
    // only geometry and link.
    Map.AddRectArea(10, 20, 110, 70, {}, QStringLiteral("rect.html"), {}, {}, {});
    Map.AddCircleArea(0, 0, 20, 20, {}, QStringLiteral("circle.html"), {}, {}, {});
    // The count 5 matches the list, and false adds the points where they stand instead of shifting
    // them as a paste.
    Map.AddPolyArea(Points({{200, 200}, {240, 200}, {250, 240}, {220, 260}, {190, 240}}), 5, {},
                    QStringLiteral("poly.html"), {}, {}, {}, false);
    return Map;
}

// Records every event a document raises.
struct TEventLog
{
    QStringList Html;
    QStringList Hints;

    // Both callbacks capture this, so the log must stay in place and alive for as long as the
    // document can raise events; each test keeps the two in one scope.
    explicit TEventLog(TMapDocument& Map)
    {
        Map.OnNewHTML = [this](QObject*, const QString& Text) { Html << Text; };
        Map.OnAreaHint = [this](QObject*, const QString& Text) { Hints << Text; };
    }
};

} // namespace

class tst_TMapDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentListsReadAsEmptyMap();
    void addingAppendsAndClearsSelection();
    void olderAreaWinsWhereAreasOverlap();
    void pastedPolygonIsShiftedAndFound();
    void textsAreCutTo2048Characters();
    void setAreaProperty_data();
    void setAreaProperty();
    void selectArea();
    void removeAreaKeepsIndicesConsistent();
    void describeArea_data();
    void describeArea();
    void clearMap();
    void restoringTakesThePictureButNotTheStyle();
    void copiesAreIndependentValues();
    void recolouringTheTintedLooksAsRecolouringAll_data();
    void recolouringTheTintedLooksAsRecolouringAll();
};

// Without CreateAreaLists, every query answers as for an empty map, and selecting, setting a
// property or describing does nothing and raises no event.
void tst_TMapDocument::absentListsReadAsEmptyMap()
{
    TMapDocument Map;
    TEventLog Log(Map);
    QVERIFY(!Map.HasAreaLists());
    QCOMPARE(Map.AreaCount(), 0);
    QCOMPARE(Map.RegionIndexAt({0, 0}), -1);
    Map.SelectArea(0);
    Map.SetAreaProperty(apURL, QStringLiteral("x"));
    Map.DescribeArea(0, 0);
    QCOMPARE(Map.SelectedIndex(), -1);
    QVERIFY(Log.Html.isEmpty());
    QVERIFY(Log.Hints.isEmpty());
    QCOMPARE(Map.MapName(), QStringLiteral("NotNamed"));
    QCOMPARE(Map.Border(), 0);
}

void tst_TMapDocument::addingAppendsAndClearsSelection()
{
    TMapDocument Map = ThreeAreaMap();
    Map.SelectArea(1);
    // Attached after SelectArea so that only the add's event is counted.
    TEventLog Log(Map);

    // The new index equals the old count, 3, and adding raises one HTML event whose page ends with
    // the new area's tag and the map's closing lines.
    const int Index = Map.AddRectArea(1, 1, 2, 2, {}, QStringLiteral("new.html"), {}, {}, {});
    QCOMPARE(Index, 3);
    QCOMPARE(Map.AreaCount(), 4);
    QCOMPARE(Map.SelectedIndex(), -1);
    QCOMPARE(Map.SelectedArea(), nullptr);
    QCOMPARE(Log.Html.size(), 1);
    QVERIFY(Log.Html.first().endsWith(QStringLiteral(
        "href=\"new.html\"  alt=\"\">\r\n</map>\r\n<!-- End of Client Side Image Map -->\r\n")));
    // Every new area starts in the regular look.
    QCOMPARE(Map.Area(Index).GridColor(), Map.RegularGridColor());
}

void tst_TMapDocument::olderAreaWinsWhereAreasOverlap()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.AddRectArea(0, 0, 50, 50, {}, {}, {}, {}, {});
    Map.AddCircleArea(25, 25, 75, 75, {}, {}, {}, {}, {});
    // (40,40) lies in the rectangle and about 14.1 from the circle's centre (50,50), inside its
    // radius 25, so the earlier index 0 answers; (60,60) is past the rectangle's exclusive edge at
    // 50, and (90,90) is about 56.6 from the centre.
    QCOMPARE(Map.RegionIndexAt({40, 40}), 0);
    QCOMPARE(Map.RegionIndexAt({60, 60}), 1);
    QCOMPARE(Map.RegionIndexAt({90, 90}), -1);
}

void tst_TMapDocument::pastedPolygonIsShiftedAndFound()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    const TPolyPoints Triangle = Points({{0, 0}, {20, 0}, {0, 20}});
    Map.AddPolyArea(Triangle, 3, {}, {}, {}, {}, {}, false);
    // Passing true shifts the copy: point (20,0) lands on (28,8), a shift of 8 in x and y, giving
    // the triangle (8,8), (28,8), (8,28).
    const int Pasted = Map.AddPolyArea(Triangle, 3, {}, {}, {}, {}, {}, true);

    QCOMPARE(Map.Area(Pasted).Poly->Points[1], QPoint(28, 8));
    QCOMPARE(Map.Area(Pasted).Poly->Count(), 3);
    // (20,10) lies beyond the copied triangle's hypotenuse but inside the pasted one.
    QCOMPARE(Map.RegionIndexAt({20, 10}), Pasted);
    // (2,2) lies only in the unshifted triangle, which keeps index 0.
    QCOMPARE(Map.RegionIndexAt({2, 2}), 0);
}

void tst_TMapDocument::textsAreCutTo2048Characters()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    const QString Long(2100, u'u');
    const QString Emoji = QString::fromUtf8("\xF0\x9F\x97\xBA"); // a surrogate pair
    const QString PairAcrossTheLimit = QString(2047, u'a') + Emoji;
    // The Target is 2047 units plus a two-unit pair, 2049 in all; a cut at 2048 would split the
    // pair, so the whole pair is dropped and 2047 remain.
    Map.AddRectArea(0, 0, 1, 1, Long, Long, Long, Long, PairAcrossTheLimit);

    const TAreaRec& Area = Map.Area(0);
    for (const QString* Text : {&Area.Name, &Area.URL, &Area.MouseOverText, &Area.AltText})
        QCOMPARE(*Text, QString(2048, u'u'));
    QCOMPARE(Area.Target, QString(2047, u'a'));

    Map.SelectArea(0);
    // 2046 + 2 + 2 = 2050 units: the first pair ends exactly at 2048 and stays, the second would
    // cross the limit and is dropped.
    Map.SetAreaProperty(apMouseOverText, QString(2046, u'b') + Emoji + Emoji);
    QCOMPARE(Map.Area(0).MouseOverText, QString(2046, u'b') + Emoji);
    // A 1,000-character link, as pages with tracking parameters have, stays whole.
    Map.SetAreaProperty(apURL, QString(1000, u'q'));
    QCOMPARE(Map.Area(0).URL, QString(1000, u'q'));
}

void tst_TMapDocument::setAreaProperty_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("expectedMouseOver");
    QTest::addColumn<QString>("expectedTarget");
    QTest::addColumn<int>("htmlEvents");

    // Property 4 is the mouse-over text and 3 the target; 5 matches neither. Without a selection
    // nothing changes and no HTML event is raised.
    QTest::newRow("no selection: nothing at all") << false << 4 << ""
                                                  << "" << 0;
    QTest::newRow("mouse-over text of the selected area") << true << 4 << "value"
                                                          << "" << 1;
    QTest::newRow("target of the selected area") << true << 3 << ""
                                                 << "value" << 1;
    QTest::newRow("unknown index changes no text but regenerates") << true << 5 << ""
                                                                   << "" << 1;
}

void tst_TMapDocument::setAreaProperty()
{
    QFETCH(bool, selected);
    QFETCH(int, property);
    QFETCH(QString, expectedMouseOver);
    QFETCH(QString, expectedTarget);
    QFETCH(int, htmlEvents);

    TMapDocument Map = ThreeAreaMap();
    if (selected)
        Map.SelectArea(2);
    TEventLog Log(Map);
    // The property index travels as an 8-bit number, as the apURL constant does in other tests.
    Map.SetAreaProperty(quint8(property), QStringLiteral("value"));

    QCOMPARE(Map.Area(2).MouseOverText, expectedMouseOver);
    QCOMPARE(Map.Area(2).Target, expectedTarget);
    // The URL must stay unchanged in every row, so an unknown index touches no other text.
    QCOMPARE(Map.Area(2).URL, QStringLiteral("poly.html"));
    QCOMPARE(Log.Html.size(), htmlEvents);
}

void tst_TMapDocument::selectArea()
{
    TMapDocument Map = ThreeAreaMap();
    const auto Grids = [&Map] {
        QList<TColor> Colors;
        for (int I = 0; I < Map.AreaCount(); ++I)
            Colors << Map.Area(I).GridColor();
        return Colors;
    };
    const TColor Regular = Map.RegularGridColor();
    const TColor Selected = Map.SelectedGridColor();

    // The first call changes the look and reports true so a caller knows to redraw.
    Map.SetHotIndex(0);
    QVERIFY(Map.ShowAreaHot(0));
    QVERIFY(!Map.ShowAreaHot(0)); // the same look again needs no redraw
    // Selecting clears the hot index and gives the selected area the selected grid colour while
    // the others keep the regular one.
    Map.SelectArea(1);
    QCOMPARE(Map.SelectedIndex(), 1);
    QCOMPARE(Map.SelectedArea(), &Map.Area(1));
    QCOMPARE(Map.HotIndex(), -1);
    QCOMPARE(Grids(), (QList<TColor>{Regular, Selected, Regular}));

    Map.SelectArea(7); // outside the map: selection stays
    QCOMPARE(Map.SelectedIndex(), 1);

    Map.SetHotIndex(2);
    Map.SelectArea(-1);
    QCOMPARE(Map.SelectedIndex(), -1);
    QCOMPARE(Map.HotIndex(), 2); // clearing leaves the hot area alone
    QCOMPARE(Grids(), (QList<TColor>{Regular, Regular, Regular}));
}

void tst_TMapDocument::removeAreaKeepsIndicesConsistent()
{
    TMapDocument Map = ThreeAreaMap();
    Map.SelectArea(2);
    Map.SetHotIndex(1);
    // Removing index 0 shifts later indices down: the selection moves from 2 to 1 and the hot area
    // from 1 to 0, both still naming the same areas.
    Map.RemoveArea(0);
    QCOMPARE(Map.AreaCount(), 2);
    QCOMPARE(Map.SelectedIndex(), 1);
    QCOMPARE(Map.SelectedArea()->URL, QStringLiteral("poly.html"));
    QCOMPARE(Map.HotIndex(), 0);
    // The region list follows the area list.
    QCOMPARE(Map.RegionIndexAt({10, 10}), 0);
    QCOMPARE(Map.RegionIndexAt({50, 50}), -1);

    // Removing the selected area clears the selection instead of moving it to a neighbour.
    Map.RemoveArea(1);
    QCOMPARE(Map.SelectedIndex(), -1);
    QCOMPARE(Map.SelectedArea(), nullptr);
}

void tst_TMapDocument::describeArea_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("point");
    QTest::addColumn<QStringList>("hints");

    QTest::newRow("rectangle") << 0 << 0 << QStringList{"Rectangle (10,20) (110,70)"};
    // The box (0,0)-(20,20) gives centre (10,10) and radius 10; the point column appears as the
    // bracketed 3.
    QTest::newRow("circle with handle 3")
        << 1 << 3 << QStringList{"Circle (10,10) Radius: 10  [3]"};
    QTest::newRow("polygon") << 2 << -1 << QStringList{"Polygon with 5 points"};
    QTest::newRow("negative index is silent") << -1 << 0 << QStringList{};
    QTest::newRow("index past the end is silent") << 3 << 0 << QStringList{};
}

void tst_TMapDocument::describeArea()
{
    QFETCH(int, index);
    QFETCH(int, point);
    QFETCH(QStringList, hints);

    TMapDocument Map = ThreeAreaMap();
    TEventLog Log(Map);
    Map.DescribeArea(index, point);
    QCOMPARE(Log.Hints, hints);
}

void tst_TMapDocument::clearMap()
{
    TMapDocument Map = ThreeAreaMap();
    Map.SetMapName(QStringLiteral("Menu"));
    Map.SetDefaultURL(QStringLiteral("home.html"));
    Map.SetDefaultTarget(QStringLiteral("_top"));
    Map.SetBorder(2);
    Map.SetGraphicFilename(QStringLiteral("/pics/logo.gif"));
    Map.SetPictureSize(QSize(300, 200));
    Map.SetPictureAltText(QStringLiteral("Logo"));
    Map.SetCodeStyle(TMapCodeStyle::Svg);
    Map.SelectArea(1);
    TEventLog Log(Map);

    // Clearing empties both lists yet keeps them, so the map is not reset to its listless state.
    // It keeps the name and border but drops the default link, the picture and its texts, and
    // raises no HTML event.
    Map.ClearMap();
    QVERIFY(Map.HasAreaLists());
    QCOMPARE(Map.AreaCount(), 0);
    QCOMPARE(Map.RegionIndexAt({10, 10}), -1);
    QCOMPARE(Map.MapName(), QStringLiteral("Menu"));
    QCOMPARE(Map.Border(), 2);
    QVERIFY(Map.DefaultURL().isEmpty());
    QVERIFY(Map.DefaultTarget().isEmpty());
    QVERIFY(Map.GraphicFilename().isEmpty());
    QVERIFY(!Map.PictureSize().isValid());
    QVERIFY(Map.PictureAltText().isEmpty());
    // The style is the user's choice, not the map's.
    QCOMPARE(Map.CodeStyle(), TMapCodeStyle::Svg);
    QCOMPARE(Map.SelectedIndex(), -1);
    QCOMPARE(Map.HotIndex(), -1);
    QVERIFY(Log.Html.isEmpty());
}

void tst_TMapDocument::restoringTakesThePictureButNotTheStyle()
{
    TMapDocument Earlier = ThreeAreaMap();
    Earlier.SetGraphicFilename(QStringLiteral("/pics/old.gif"));
    Earlier.SetPictureSize(QSize(300, 200));
    Earlier.SetPictureAltText(QStringLiteral("Old logo"));
    TMapDocument Map = ThreeAreaMap();
    Map.SetGraphicFilename(QStringLiteral("/pics/new.png"));
    Map.SetPictureSize(QSize(600, 400));
    Map.SetPictureAltText(QStringLiteral("New logo"));
    Map.SetCodeStyle(TMapCodeStyle::Html5);
    TEventLog Log(Map);

    // Only the picture moves over from Earlier, not the code style; the regenerated page names the
    // file without its folder, as old.gif.
    Map.RestoreContent(Earlier, -1);
    QCOMPARE(Map.GraphicFilename(), QStringLiteral("/pics/old.gif"));
    QCOMPARE(Map.PictureSize(), QSize(300, 200));
    QCOMPARE(Map.PictureAltText(), QStringLiteral("Old logo"));
    QCOMPARE(Map.CodeStyle(), TMapCodeStyle::Html5);
    QVERIFY(
        Log.Html.last().contains(QStringLiteral("<img src=\"old.gif\" usemap=\"#NotNamed\" "
                                                "alt=\"Old logo\" width=\"300\" height=\"200\">")));
}

void tst_TMapDocument::copiesAreIndependentValues()
{
    TMapDocument Original = ThreeAreaMap();
    // The copy holds its own areas, regions, selection and properties, so none of the changes
    // below reach Original.
    TMapDocument Copy = Original;
    Copy.SelectArea(0);
    Copy.SetAreaProperty(apURL, QStringLiteral("changed.html"));
    Copy.RemoveArea(1);
    Copy.SetMapName(QStringLiteral("Other"));

    QCOMPARE(Original.AreaCount(), 3);
    QCOMPARE(Original.Area(0).URL, QStringLiteral("rect.html"));
    QCOMPARE(Original.SelectedIndex(), -1);
    QCOMPARE(Original.MapName(), QStringLiteral("NotNamed"));
    // (10,10) is above the rectangle, which starts at y 20, so only the circle at index 1 contains
    // it.
    QCOMPARE(Original.RegionIndexAt({10, 10}), 1);
    QCOMPARE(Copy.Area(0).URL, QStringLiteral("changed.html"));
}

void tst_TMapDocument::recolouringTheTintedLooksAsRecolouringAll_data()
{
    // A script of steps, one letter each: h hot, s select, r regular, x recolour all
    // but two, c new regular colours, d delete, m reorder, u restore a copy.
    QTest::addColumn<QString>("script");
    QTest::newRow("pointing from area to area") << QStringLiteral("hxhxhxhx");
    QTest::newRow("a selection, then pointing around it") << QStringLiteral("shxhxrxhx");
    QTest::newRow("new regular colours reach areas shown long ago") << QStringLiteral("hxshxcxhx");
    QTest::newRow("deleting and reordering shift the tinted areas")
        << QStringLiteral("hshdxhmxhdmx");
    QTest::newRow("a restored copy brings its own colours") << QStringLiteral("hshuxhcuxhx");
}

void tst_TMapDocument::recolouringTheTintedLooksAsRecolouringAll()
{
    QFETCH(QString, script);
    // The same steps on two maps: one recolours what it tinted, the other every area.
    TMapDocument Fast, Full;
    for (TMapDocument* Map : {&Fast, &Full}) {
        for (int I = 0; I < 12; ++I)
            Map->AddArea(RectArea(I * 10, 0, I * 10 + 8, 8));
    }
    // Copied before any step, with area 4 hot and area 9 selected, so each u step brings in tints
    // that neither map made itself.
    TMapDocument Copy = Fast;
    Copy.ShowAreaHot(4);
    Copy.ShowAreaSelected(9);
    int Step = 0;
    for (const QChar Letter : script) {
        // Indices come from the step number modulo the current count, so they stay valid after
        // deletes; step 0 gives A 3 and B 1, step 1 gives A and B both 8.
        const int A = (Step * 5 + 3) % Fast.AreaCount(), B = (Step * 7 + 1) % Fast.AreaCount();
        ++Step;
        for (TMapDocument* Map : {&Fast, &Full}) {
            switch (Letter.unicode()) {
            case u'h':
                Map->ShowAreaHot(A);
                break;
            case u's':
                Map->SelectArea(B);
                break;
            case u'r':
                Map->ShowAreaRegular(B);
                break;
            case u'c':
                Map->SetRegularGridColor(0x00102030 + TColor(Step));
                break;
            case u'd':
                Map->RemoveArea(A);
                break;
            case u'm':
                Map->MoveArea(A, B);
                break;
            case u'u':
                Map->RestoreContent(Copy, B);
                break;
            case u'x':
                if (Map == &Fast) {
                    Fast.ShowAreasRegularExcept(A, B);
                } else {
                    for (int I = 0; I < Full.AreaCount(); ++I) {
                        if (I != A && I != B)
                            Full.ShowAreaRegular(I);
                    }
                }
                break;
            default:
                QFAIL("unknown step");
            }
        }
        // Comparing after every step reports the first step at which the two maps differ, not just
        // the end.
        QCOMPARE(Fast.AreaCount(), Full.AreaCount());
        for (int I = 0; I < Fast.AreaCount(); ++I) {
            QCOMPARE(Fast.Area(I).GridColor(), Full.Area(I).GridColor());
            QCOMPARE(Fast.Area(I).BoxColor(), Full.Area(I).BoxColor());
        }
    }
}

QTEST_GUILESS_MAIN(tst_TMapDocument)
#include "tst_TMapDocument.moc"
