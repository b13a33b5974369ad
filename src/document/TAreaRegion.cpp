#include "document/TAreaRegion.h"

#include <algorithm>

// Geometry runs on doubled coordinates: a pixel's centre (x + 0.5, y + 0.5) becomes the
// odd point (2x + 1, 2y + 1) while vertices and box edges stay even, so a centre never
// lies on a horizontal edge and no fractions are needed. Products of doubled 32-bit
// values exceed 64 bits; they are formed in long double, exact for coordinates
// within +-2^30 and free of overflow beyond.

TAreaRegion::TAreaRegion(Shape Kind, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
    : FKind(Kind), FLeft(std::min(Left, Right)), FTop(std::min(Top, Bottom)),
      FRight(std::max(Left, Right)), FBottom(std::max(Top, Bottom))
{}

TAreaRegion TAreaRegion::Rectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    return TAreaRegion(Shape::Rectangle, X1, Y1, X2, Y2);
}

TAreaRegion TAreaRegion::Ellipse(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom)
{
    return TAreaRegion(Shape::Ellipse, Left, Top, Right, Bottom);
}

TAreaRegion TAreaRegion::Polygon(const TPolyPoints& Points)
{
    if (Points.size() < 3)
        return TAreaRegion(Shape::Polygon, 0, 0, 0, 0);

    const auto [MinX, MaxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](QPoint A, QPoint B) { return A.x() < B.x(); });
    const auto [MinY, MaxY] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](QPoint A, QPoint B) { return A.y() < B.y(); });
    TAreaRegion Region(Shape::Polygon, MinX->x(), MinY->y(), MaxX->x(), MaxY->y());
    Region.FVertices = Points;
    return Region;
}

std::shared_ptr<const TAreaRegion> TAreaRegion::Of(const TAreaRec& Area)
{
    if (Area.Style == asRectangle && Area.Box) {
        const TAreaBox& B = *Area.Box;
        return std::make_shared<const TAreaRegion>(Rectangle(B.Left, B.Top, B.Right, B.Bottom));
    }
    if (Area.Style == asCircle && Area.Circle) {
        const TAreaBox& B = *Area.Circle;
        return std::make_shared<const TAreaRegion>(Ellipse(B.Left, B.Top, B.Right, B.Bottom));
    }
    if (Area.Style == asPolygon && Area.Poly)
        return std::make_shared<const TAreaRegion>(Polygon(Area.Poly->Points));
    return nullptr;
}

bool TAreaRegion::Contains(QPoint Pixel) const
{
    const qint64 X = Pixel.x();
    const qint64 Y = Pixel.y();
    if (X < FLeft || X >= FRight || Y < FTop || Y >= FBottom)
        return false;

    switch (FKind) {
    case Shape::Rectangle:
        return true;
    case Shape::Ellipse:
        return EllipseContains(2 * X + 1, 2 * Y + 1);
    case Shape::Polygon:
        return PolygonContains(2 * X + 1, 2 * Y + 1);
    }
    return false;
}

bool TAreaRegion::EllipseContains(qint64 X2, qint64 Y2) const
{
    // (dx / a)^2 + (dy / b)^2 < 1, multiplied out; all values doubled.
    const long double Dx = X2 - (FLeft + FRight);
    const long double Dy = Y2 - (FTop + FBottom);
    const long double A = FRight - FLeft;
    const long double B = FBottom - FTop;
    return Dx * Dx * B * B + Dy * Dy * A * A < A * A * B * B;
}

bool TAreaRegion::PolygonContains(qint64 X2, qint64 Y2) const
{
    // Winding number: edges crossing the point's horizontal line upward count +1 when
    // the point is left of them, downward ones -1 when it is right of them.
    int Winding = 0;
    const qsizetype Count = FVertices.size();
    for (qsizetype I = 0; I < Count; ++I) {
        const QPoint A = FVertices[I];
        const QPoint B = FVertices[(I + 1) % Count];
        const qint64 Ax = 2 * qint64(A.x()), Ay = 2 * qint64(A.y());
        const qint64 Bx = 2 * qint64(B.x()), By = 2 * qint64(B.y());
        const long double Side = static_cast<long double>(Bx - Ax) * (Y2 - Ay) -
                                 static_cast<long double>(X2 - Ax) * (By - Ay);
        if (Ay < Y2) {
            if (By > Y2 && Side > 0)
                ++Winding;
        } else if (By < Y2 && Side < 0) {
            --Winding;
        }
    }
    return Winding != 0;
}
