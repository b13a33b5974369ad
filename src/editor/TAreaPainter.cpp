#include "editor/TAreaPainter.h"

#include "document/TMapDocument.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TAreaPainter {

namespace {

// Display coordinates beyond this are far outside any window; clamping them keeps the
// raster engine's fixed-point arithmetic safe for boxes read from odd HTML.
constexpr double DisplayLimit = 1 << 24;

// A box colour of 0 gives a black outline; any other is used as it is.
QColor OutlineColor(TColor BoxColor)
{
    return BoxColor == 0 ? QColor(Qt::black) : ToQColor(BoxColor);
}

void UseAreaColors(QPainter& Painter, TColor Grid, TColor Box)
{
    Painter.setPen(QPen(OutlineColor(Box), 0));
    Painter.setBrush(HatchBrush(Grid));
}

// The ordered display box of a rectangle or circle: (L, T) inclusive, (R, B) exclusive.
struct TDisplayBox
{
    int L, T, R, B;

    TDisplayBox(const TAreaBox& Box, double Scale)
        : L(ToDisplay(std::min(Box.Left, Box.Right), Scale)),
          T(ToDisplay(std::min(Box.Top, Box.Bottom), Scale)),
          R(ToDisplay(std::max(Box.Left, Box.Right), Scale)),
          B(ToDisplay(std::max(Box.Top, Box.Bottom), Scale))
    {}

    // A one-pixel outline of a QRect covers width + 1 pixels; this covers L .. R - 1.
    QRect OutlineRect() const { return QRect(L, T, R - L - 1, B - T - 1); }
};

} // namespace

QColor ToQColor(TColor Color)
{
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

QBrush HatchBrush(TColor Color)
{
    return QBrush(ToQColor(Color), Qt::DiagCrossPattern);
}

int ToDisplay(qint32 Coordinate, double Scale)
{
    return int(std::clamp(std::trunc(Coordinate * Scale), -DisplayLimit, DisplayLimit));
}

void DrawHandle(QPainter& Painter, int X, int Y)
{
    // One opaque picture of a handle, made once: a crowded view draws thousands of them,
    // and one copy each costs less than filling its three squares.
    static const QImage Handle = [] {
        QImage Image(HandleSize, HandleSize, QImage::Format_RGB32);
        Image.fill(Qt::black);
        QPainter Fill(&Image);
        Fill.fillRect(1, 1, HandleSize - 2, HandleSize - 2, Qt::white);
        Fill.fillRect(2, 2, HandleSize - 4, HandleSize - 4, Qt::black);
        return Image;
    }();
    Painter.drawImage(X, Y, Handle);
}

void DrawRectArea(QPainter& Painter, const TAreaBox& Box, double Scale)
{
    const TDisplayBox D(Box, Scale);
    UseAreaColors(Painter, Box.GridColor, Box.BoxColor);
    Painter.drawRect(D.OutlineRect());
    // Each handle lies inside its corner.
    DrawHandle(Painter, D.L, D.T);
    DrawHandle(Painter, D.R - HandleSize, D.T);
    DrawHandle(Painter, D.R - HandleSize, D.B - HandleSize);
    DrawHandle(Painter, D.L, D.B - HandleSize);
}

void DrawCircleArea(QPainter& Painter, const TAreaBox& Box, double Scale)
{
    const TDisplayBox D(Box, Scale);
    UseAreaColors(Painter, Box.GridColor, Box.BoxColor);
    Painter.drawEllipse(D.OutlineRect());
    // Near the circle's diagonals, inside the bounding box.
    const int Dx = (D.R - D.L) / 8;
    const int Dy = (D.B - D.T) / 8;
    DrawHandle(Painter, D.L + Dx, D.T + Dy);
    DrawHandle(Painter, D.L + Dx, D.B - Dy - HandleSize);
    DrawHandle(Painter, D.R - Dx - HandleSize, D.T + Dy);
    DrawHandle(Painter, D.R - Dx - HandleSize, D.B - Dy - HandleSize);
}

void DrawPolyArea(QPainter& Painter, const TAreaPoly& Poly, double Scale)
{
    if (Poly.Points.isEmpty())
        return;
    QPolygon Vertices;
    Vertices.reserve(Poly.Points.size());
    for (QPoint Point : Poly.Points)
        Vertices << QPoint(ToDisplay(Point.x(), Scale), ToDisplay(Point.y(), Scale));
    UseAreaColors(Painter, Poly.GridColor, Poly.BoxColor);
    Painter.drawPolygon(Vertices, Qt::OddEvenFill);
    // Centred on each vertex.
    for (const QPoint& Vertex : Vertices)
        DrawHandle(Painter, Vertex.x() - HandleSize / 2, Vertex.y() - HandleSize / 2);
}

void DrawArea(QPainter& Painter, const TAreaRec& Area, double Scale)
{
    switch (Area.Style) {
    case asRectangle:
        DrawRectArea(Painter, *Area.Box, Scale);
        break;
    case asCircle:
        DrawCircleArea(Painter, *Area.Circle, Scale);
        break;
    case asPolygon:
        DrawPolyArea(Painter, *Area.Poly, Scale);
        break;
    case asNone:
    case asTraceRegion:
        break;
    }
}

void PaintAreas(QPainter& Painter, const TMapDocument& Map, double Scale, const QRect& Exposed)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBackgroundMode(Qt::TransparentMode);
    for (const int I : AreasNear(Map, Scale, Exposed)) {
        const TAreaRec& Area = Map.Area(I);
        if (AreaDisplayBounds(Area, Scale).intersects(Exposed))
            DrawArea(Painter, Area, Scale);
    }
    Painter.restore();
}

