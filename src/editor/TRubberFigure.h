#pragma once

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <optional>

class QPainter;

// A temporary figure over the picture: the rubber band of a drawing tool or the
// outline of a moved or resized area, in display pixels. It is painted above the areas
// and never stored, so showing and removing it leaves picture and map untouched.
struct TRubberFigure
{
    QList<QPolygon> Lines;        // open polylines
    std::optional<QRect> Ellipse; // the box of an unfilled ellipse

    bool IsEmpty() const { return Lines.isEmpty() && !Ellipse; }
    // The pixels painting can touch: thin strips along each segment, so that moving
    // the figure repaints only around it, never the whole canvas.
    QRegion Covered() const;
    // A dotted line that shows on light and dark pictures alike.
    void Paint(QPainter& Painter) const;
};
