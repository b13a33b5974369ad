// Changing areas in place: offsets, polygon vertices, the map order, restoring an
// earlier copy of a map, and the reminder of missing links and alt texts.
#include "document/AreaGeometry.h"
#include "document/MapChecks.h"
#include "document/PolygonEditing.h"
#include "document/TMapDocument.h"

#include <QtTest>

namespace {

// Builds a polygon whose vertices keep the order of the brace list, so a test can name the
// expected vertices by their index.
TAreaPoly Poly(std::initializer_list<QPoint> List)
{
    TAreaPoly Result;
    Result.Points = List;
    return Result;
}

// Returns the vertex list on its own so that QCOMPARE can match it against a QList literal.
QList<QPoint> VerticesOf(const TAreaPoly& P)
{
    return P.Points;
}

// A regular polygon of Count vertices around (500, 500), radius 400.
TAreaPoly RoundPoly(int Count)
{
    TAreaPoly Result;
    for (int I = 0; I < Count; ++I) {
        const double Angle = 2 * M_PI * I / Count;
        // int() truncates toward zero, so Count 4 gives (900,500), (500,900), (100,500),
        // (500,100), and the tiny leftovers of cos and sin round to 500. For any Count of three or
        // more, the centre (500,500) lies inside.
        Result.Points << QPoint(500 + int(400 * std::cos(Angle)), 500 + int(400 * std::sin(Angle)));
    }
    return Result;
}

// Rectangles named a, b, c side by side, then overlapping ones named over1, over2
// covering (300,0)-(400,100).
TMapDocument OrderMap()
{
    TMapDocument Map;
    // Each call adds a 100 by 100 rectangle starting at Left, named Name, with the link
    // "<Name>.html".
    const auto Add = [&Map](int Left, const char* Name) {
        Map.AddArea(RectArea(Left, 0, Left + 100, 100,
                             {.Name = QString::fromLatin1(Name),
                              .URL = QStringLiteral("%1.html").arg(QLatin1String(Name))}));
    };
    Add(0, "a");
    Add(100, "b");
    Add(200, "c");
    // over1 and over2 cover exactly the same box, so only the map order can decide which of them a
    // hit test finds.
    Add(300, "over1");
    Add(300, "over2");
    return Map;
}

// Area names by index, so a comparison shows the whole map order at once.
QStringList NamesInOrder(const TMapDocument& Map)
{
    QStringList Names;
    for (int I = 0; I < Map.AreaCount(); ++I)
        Names << Map.Area(I).Name;
    return Names;
}

// Captures the text that RegenerateHTML passes to OnNewHTML. The handler is cleared afterwards, so
// it never refers to Html once this function has returned.
QString HtmlOf(TMapDocument& Map)
{
    QString Html;
    Map.OnNewHTML = [&Html](QObject*, const QString& Text) { Html = Text; };
    Map.RegenerateHTML();
    Map.OnNewHTML = nullptr;
    return Html;
}

} // namespace

class tst_AreaEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offsetMovesGeometryAndHitRegion();
    void offsetPastThirtyTwoBitsChangesNothing();
    void shiftAtTheEndsOfThirtyTwoBits_data();
    void shiftAtTheEndsOfThirtyTwoBits();
    void newGeometryKeepsPlaceTextsAndSelection();
    void setPolyPointsNeedsThreeVertices_data();
    void setPolyPointsNeedsThreeVertices();
    void vertexAndEdgeHits_data();
    void vertexAndEdgeHits();
    void insertAndDeleteAtTheLimits();
    void moveAreaChangesOrderAndFollowsIndices_data();
    void moveAreaChangesOrderAndFollowsIndices();
    void restoreContentKeepsEventsAndColours();
    void gapsNameAreasWithoutLinkOrAltText();
};