QList<int> AreasNear(const TMapDocument& Map, double Scale, const QRect& Exposed)
{
    // Picture pixels whose display bounds, handles included, can meet Exposed: an
    // area's bounds reach HandleSize past trunc(c * Scale) on every side. A pixel of
    // slack on each side absorbs the rounding of the division.
    const double Reach = HandleSize + 1;
    const double Limit = DisplayLimit / 2;
    if (!(Scale > 0) || Exposed.isEmpty() || std::abs(Exposed.left()) > Limit ||
        std::abs(Exposed.right()) > Limit || std::abs(Exposed.top()) > Limit ||
        std::abs(Exposed.bottom()) > Limit) {
        QList<int> Every(Map.AreaCount());
        std::iota(Every.begin(), Every.end(), 0);
        return Every;
    }
    const auto Floor = [Scale](double Display) { return qint64(std::floor(Display / Scale)) - 1; };
    const auto Ceil = [Scale](double Display) { return qint64(std::ceil(Display / Scale)) + 1; };
    return Map.AreasMeeting({Floor(Exposed.left() - Reach), Floor(Exposed.top() - Reach),
                             Ceil(Exposed.right() + Reach), Ceil(Exposed.bottom() + Reach)});
}

QRect AreaDisplayBounds(const TAreaRec& Area, double Scale)
{
    QRect Bounds;
    if (Area.Style == asPolygon) {
        for (QPoint Point : Area.Poly->Points) {
            const QPoint Vertex(ToDisplay(Point.x(), Scale), ToDisplay(Point.y(), Scale));
            Bounds |= QRect(Vertex, QSize(1, 1));
        }
    } else if (const auto& Box = Area.Style == asRectangle ? Area.Box : Area.Circle) {
        const TDisplayBox D(*Box, Scale);
        Bounds = QRect(QPoint(D.L, D.T), QPoint(D.R, D.B));
    }
    // Handles reach half their size past a vertex, and small boxes push them outward.
    return Bounds.adjusted(-HandleSize, -HandleSize, HandleSize, HandleSize);
}

} // namespace TAreaPainter
