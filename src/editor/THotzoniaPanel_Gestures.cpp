// The selection arrow: pointing at areas, selecting them with a click, and moving or
// resizing them by holding the button down on a body, handle or vertex.
#include "editor/THotzoniaPanel.h"

#include "document/AreaGeometry.h"
#include "document/PolygonEditing.h"
#include "editor/TEditorCursors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Display coordinates beyond this are far outside any window; rubber lines to
// vertices far outside the picture stop here.
constexpr qint64 DisplayLimit = qint64(1) << 24;

bool Within(qint64 From, qint64 Value, qint64 To)
{
    return From <= Value && Value <= To;
}

// A handle's zone: its top-left corner in picture pixels and the cursor it shows.
struct THandleZone
{
    qint64 Left;
    qint64 Top;
    int Cursor;
};

// The first of the four zones that holds (X, Y): its cursor, with Handle set to its
// number; -1 when none does.
int HandleZoneAt(const std::array<THandleZone, 4>& Zones, qint64 X, qint64 Y, int& Handle)
{
    constexpr int Reach = THotzoniaPanel::HandleSize;
    for (int I = 0; I < 4; ++I) {
        if (Within(Zones[I].Left, X, Zones[I].Left + Reach) &&
            Within(Zones[I].Top, Y, Zones[I].Top + Reach)) {
            Handle = I + 1;
            return Zones[I].Cursor;
        }
    }
    return -1;
}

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

// Hit testing ----------------------------------------------------------------------

int THotzoniaPanel::HandleAt(int Index, int X, int Y, int& Handle) const
{
    Handle = 0;
    const TAreaRec& Area = FMap.Area(Index);
    switch (Area.Style) {
    case asRectangle: {
        const TAreaBox& B = *Area.Box;
        const qint64 R = qint64(B.Right) - HandleSize, Bt = qint64(B.Bottom) - HandleSize;
        return HandleZoneAt({{{B.Left, B.Top, crSizeNWSE},
                              {R, B.Top, crSizeNESW},
                              {R, Bt, crSizeNWSE},
                              {B.Left, Bt, crSizeNESW}}},
                            X, Y, Handle);
    }
    case asCircle: {
        // Near the circle's points at 45 degrees; numbered down the left side first.
        const TAreaBox& B = *Area.Circle;
        const qint64 Dx = (qint64(B.Right) - B.Left) / 8;
        const qint64 Dy = (qint64(B.Bottom) - B.Top) / 8;
        const qint64 X1 = B.Left + Dx, X2 = B.Right - Dx - HandleSize;
        const qint64 Y1 = B.Top + Dy, Y2 = B.Bottom - Dy - HandleSize;
        return HandleZoneAt({{{X1, Y1, crSizeNWSE},
                              {X1, Y2, crSizeNESW},
                              {X2, Y1, crSizeNESW},
                              {X2, Y2, crSizeNWSE}}},
                            X, Y, Handle);
    }
    case asPolygon: {
        const int Vertex = PolyVertexAt(*Area.Poly, QPoint(X, Y), VertexReach);
        if (Vertex < 0)
            return -1;
        Handle = Vertex + 1;
        return crSizeAll;
    }
    case asNone:
        break;
    }
    return -1;
}

int THotzoniaPanel::AreaAt(QPoint Picture, int& Handle) const
{
    // Handles win over bodies; among overlapping areas the older one wins.
    for (int I = 0; I < FMap.AreaCount(); ++I) {
        if (HandleAt(I, Picture.x(), Picture.y(), Handle) != -1)
            return I;
    }
    Handle = 0;
    return FMap.RegionIndexAt(Picture);
}

// Hover and click ------------------------------------------------------------------

