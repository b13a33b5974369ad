/*
 * Tests TRegionTracer, which grows a region of similar colour from a seed pixel and returns its
 * outline as a polygon, and SimplifyOutline, which cuts an outline down to a point budget while
 * reporting how far it strays. Pictures are painted shapes in Ink on Paper; a traced polygon is
 * filled into a mask and compared with the shape's own mask by intersection over union. Further
 * tests cover a region that is the whole picture, a trace stopped by its deadline and finished by
 * the next call, and seeds outside the picture.
 */
#include "editor/TRegionTracer.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using TShape = std::function<void(QPainter&)>;

// Size of every picture and mask unless a test passes its own.
constexpr QSize PictureSize(480, 360);
// Paper and Ink differ by at least 80 in each channel, far beyond the tolerance of 32 most tests
// use.
const QColor Paper(235, 228, 210);
const QColor Ink(40, 70, 130);

// Shape painted in Ink on Paper, without antialiasing, as a plan or a map draws it.
QImage Picture(const TShape& Shape, QSize Size = PictureSize)
{
    // RGB32 with QPainter's default of no antialiasing, so shape edges stay hard.
    QImage Image(Size, QImage::Format_RGB32);
    Image.fill(Paper);
    QPainter Painter(&Image);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Ink);
    Shape(Painter);
    return Image;
}

// The pixels Shape covers, white on black.
QImage Mask(const TShape& Shape, QSize Size = PictureSize)
{
    // Grayscale8 gives one byte per pixel, 255 inside and 0 outside, which IntersectionOverUnion
    // reads directly.
    QImage Image(Size, QImage::Format_Grayscale8);
    Image.fill(Qt::black);
    QPainter Painter(&Image);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Shape(Painter);
    return Image;
}

QImage PolygonMask(const TPolyPoints& Points, QSize Size)
{
    // The traced points are filled with the same painter settings as the truth masks.
    return Mask([&Points](QPainter& Painter) { Painter.drawPolygon(QPolygon(Points)); }, Size);
}

// Both images must be one byte per pixel and at least as large as A. Example: if A covers 100
// pixels and B covers 80 of them plus 20 more, the result is 80 / 120 ≈ 0.67. Two empty masks give
// 0.
double IntersectionOverUnion(const QImage& A, const QImage& B)
{
    qint64 Both = 0;
    qint64 Either = 0;
    for (int Y = 0; Y < A.height(); ++Y) {
        const uchar* RowA = A.constScanLine(Y);
        const uchar* RowB = B.constScanLine(Y);
        for (int X = 0; X < A.width(); ++X) {
            Both += RowA[X] != 0 && RowB[X] != 0;
            Either += RowA[X] != 0 || RowB[X] != 0;
        }
    }
    return Either == 0 ? 0.0 : double(Both) / double(Either);
}

QImage AsJpeg(const QImage& Image, int Quality)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::ReadWrite);
    Image.save(&Buffer, "JPEG", Quality);
    // Decoding the lossy bytes gives a picture whose edges are smeared with in-between colours.
    return QImage::fromData(Buffer.data(), "JPEG");
}

TShape Disc(QPoint Centre, int Radius)
{
    // The same radius in both directions, so a circle.
    return [=](QPainter& Painter) { Painter.drawEllipse(Centre, Radius, Radius); };
}

TShape Star(QPointF Centre, double Outer, double Inner)
{
    return [=](QPainter& Painter) {
        QPolygonF Points;
        // Ten corners 36° apart, alternating outer and inner radius, starting at -90°, which
        // points straight up in image coordinates.
        for (int I = 0; I < 10; ++I) {
            const double Angle = (-90.0 + 36.0 * I) * M_PI / 180.0;
            const double Radius = I % 2 == 0 ? Outer : Inner;
            Points << Centre + QPointF(Radius * std::cos(Angle), Radius * std::sin(Angle));
        }
        Painter.drawPolygon(Points);
    };
}

