// The map's grid only narrows the search: every hit test must answer exactly as a walk
// over all areas in map order does, on crowded, overlapping and far-flung maps.
#include "document/AreaGeometry.h"
#include "document/TAreaRegion.h"
#include "document/TMapDocument.h"

#include <QtTest>

#include <functional>

namespace {

using TMapMaker = std::function<TMapDocument()>;

// Small rectangles, circles and 20-point stars in rotation on a grid, every fifth one
// big enough to overlap its neighbours: handles and bodies of several areas meet.
TMapDocument CrowdedMap(int Count, int Cell)
{
    // Areas go in rows of 40, a Cell apart. Most are Cell - 2 wide, leaving a gap, while every
    // fifth is three cells wide. With Cell 14, area 5 is at (70, 0), is 42 wide, and covers its
    // neighbours. I % 3 picks the shape in turn.
    TMapDocument Map;
    for (int I = 0; I < Count; ++I) {
        const int X = (I % 40) * Cell, Y = (I / 40) * Cell;
        const int Size = I % 5 == 0 ? 3 * Cell : Cell - 2;
        switch (I % 3) {
        case 0:
            Map.AddArea(RectArea(X, Y, X + Size, Y + Size));
            break;
        case 1:
            Map.AddArea(CircleArea(X, Y, X + Size, Y + Size));
            break;
        default: {
            TPolyPoints Star;
            for (int K = 0; K < 20; ++K) {
                // Steps of pi/10 (18 degrees) go once round in 20 points; the odd points, at half
                // the radius, make the star's dents.
                const double Angle = K * 3.14159265 / 10;
                const double Radius = (K % 2 ? 0.25 : 0.5) * Size;
                Star << QPoint(X + Size / 2 + int(Radius * std::cos(Angle)),
                               Y + Size / 2 + int(Radius * std::sin(Angle)));
            }
            Map.AddArea(PolyArea(Star));
        }
        }
    }
    return Map;
}

// Reversed corners, a map-wide area and areas at the ends of the 32-bit range.
TMapDocument FarFlungMap()
{
    TMapDocument Map = CrowdedMap(60, 30);
    // The corners are given right-bottom first.
    Map.AddArea(RectArea(500, 400, -20, -10));
    // This circle's box lies just under the top of the 32-bit range.
    Map.AddArea(CircleArea(2147483000, 2147483000, 2147483600, 2147483600));
    Map.AddArea(PolyArea({{-2147483647, 5}, {-2147483000, 5}, {-2147483000, 600}}));
    // Nearly the whole 32-bit range on both axes, so this area meets every cell of any grid.
    Map.AddArea(RectArea(-2147483647, -2147483647, 2147483647, 2147483647));
    // A two-point polygon, which covers no pixel.
    Map.AddArea(PolyArea({{7, 7}, {60, 9}}));
    return Map;
}

// The map after edits that shift, reshape and reorder its areas.
TMapDocument EditedMap()
{
    TMapDocument Map = CrowdedMap(200, 20);
    // The removal, moves and offset change which index each area has, so the answers must follow
    // map order after the reordering.
    Map.RemoveArea(3);
    Map.MoveArea(0, 150);
    Map.MoveArea(120, 2);
    Map.OffsetArea(10, 37, -15);
    Map.SetAreaGeometry(11, CircleArea(100, 100, 300, 260));
    // The copy differs from the map in one area, moved by (400, 400). Restoring from it and then
    // removing the last area tests the map after its content is replaced.
    TMapDocument Copy = Map;
    Copy.OffsetArea(20, 400, 400);
    Map.RestoreContent(Copy, -1);
    Map.RemoveArea(Map.AreaCount() - 1);
    return Map;
}

// The answers of a walk over every area, with the regions made once.
struct TLinearWalk
{
    explicit TLinearWalk(const TMapDocument& Map) : FMap(Map)
    {
        for (int I = 0; I < Map.AreaCount(); ++I)
            FRegions << TAreaRegion::Of(Map.Area(I));
    }

    // The first region in map order that contains the point, or -1 if none does.
    int RegionIndexAt(QPoint At) const
    {
        for (int I = 0; I < FRegions.size(); ++I) {
            if (FRegions[I]->Contains(At))
                return I;
        }
        return -1;
    }

    // A handle on any area wins over every body. All areas are searched for a handle first, in map
    // order, and only then does the body lookup run. A miss resets Handle, so its Number is 0.
    int AreaAt(QPoint At, TAreaHandle& Handle) const
    {
        for (int I = 0; I < FMap.AreaCount(); ++I) {
            Handle = AreaHandleAt(FMap.Area(I), At);
            if (Handle.Number > 0)
                return I;
        }
        Handle = {};
        return RegionIndexAt(At);
    }

    const TMapDocument& FMap;
    // Built once in the constructor, so the many probes do not build the regions again.
    QList<std::shared_ptr<const TAreaRegion>> FRegions;
};

// Points on a fine lattice over the map and around it, and at the range's ends.
QList<QPoint> Probes(const TMapDocument& Map)
{
    QList<QPoint> Points;
    // Every 8 pixels from -40 up to 896 on both axes: this covers the crowded maps and a margin
    // around them.
    for (int Y = -40; Y < 900; Y += 8) {
        for (int X = -40; X < 900; X += 8)
            Points << QPoint(X, Y);
    }
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaExtent E = AreaExtent(Map.Area(I));
        // Four points on each axis for each area: outside it and on its edge, on both sides. The
        // extents are qint64, and 15 past an edge near the 32-bit limits would not fit in int, so
        // the values are clamped.
        for (const qint64 X : {E.Left - 15, E.Left, E.Right - 1, E.Right + 14}) {
            for (const qint64 Y : {E.Top - 15, E.Top, E.Bottom - 1, E.Bottom + 14})
                Points << QPoint(int(std::clamp<qint64>(X, INT32_MIN, INT32_MAX)),
                                 int(std::clamp<qint64>(Y, INT32_MIN, INT32_MAX)));
        }
    }
    Points << QPoint(INT32_MIN, INT32_MIN) << QPoint(INT32_MAX, INT32_MAX) << QPoint(0, 0);
    return Points;
}

} // namespace

