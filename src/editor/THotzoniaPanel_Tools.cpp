// The drawing tools and the routing of mouse input over the picture. Every figure is
// drawn with clicks, never a drag: clicks act on the release of the button.
#include "editor/THotzoniaPanel.h"

#include "editor/TEditorCursors.h"
#include "support/widgets/TPrompter.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

const QString RectStartPrompt = QStringLiteral("Click upper left corner of new area ONCE to begin");
const QString CircleDonePrompt = QStringLiteral("Click center of circle.");
const QString PolyStartPrompt = QStringLiteral("Click point #1.");
const QString PolyCancelPrompt = QStringLiteral("Click on point #1.");

// The circle tool sizes by the horizontal plus the vertical distance.
int ToolRadius(QPoint Centre, QPoint End)
{
    return std::abs(End.x() - Centre.x()) + std::abs(End.y() - Centre.y());
}

QString AddStepText(TAreaStyle Tool)
{
    switch (Tool) {
    case asCircle:
        return QStringLiteral("Add Circle");
    case asPolygon:
        return QStringLiteral("Add Polygon");
    default:
        return QStringLiteral("Add Rectangle");
    }
}

} // namespace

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
    return !GraphicFilename().isEmpty() && DisplaySize().width() != 0 &&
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
        FContextPoint = ToPicture(X, Y);
        if (FDrawing)
            CancelTool();
        else if (OnContextMenu)
            OnContextMenu(this);
        return;
    }
    if (Button != Qt::LeftButton)
        return;

    if (FMoving) {
        EndMove();
        return;
    }
    if (FResizing) {
        EndResize();
        return;
    }
    // A click released beside the picture counts at its nearest pixel.
    const QPoint At = ClampToPicture(X, Y);
    switch (FAreaMode) {
    case asRectangle:
        FDrawing ? FinishRect() : BeginRect(At.x(), At.y());
        break;
    case asCircle:
        FDrawing ? FinishCircle() : BeginCircle(At.x(), At.y());
        break;
    case asPolygon:
        FDrawing ? AddPolyPoint(At.x(), At.y()) : BeginPoly(At.x(), At.y());
        break;
    case asNone:
        break;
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
        if (FDrawing && !FPointerOutside)
            SetRubberBand(TRubberFigure());
        FPointerOutside = true;
        if (OnMousePosHint)
            OnMousePosHint(this, QString());
        return;
    }

    const QPoint Picture = ToPicture(X, Y);
    if (OnMousePosHint)
        OnMousePosHint(this, QStringLiteral("X: %1  Y: %2").arg(Picture.x()).arg(Picture.y()));
    const bool WasOutside = FPointerOutside;
    FPointerOutside = false;
    if (FDrawing && WasOutside)
        ShowToolFigure();

    if (FMoving) {
        TrackMove(X, Y);
    } else if (FResizing) {
        TrackResize(X, Y);
    } else if (FAreaMode == asNone) {
        UpdateHover();
    } else if (FDrawing) {
        switch (FAreaMode) {
        case asRectangle:
            TrackRect(X, Y);
            break;
        case asCircle:
            TrackCircle(X, Y);
            break;
        case asPolygon:
            TrackPoly(X, Y);
            break;
        case asNone:
            break;
        }
    }
}

void THotzoniaPanel::ImageDblClick()
{
    if (!HasPicture())
        return;
    if (FAreaMode == asPolygon && FDrawing) {
        FDrawing = false;
        if (FPolyPoints.size() < 3)
            RefusePoly();
        else
            FinishPoly();
    }
    // A double-click ends every gesture without putting anything back.
    EndGestures();
}

// Choosing and abandoning -------------------------------------------------------------

void THotzoniaPanel::ChangeAreaMode(TAreaStyle Mode)
{
    CancelGestures();
    FAreaMode = Mode;
    switch (Mode) {
    case asRectangle:
        ShowStatus(RectStartPrompt);
        SetPanelCursor(crAreaRect);
        break;
    case asCircle:
        ShowStatus(QStringLiteral("Click center of circle"));
        SetPanelCursor(crAreaCircle);
        break;
    case asPolygon:
        ShowStatus(PolyStartPrompt);
        SetPanelCursor(crAreaPoly);
        break;
    case asNone:
        ShowStatus(QString());
        SetPanelCursor(crDefault);
        break;
    }
}

void THotzoniaPanel::CancelTool()
{
    switch (FAreaMode) {
    case asRectangle:
        CancelRect();
        break;
    case asCircle:
        CancelCircle();
        break;
    case asPolygon:
        CancelPoly();
        break;
    case asNone:
        FDrawing = false;
        break;
    }
}

// The rubber band ------------------------------------------------------------------

void THotzoniaPanel::SetRubberBand(const TRubberFigure& Figure)
{
    const QRegion Dirty = FRubberBand.Covered() + Figure.Covered();
    FRubberBand = Figure;
    update(Dirty.translated(ImageMargin, ImageMargin));
}

TRubberFigure THotzoniaPanel::ToolFigure() const
{
    TRubberFigure Figure;
    switch (FAreaMode) {
    case asRectangle:
        Figure.Lines << QPolygon({FAnchor, QPoint(FAnchor.x(), FCurrent.y()), FCurrent})
                     << QPolygon({FAnchor, QPoint(FCurrent.x(), FAnchor.y()), FCurrent});
        break;
    case asCircle: {
        const int R = ToolRadius(FAnchor, FCurrent);
        Figure.Ellipse = QRect(FAnchor - QPoint(R, R), FAnchor + QPoint(R, R));
        break;
    }
    case asPolygon: {
        // The edges placed so far stay until the polygon ends; the last one follows
        // the mouse.
        QPolygon Edges;
        Edges << FPolyPoints;
        Edges << FCurrent;
        Figure.Lines << Edges;
        break;
    }
    case asNone:
        break;
    }
    return Figure;
}

