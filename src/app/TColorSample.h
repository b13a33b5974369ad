#pragma once

#include "support/TColor.h"

#include <QWidget>

// A sample of an area colour: the diagonal cross-hatch the editor fills areas with,
// on the window's base colour, in a thin frame.
class TColorSample : public QWidget
{
    Q_OBJECT

public:
    explicit TColorSample(QWidget* Parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TColor FColor = 0;
};
