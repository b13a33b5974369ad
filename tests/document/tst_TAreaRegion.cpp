/*
 * Table-driven Qt test of TAreaRegion::Contains for rectangles, ellipses and polygons.
 * contains_data builds each region once through the Rect, Ellipse and Poly helpers and adds rows
 * of region, pixel and expected answer. contains runs once per row and compares. The rows probe
 * exclusive edges, reversed corners, empty shapes, fill rules and coordinates at the ends of the
 * 32-bit range.
 */
#include "document/TAreaRegion.h"

#include <QtTest>

#include <memory>

using TRegionPtr = std::shared_ptr<const TAreaRegion>;
Q_DECLARE_METATYPE(TRegionPtr)

namespace {

// Wraps the region in a shared pointer to const so several rows, such as those using Box, share
// one region object.
TRegionPtr Rect(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    return std::make_shared<const TAreaRegion>(TAreaRegion::Rectangle(X1, Y1, X2, Y2));
}

TRegionPtr Ellipse(qint32 L, qint32 T, qint32 R, qint32 B)
{
    return std::make_shared<const TAreaRegion>(TAreaRegion::Ellipse(L, T, R, B));
}

TRegionPtr Poly(std::initializer_list<QPoint> List)
{
    return std::make_shared<const TAreaRegion>(TAreaRegion::Polygon(TPolyPoints(List)));
}

} // namespace

class tst_TAreaRegion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contains_data();
    void contains();
};

void tst_TAreaRegion::contains_data()
{
    QTest::addColumn<TRegionPtr>("region");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");

    const auto Row = [](const char* Name, const TRegionPtr& Region, QPoint Pixel, bool Inside) {
        QTest::newRow(Name) << Region << Pixel << Inside;
    };
    // Right and bottom edges are exclusive: Box covers x 10 to 109 and y 20 to 69, so (109,69) is
    // in while (110,50) and (50,70) are out.
    const TRegionPtr Box = Rect(10, 20, 110, 70);
    Row("rect: top-left pixel is inside", Box, {10, 20}, true);
    Row("rect: last pixel before right and bottom is inside", Box, {109, 69}, true);
    Row("rect: right edge is outside", Box, {110, 50}, false);
    Row("rect: bottom edge is outside", Box, {50, 70}, false);
    Row("rect: left of the box is outside", Box, {9, 20}, false);
    const TRegionPtr Reversed = Rect(110, 70, 10, 20);
    Row("rect: reversed corners give the same inside", Reversed, {10, 20}, true);
    Row("rect: reversed corners give the same edges", Reversed, {110, 50}, false);
    Row("rect: zero size holds nothing", Rect(5, 5, 5, 5), {5, 5}, false);
    // The width from INT32_MIN to INT32_MAX is 2^32 − 1, which does not fit a qint32; the origin
    // must still be inside, and column INT32_MAX stays out by the exclusive right edge.
    Row("rect: full 32-bit range holds the origin",
        Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), {0, 0}, true);
    Row("rect: full 32-bit range excludes its last column",
        Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), {INT32_MAX, 0}, false);

    // Centre (10,10), radius 10: (2,2) lies about 11.3 from the centre and (3,3) about 9.9, so
    // they fall on either side of the curve.
    const TRegionPtr Circle = Ellipse(0, 0, 20, 20);
    Row("circle: centre is inside", Circle, {10, 10}, true);
    Row("circle: leftmost pixel of the middle row is inside", Circle, {0, 10}, true);
    Row("circle: box corner is outside", Circle, {0, 0}, false);
    Row("circle: pixel just outside the curve", Circle, {2, 2}, false);
    Row("circle: pixel just inside the curve", Circle, {3, 3}, true);
    Row("circle: right edge of the box is outside", Circle, {20, 10}, false);
    Row("circle: reversed box is the same circle", Ellipse(20, 20, 0, 0), {3, 3}, true);
    // Centre (20,2), semi-axes 20 and 2: at (38,2) the sum (18/20)^2 + 0 = 0.81 is below 1; at
    // (38,0) it is 0.81 + 1 = 1.81.
    Row("ellipse: wide and flat", Ellipse(0, 0, 40, 4), {38, 2}, true);
    Row("ellipse: wide and flat, off the curve", Ellipse(0, 0, 40, 4), {38, 0}, false);
    Row("circle: zero width holds nothing", Ellipse(5, 0, 5, 10), {5, 5}, false);
    Row("circle: full 32-bit range holds the origin",
        Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), {0, 0}, true);

    const TRegionPtr Triangle = Poly({{0, 0}, {10, 0}, {0, 10}});
    Row("triangle: near the right angle is inside", Triangle, {1, 1}, true);
    Row("triangle: under the hypotenuse is inside", Triangle, {4, 4}, true);
    Row("triangle: beyond the hypotenuse is outside", Triangle, {8, 8}, false);
    // Visiting the vertices in star order winds the central pentagon twice, so an even-odd rule
    // would leave the centre empty where nonzero winding fills it.
    const TRegionPtr Star = Poly({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
    Row("pentagram: centre is filled by nonzero winding", Star, {50, 50}, true);
    Row("pentagram: a point is filled", Star, {50, 10}, true);
    Row("pentagram: between two points is outside", Star, {80, 70}, false);
    // The edges cross at (5,5), enclosing a left and a right wing; the wedges above and below the
    // crossing are not enclosed.
    const TRegionPtr BowTie = Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    Row("bow tie: left wing is inside", BowTie, {1, 5}, true);
    Row("bow tie: top wedge is outside", BowTie, {5, 1}, false);
    Row("polygon: two points hold nothing", Poly({{0, 0}, {10, 10}}), {5, 5}, false);
    // Edge differences reach 2^32 − 1, beyond qint32, while (-5,-5) lies well inside the triangle.
    Row("polygon: huge coordinates do not overflow",
        Poly({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}}), {-5, -5},
        true);
}

void tst_TAreaRegion::contains()
{
    QFETCH(TRegionPtr, region);
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);
    QCOMPARE(region->Contains(pixel), inside);
}

QTEST_GUILESS_MAIN(tst_TAreaRegion)
#include "tst_TAreaRegion.moc"
