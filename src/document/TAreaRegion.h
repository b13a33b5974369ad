#pragma once

#include "document/TAreaTypes.h"

#include <QList>
#include <QPoint>

#include <memory>

// The hit region of one area in picture pixels. Points are pixels: a pixel belongs to
// the region when its centre lies inside the shape, so right and bottom boundaries are
// outside, as on a raster. Works for any 32-bit coordinates, in any corner order.
class TAreaRegion
{
public:
    static TAreaRegion Rectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    static TAreaRegion Ellipse(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom);
    // Filled by the nonzero-winding rule; fewer than three points contain nothing.
    static TAreaRegion Polygon(const TPolyPoints& Points);
    // The region of an area of any kind; null for an area of no kind.
    static std::shared_ptr<const TAreaRegion> Of(const TAreaRec& Area);

    bool Contains(QPoint Pixel) const;

private:
    enum class Shape
    {
        Rectangle,
        Ellipse,
        Polygon
    };

    TAreaRegion(Shape Kind, qint64 Left, qint64 Top, qint64 Right, qint64 Bottom);

    bool EllipseContains(qint64 X2, qint64 Y2) const;
    bool PolygonContains(qint64 X2, qint64 Y2) const;

    Shape FKind;
    // The ordered bounding box; a quick reject for every shape.
    qint64 FLeft;
    qint64 FTop;
    qint64 FRight;
    qint64 FBottom;
    QList<QPoint> FVertices;
};