// Distance from P to the closed polygon's nearest edge.
double DistanceToPolygon(QPointF P, const std::vector<QPoint>& Polygon)
{
    double Best = std::numeric_limits<double>::max();
    for (size_t I = 0; I < Polygon.size(); ++I) {
        const QPointF A = Polygon[I];
        // The modulo closes the polygon with the edge from the last point back to the first.
        const QPointF B = Polygon[(I + 1) % Polygon.size()];
        const QPointF D = B - A;
        const double Length2 = QPointF::dotProduct(D, D);
        // T is where P projects onto the edge as a fraction of its length, clamped to the edge; a
        // zero-length edge uses A. Example: A 0,0, B 10,0 and P 15,3 give T = 1.5, clamped to 1,
        // so the distance is measured from 10,0: √34 ≈ 5.83.
        const double T =
            Length2 > 0 ? std::clamp(QPointF::dotProduct(P - A, D) / Length2, 0.0, 1.0) : 0.0;
        const QPointF E = A + T * D - P;
        Best = std::min(Best, std::sqrt(QPointF::dotProduct(E, E)));
    }
    return Best;
}

// Count points evenly spaced in angle around 500,500, each radius moved by up to ±Jitter / 2 from
// Radius and rounded to whole pixels; the fixed Seed makes every outline the same on each run.
std::vector<QPoint> RoundOutline(int Count, double Radius, double Jitter, quint32 Seed)
{
    QRandomGenerator Random(Seed);
    std::vector<QPoint> Points;
    for (int I = 0; I < Count; ++I) {
        const double Angle = 2 * M_PI * I / Count;
        const double R = Radius + Jitter * (Random.generateDouble() - 0.5);
        Points.push_back(QPoint(int(std::lround(500 + R * std::cos(Angle))),
                                int(std::lround(500 + R * std::sin(Angle)))));
    }
    return Points;
}

} // namespace

class tst_TRegionTracer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tracesTheRegionsOutline_data();
    void tracesTheRegionsOutline();
    void simplifiedOutlineKeepsItsErrorBound_data();
    void simplifiedOutlineKeepsItsErrorBound();
    void wholePictureTouchesEveryBorder();
    void stoppedFillGoesOnWhereItStopped();
    void seedOutsideThePictureTracesNothing();
};

void tst_TRegionTracer::tracesTheRegionsOutline_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QImage>("truth");
    QTest::addColumn<double>("least");

    const TShape Round = Disc(QPoint(240, 180), 150);
    // The seed is the disc's centre; 0.98 leaves room for pixels along the edge.
    QTest::newRow("filled disc") << Picture(Round) << QPoint(240, 180) << 32 << Mask(Round) << 0.98;

    const TShape Room = [](QPainter& Painter) {
        Painter.drawRect(60, 40, 120, 280);
        Painter.drawRect(60, 220, 340, 100);
    };
    // The two rectangles meet, so the seed at 100,100 in the tall part reaches the wide part.
    QTest::newRow("L-shaped room") << Picture(Room) << QPoint(100, 100) << 32 << Mask(Room) << 0.98;
    // A tolerance of 0 takes exactly the seed's colour, here from a seed in the wide part at
    // 300,300.
    QTest::newRow("L-shaped room in an indexed picture")
        << Picture(Room).convertToFormat(QImage::Format_Indexed8) << QPoint(300, 300) << 0
        << Mask(Room) << 0.98;

    const TShape FivePoints = Star(QPointF(240, 190), 170, 170 * 0.382);
    QTest::newRow("five-pointed star")
        << Picture(FivePoints) << QPoint(240, 190) << 32 << Mask(FivePoints) << 0.98;

    // The hole shows the paper; the area covers it as the outer edge does.
    const TShape Ring = [](QPainter& Painter) {
        Painter.drawEllipse(QPoint(240, 180), 160, 160);
        Painter.setBrush(Paper);
        Painter.drawEllipse(QPoint(240, 180), 70, 70);
    };
    // The seed 240,60 is 120 from the centre, in the band between the hole of radius 70 and the
    // edge at 160.
    QTest::newRow("ring, its hole ignored")
        << Picture(Ring) << QPoint(240, 60) << 32 << Mask(Disc(QPoint(240, 180), 160)) << 0.98;

    // A looser 0.95 allows for the blurred edge JPEG leaves.
    QTest::newRow("disc with JPEG edges at quality 60")
        << AsJpeg(Picture(Round), 60) << QPoint(240, 180) << 32 << Mask(Round) << 0.95;

    // A quarter disc in the bottom left corner: the outline runs along two edges.
    const TShape Corner = Disc(QPoint(0, 359), 250);
    QTest::newRow("region touching the border")
        << Picture(Corner) << QPoint(20, 340) << 32 << Mask(Corner) << 0.98;

    // Greys 60 and 80 differ by 20 per channel: tolerance 10 stops at the seam at x 240, tolerance
    // 30 crosses it.
    const TShape Halves = [](QPainter& Painter) {
        Painter.setBrush(QColor(60, 60, 60));
        Painter.drawRect(40, 40, 200, 280);
        Painter.setBrush(QColor(80, 80, 80));
        Painter.drawRect(240, 40, 200, 280);
    };
    const QImage Split = Picture(Halves);
    QTest::newRow("tolerance 10 keeps to the darker half")
        << Split << QPoint(100, 100) << 10
        << Mask([](QPainter& Painter) { Painter.drawRect(40, 40, 200, 280); }) << 0.98;
    QTest::newRow("tolerance 30 takes the lighter half too")
        << Split << QPoint(100, 100) << 30
        << Mask([](QPainter& Painter) { Painter.drawRect(40, 40, 400, 280); }) << 0.98;
}

