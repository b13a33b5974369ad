#include "app/TStatusMessagePane.h"

#include "app/TStatusLabel.h"

#include <QResizeEvent>

TStatusMessagePane::TStatusMessagePane(QWidget* Parent)
    : QWidget(Parent), FLabel(new TStatusLabel(this))
{
    // As tall as one line of the label, as wide as the status bar leaves.
    setFixedHeight(FLabel->fontMetrics().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TStatusMessagePane::sizeHint() const
{
    return QSize(0, height());
}

QSize TStatusMessagePane::minimumSizeHint() const
{
    return QSize(0, height());
}

void TStatusMessagePane::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FLabel->setGeometry(rect());
}