void THotzoniaPanel::UpdateHover()
{
    if (FMap.AreaCount() == 0) {
        SetPanelCursor(crDefault);
        return;
    }
    const QPoint Picture = ToPicture(FLastMouse.x(), FLastMouse.y());
    int Handle = 0;
    const int Index = AreaAt(Picture, Handle);
    const int Selected = FMap.SelectedIndex();
    int Cursor = crDefault;

    if (Index >= 0) {
        FMap.SetHotIndex(Index);
        const int HandleCursor = HandleAt(Index, Picture.x(), Picture.y(), Handle);
        Cursor = HandleCursor != -1 ? HandleCursor : int(crHandPoint);
        DescribeArea(Index, HandleCursor != -1 ? Handle : -1);
        for (int I = 0; I < FMap.AreaCount(); ++I) {
            if (I != Index && I != Selected)
                ShowAreaRegular(I);
        }
        if (Index != Selected)
            ShowAreaHot(Index);
        const TAreaRec& Area = FMap.Area(Index);
        ShowStatus(QStringLiteral("URL: ") + Area.URL + QStringLiteral(" - MouseOver: ") +
                   Area.MouseOverText);
    } else {
        for (int I = 0; I < FMap.AreaCount(); ++I) {
            if (I != Selected)
                ShowAreaRegular(I);
        }
        if (OnAreaHint)
            OnAreaHint(this, QString());
        ShowStatus(QString());
    }
    SetPanelCursor(Cursor);
}

void THotzoniaPanel::ClickSelect(Qt::MouseButton Button, int X, int Y)
{
    FLastMouse = QPoint(X, Y);
    if (FMoving || FResizing || FDrawing)
        return;
    if (FAreaMode != asNone || FMap.AreaCount() == 0 || Button != Qt::LeftButton) {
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

    const QPoint Picture = ToPicture(X, Y);
    int Handle = 0;
    const int Index = AreaAt(Picture, Handle);
    // With a drawing tool chosen, presses never move or resize.
    if (Index < 0 || FDrawing || FAreaMode != asNone)
        return;
    if (Handle > 0)
        BeginResize(Index, Handle, Picture);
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
        break;
    }
    return Figure;
}

void THotzoniaPanel::BeginMove(int Index, int X, int Y)
{
    FMoving = true;
    FMoveIndex = Index;
    FMoveOutline = FMap.Area(Index);
    FAnchor = FCurrent = QPoint(X, Y);
    SetRubberBand(OutlineFigure(FMoveOutline));
    ShowStatus(QStringLiteral("Moving area..."));
}

void THotzoniaPanel::TrackMove(int X, int Y)
{
    const qint64 Dx = ToPictureDistance(X - FAnchor.x());
    const qint64 Dy = ToPictureDistance(Y - FAnchor.y());
    const TAreaRec& Stored = FMap.Area(FMoveIndex);

    // A step that would push any part of the area out of the picture is not taken.
    const TAreaExtent Extent = AreaExtent(Stored);
    if (!Within(0, Extent.Left + Dx, FGraphicInfo.Width) ||
        !Within(0, Extent.Right + Dx, FGraphicInfo.Width) ||
        !Within(0, Extent.Top + Dy, FGraphicInfo.Height) ||
        !Within(0, Extent.Bottom + Dy, FGraphicInfo.Height))
        return;
    std::optional<TAreaRec> Moved = ShiftedArea(Stored, Dx, Dy);
    if (!Moved)
        return;
    FCurrent = QPoint(X, Y);
    FMoveOutline = std::move(*Moved);
    SetRubberBand(OutlineFigure(FMoveOutline));
}

void THotzoniaPanel::EndMove()
{
    const int Index = FMoveIndex;
    EndGestures();
    update();
    // The area keeps its place in the map, so the order that decides overlaps stays.
    if (FMap.SetAreaGeometry(Index, FMoveOutline))
        CommitChange(QStringLiteral("Move Area"));
    ShowStatus(QString());
}

void THotzoniaPanel::BeginResize(int Index, int Handle, QPoint Picture)
{
    FResizing = true;
    FResizeIndex = Index;
    FResizeHandle = Handle;
    FResizeOutline = FMap.Area(Index);
    FResizeAnchor = Picture;
    SetRubberBand(ResizeFigure());
    ShowStatus(QStringLiteral("Resizing area..."));
}

