// The selection arrow: pointing at areas, selecting them with a click, and moving or
// resizing them by holding the button down on a body, handle or vertex.
#include "editor/THotzoniaPanel.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Display coordinates beyond this are far outside any window; rubber lines to
// vertices far outside the picture stop here.
constexpr qint64 DisplayLimit = qint64(1) << 24;

} // namespace

int THotzoniaPanel::ToPictureDistance(int DisplayDistance) const
{
    return int(qint64(DisplayDistance) * FGraphicInfo.Height / qMax(1, DisplaySize().height()));
}

QPoint THotzoniaPanel::ToDisplayPoint(QPoint Picture) const
{
    const qint64 Hd = DisplaySize().height();
    const qint64 H = qMax(1, FGraphicInfo.Height);
    const auto Scaled = [Hd, H](qint64 C) {
        return int(std::clamp(C * Hd / H, -DisplayLimit, DisplayLimit));
    };
    return QPoint(Scaled(Picture.x()), Scaled(Picture.y()));
}

QRect THotzoniaPanel::ToDisplayBox(const TAreaBox& Box) const
{
    return QRect(ToDisplayPoint(QPoint(Box.Left, Box.Top)),
                 ToDisplayPoint(QPoint(Box.Right, Box.Bottom)));
}

namespace {

int HandleCursor(THandleDirection Direction)
{
    switch (Direction) {
    case hdDiagonalDown:
        return crSizeNWSE;
    case hdDiagonalUp:
        return crSizeNESW;
    case hdAnyWay:
        return crSizeAll;
    case hdNone:
        break;
    }
    return crDefault;
}

} // namespace

// Hover and click ------------------------------------------------------------------

void THotzoniaPanel::UpdateHover()
{
    if (FMap.AreaCount() == 0) {
        SetPanelCursor(crDefault);
        return;
    }
    const QPoint Picture = ToPicture(FLastMouse);
    TAreaHandle Handle;
    const int Index = FMap.AreaAt(Picture, Handle);
    const int Selected = FMap.SelectedIndex();
    int Cursor = crDefault;

    if (Index >= 0) {
        FMap.SetHotIndex(Index);
        // A body hit may still lie on a handle of that area.
        Handle = AreaHandleAt(FMap.Area(Index), Picture);
        Cursor = Handle.Number > 0 ? HandleCursor(Handle.Direction) : int(crHandPoint);
        FMap.DescribeArea(Index, Handle.Number > 0 ? Handle.Number : -1);
        for (const int I : FMap.ShowAreasRegularExcept(Index, Selected))
            RepaintArea(I);
        if (Index != Selected)
            ShowAreaHot(Index);
        const TAreaRec& Area = FMap.Area(Index);
        //: The status bar while the pointer is over an area: its link and mouse-over text
        ShowStatus(tr("URL: %1 - MouseOver: %2").arg(Area.URL, Area.MouseOverText));
    } else {
        for (const int I : FMap.ShowAreasRegularExcept(Selected, -1))
            RepaintArea(I);
        if (OnAreaHint)
            OnAreaHint(this, QString());
        ShowStatus(QString());
    }
    SetPanelCursor(Cursor);
}

void THotzoniaPanel::ClickSelect(Qt::MouseButton Button, int X, int Y)
{
    FLastMouse = QPoint(X, Y);
    if (!std::holds_alternative<std::monostate>(FGesture) || Drawing())
        return;
    if (FTool || FMap.AreaCount() == 0 || Button != Qt::LeftButton) {
        if (OnAreaSelected)
            OnAreaSelected(this);
        return;
    }

    FMap.SetHotIndex(-1);
    UpdateHover();
    const int Hot = FMap.HotIndex();
    if (OnBeforeSelectionChange)
        OnBeforeSelectionChange(this);
    ShowAreaRegular(FMap.SelectedIndex());
    FMap.SelectArea(-1);
    FHistory.NoteSelection(-1);
    if (OnAreaSelected)
        OnAreaSelected(this);
    if (Hot == -1)
        return;

    FMap.SelectArea(Hot);
    FHistory.NoteSelection(Hot);
    FMap.SetHotIndex(Hot);
    RepaintArea(Hot);
    if (OnAreaSelected)
        OnAreaSelected(this);
}

void THotzoniaPanel::PressTimerFired()
{
    // The press has been held long enough: handle it where the button went down.
    ImageMouseDown(FPendingPress.Button, FPendingPress.Shift, FPendingPress.X, FPendingPress.Y);
}

void THotzoniaPanel::ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                    int Y)
{
    if (!FPressPending) {
        FPendingPress = {X, Y, Button, Shift};
        FPressPending = true;
        FPressTimer.start();
        return;
    }
    FPressPending = false;
    FPressTimer.stop();
    if (!HasPicture() || Button != Qt::LeftButton)
        return;

    const QPoint Picture = ToPicture(QPoint(X, Y));
    TAreaHandle Handle;
    const int Index = FMap.AreaAt(Picture, Handle);
    // With a drawing tool chosen, presses never move or resize.
    if (Index < 0 || FTool)
        return;
    if (Handle.Number > 0)
        BeginResize(Index, Handle.Number, Picture);
    else
        BeginMove(Index, X, Y);
}