// One map holds each kind of area, so OffsetArea is checked on box, circle and polygon geometry
// alike.
void tst_AreaEditing::offsetMovesGeometryAndHitRegion()
{
    TMapDocument Map;
    Map.AddArea(RectArea(10, 10, 20, 20));
    Map.AddArea(CircleArea(100, 100, 120, 120));
    const TAreaPoly Triangle = Poly({{50, 50}, {60, 50}, {55, 60}});
    Map.AddPolyArea(Triangle.Points, Triangle.Count(), {}, {}, {}, {}, {}, false);
    Map.SelectArea(1);
    // Counts regenerations. Each successful offset must raise OnNewHTML exactly once.
    int Raised = 0;
    Map.OnNewHTML = [&Raised](QObject*, const QString&) { ++Raised; };

    // The rectangle 10,10-20,20 moved by (5,-3) becomes 15,7-25,17.
    QVERIFY(Map.OffsetArea(0, 5, -3));
    QVERIFY(Map.OffsetArea(1, -100, 0));
    QVERIFY(Map.OffsetArea(2, 1, 1));
    QCOMPARE(Raised, 3);

    const TAreaBox& R = *Map.Area(0).Box;
    QCOMPARE(QRect(QPoint(R.Left, R.Top), QPoint(R.Right, R.Bottom)),
             QRect(QPoint(15, 7), QPoint(25, 17)));
    QCOMPARE(Map.Area(1).Circle->Left, 0);
    QCOMPARE(VerticesOf(*Map.Area(2).Poly), (QList<QPoint>{{51, 51}, {61, 51}, {56, 61}}));
    // The regions moved with the areas, and nothing changed places or selection.
    QCOMPARE(Map.RegionIndexAt({24, 8}), 0);
    // (12,18) lay inside the old rectangle but is below the new bottom of 17, so no region holds
    // it any more.
    QCOMPARE(Map.RegionIndexAt({12, 18}), -1);
    // The circle's box is now 0,100-20,120, and (10,110) is its centre.
    QCOMPARE(Map.RegionIndexAt({10, 110}), 1);
    QCOMPARE(Map.SelectedIndex(), 1);
    // Only indices 0 to 2 exist, so index 3 is refused.
    QVERIFY(!Map.OffsetArea(3, 1, 1));
}

void tst_AreaEditing::offsetPastThirtyTwoBitsChangesNothing()
{
    TMapDocument Map;
    // Right sits one below the 32-bit maximum, leaving room for a shift of 1 but not of 2.
    Map.AddArea(RectArea(0, 0, std::numeric_limits<qint32>::max() - 1, 10));
    QVERIFY(!Map.OffsetArea(0, 2, 0));
    // A refused shift leaves every coordinate as it was, not just the ones that would overflow.
    QCOMPARE(Map.Area(0).Box->Left, 0);
    QVERIFY(Map.OffsetArea(0, 1, 0));
    QCOMPARE(Map.Area(0).Box->Right, std::numeric_limits<qint32>::max());
}

void tst_AreaEditing::shiftAtTheEndsOfThirtyTwoBits_data()
{
    constexpr qint32 Least = std::numeric_limits<qint32>::min();
    constexpr qint32 Most = std::numeric_limits<qint32>::max();
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<QPoint>>("corners"); // box corners or polygon vertices
    QTest::addColumn<qint64>("dx");
    QTest::addColumn<qint64>("dy");
    QTest::addColumn<bool>("fits");

    // TopEnd reaches the 32-bit maximum on both axes, and BottomEnd reaches the minimum.
    const QList<QPoint> TopEnd{{0, 0}, {Most, Most}};
    const QList<QPoint> BottomEnd{{Least, Least}, {0, 0}};
    QTest::newRow("rectangle at the top end, shifted up to it")
        << int(asRectangle) << TopEnd << qint64(0) << qint64(0) << true;
    QTest::newRow("rectangle at the top end, shifted past it")
        << int(asRectangle) << TopEnd << qint64(8) << qint64(8) << false;
    QTest::newRow("rectangle at the top end, shifted back")
        << int(asRectangle) << TopEnd << qint64(-8) << qint64(-8) << true;
    // Moving down by one would take Top below the minimum.
    QTest::newRow("circle at the bottom end, shifted past it")
        << int(asCircle) << BottomEnd << qint64(0) << qint64(-1) << false;
    QTest::newRow("circle at the bottom end, shifted on")
        << int(asCircle) << BottomEnd << qint64(8) << qint64(8) << true;
    // The vertices span the whole x range, so any nonzero dx pushes one of them out.
    QTest::newRow("polygon spanning the range, any shift")
        << int(asPolygon) << QList<QPoint>{{Least, 0}, {Most, 0}, {0, Most}} << qint64(1)
        << qint64(0) << false;
    // Left would land at Most - 1, which is still in range, but Right would land at 2 * Most,
    // which is not.
    QTest::newRow("shift larger than 32 bits")
        << int(asRectangle) << QList<QPoint>{{Least, 0}, {0, 10}} << qint64(Most) * 2 << qint64(0)
        << false;
}

