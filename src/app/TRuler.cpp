#include "app/TRuler.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr int TickLength = 4;
constexpr int LabelFontPixels = 9;
// The gap between a long mark and its number.
constexpr int LabelGap = 2;

const QColor Background(0xF5, 0xF5, 0xF5);
const QColor Edge(0xA8, 0xA8, 0xA8);
const QColor Ink(0x4A, 0x4A, 0x4A);

} // namespace

QList<TRulerMark> TRuler::TickPositions(double ViewPosition, double UnitScale, int TickSpacing,
                                        int LabelSpacing, int Length)
{
    if (UnitScale <= 0 || TickSpacing <= 0 || LabelSpacing <= 0 || Length <= 0)
        return {};
    const bool ShowTicks = TickSpacing * UnitScale >= MinTickGap;
    const bool ShowLabels = LabelSpacing * UnitScale >= MinTickGap;
    if (!ShowLabels && !ShowTicks)
        return {};
    // Walk every unit that may carry a mark; the spacings need not divide each other.
    const int Step = !ShowTicks   ? LabelSpacing
                     : ShowLabels ? std::gcd(TickSpacing, LabelSpacing)
                                  : TickSpacing;

    QList<TRulerMark> Marks;
    for (auto Unit = static_cast<long long>(std::ceil(ViewPosition / Step)) * Step;; Unit += Step) {
        // The small allowance keeps a unit that lands exactly on a pixel from rounding down
        // to the one before through the division in the view position.
        const int Pixel = static_cast<int>(
            std::floor((static_cast<double>(Unit) - ViewPosition) * UnitScale + 1e-9));
        if (Pixel >= Length)
            break;
        const bool Labelled = Unit % LabelSpacing == 0;
        if (Labelled || (ShowTicks && Unit % TickSpacing == 0))
            Marks.append({Pixel, static_cast<int>(Unit), Labelled});
    }
    return Marks;
}

TRuler::TRuler(Qt::Orientation Orientation, QWidget* Parent)
    : QWidget(Parent), FOrientation(Orientation)
{
    QFont LabelFont = font();
    LabelFont.setPixelSize(LabelFontPixels);
    setFont(LabelFont);
    ApplyOrientation();
}

template <typename T> void TRuler::Assign(T& Field, T Value)
{
    if (Field == Value)
        return;
    Field = Value;
    update();
}

void TRuler::SetOrientation(Qt::Orientation Value)
{
    if (FOrientation == Value)
        return;
    FOrientation = Value;
    ApplyOrientation();
    update();
}

void TRuler::SetUnitScale(double Value)
{
    Assign(FUnitScale, Value);
}

void TRuler::SetTickSpacing(int Value)
{
    Assign(FTickSpacing, Value);
}

void TRuler::SetLabelSpacing(int Value)
{
    Assign(FLabelSpacing, Value);
}

void TRuler::SetViewPosition(double Value)
{
    Assign(FViewPosition, Value);
}

void TRuler::ApplyOrientation()
{
    if (FOrientation == Qt::Horizontal) {
        setMinimumSize(0, Thickness);
        setMaximumSize(QWIDGETSIZE_MAX, Thickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setMinimumSize(Thickness, 0);
        setMaximumSize(Thickness, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    updateGeometry();
}

QSize TRuler::sizeHint() const
{
    return FOrientation == Qt::Horizontal ? QSize(100, Thickness) : QSize(Thickness, 100);
}

QSize TRuler::minimumSizeHint() const
{
    return FOrientation == Qt::Horizontal ? QSize(0, Thickness) : QSize(Thickness, 0);
}

// Marks grow from the edge that faces the picture (bottom of a horizontal ruler, right
// of a vertical one); a vertical ruler's numbers read upwards, below their marks.
void TRuler::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    Painter.fillRect(Event->rect(), Background);

    const bool Horizontal = FOrientation == Qt::Horizontal;
    const int Length = Horizontal ? width() : height();
    const int Across = Horizontal ? height() : width();
    // A mark across the ruler at Pixel along it, Size pixels long from the picture's side.
    const auto MarkRect = [&](int Pixel, int Size) {
        return Horizontal ? QRect(Pixel, Across - Size, 1, Size)
                          : QRect(Across - Size, Pixel, Size, 1);
    };
    Painter.fillRect(Horizontal ? QRect(0, Across - 1, Length, 1) : QRect(Across - 1, 0, 1, Length),
                     Edge);

    const QFontMetrics Metrics(font());
    Painter.setPen(Ink);
    // Where the last number ended: a number that would run into it is left out.
    int FreeFrom = std::numeric_limits<int>::min();
    for (const TRulerMark& Mark :
         TickPositions(FViewPosition, FUnitScale, FTickSpacing, FLabelSpacing, Length)) {
        Painter.fillRect(MarkRect(Mark.Pixel, Mark.Labelled ? Across : TickLength), Ink);
        if (!Mark.Labelled || Mark.Pixel < FreeFrom)
            continue;
        const QString Number = QString::number(Mark.Unit);
        const int NumberLength = Metrics.horizontalAdvance(Number);
        if (Horizontal) {
            Painter.drawText(Mark.Pixel + LabelGap, Metrics.ascent(), Number);
        } else {
            Painter.save();
            Painter.translate(Metrics.ascent(), Mark.Pixel + LabelGap + NumberLength);
            Painter.rotate(-90);
            Painter.drawText(0, 0, Number);
            Painter.restore();
        }
        FreeFrom = Mark.Pixel + 2 * LabelGap + NumberLength;
    }
}