// Move and resize ------------------------------------------------------------------

TRubberFigure THotzoniaPanel::OutlineFigure(const TAreaRec& Shape) const
{
    TRubberFigure Figure;
    switch (Shape.Style) {
    case asRectangle: {
        const QRect Box = ToDisplayBox(*Shape.Box);
        Figure.Lines << QPolygon({Box.topLeft(), QPoint(Box.right(), Box.top()), Box.bottomRight(),
                                  QPoint(Box.left(), Box.bottom()), Box.topLeft()});
        break;
    }
    case asCircle:
        Figure.Ellipse = ToDisplayBox(*Shape.Circle);
        break;
    case asPolygon: {
        // An open line: the closing edge is left out.
        QPolygon Line;
        for (int I = 0; I < Shape.Poly->Count(); ++I)
            Line << ToDisplayPoint(Shape.Poly->Points[I]);
        Figure.Lines << Line;
        break;
    }
    case asNone:
    case asTraceRegion:
        break;
    }
    return Figure;
}

void THotzoniaPanel::BeginMove(int Index, int X, int Y)
{
    FGesture = TMoveGesture{Index, QPoint(X, Y), FMap.Area(Index)};
    const auto& Move = std::get<TMoveGesture>(FGesture);
    SetRubberBand(OutlineFigure(Move.Outline));
    ShowStatus(tr("Moving area..."));
}

void THotzoniaPanel::TrackMove(TMoveGesture& Move, int X, int Y)
{
    const qint64 Dx = ToPictureDistance(X - Move.Anchor.x());
    const qint64 Dy = ToPictureDistance(Y - Move.Anchor.y());
    std::optional<TAreaRec> Moved = MovedWithin(FMap.Area(Move.Index), Dx, Dy, PictureSize());
    if (!Moved)
        return;
    Move.Outline = std::move(*Moved);
    SetRubberBand(OutlineFigure(Move.Outline));
}

void THotzoniaPanel::EndMove()
{
    const TMoveGesture Move = std::get<TMoveGesture>(FGesture);
    EndGestures();
    update();
    // The area keeps its place in the map, so the order that decides overlaps stays.
    if (FMap.SetAreaGeometry(Move.Index, Move.Outline)) {
        FHistory.Record(tr("Move Area"));
        // The hint names where the area lies now, as after a nudge.
        FMap.DescribeArea(Move.Index, 0);
    }
    ShowStatus(QString());
}

void THotzoniaPanel::BeginResize(int Index, int Handle, QPoint Picture)
{
    FGesture = TResizeGesture{Index, Handle, Picture, FMap.Area(Index)};
    const auto& Resize = std::get<TResizeGesture>(FGesture);
    SetRubberBand(ResizeFigure(Resize));
    ShowStatus(tr("Resizing area..."));
}

void THotzoniaPanel::TrackResize(TResizeGesture& Resize, int X, int Y)
{
    const QPoint Pointer(ToPictureDistance(X), ToPictureDistance(Y));
    if (std::optional<TAreaRec> Resized = ResizedArea(FMap.Area(Resize.Index), Resize.Handle,
                                                      Resize.Anchor, Pointer, PictureSize()))
        Resize.Outline = std::move(*Resized);
    SetRubberBand(ResizeFigure(Resize));
}

TRubberFigure THotzoniaPanel::ResizeFigure(const TResizeGesture& Resize) const
{
    if (Resize.Outline.Style != asPolygon)
        return OutlineFigure(Resize.Outline);
    // Only the two edges at the grabbed vertex.
    const TAreaPoly& Poly = *Resize.Outline.Poly;
    const int Grabbed = Resize.Handle - 1;
    const int Before = (Grabbed + Poly.Count() - 1) % Poly.Count();
    const int After = (Grabbed + 1) % Poly.Count();
    TRubberFigure Figure;
    Figure.Lines << QPolygon({ToDisplayPoint(Poly.Points[Before]),
                              ToDisplayPoint(Poly.Points[Grabbed]),
                              ToDisplayPoint(Poly.Points[After])});
    return Figure;
}

void THotzoniaPanel::EndResize()
{
    const TResizeGesture Resize = std::get<TResizeGesture>(FGesture);
    EndGestures();
    update();
    if (FMap.SetAreaGeometry(Resize.Index, WithOrderedCorners(Resize.Outline))) {
        FHistory.Record(tr("Resize Area"));
        FMap.DescribeArea(Resize.Index, 0);
    }
    ShowStatus(QString());
}

void THotzoniaPanel::CancelGestures()
{
    if (!std::holds_alternative<std::monostate>(FGesture)) {
        // The rest of the held press is no click once its move or resize has ended.
        FPressOnPicture = false;
        ShowStatus(QString());
    }
    if (Drawing()) {
        FTool->Cancel();
        if (OnMousePosHint)
            OnMousePosHint(this, QString());
        update();
    }
    EndGestures();
}

void THotzoniaPanel::EndGestures()
{
    FGesture = std::monostate();
    if (FTool)
        FTool->Reset();
    FPressPending = false;
    FPressTimer.stop();
    SetRubberBand(TRubberFigure());
}
