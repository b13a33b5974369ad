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
    // What the outline and hatch can touch; a box with no width or height is drawn a
    // pixel before its corner.
    QRect Bounds() const { return QRect(QPoint(L - 1, T - 1), QPoint(R + 1, B + 1)); }
};

// Everything a display coordinate can reach, handles included: drawing alone, with
// nothing exposed to skip.
const QRect Everywhere(QPoint(-2 * int(DisplayLimit), -2 * int(DisplayLimit)),
                       QPoint(2 * int(DisplayLimit), 2 * int(DisplayLimit)));

// The smallest display rectangle holding a polygon's vertices. trunc(c * Scale) never
// decreases as c grows, so the extreme coordinates give the extreme pixels: a polygon
// far from the exposed part costs a pass over its points, not their conversion.
QRect PolyBounds(const TAreaPoly& Poly, double Scale)
{
    if (Poly.Points.isEmpty())
        return {};
    qint32 Left = Poly.Points.front().x(), Right = Left;
    qint32 Top = Poly.Points.front().y(), Bottom = Top;
    for (QPoint Point : Poly.Points) {
        Left = std::min(Left, Point.x());
        Right = std::max(Right, Point.x());
        Top = std::min(Top, Point.y());
        Bottom = std::max(Bottom, Point.y());
    }
    return QRect(QPoint(ToDisplay(Left, Scale), ToDisplay(Top, Scale)),
                 QPoint(ToDisplay(Right, Scale), ToDisplay(Bottom, Scale)));
}

QPolygon DisplayVertices(const TAreaPoly& Poly, double Scale)
{
    QPolygon Vertices;
    Vertices.reserve(Poly.Points.size());
    for (QPoint Point : Poly.Points)
        Vertices << QPoint(ToDisplay(Point.x(), Scale), ToDisplay(Point.y(), Scale));
    return Vertices;
}

// Draws areas one after another in one paint. What misses the exposed rectangle is
// left out, shape and handles each on their own, and the pen and brush change only
// when an area's colours differ from the last ones drawn: most areas share the regular
// colours, and each new pattern brush costs the raster engine a set-up.
class TAreaDrawing
{
public:
    TAreaDrawing(QPainter& Painter, double Scale, const QRect& Exposed)
        : FPainter(Painter), FScale(Scale), FExposed(Exposed)
    {}

    void Rect(const TAreaBox& Box)
    {
        const TDisplayBox D(Box, FScale);
        if (Shows(D.Bounds())) {
            UseColors(Box.GridColor, Box.BoxColor);
            FPainter.drawRect(D.OutlineRect());
        }
        // Each handle lies inside its corner.
        Handle(D.L, D.T);
        Handle(D.R - HandleSize, D.T);
        Handle(D.R - HandleSize, D.B - HandleSize);
        Handle(D.L, D.B - HandleSize);
    }

    void Circle(const TAreaBox& Box)
    {
        const TDisplayBox D(Box, FScale);
        if (Shows(D.Bounds())) {
            UseColors(Box.GridColor, Box.BoxColor);
            FPainter.drawEllipse(D.OutlineRect());
        }
        // Near the circle's diagonals, inside the bounding box.
        const int Dx = (D.R - D.L) / 8;
        const int Dy = (D.B - D.T) / 8;
        Handle(D.L + Dx, D.T + Dy);
        Handle(D.L + Dx, D.B - Dy - HandleSize);
        Handle(D.R - Dx - HandleSize, D.T + Dy);
        Handle(D.R - Dx - HandleSize, D.B - Dy - HandleSize);
    }

    void Poly(const TAreaPoly& Poly)
    {
        if (Poly.Points.isEmpty())
            return;
        const QRect Bounds = PolyBounds(Poly, FScale);
        if (!Shows(Bounds.adjusted(-HandleSize, -HandleSize, HandleSize, HandleSize)))
            return;
        const QPolygon Vertices = DisplayVertices(Poly, FScale);
        if (Shows(Bounds.adjusted(-1, -1, 1, 1))) {
            UseColors(Poly.GridColor, Poly.BoxColor);
            FPainter.drawPolygon(Vertices, Qt::OddEvenFill);
        }
        // Centred on each vertex.
        for (const QPoint& Vertex : Vertices)
            Handle(Vertex.x() - HandleSize / 2, Vertex.y() - HandleSize / 2);
    }

    void Area(const TAreaRec& Area)
    {
        switch (Area.Style) {
        case asRectangle:
            Rect(*Area.Box);
            break;
        case asCircle:
            Circle(*Area.Circle);
            break;
        case asPolygon:
            Poly(*Area.Poly);
            break;
        case asNone:
        case asTraceRegion:
            break;
        }
    }

private:
    bool Shows(const QRect& Bounds) const { return Bounds.intersects(FExposed); }

    void Handle(int X, int Y)
    {
        if (Shows(QRect(X, Y, HandleSize, HandleSize)))
            DrawHandle(FPainter, X, Y);
    }

    void UseColors(TColor Grid, TColor Box)
    {
        if (FColorsSet && Grid == FGrid && Box == FBox)
            return;
        FPainter.setPen(QPen(OutlineColor(Box), 0));
        FPainter.setBrush(HatchBrush(Grid));
        FColorsSet = true;
        FGrid = Grid;
        FBox = Box;
    }

    QPainter& FPainter;
    double FScale;
    QRect FExposed;
    bool FColorsSet = false;
    TColor FGrid = 0;
    TColor FBox = 0;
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
    TAreaDrawing(Painter, Scale, Everywhere).Rect(Box);
}

void DrawCircleArea(QPainter& Painter, const TAreaBox& Box, double Scale)
{
    TAreaDrawing(Painter, Scale, Everywhere).Circle(Box);
}

void DrawPolyArea(QPainter& Painter, const TAreaPoly& Poly, double Scale)
{
    TAreaDrawing(Painter, Scale, Everywhere).Poly(Poly);
}

void DrawArea(QPainter& Painter, const TAreaRec& Area, double Scale)
{
    TAreaDrawing(Painter, Scale, Everywhere).Area(Area);
}

void PaintAreas(QPainter& Painter, const TMapDocument& Map, double Scale, const QRect& Exposed)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBackgroundMode(Qt::TransparentMode);
    TAreaDrawing Drawing(Painter, Scale, Exposed);
    for (const int I : AreasNear(Map, Scale, Exposed))
        Drawing.Area(Map.Area(I));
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

QRect AreaShapeBounds(const TAreaRec& Area, double Scale)
{
    if (Area.Style == asPolygon)
        return Area.Poly->Points.isEmpty() ? QRect()
                                           : PolyBounds(*Area.Poly, Scale).adjusted(-1, -1, 1, 1);
    if (const auto& Box = Area.Style == asRectangle ? Area.Box : Area.Circle)
        return TDisplayBox(*Box, Scale).Bounds();
    return {};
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