void tst_TRegionTracer::tracesTheRegionsOutline()
{
    QFETCH(QImage, picture);
    QFETCH(QPoint, seed);
    QFETCH(int, tolerance);
    QFETCH(QImage, truth);
    QFETCH(double, least);

    TRegionTracer Tracer(picture);
    const std::optional<TTracedRegion> Region = Tracer.Trace(seed, tolerance);
    QVERIFY(Region);
    // Between 3 and MaxPolyPoints, the default limit for Trace.
    QVERIFY2(Region->Points.size() >= 3 && Region->Points.size() <= MaxPolyPoints,
             qPrintable(QString::number(Region->Points.size())));
    for (QPoint Point : Region->Points)
        QVERIFY2(picture.rect().contains(Point),
                 qPrintable(QStringLiteral("%1,%2").arg(Point.x()).arg(Point.y())));
    // None of these regions fills the picture, so the check for touching every border must be
    // false.
    QVERIFY(!Region->TouchesEveryBorder(picture.size()));

    // The polygon is filled as a mask to compare with the truth.
    const double Overlap =
        IntersectionOverUnion(PolygonMask(Region->Points, picture.size()), truth);
    QVERIFY2(Overlap >= least, qPrintable(QStringLiteral("overlap %1, %2 points, error bound %3")
                                              .arg(Overlap)
                                              .arg(Region->Points.size())
                                              .arg(Region->ErrorBound)));
}

void tst_TRegionTracer::simplifiedOutlineKeepsItsErrorBound_data()
{
    QTest::addColumn<std::vector<QPoint>>("outline");
    QTest::addColumn<int>("most");
    QTest::addColumn<double>("boundAtMost");

    // Without jitter the circle can be cut to 100 points straying by 1 pixel at most.
    QTest::newRow("circle of 2000 corners to 100 points")
        << RoundOutline(2000, 300, 0, 1) << 100 << 1.0;
    QTest::newRow("jagged outline of 5000 corners to 100 points")
        << RoundOutline(5000, 300, 30, 7) << 100 << 30.0;
    // With 3 points the bound may reach 600, the circle's diameter.
    QTest::newRow("jagged outline to the fewest points, 3")
        << RoundOutline(500, 300, 30, 11) << 3 << 600.0;
    // An outline within the budget is returned as it is, with a bound of 0.
    QTest::newRow("outline of 100 corners stays whole")
        << RoundOutline(100, 300, 10, 5) << 100 << 0.0;
}

