/*
 * Paints an area colour as the editor's hatch brush over the base colour, inside a frame in the
 * text colour; SetColor stores the colour and repaints.
 */
#include "app/TColorSample.h"

#include "editor/TAreaPainter.h"

#include <QPainter>

TColorSample::TColorSample(QWidget* Parent) : QWidget(Parent) {}

void TColorSample::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TColorSample::paintEvent(QPaintEvent* /*Event*/)
{
    QPainter Painter(this);
    // The frame is one pixel smaller because a one-pixel outline drawn on the full rectangle would
    // fall past its right and bottom edges.
    const QRect Frame = rect().adjusted(0, 0, -1, -1);
    Painter.fillRect(rect(), palette().base());
    Painter.fillRect(rect(), TAreaPainter::HatchBrush(FColor));
    Painter.setPen(palette().color(QPalette::Text));
    Painter.drawRect(Frame);
}
