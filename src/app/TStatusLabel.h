#pragma once

#include <QLabel>

// A status bar label for one line of plain text that changes often (the pointer's
// position, what it points at). It looks as a QLabel does, but draws its text straight
// at the baseline: a QLabel lays its text out as a paragraph on every paint, which
// while the pointer moved was half of what the whole window's paints cost.
class TStatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusLabel(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
