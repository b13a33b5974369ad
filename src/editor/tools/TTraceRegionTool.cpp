/*
 * Turns the region under a click into a polygon area and, while the pointer hovers, shows the
 * outline a click would make. Hover limits previews to one per PreviewInterval, using
 * FSincePreview and a single-shot timer. Preview traces within PreviewBudget and, while the tracer
 * reports unfinished work, runs again after PreviewPause. The tracer is made when first needed and
 * again whenever the host's picture changes. FOutline keeps picture pixels, and Figure converts
 * them to display pixels.
 */
#include "editor/tools/TTraceRegionTool.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"
#include "support/THotzoniaSettings.h"

#include <QImage>

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;
// The pause left for the window between two parts of a preview fill.
constexpr int PreviewPause = TTraceRegionTool::PreviewInterval - TTraceRegionTool::PreviewBudget;

} // namespace

TTraceRegionTool::TTraceRegionTool(TToolHost& Host) : TDrawingTool(Host)
{
    FPreviewTimer.setSingleShot(true);
    FPreviewTimer.callOnTimeout([this] { Preview(); });
}

QString TTraceRegionTool::Prompt() const
{
    return tr("Click a region of the picture to trace it. Tolerance: %1 (Shift+wheel changes it)")
        .arg(Settings().TraceTolerance());
}

int TTraceRegionTool::Cursor() const
{
    return crAreaPoly;
}

TRegionTracer& TTraceRegionTool::Tracer()
{
    const QImage& Picture = Host().Picture();
    // A new tracer is made when none exists or the current one does not follow the host's present
    // picture, so a trace never works on an older image.
    if (!FTracer || !FTracer->Follows(Picture))
        FTracer = std::make_unique<TRegionTracer>(Picture);
    return *FTracer;
}

void TTraceRegionTool::Begin(QPoint At)
{
    // A click finishes at once: there is never a figure under way.
    Forget();
    const std::optional<TTracedRegion> Region =
        Tracer().Trace(Host().ToPicture(At), Settings().TraceTolerance());
    if (!Region)
        return;
    // Fewer than three points enclose nothing, so the user is told and no area is added.
    if (Region->Points.size() < 3) {
        Host().ShowPrompt(tr("This region is too thin to make an area."));
        return;
    }
    if (Region->TouchesEveryBorder(Tracer().Size()) &&
        !Host().Confirm(tr("The region reaches every edge of the picture; the tolerance may be "
                           "too high.\n\nMake an area the size of the picture?"))) {
        // Declining adds nothing; the preview outline is cleared and the prompt restored.
        Host().ShowFigure({});
        Host().ShowPrompt(Prompt());
        return;
    }
    Host().AddDrawnArea(PolyArea(Region->Points), tr("Trace Region"), Prompt());
}

void TTraceRegionTool::Track(QPoint) {}

void TTraceRegionTool::Click(QPoint At)
{
    Begin(At);
}

void TTraceRegionTool::Hover(QPoint At)
{
    FHovered = At;
    // A pending timer will preview whatever FHovered holds by then, so this hover only records the
    // point.
    if (FPreviewTimer.isActive())
        return;
    // With no earlier preview, Since counts as a whole interval, so the first hover previews at
    // once. A hover 20 ms after the last preview starts the timer for 50 - 20 = 30 ms.
    const qint64 Since = FSincePreview.isValid() ? FSincePreview.elapsed() : PreviewInterval;
    if (Since >= PreviewInterval)
        Preview();
    else
        FPreviewTimer.start(int(PreviewInterval - Since));
}

void TTraceRegionTool::Preview()
{
    // Restarted even when nothing is hovered, so the next interval is measured from this attempt.
    FSincePreview.start();
    if (!FHovered)
        return;
    const std::optional<TTracedRegion> Region =
        Tracer().Trace(Host().ToPicture(*FHovered), Settings().TraceTolerance(), MaxPolyPoints,
                       QDeadlineTimer(PreviewBudget));
    FOutline = Region ? Region->Points : TPolyPoints();
    Host().ShowFigure(Figure());
    // A large region is filled in parts, with the window served in between.
    if (!Region && Tracer().Unfinished())
        FPreviewTimer.start(PreviewPause);
}

bool TTraceRegionTool::Wheel(int Delta, Qt::KeyboardModifiers Modifiers)
{
    if (!Modifiers.testFlag(Qt::ShiftModifier))
        return false;
    // Deltas smaller than a notch add up: two deltas of 60 make one notch and raise the tolerance
    // by 4, while a delta of -120 lowers it by 4.
    FWheelRest += Delta;
    const int Notches = FWheelRest / WheelNotch;
    FWheelRest -= Notches * WheelNotch;
    if (Notches != 0) {
        Settings().SetTraceTolerance(Settings().TraceTolerance() + Notches * WheelStep);
        Host().ShowPrompt(Prompt());
        // Previews again so the outline follows the new tolerance.
        if (FHovered)
            Hover(*FHovered);
    }
    // Shift+wheel is consumed even when it adds up to less than a notch.
    return true;
}

void TTraceRegionTool::Cancel()
{
    Reset();
    Host().ShowFigure({});
    Host().ShowPrompt(Prompt());
}

void TTraceRegionTool::Reset()
{
    TDrawingTool::Reset();
    Forget();
}

void TTraceRegionTool::Forget()
{
    FPreviewTimer.stop();
    FHovered.reset();
    FOutline.clear();
}

TRubberFigure TTraceRegionTool::Figure() const
{
    TRubberFigure Figure;
    if (FOutline.isEmpty())
        return Figure;
    QPolygon Outline;
    Outline.reserve(FOutline.size() + 1);
    for (QPoint Point : std::as_const(FOutline))
        Outline << Host().ToDisplay(Point);
    // Repeating the first point closes the outline.
    Outline << Outline.first();
    Figure.Lines << Outline;
    return Figure;
}