void THotzoniaPanel::TrackResize(int X, int Y)
{
    FCurrent = QPoint(X, Y);
    const qint64 Px = ToPictureDistance(X), Py = ToPictureDistance(Y);
    const qint64 W = FGraphicInfo.Width, H = FGraphicInfo.Height;
    const TAreaRec& Stored = FMap.Area(FResizeIndex);

    switch (Stored.Style) {
    case asRectangle: {
        // The grabbed corner takes its two edges along; the opposite corner stays.
        const TAreaBox& B = *Stored.Box;
        const qint64 Dx = Px - FResizeAnchor.x(), Dy = Py - FResizeAnchor.y();
        qint64 L = B.Left, T = B.Top, R = B.Right, Bt = B.Bottom;
        switch (FResizeHandle) {
        case 1:
            L += Dx, T += Dy;
            break;
        case 2:
            T += Dy, R += Dx;
            break;
        case 3:
            R += Dx, Bt += Dy;
            break;
        default:
            L += Dx, Bt += Dy;
            break;
        }
        if (Within(0, L, W) && Within(0, R, W) && Within(0, T, H) && Within(0, Bt, H))
            *FResizeOutline.Box = TAreaBox{int(L), int(T), int(R), int(Bt)};
        break;
    }
    case asCircle: {
        // The centre stays; the radius is the straight-line distance to the pointer.
        const TCircleGeometry C = CircleGeometry(*Stored.Circle);
        const qint64 R = qint64(std::hypot(double(Px - C.CentreX), double(Py - C.CentreY)));
        if (C.CentreX - R >= 0 && C.CentreX + R <= W && C.CentreY - R >= 0 && C.CentreY + R <= H)
            *FResizeOutline.Circle = TAreaBox{int(C.CentreX - R), int(C.CentreY - R),
                                              int(C.CentreX + R), int(C.CentreY + R)};
        break;
    }
    case asPolygon: {
        // A vertex stays strictly inside the right and bottom edges.
        const QPoint V = Stored.Poly->Points[FResizeHandle - 1];
        const qint64 Nx = V.x() + Px - FResizeAnchor.x(), Ny = V.y() + Py - FResizeAnchor.y();
        if (Nx >= 0 && Nx < W && Ny >= 0 && Ny < H)
            FResizeOutline.Poly->Points[FResizeHandle - 1] = QPoint(int(Nx), int(Ny));
        break;
    }
    case asNone:
        break;
    }

    SetRubberBand(ResizeFigure());
}

TRubberFigure THotzoniaPanel::ResizeFigure() const
{
    if (FResizeOutline.Style != asPolygon)
        return OutlineFigure(FResizeOutline);
    // Only the two edges at the grabbed vertex.
    const TAreaPoly& Poly = *FResizeOutline.Poly;
    const int Grabbed = FResizeHandle - 1;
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
    const int Index = FResizeIndex;
    EndGestures();
    for (auto* Box : {&FResizeOutline.Box, &FResizeOutline.Circle}) {
        if (*Box) {
            TAreaBox& B = **Box;
            if (B.Right < B.Left)
                std::swap(B.Left, B.Right);
            if (B.Bottom < B.Top)
                std::swap(B.Top, B.Bottom);
        }
    }
    update();
    if (FMap.SetAreaGeometry(Index, FResizeOutline))
        CommitChange(QStringLiteral("Resize Area"));
    ShowStatus(QString());
}

void THotzoniaPanel::CancelGestures()
{
    if (FMoving || FResizing) {
        // The rest of the held press is no click once its move or resize has ended.
        FPressOnPicture = false;
        ShowStatus(QString());
    }
    if (FDrawing) {
        CancelTool();
        if (OnMousePosHint)
            OnMousePosHint(this, QString());
        update();
    }
    EndGestures();
}

void THotzoniaPanel::EndGestures()
{
    FDrawing = false;
    FMoving = false;
    FResizing = false;
    FMoveIndex = -1;
    FResizeIndex = -1;
    FPolyPoints.clear();
    FPressPending = false;
    FPressTimer.stop();
    SetRubberBand(TRubberFigure());
}
