/*
 * Qt unit tests that make TAreaPainter draw onto a white 300 by 200 RGB32 image and then check
 * exact pixels. Small helpers make the blank canvas, recognise the 10 by 10 ringed handle from a
 * few sampled pixels, and count the pixels of one colour. The tests cover handle geometry and
 * where handles land on rectangles, circles and polygons at several zooms. They also check the
 * hatch colour for each display state through PaintAreas on a TMapDocument, that AreasNear never
 * misses an area whose display bounds meet the exposed rectangle, and that changing an area's
 * colours alters only pixels inside its shape bounds.
 */
#include "document/TMapDocument.h"
#include "editor/TAreaPainter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Every test starts from this all-white image, so any pixel that is not white was drawn by the
// painter.
QImage WhiteCanvas()
{
    QImage Canvas(300, 200, QImage::Format_RGB32);
    Canvas.fill(White);
    return Canvas;
}

// A handle's rings seen from its top-left corner: black edge, white ring, black centre.
bool IsHandleAt(const QImage& Canvas, int X, int Y)
{
    // Samples offsets 0 to 9 along the diagonal plus one point on the left side, so a solid black
    // square or a bare outline fails: offsets 0 and 9 are the edge, 1 and 8 the white ring, 2 and
    // 7 the centre.
    return Canvas.pixel(X, Y) == Black && Canvas.pixel(X + 9, Y + 9) == Black &&
           Canvas.pixel(X + 1, Y + 1) == White && Canvas.pixel(X + 8, Y + 8) == White &&
           Canvas.pixel(X + 2, Y + 2) == Black && Canvas.pixel(X + 7, Y + 7) == Black &&
           Canvas.pixel(X + 1, Y + 5) == White;
}

// Counts exact matches of Color over every pixel; the tests use it to measure handle area and
// hatch coverage.
int CountColor(const QImage& Canvas, QRgb Color)
{
    int Count = 0;
    for (int Y = 0; Y < Canvas.height(); ++Y)
        for (int X = 0; X < Canvas.width(); ++X)
            Count += Canvas.pixel(X, Y) == Color;
    return Count;
}

} // namespace

class tst_TAreaPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handleRings();
    void rectangleAtZoomTwo();
    void circleHandles();
    void polygonHandleAtHalfZoom();
    void hatchFollowsTheDisplayState_data();
    void hatchFollowsTheDisplayState();
    void onlyFarAreasAreSkipped_data();
    void onlyFarAreasAreSkipped();
    void coloursChangeOnlyInsideTheShapeBounds_data();
    void coloursChangeOnlyInsideTheShapeBounds();
};

void tst_TAreaPainter::handleRings()
{
    QImage Canvas = WhiteCanvas();
    {
        // The painter lives in its own scope so it has finished before the pixels are read back.
        QPainter Painter(&Canvas);
        TAreaPainter::DrawHandle(Painter, 5, 7);
    }
    QVERIFY(IsHandleAt(Canvas, 5, 7));
    QCOMPARE(Canvas.pixel(15, 7), White); // exactly 10 pixels wide
    QCOMPARE(Canvas.pixel(5, 17), White); // and 10 high
    // The 10 by 10 square keeps 36 edge pixels once its inner 8 by 8 (64 pixels) turns white, and
    // the 6 by 6 centre adds 36 more, so exactly 72 black pixels means nothing else was drawn.
    QCOMPARE(CountColor(Canvas, Black), 100 - 64 + 36);
}

void tst_TAreaPainter::rectangleAtZoomTwo()
{
    QImage Canvas = WhiteCanvas();
    {
        QPainter Painter(&Canvas);
        // The box 10,20 to 110,70 scaled by 2 spans 20,40 to 220,140, so the right and bottom
        // handles start at 210 and 130 and end on the last covered pixels, 219 and 139.
        TAreaPainter::DrawRectArea(Painter, TAreaBox{10, 20, 110, 70, 0x00A0A0A0, 0}, 2.0);
    }
    for (QPoint Corner : {QPoint(20, 40), QPoint(210, 40), QPoint(210, 130), QPoint(20, 130)})
        QVERIFY2(IsHandleAt(Canvas, Corner.x(), Corner.y()),
                 qPrintable(QStringLiteral("handle at %1,%2").arg(Corner.x()).arg(Corner.y())));
    // The outline covers 20..219 x 40..139: right and bottom edges are exclusive.
    QCOMPARE(Canvas.pixel(100, 40), Black);
    QCOMPARE(Canvas.pixel(219, 90), Black);
    QCOMPARE(Canvas.pixel(100, 139), Black);
    QCOMPARE(Canvas.pixel(220, 90), White);
    QCOMPARE(Canvas.pixel(100, 140), White);
}