void tst_AreaEditing::shiftAtTheEndsOfThirtyTwoBits()
{
    QFETCH(int, style);
    QFETCH(QList<QPoint>, corners);
    QFETCH(qint64, dx);
    QFETCH(qint64, dy);
    QFETCH(bool, fits);

    TAreaRec Area;
    Area.Style = TAreaStyle(style);
    if (Area.Style == asPolygon) {
        Area.Poly = TAreaPoly{};
        Area.Poly->Points = corners;
    } else {
        // The two corners become Left, Top, Right, Bottom. The box is stored in Box or in Circle,
        // according to the style.
        TAreaBox Box{corners[0].x(), corners[0].y(), corners[1].x(), corners[1].y()};
        (Area.Style == asRectangle ? Area.Box : Area.Circle) = Box;
    }
    const TAreaExtent Before = AreaExtent(Area);
    const std::optional<TAreaRec> Moved = ShiftedArea(Area, dx, dy);
    QCOMPARE(Moved.has_value(), fits);
    if (fits) {
        const TAreaExtent After = AreaExtent(*Moved);
        // A shift that fits moves the extent by exactly dx and dy, with nothing clamped.
        QCOMPARE(After.Left, Before.Left + dx);
        QCOMPARE(After.Bottom, Before.Bottom + dy);
    }

    // The map refuses the same shifts and keeps the area as it was.
    TMapDocument Map;
    // The first area added to an empty map gets index 0.
    QCOMPARE(Map.AddArea(Area), 0);
    QCOMPARE(Map.OffsetArea(0, dx, dy), fits);
    // On refusal the stored area keeps the original geometry. On success it matches what
    // ShiftedArea returned.
    QVERIFY(SameGeometry(Map.Area(0), fits ? *Moved : Area));
}

void tst_AreaEditing::newGeometryKeepsPlaceTextsAndSelection()
{
    TMapDocument Map = OrderMap();
    Map.SelectArea(1);
    const QString Before = HtmlOf(Map);
    // A copy of area b, 100,0-200,100. Only its box is changed; the URL change is there to show
    // that texts are not taken.
    TAreaRec Shape = Map.Area(1);
    Shape.Box = TAreaBox{110, 10, 190, 90};
    Shape.URL = QStringLiteral("ignored.html");

    QVERIFY(Map.SetAreaGeometry(1, Shape));
    QCOMPARE(NamesInOrder(Map), (QStringList{"a", "b", "c", "over1", "over2"}));
    // SetAreaGeometry takes coordinates only, so b keeps its own link.
    QCOMPARE(Map.Area(1).URL, QStringLiteral("b.html"));
    QCOMPARE(Map.Area(1).Box->Right, 190);
    QCOMPARE(Map.Area(1).GridColor(), Map.SelectedGridColor());
    QCOMPARE(Map.SelectedIndex(), 1);
    // (105,50) was inside b's old box, but it is left of the new Left of 110.
    QCOMPARE(Map.RegionIndexAt({105, 50}), -1); // the hit region moved with the area
    QCOMPARE(Map.RegionIndexAt({150, 50}), 1);
    // New coordinates change the generated code.
    QVERIFY(HtmlOf(Map) != Before);

    // The same coordinates again, another kind of area or no area: nothing changes.
    QVERIFY(!Map.SetAreaGeometry(1, Map.Area(1)));
    TAreaRec Circle = Shape;
    Circle.Style = asCircle;
    Circle.Circle = Shape.Box;
    Circle.Box.reset();
    // Changing the kind of area is refused, even though the box is the same.
    QVERIFY(!Map.SetAreaGeometry(1, Circle));
    // The map has five areas, 0 to 4, so index 5 is refused.
    QVERIFY(!Map.SetAreaGeometry(5, Shape));
}

