#pragma once

#include "editor/TRegionTracer.h"
#include "editor/tools/TDrawingTool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

// One click turns the region of similar colour under the pointer into a polygon area;
// hovering shows the outline a click would make. The tolerance is the program's option,
// changed with Shift and the wheel while the tool is chosen.
class TTraceRegionTool : public TDrawingTool
{
    Q_DECLARE_TR_FUNCTIONS(TTraceRegionTool)

public:
    explicit TTraceRegionTool(TToolHost& Host);

    // The hover outline is traced at most this often (ms), and a trace for it gives up
    // after PreviewBudget, so the pointer never waits on a large region.
    static constexpr int PreviewInterval = 50;
    static constexpr int PreviewBudget = 30;
    // Tolerance steps per notch of the wheel.
    static constexpr int WheelStep = 4;

    QString Prompt() const override;
    int Cursor() const override;
    void Begin(QPoint At) override;
    void Track(QPoint At) override;
    void Click(QPoint At) override;
    void Hover(QPoint At) override;
    bool Wheel(int Delta, Qt::KeyboardModifiers Modifiers) override;
    void Cancel() override;
    void Reset() override;
    TRubberFigure Figure() const override;

private:
    TRegionTracer& Tracer();
    void Preview();
    void Forget();

    std::unique_ptr<TRegionTracer> FTracer;
    QTimer FPreviewTimer;
    QElapsedTimer FSincePreview;
    std::optional<QPoint> FHovered; // display pixels
    TPolyPoints FOutline;           // picture pixels
    int FWheelRest = 0;
};