void tst_TAreaPainter::circleHandles()
{
    QImage Canvas = WhiteCanvas();
    {
        QPainter Painter(&Canvas);
        TAreaPainter::DrawCircleArea(Painter, TAreaBox{0, 0, 80, 80, 0x00A0A0A0, 0}, 1.0);
    }
    // The handles sit at 10 and 60 on each axis, inside the 0 to 80 box rather than at its
    // corners, which lie off the circle.
    for (QPoint Corner : {QPoint(10, 10), QPoint(10, 60), QPoint(60, 10), QPoint(60, 60)})
        QVERIFY(IsHandleAt(Canvas, Corner.x(), Corner.y()));
    QCOMPARE(Canvas.pixel(40, 0), Black); // top of the outline
    QCOMPARE(Canvas.pixel(1, 1), White);  // the box corner lies outside the circle
}

void tst_TAreaPainter::polygonHandleAtHalfZoom()
{
    QImage Canvas = WhiteCanvas();
    TAreaPoly Poly;
    Poly.Points = {QPoint(50, 50), QPoint(250, 50), QPoint(150, 250)};
    {
        QPainter Painter(&Canvas);
        TAreaPainter::DrawPolyArea(Painter, Poly, 0.5);
    }
    // The vertex (50,50) lands on (25,25); its handle spans (20,20)-(29,29).
    QVERIFY(IsHandleAt(Canvas, 20, 20));
    QCOMPARE(Canvas.pixel(19, 19), White);
    // Comparing with false accepts either the black outline or the hatch on the first pixel past
    // the handle.
    QCOMPARE(Canvas.pixel(30, 30) == White, false); // outline or hatch continues inside
}

void tst_TAreaPainter::hatchFollowsTheDisplayState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QRgb>("hatch");

    // The state column drives the document calls below: 0 leaves the area alone, 1 makes it hot, 2
    // selects it.
    QTest::newRow("regular is grey") << 0 << qRgb(160, 160, 160);
    QTest::newRow("mouse-over is red") << 1 << qRgb(236, 0, 0);
    QTest::newRow("selected is blue") << 2 << qRgb(0, 128, 255);
}

void tst_TAreaPainter::hatchFollowsTheDisplayState()
{
    QFETCH(int, state);
    QFETCH(QRgb, hatch);

    TMapDocument Map;
    Map.AddArea(RectArea(20, 20, 120, 120));
    if (state == 1)
        QVERIFY(Map.ShowAreaHot(0));
    else if (state == 2)
        Map.SelectArea(0);

    QImage Canvas = WhiteCanvas();
    {
        QPainter Painter(&Canvas);
        TAreaPainter::PaintAreas(Painter, Map, 1.0, Canvas.rect());
    }
    // The cross-hatch leaves the picture showing between its lines.
    const QImage Inside = Canvas.copy(40, 40, 60, 60);
    const int Hatched = CountColor(Inside, hatch);
    // The 60 by 60 sample holds 3600 pixels, so requiring more than 300 and fewer than 3300 hatch
    // pixels rules out both a missing hatch and a solid fill.
    QVERIFY2(Hatched > 300 && Hatched < 3600 - 300, qPrintable(QString::number(Hatched)));
    // A pixel of any other colour, such as another state's hatch, would make this sum fall short
    // of 3600.
    QCOMPARE(CountColor(Inside, hatch) + CountColor(Inside, White), 3600);
    // Every outline is black whatever the state.
    QCOMPARE(Canvas.pixel(70, 20), Black);
}

void tst_TAreaPainter::onlyFarAreasAreSkipped_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("exposed");
    QTest::newRow("100 %, a strip at the top") << 1.0 << QRect(0, 0, 400, 12);
    QTest::newRow("100 %, one pixel between areas") << 1.0 << QRect(151, 37, 1, 1);
    QTest::newRow("25 %, the whole picture") << 0.25 << QRect(0, 0, 100, 80);
    QTest::newRow("800 %, a window in the middle") << 8.0 << QRect(1500, 900, 640, 480);
    QTest::newRow("800 %, the margin left of the picture") << 8.0 << QRect(-8, -8, 8, 3000);
    QTest::newRow("300 %, an odd scale and a thin column") << 3.0 << QRect(601, 0, 2, 1200);
}