void tst_TRegionTracer::simplifiedOutlineKeepsItsErrorBound()
{
    QFETCH(std::vector<QPoint>, outline);
    QFETCH(int, most);
    QFETCH(double, boundAtMost);

    // Starts at -1 so the check below shows that SimplifyOutline set it.
    double Bound = -1;
    const std::vector<QPoint> Polygon = SimplifyOutline(outline, most, Bound);
    QVERIFY(Polygon.size() >= 3);
    QVERIFY(int(Polygon.size()) <= most);
    QVERIFY2(Bound >= 0 && Bound <= boundAtMost, qPrintable(QString::number(Bound)));
    if (int(outline.size()) <= most)
        QCOMPARE(Polygon, outline);

    // The polygon keeps corners of the outline, in the outline's order.
    auto Next = outline.begin();
    for (QPoint Point : Polygon) {
        Next = std::find(Next, outline.end(), Point);
        QVERIFY(Next != outline.end());
    }
    // Every corner of the outline lies within Bound of the polygon's edges; 1e-9 allows for
    // floating-point rounding.
    for (QPoint Corner : outline)
        QVERIFY2(DistanceToPolygon(Corner, Polygon) <= Bound + 1e-9,
                 qPrintable(QStringLiteral("%1,%2 is %3 away, bound %4")
                                .arg(Corner.x())
                                .arg(Corner.y())
                                .arg(DistanceToPolygon(Corner, Polygon))
                                .arg(Bound)));
}

void tst_TRegionTracer::wholePictureTouchesEveryBorder()
{
    QImage Plain(300, 200, QImage::Format_RGB32);
    Plain.fill(Paper);
    TRegionTracer Tracer(Plain);
    // Tolerance 0 suffices on a picture of one colour.
    const std::optional<TTracedRegion> Region = Tracer.Trace(QPoint(150, 100), 0);
    QVERIFY(Region);
    QVERIFY(Region->TouchesEveryBorder(Plain.size()));
    QCOMPARE(Region->PixelCount, 300 * 200);
    // Exactly the four corner pixels, clockwise on screen from the top left.
    QCOMPARE(Region->Points, TPolyPoints({{0, 0}, {299, 0}, {299, 199}, {0, 199}}));
}

void tst_TRegionTracer::stoppedFillGoesOnWhereItStopped()
{
    const QImage Large = Picture(Disc(QPoint(600, 450), 400), QSize(1200, 900));
    TRegionTracer Tracer(Large);
    // A deadline of 0 has already expired, so the trace returns nothing and leaves the fill
    // unfinished; MaxPolyPoints is passed only to reach the deadline argument.
    QVERIFY(!Tracer.Trace(QPoint(600, 450), 32, MaxPolyPoints, QDeadlineTimer(0)));
    QVERIFY(Tracer.Unfinished());

    // The same seed with no deadline goes on from where the fill stopped.
    const std::optional<TTracedRegion> Finished = Tracer.Trace(QPoint(600, 450), 32);
    QVERIFY(Finished);
    QVERIFY(!Tracer.Unfinished());
    // A tracer that was never stopped gives the reference pixel count and polygon.
    const std::optional<TTracedRegion> Fresh = TRegionTracer(Large).Trace(QPoint(600, 450), 32);
    QVERIFY(Fresh);
    QCOMPARE(Finished->PixelCount, Fresh->PixelCount);
    QCOMPARE(Finished->Points, Fresh->Points);

    // Another pixel of the same region gives the same polygon; the paper around it
    // another one.
    QCOMPARE(Tracer.Trace(QPoint(400, 300), 32)->Points, Fresh->Points);
    // Paper surrounds the disc, which spans x 200 to 1000 and y 50 to 850, so the region from 5,5
    // reaches all four borders.
    QVERIFY(Tracer.Trace(QPoint(5, 5), 32)->TouchesEveryBorder(Large.size()));
}

void tst_TRegionTracer::seedOutsideThePictureTracesNothing()
{
    TRegionTracer Tracer(Picture(Disc(QPoint(240, 180), 100)));
    // One pixel past the left, bottom and right edges of the 480 x 360 picture.
    for (QPoint Seed : {QPoint(-1, 0), QPoint(0, 360), QPoint(480, 10)})
        QVERIFY(!Tracer.Trace(Seed, 32));
}

// Runs the slots under a core application only, with no GUI application.
QTEST_GUILESS_MAIN(tst_TRegionTracer)
#include "tst_TRegionTracer.moc"