void tst_AreaEditing::setPolyPointsNeedsThreeVertices_data()
{
    QTest::addColumn<int>("Count");
    QTest::addColumn<bool>("Taken");
    QTest::newRow("2 vertices") << 2 << false;
    QTest::newRow("3 vertices") << 3 << true;
    QTest::newRow("100 vertices") << 100 << true;
    // A page's polygon may have any number; only drawing stops at MaxPolyPoints.
    QTest::newRow("281 vertices") << 281 << true;
}

void tst_AreaEditing::setPolyPointsNeedsThreeVertices()
{
    QFETCH(int, Count);
    QFETCH(bool, Taken);
    TMapDocument Map;
    // The square does not reach (500,500). A hit there therefore shows whether the round polygon
    // replaced it.
    const TAreaPoly Square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Map.AddPolyArea(Square.Points, Square.Count(), {}, {}, {}, {}, {}, false);
    Map.AddArea(RectArea(0, 0, 5, 5));

    const TAreaPoly Round = RoundPoly(Count);
    QCOMPARE(Map.SetPolyPoints(0, Round.Points), Taken);
    // A refused list leaves the square's four vertices.
    QCOMPARE(Map.Area(0).Poly->Count(), Taken ? Count : 4);
    QCOMPARE(Map.RegionIndexAt({500, 500}), Taken ? 0 : -1);
    // Only polygons have vertices.
    QVERIFY(!Map.SetPolyPoints(1, RoundPoly(3).Points));
}

void tst_AreaEditing::vertexAndEdgeHits_data()
{
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<int>("Vertex");
    QTest::addColumn<int>("Edge");
    QTest::addColumn<QPoint>("OnEdge");
    // The triangle (100,100) (200,100) (100,200), reach 7.
    QTest::newRow("on a vertex") << QPoint(103, 96) << 0 << 0 << QPoint(103, 100);
    // (207,107) is 7 off vertex 1 on each axis. That is about 9.9 in a straight line, yet still a
    // vertex hit, because reach is tested per axis. It is also about 9.9 from the slanted edge and
    // past the top edge's end, so no edge is found.
    QTest::newRow("vertex reach is a square") << QPoint(207, 107) << 1 << -1 << QPoint();
    QTest::newRow("near the top edge") << QPoint(150, 94) << -1 << 0 << QPoint(150, 100);
    // At 8 above the top edge the point is out of reach.
    QTest::newRow("too far from the top edge") << QPoint(150, 92) << -1 << -1 << QPoint();
    // The slanted edge lies on x+y=300. The point (154,154) is 8/√2, about 5.7, from it, and the
    // nearest point on the edge is (150,150).
    QTest::newRow("near the slanted edge") << QPoint(154, 154) << -1 << 1 << QPoint(150, 150);
    // Edge 2 runs from the last vertex back to the first. (95,150) is 5 left of it.
    QTest::newRow("the closing edge") << QPoint(95, 150) << -1 << 2 << QPoint(100, 150);
    // The point is 30 from two edges and about 28 from the slanted one, all beyond reach 7.
    QTest::newRow("inside, far from edges") << QPoint(130, 130) << -1 << -1 << QPoint();
    // (215,100) is on the top edge's line, but 15 past its end, which is too far for both the edge
    // and the vertex.
    QTest::newRow("past an edge's end") << QPoint(215, 100) << -1 << -1 << QPoint();
}

void tst_AreaEditing::vertexAndEdgeHits()
{
    QFETCH(QPoint, At);
    QFETCH(int, Vertex);
    QFETCH(int, Edge);
    QFETCH(QPoint, OnEdge);
    const TAreaPoly Triangle = Poly({{100, 100}, {200, 100}, {100, 200}});
    QCOMPARE(PolyVertexAt(Triangle, At, 7), Vertex);
    QPoint Found;
    QCOMPARE(PolyEdgeAt(Triangle, At, 7, Found), Edge);
    // Found is only compared when an edge was hit.
    if (Edge >= 0)
        QCOMPARE(Found, OnEdge);
}