void tst_TAreaPainter::onlyFarAreasAreSkipped()
{
    // A crowded map of small areas, some reaching past the picture's edges.
    QFETCH(double, scale);
    QFETCH(QRect, exposed);
    TMapDocument Map;
    for (int I = 0; I < 900; ++I) {
        // The areas form a 30 by 30 grid with steps of 13 and 11 pixels starting at -20, so the
        // first rows and columns poke past the top and left edges. The index modulo 3 picks a
        // rectangle, a circle given with swapped corners, or a triangle.
        const int X = (I % 30) * 13 - 20, Y = (I / 30) * 11 - 20;
        if (I % 3 == 0)
            Map.AddArea(RectArea(X, Y, X + 9, Y + 7));
        else if (I % 3 == 1)
            Map.AddArea(CircleArea(X + 12, Y, X, Y + 12));
        else
            Map.AddArea(PolyArea({{X, Y}, {X + 6, Y + 1}, {X + 3, Y + 9}}));
    }
    const QList<int> Near = TAreaPainter::AreasNear(Map, scale, exposed);
    QVERIFY(std::is_sorted(Near.begin(), Near.end()));
    int Painted = 0;
    for (int I = 0; I < Map.AreaCount(); ++I) {
        // Only inclusion is checked: AreasNear may return extra areas, but it must not miss one
        // whose display bounds meet the exposed rectangle.
        if (TAreaPainter::AreaDisplayBounds(Map.Area(I), scale).intersects(exposed)) {
            ++Painted;
            QVERIFY2(Near.contains(I), qPrintable(QStringLiteral("area %1 is left out").arg(I)));
        }
    }
    // Makes sure each exposed rectangle hits at least one area, so the loop above cannot pass with
    // nothing to check.
    QVERIFY(Painted > 0);
}

void tst_TAreaPainter::coloursChangeOnlyInsideTheShapeBounds_data()
{
    QTest::addColumn<TAreaRec>("area");
    QTest::addColumn<double>("scale");
    QTest::newRow("rectangle at 100 %") << RectArea(20, 30, 90, 70) << 1.0;
    // Swapped corners, zero width or height, a self-crossing polygon and a polygon on one line
    // must all still keep their colour changes inside the bounds.
    QTest::newRow("rectangle with its corners swapped, 300 %") << RectArea(60, 40, 10, 5) << 3.0;
    QTest::newRow("rectangle one pixel wide") << RectArea(40, 20, 41, 90) << 1.0;
    QTest::newRow("rectangle of no width") << RectArea(40, 20, 40, 90) << 1.0;
    QTest::newRow("rectangle of no height at 200 %") << RectArea(10, 40, 100, 40) << 2.0;
    QTest::newRow("circle at 50 %") << CircleArea(30, 30, 250, 250) << 0.5;
    QTest::newRow("circle at an odd scale") << CircleArea(7, 9, 61, 63) << 1.37;
    QTest::newRow("circle of no width") << CircleArea(50, 10, 50, 80) << 1.0;
    QTest::newRow("polygon at 100 %") << PolyArea({{20, 20}, {150, 40}, {60, 120}}) << 1.0;
    QTest::newRow("crossing polygon at 25 %")
        << PolyArea({{0, 0}, {800, 600}, {800, 0}, {0, 600}}) << 0.25;
    QTest::newRow("polygon on one line") << PolyArea({{20, 50}, {120, 50}, {70, 50}}) << 1.0;
}

// A change of display state repaints only an area's shape bounds: nothing else of its
// drawing may change with its colours.
void tst_TAreaPainter::coloursChangeOnlyInsideTheShapeBounds()
{
    QFETCH(TAreaRec, area);
    QFETCH(double, scale);
    const auto Drawn = [&](TColor Grid, TColor Box) {
        TAreaRec Shown = area;
        Shown.SetColors(Grid, Box);
        QImage Canvas = WhiteCanvas();
        QPainter Painter(&Canvas);
        // The 8-pixel shift leaves room on the canvas, so a stroke spilling left of or above the
        // shape is still drawn and caught as a change outside the bounds.
        Painter.translate(8, 8);
        TAreaPainter::DrawArea(Painter, Shown, scale);
        return Canvas;
    };
    const QImage Regular = Drawn(0x00A0A0A0, 0);
    const QImage Hot = Drawn(0x000000EC, 0x0000C000);
    // The bounds get the same 8-pixel shift as the painter, so both are in canvas coordinates.
    const QRect Bounds = TAreaPainter::AreaShapeBounds(area, scale).translated(8, 8);
    int Changed = 0;
    for (int Y = 0; Y < Regular.height(); ++Y) {
        for (int X = 0; X < Regular.width(); ++X) {
            if (Regular.pixel(X, Y) == Hot.pixel(X, Y))
                continue;
            ++Changed;
            if (!Bounds.contains(X, Y))
                QFAIL(qPrintable(QStringLiteral("%1,%2 changed outside").arg(X).arg(Y)));
        }
    }
    // At least one pixel must differ, otherwise the colours never reached the drawing and the
    // check above proves nothing.
    QVERIFY(Changed > 0);
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(tst_TAreaPainter)
#include "tst_TAreaPainter.moc"