// Needed so that a std::function can serve as a QTest data column.
Q_DECLARE_METATYPE(TMapMaker)

class tst_TAreaGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAsTheLinearWalk_data();
    void answersAsTheLinearWalk();
    void meetingFindsEveryAreaInOrder_data();
    void meetingFindsEveryAreaInOrder();
};

void tst_TAreaGrid::answersAsTheLinearWalk_data()
{
    QTest::addColumn<TMapMaker>("make");
    QTest::newRow("crowded small areas with handles of neighbours overlapping")
        << TMapMaker([] { return CrowdedMap(400, 14); });
    QTest::newRow("roomy areas apart") << TMapMaker([] { return CrowdedMap(120, 60); });
    QTest::newRow("reversed corners, a map-wide area and the ends of the range")
        << TMapMaker(FarFlungMap);
    QTest::newRow("after removing, reordering, moving and restoring") << TMapMaker(EditedMap);
    QTest::newRow("one area") << TMapMaker([] {
        TMapDocument Map;
        Map.AddArea(CircleArea(100, 100, 140, 160));
        return Map;
    });
    QTest::newRow("no areas") << TMapMaker([] {
        TMapDocument Map;
        Map.CreateAreaLists();
        return Map;
    });
}

void tst_TAreaGrid::answersAsTheLinearWalk()
{
    QFETCH(TMapMaker, make);
    const TMapDocument Map = make();
    const TLinearWalk Walk(Map);
    int Handles = 0, Bodies = 0;
    for (const QPoint At : Probes(Map)) {
        TAreaHandle Expected, Actual;
        const int Want = Walk.AreaAt(At, Expected);
        const int Got = Map.AreaAt(At, Actual);
        // Index, handle number and direction must all agree; QFAIL is used so that the message
        // names the point.
        if (Got != Want || Actual.Number != Expected.Number ||
            Actual.Direction != Expected.Direction)
            QFAIL(qPrintable(QStringLiteral("AreaAt(%1,%2): %3 handle %4, expected %5 handle %6")
                                 .arg(At.x())
                                 .arg(At.y())
                                 .arg(Got)
                                 .arg(Actual.Number)
                                 .arg(Want)
                                 .arg(Expected.Number)));
        QCOMPARE(Map.RegionIndexAt(At), Walk.RegionIndexAt(At));
        // Handle hits and body hits are counted apart for the check below.
        Handles += Expected.Number > 0;
        Bodies += Want >= 0 && Expected.Number == 0;
    }
    // The probes reach handles and bodies alike, unless there is nothing to reach.
    QCOMPARE(Handles > 0, Map.AreaCount() > 0);
    QCOMPARE(Bodies > 0, Map.AreaCount() > 0);
}

void tst_TAreaGrid::meetingFindsEveryAreaInOrder_data()
{
    QTest::addColumn<TMapMaker>("make");
    QTest::newRow("crowded small areas") << TMapMaker([] { return CrowdedMap(400, 14); });
    QTest::newRow("reversed corners, a map-wide area and the ends of the range")
        << TMapMaker(FarFlungMap);
    QTest::newRow("after removing, reordering, moving and restoring") << TMapMaker(EditedMap);
}

void tst_TAreaGrid::meetingFindsEveryAreaInOrder()
{
    QFETCH(TMapMaker, make);
    const TMapDocument Map = make();
    // The boxes: a single point, one that crosses into negatives, a one-pixel column and row, one
    // larger than the maps, and one far from the crowded areas.
    const QList<TAreaExtent> Boxes = {{0, 0, 0, 0},        {-50, -50, 10, 10}, {100, 40, 180, 90},
                                      {33, 0, 34, 600},    {0, 250, 900, 251}, {-5, -5, 2000, 2000},
                                      {700, 700, 705, 706}};
    for (const TAreaExtent& Box : Boxes) {
        const QList<int> Found = Map.AreasMeeting(Box);
        // Sorted and free of repeats: each area in map order, at most once.
        QVERIFY(std::is_sorted(Found.begin(), Found.end()));
        QVERIFY(std::adjacent_find(Found.begin(), Found.end()) == Found.end());
        for (int I = 0; I < Map.AreaCount(); ++I) {
            const TAreaExtent E = AreaExtent(Map.Area(I));
            // All four sides are compared inclusively, so an area that only touches the box
            // counts. Only missing areas fail the test; extra areas in Found are allowed.
            const bool Meets = E.Left <= Box.Right && E.Right >= Box.Left && E.Top <= Box.Bottom &&
                               E.Bottom >= Box.Top;
            if (Meets && !Found.contains(I))
                QFAIL(qPrintable(QStringLiteral("area %1 meets box (%2,%3)-(%4,%5) but is missing")
                                     .arg(I)
                                     .arg(Box.Left)
                                     .arg(Box.Top)
                                     .arg(Box.Right)
                                     .arg(Box.Bottom)));
        }
    }
}

QTEST_GUILESS_MAIN(tst_TAreaGrid)
#include "tst_TAreaGrid.moc"
