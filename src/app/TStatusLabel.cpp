#include "app/TStatusLabel.h"

#include <QPainter>

TStatusLabel::TStatusLabel(QWidget* Parent) : QLabel(Parent)
{
    // Status texts hold addresses and names as typed: never markup.
    setTextFormat(Qt::PlainText);
}

void TStatusLabel::paintEvent(QPaintEvent* Event)
{
    // What the short way would place differently goes the long way.
    if (layoutDirection() == Qt::RightToLeft || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) ||
        frameWidth() > 0 || indent() > 0 || margin() > 0 || wordWrap() || !pixmap().isNull()) {
        QLabel::paintEvent(Event);
        return;
    }
    const QString Shown = text();
    if (Shown.isEmpty())
        return;
    QPainter Painter(this);
    Painter.setPen(QPen(palette().brush(foregroundRole()), Painter.pen().widthF()));
    const QRectF Area = contentsRect();
    const QFontMetricsF Metrics(font());
    // Centred as QLabel centres a line, to the fraction of a pixel.
    const qreal LineHeight = Metrics.ascent() + Metrics.descent();
    const qreal Baseline = Area.top() + (Area.height() - LineHeight) / 2 + Metrics.ascent();
    Painter.drawText(QPointF(Area.left(), Baseline), Shown);
}
