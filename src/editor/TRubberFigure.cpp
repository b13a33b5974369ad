/*
 * Works out which pixels a rubber figure can touch and paints it. Covered pads each segment's box,
 * each one-point line and the ellipse box by the pen margin, so that repainting that region before
 * and after a change clears and redraws the figure.
 */
#include "editor/TRubberFigure.h"

#include <QPainter>

namespace {

// Slack around each box for the one-pixel cosmetic pens.
constexpr int PenMargin = 2;

QRect Around(QPoint A, QPoint B)
{
    return QRect(A, B).normalized().adjusted(-PenMargin, -PenMargin, PenMargin, PenMargin);
}

} // namespace

QRegion TRubberFigure::Covered() const
{
    QRegion Region;
    for (const QPolygon& Line : Lines) {
        if (Line.size() == 1)
            Region += Around(Line.first(), Line.first());
        for (qsizetype I = 1; I < Line.size(); ++I)
            Region += Around(Line[I - 1], Line[I]);
    }
    if (Ellipse)
        Region += Ellipse->normalized().adjusted(-PenMargin, -PenMargin, PenMargin, PenMargin);
    return Region;
}

void TRubberFigure::Paint(QPainter& Painter) const
{
    if (IsEmpty())
        return;
    Painter.save();
    // With antialiasing off, the one-pixel pens stay inside the margin that Covered allows for.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    // White dots over a black line: visible whatever lies under them.
    for (const QPen& Pen : {QPen(Qt::black, 0, Qt::SolidLine), QPen(Qt::white, 0, Qt::DotLine)}) {
        Painter.setPen(Pen);
        for (const QPolygon& Line : Lines)
            Painter.drawPolyline(Line);
        if (Ellipse)
            Painter.drawEllipse(*Ellipse);
    }
    Painter.restore();
}