void tst_AreaEditing::insertAndDeleteAtTheLimits()
{
    TAreaPoly Triangle = Poly({{0, 0}, {10, 0}, {0, 10}});
    // A triangle has the fewest vertices allowed, so none can be removed.
    QVERIFY(!DeletePolyVertex(Triangle, 1));
    // Three vertices give edges 0 to 2 only.
    QVERIFY(!InsertPolyVertex(Triangle, 3, {5, 5}));
    QVERIFY(InsertPolyVertex(Triangle, 2, {0, 5})); // on the closing edge: goes last
    // Inserting on edge 0 places the new vertex between vertices 0 and 1.
    QVERIFY(InsertPolyVertex(Triangle, 0, {5, 0}));
    QCOMPARE(VerticesOf(Triangle), (QList<QPoint>{{0, 0}, {5, 0}, {10, 0}, {0, 10}, {0, 5}}));
    // With five vertices a deletion is allowed again, and the later vertices move down one place.
    QVERIFY(DeletePolyVertex(Triangle, 0));
    QCOMPARE(VerticesOf(Triangle), (QList<QPoint>{{5, 0}, {10, 0}, {0, 10}, {0, 5}}));
    // Four vertices remain, so index 4 does not exist.
    QVERIFY(!DeletePolyVertex(Triangle, 4));

    // One vertex short of MaxPolyPoints.
    TAreaPoly Full = RoundPoly(MaxPolyPoints - 1);
    // As with the closing edge above, the new vertex is expected to go last. It brings the polygon
    // up to MaxPolyPoints.
    QVERIFY(InsertPolyVertex(Full, 98, {1, 1}));
    QCOMPARE(Full.Count(), MaxPolyPoints);
    QCOMPARE(Full.Points[MaxPolyPoints - 1], QPoint(1, 1));
    // A full polygon refuses more vertices and keeps its count.
    QVERIFY(!InsertPolyVertex(Full, 0, {2, 2}));
    QCOMPARE(Full.Count(), MaxPolyPoints);
}

void tst_AreaEditing::moveAreaChangesOrderAndFollowsIndices_data()
{
    QTest::addColumn<int>("From");
    QTest::addColumn<int>("To");
    QTest::addColumn<QStringList>("Order");
    QTest::addColumn<int>("Selected"); // "b" was selected and "c" hot before
    QTest::addColumn<int>("Hot");
    QTest::newRow("last to front")
        << 4 << 0 << QStringList{"over2", "a", "b", "c", "over1"} << 2 << 3;
    // Moving the first area to the back shifts the rest down one place: b goes to 0 and c to 1.
    QTest::newRow("first to back")
        << 0 << 4 << QStringList{"b", "c", "over1", "over2", "a"} << 0 << 1;
    // The selection follows b to index 0. a takes index 1, and c keeps 2.
    QTest::newRow("selected to front")
        << 1 << 0 << QStringList{"b", "a", "c", "over1", "over2"} << 0 << 2;
    // The hot index follows c to 4, and b's selection stays at 1.
    QTest::newRow("hot to back") << 2 << 4 << QStringList{"a", "b", "over1", "over2", "c"} << 1
                                 << 4;
    // A move to the same place still succeeds and changes nothing.
    QTest::newRow("in place") << 3 << 3 << QStringList{"a", "b", "c", "over1", "over2"} << 1 << 2;
}

void tst_AreaEditing::moveAreaChangesOrderAndFollowsIndices()
{
    QFETCH(int, From);
    QFETCH(int, To);
    QFETCH(QStringList, Order);
    QFETCH(int, Selected);
    QFETCH(int, Hot);
    TMapDocument Map = OrderMap();
    // b is selected and c is hot, so each row can check that both indices follow their areas.
    Map.SelectArea(1);
    Map.SetHotIndex(2);

    QVERIFY(Map.MoveArea(From, To));
    QCOMPARE(NamesInOrder(Map), Order);
    QCOMPARE(Map.SelectedIndex(), Selected);
    QCOMPARE(Map.HotIndex(), Hot);
    // The regions moved along: each area still finds its own rectangle.
    for (int I = 0; I < Map.AreaCount(); ++I) {
        // The two overlapping areas are left out here and checked on their shared square below.
        if (!Map.Area(I).Name.startsWith(QStringLiteral("over")))
            QCOMPARE(Map.RegionIndexAt({Map.Area(I).Box->Left + 50, 50}), I);
    }
    // Where two areas overlap, the earlier one is found, as a browser picks it.
    const bool Over1First =
        Order.indexOf(QStringLiteral("over1")) < Order.indexOf(QStringLiteral("over2"));
    // (350,50) lies inside both over rectangles, so the result shows which of them comes first.
    QCOMPARE(Map.Area(Map.RegionIndexAt({350, 50})).Name,
             Over1First ? QStringLiteral("over1") : QStringLiteral("over2"));
    // With five areas, 5 is past the end. The next line shows a negative From is refused too.
    QVERIFY(!Map.MoveArea(0, 5));
    QVERIFY(!Map.MoveArea(-1, 0));
}

