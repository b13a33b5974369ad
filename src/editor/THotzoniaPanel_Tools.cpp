// The routing of mouse input over the picture to the chosen drawing tool or the
// selection arrow, and what the drawing tools reach of the editor. Every figure is
// drawn with clicks, never a drag: clicks act on the release of the button.
#include "editor/THotzoniaPanel.h"

#include "editor/TEditorCursors.h"
#include "support/widgets/TPrompter.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

// Widget input ---------------------------------------------------------------------

void THotzoniaPanel::mousePressEvent(QMouseEvent* Event)
{
    const QPoint At = Event->position().toPoint() - QPoint(ImageMargin, ImageMargin);
    // Only the picture takes presses; its margin merely reports the pointer leaving.
    FPressOnPicture = QRect(QPoint(0, 0), DisplaySize()).contains(At);
    if (FPressOnPicture)
        ImageMouseDown(Event->button(), Event->modifiers(), At.x(), At.y());
}

void THotzoniaPanel::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint At = Event->position().toPoint() - QPoint(ImageMargin, ImageMargin);
    ImageMouseMove(At.x(), At.y());
}

void THotzoniaPanel::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!FPressOnPicture)
        return;
    if (Event->buttons() == Qt::NoButton)
        FPressOnPicture = false;
    // The picture keeps the mouse while a button is down, so this may lie outside it.
    const QPoint At = Event->position().toPoint() - QPoint(ImageMargin, ImageMargin);
    ImageMouseUp(Event->button(), At.x(), At.y());
}

void THotzoniaPanel::leaveEvent(QEvent* Event)
{
    // Leaving for the panels or past the window's edge is leaving the picture.
    QWidget::leaveEvent(Event);
    ImageMouseMove(-1, -1);
}

void THotzoniaPanel::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double-click: the double-click first, then the press.
    const QPoint At = Event->position().toPoint() - QPoint(ImageMargin, ImageMargin);
    FPressOnPicture = QRect(QPoint(0, 0), DisplaySize()).contains(At);
    if (!FPressOnPicture)
        return;
    ImageDblClick();
    ImageMouseDown(Event->button(), Event->modifiers(), At.x(), At.y());
}

// Routing --------------------------------------------------------------------------

QPoint THotzoniaPanel::ClampToPicture(int X, int Y) const
{
    return QPoint(std::clamp(X, 0, qMax(0, DisplaySize().width() - 1)),
                  std::clamp(Y, 0, qMax(0, DisplaySize().height() - 1)));
}

bool THotzoniaPanel::HasPicture() const
{
    return !FMap.GraphicFilename().isEmpty() && DisplaySize().width() != 0 &&
           DisplaySize().height() != 0;
}

void THotzoniaPanel::ImageMouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (FPressPending) {
        FPressPending = false;
        FPressTimer.stop();
        ClickSelect(Button, X, Y);
    }
    if (!HasPicture())
        return;

    if (Button == Qt::RightButton) {
        FContextPoint = ToPicture(QPoint(X, Y));
        if (Drawing())
            FTool->Cancel();
        else if (OnContextMenu)
            OnContextMenu(this);
        return;
    }
    if (Button != Qt::LeftButton)
        return;

    if (Moving()) {
        EndMove();
        return;
    }
    if (Resizing()) {
        EndResize();
        return;
    }
    if (!FTool)
        return;
    // A click released beside the picture counts at its nearest pixel.
    const QPoint At = ClampToPicture(X, Y);
    if (FTool->Active()) {
        FTool->Click(At);
    } else {
        FPointerOutside = false;
        FTool->Begin(At);
    }
}

void THotzoniaPanel::ImageMouseMove(int X, int Y)
{
    if (!HasPicture())
        return;
    FLastMouse = QPoint(X, Y);

    const bool Outside =
        X < 0 || Y < 0 || X >= DisplaySize().width() || Y >= DisplaySize().height();
    if (Outside) {
        // A tool may show a figure before it begins one.
        if (FTool && !FPointerOutside)
            SetRubberBand(TRubberFigure());
        FPointerOutside = true;
        if (OnMousePosHint)
            OnMousePosHint(this, QString());
        return;
    }

    const QPoint Picture = ToPicture(QPoint(X, Y));
    if (OnMousePosHint)
        OnMousePosHint(this, tr("X: %1  Y: %2").arg(Picture.x()).arg(Picture.y()));
    const bool WasOutside = FPointerOutside;
    FPointerOutside = false;
    if (Drawing() && WasOutside)
        SetRubberBand(FTool->Figure());

    if (auto* Move = std::get_if<TMoveGesture>(&FGesture))
        TrackMove(*Move, X, Y);
    else if (auto* Resize = std::get_if<TResizeGesture>(&FGesture))
        TrackResize(*Resize, X, Y);
    else if (!FTool)
        UpdateHover();
    else if (FTool->Active())
        FTool->Track(QPoint(X, Y));
    else
        FTool->Hover(QPoint(X, Y));
}

void THotzoniaPanel::ImageDblClick()
{
    if (!HasPicture())
        return;
    if (Drawing())
        FTool->DoubleClick();
    // A double-click ends every gesture without putting anything back.
    EndGestures();
}

bool THotzoniaPanel::ImageWheel(Qt::KeyboardModifiers Shift, int WheelDelta)
{
    return HasPicture() && FTool && FTool->Wheel(WheelDelta, Shift);
}

// Choosing a tool ----------------------------------------------------------------------

void THotzoniaPanel::ChangeAreaMode(TAreaStyle Mode)
{
    CancelGestures();
    FAreaMode = Mode;
    FTool = MakeDrawingTool(Mode, *this);
    ShowStatus(FTool ? FTool->Prompt() : QString());
    SetPanelCursor(FTool ? FTool->Cursor() : int(crDefault));
}

void THotzoniaPanel::ShowToolPrompt()
{
    if (FTool && !FTool->Active())
        ShowStatus(FTool->Prompt());
}

// What the drawing tools reach ---------------------------------------------------------

void THotzoniaPanel::SetRubberBand(const TRubberFigure& Figure)
{
    const QRegion Dirty = FRubberBand.Covered() + Figure.Covered();
    FRubberBand = Figure;
    update(Dirty.translated(ImageMargin, ImageMargin));
}

void THotzoniaPanel::ShowFigure(const TRubberFigure& Figure)
{
    SetRubberBand(FPointerOutside ? TRubberFigure() : Figure);
}

void THotzoniaPanel::AddDrawnArea(const TAreaRec& Area, const QString& StepText,
                                  const QString& Prompt)
{
    const int Index = FMap.AddArea(Area);
    SetRubberBand(TRubberFigure());
    update();
    FMap.SetHotIndex(Index);
    FHistory.Record(StepText);
    const TAreaStyle Tool = FAreaMode;
    if (OnAreaCreated)
        OnAreaCreated(this);
    // The host may have changed the tool, which then showed its own prompt.
    if (FAreaMode == Tool)
        ShowStatus(Prompt);
}

void THotzoniaPanel::ShowMessage(const QString& Text)
{
    // The one message box the editor shows itself.
    ShowInformation(Text, this);
}

bool THotzoniaPanel::Confirm(const QString& Text)
{
    return AskYesNo(QString(), Text, this);
}
