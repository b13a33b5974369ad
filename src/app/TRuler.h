#pragma once

#include <QList>
#include <QWidget>

// One mark of a ruler: where it is drawn (pixels from the ruler's first pixel), the
// unit it stands for, and whether it is a long mark with the unit's number.
struct TRulerMark
{
    int Pixel = 0;
    int Unit = 0;
    bool Labelled = false;

    friend bool operator==(const TRulerMark&, const TRulerMark&) = default;
};

// A horizontal or vertical ruler beside the picture. Cheap to poll: setting a property
// repaints only when its value changes.
class TRuler : public QWidget
{
    Q_OBJECT

public:
    // The ruler's thickness across its orientation.
    static constexpr int Thickness = 20;
    // Marks closer than this (pixels) would blur into a grey band.
    static constexpr int MinTickGap = 2;

    // The marks a ruler of Length pixels shows when its first pixel is the unit
    // ViewPosition and a unit is UnitScale pixels long: one at every multiple of
    // TickSpacing, a labelled one at every multiple of LabelSpacing, from the first
    // pixel on. A unit at x pixels lands on pixel floor(x), as the picture's own
    // pixels do. Plain ticks closer than MinTickGap are left out, then labels too.
    static QList<TRulerMark> TickPositions(double ViewPosition, double UnitScale, int TickSpacing,
                                           int LabelSpacing, int Length);

    explicit TRuler(Qt::Orientation Orientation, QWidget* Parent = nullptr);

    Qt::Orientation Orientation() const { return FOrientation; }
    void SetOrientation(Qt::Orientation Value);
    // Pixels per unit.
    double UnitScale() const { return FUnitScale; }
    void SetUnitScale(double Value);
    int TickSpacing() const { return FTickSpacing; }
    void SetTickSpacing(int Value);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int Value);
    // The unit shown at the ruler's first pixel.
    double ViewPosition() const { return FViewPosition; }
    void SetViewPosition(double Value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ApplyOrientation();
    template <typename T> void Assign(T& Field, T Value);

    Qt::Orientation FOrientation;
    double FUnitScale = 1.0;
    int FTickSpacing = 5;
    int FLabelSpacing = 50;
    double FViewPosition = -8.0;
};