void THotzoniaPanel::ShowToolFigure()
{
    SetRubberBand(FPointerOutside ? TRubberFigure() : ToolFigure());
}

void THotzoniaPanel::FinishTool(int NewIndex, const QString& Prompt)
{
    SetRubberBand(TRubberFigure());
    update();
    FMap.SetHotIndex(NewIndex);
    CommitChange(AddStepText(FAreaMode));
    FDrawing = false;
    const TAreaStyle Tool = FAreaMode;
    if (OnAreaCreated)
        OnAreaCreated(this);
    // The host may have changed the tool, which then showed its own prompt.
    if (FAreaMode == Tool)
        ShowStatus(Prompt);
}

// Rectangle ------------------------------------------------------------------------

void THotzoniaPanel::BeginRect(int X, int Y)
{
    FDrawing = true;
    FAnchor = FCurrent = QPoint(X, Y);
    FPointerOutside = false;
    ShowStatus(QStringLiteral("Click bottom right corner"));
}

void THotzoniaPanel::TrackRect(int X, int Y)
{
    FCurrent = QPoint(X, Y);
    ShowToolFigure();
}

void THotzoniaPanel::FinishRect()
{
    // The second corner is the last point seen inside the picture, not the release.
    const QPoint A = ToPicture(FAnchor.x(), FAnchor.y());
    const QPoint B = ToPicture(FCurrent.x(), FCurrent.y());
    const int Index = FMap.AddRectArea(qMin(A.x(), B.x()), qMin(A.y(), B.y()), qMax(A.x(), B.x()),
                                       qMax(A.y(), B.y()), {}, {}, {}, {}, {});
    FinishTool(Index, RectStartPrompt);
}

void THotzoniaPanel::CancelRect()
{
    FDrawing = false;
    SetRubberBand(TRubberFigure());
    ShowStatus(QStringLiteral("Click upper left corner"));
}

// Circle ---------------------------------------------------------------------------

void THotzoniaPanel::BeginCircle(int X, int Y)
{
    FDrawing = true;
    FAnchor = FCurrent = QPoint(X, Y);
    FPointerOutside = false;
    ShowStatus(QStringLiteral("Size your circle. Click to accept."));
}

void THotzoniaPanel::TrackCircle(int X, int Y)
{
    // A circle never grows past the picture's edges: such moves are ignored.
    const int R = ToolRadius(FAnchor, QPoint(X, Y));
    if (FAnchor.x() - R < 0 || FAnchor.x() + R > DisplaySize().width() || FAnchor.y() - R < 0 ||
        FAnchor.y() + R > DisplaySize().height())
        return;
    FCurrent = QPoint(X, Y);
    ShowToolFigure();
}

void THotzoniaPanel::FinishCircle()
{
    const QPoint Centre = ToPicture(FAnchor.x(), FAnchor.y());
    const int R = ToolRadius(Centre, ToPicture(FCurrent.x(), FCurrent.y()));
    const int Index = FMap.AddCircleArea(Centre.x() - R, Centre.y() - R, Centre.x() + R,
                                         Centre.y() + R, {}, {}, {}, {}, {});
    FinishTool(Index, CircleDonePrompt);
}

void THotzoniaPanel::CancelCircle()
{
    FDrawing = false;
    SetRubberBand(TRubberFigure());
    ShowStatus(CircleDonePrompt);
}

// Polygon --------------------------------------------------------------------------

void THotzoniaPanel::BeginPoly(int X, int Y)
{
    FDrawing = true;
    FAnchor = FCurrent = QPoint(X, Y);
    FPointerOutside = false;
    FPolyPoints = {QPoint(X, Y)};
    ShowStatus(QStringLiteral("Click point #2."));
}

void THotzoniaPanel::TrackPoly(int X, int Y)
{
    FCurrent = QPoint(X, Y);
    ShowToolFigure();
}

void THotzoniaPanel::AddPolyPoint(int X, int Y)
{
    FPolyPoints << QPoint(X, Y);
    const int Count = int(FPolyPoints.size());
    FAnchor = FCurrent;
    FCurrent = QPoint(X, Y);
    ShowToolFigure();

    if (Count >= MaxPolyPoints - 1)
        ShowStatus(QStringLiteral("Click last point."));
    else if (Count < 3)
        ShowStatus(QStringLiteral("Click point #%1.").arg(Count + 1));
    else
        ShowStatus(QStringLiteral("Click point #%1. Dbl-Click to end.").arg(Count + 1));

    if (Count >= MaxPolyPoints)
        FinishPoly();
}

void THotzoniaPanel::FinishPoly()
{
    TPolyPoints Points;
    Points.reserve(FPolyPoints.size());
    for (QPoint Point : std::as_const(FPolyPoints))
        Points << ToPicture(Point.x(), Point.y());
    const int Index = FMap.AddPolyArea(Points, int(Points.size()), {}, {}, {}, {}, {}, false);
    FinishTool(Index, PolyStartPrompt);
}

void THotzoniaPanel::CancelPoly()
{
    FDrawing = false;
    SetRubberBand(TRubberFigure());
    ShowStatus(PolyCancelPrompt);
}

void THotzoniaPanel::RefusePoly()
{
    CancelPoly();
    ShowStatus(QStringLiteral("Not enough points"));
    // The one message box the editor shows itself.
    ShowInformation(
        QStringLiteral("A polygon must have 3 points or more...\r\n\r\nPolygon creation aborted"),
        this);
    ShowStatus(PolyStartPrompt);
}