void tst_AreaEditing::restoreContentKeepsEventsAndColours()
{
    TMapDocument Map = OrderMap();
    Map.SetMapName(QStringLiteral("before"));
    // The snapshot holds the name "before" and all five areas. It was taken while no handler was
    // set.
    const TMapDocument Snapshot = Map;
    const QString HtmlBefore = HtmlOf(Map);

    Map.SetMapName(QStringLiteral("after"));
    Map.SetDefaultURL(QStringLiteral("x.html"));
    Map.RemoveArea(0);
    Map.SetSelectedGridColor(0x00123456);
    QStringList Raised;
    // The handler is installed after the edits, so only what the restore raises gets counted.
    // SetHotIndex adds nothing to it.
    Map.OnNewHTML = [&Raised](QObject*, const QString& Html) { Raised << Html; };
    Map.SetHotIndex(1);

    // Restores the snapshot's content and selects area 2 of the restored list.
    Map.RestoreContent(Snapshot, 2);
    // The restore regenerates exactly once, and the text is the snapshot's code.
    QCOMPARE(Raised, QStringList{HtmlBefore});
    QCOMPARE(Map.MapName(), QStringLiteral("before"));
    QCOMPARE(Map.DefaultURL(), QString());
    QCOMPARE(Map.AreaCount(), 5);
    QCOMPARE(Map.SelectedIndex(), 2);
    // The hot index is cleared rather than taken from before the restore.
    QCOMPARE(Map.HotIndex(), -1);
    // The selected area wears this map's selection colour, not the snapshot's.
    QCOMPARE(Map.Area(2).GridColor(), TColor(0x00123456));
    QCOMPARE(Map.Area(0).GridColor(), Map.RegularGridColor());

    // Index 7 is past the five areas, so nothing is selected.
    Map.RestoreContent(Snapshot, 7);
    QCOMPARE(Map.SelectedIndex(), -1);
    // The handler installed on this map survives the restore.
    QVERIFY(Map.OnNewHTML);
}

void tst_AreaEditing::gapsNameAreasWithoutLinkOrAltText()
{
    TMapDocument Map;
    // An empty map has no gaps.
    QVERIFY(FindMapGaps(Map).IsEmpty());
    Map.AddArea(
        RectArea(0, 0, 1, 1, {.URL = QStringLiteral("a.html"), .AltText = QStringLiteral("A")}));
    // A link of only spaces counts as missing. Likewise, the tab-only alt text of area 3 counts as
    // missing.
    Map.AddArea(
        RectArea(0, 0, 1, 1, {.URL = QStringLiteral("  "), .AltText = QStringLiteral("B")}));
    Map.AddArea(RectArea(0, 0, 1, 1, {.URL = QStringLiteral("c.html")}));
    Map.AddArea(RectArea(0, 0, 1, 1, {.AltText = QStringLiteral("\t")}));

    const TMapGaps Gaps = FindMapGaps(Map);
    QVERIFY(!Gaps.IsEmpty());
    // Indices are listed in ascending order. Area 3 appears in both lists because it lacks both
    // texts.
    QCOMPARE(Gaps.WithoutLink, (QList<int>{1, 3}));
    QCOMPARE(Gaps.WithoutAltText, (QList<int>{2, 3}));
}

// No QApplication is created, because these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(tst_AreaEditing)
#include "tst_AreaEditing.moc"
