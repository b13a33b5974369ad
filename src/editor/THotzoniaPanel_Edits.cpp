// Changes to an area that keep it in place (nudging, vertices, its place in the map
// order) and the undo history that every change of the map is recorded in.
#include "document/AreaGeometry.h"
#include "document/PolygonEditing.h"
#include "editor/THotzoniaPanel.h"

#include <algorithm>

namespace {

// Delta cut down so that [Low, High] moved by it stays within [0, Limit]. An area
// already reaching outside may still move back toward the picture.
qint64 DeltaWithin(qint64 Delta, qint64 Low, qint64 High, qint64 Limit)
{
    const qint64 Least = std::min<qint64>(0, -Low);
    const qint64 Most = std::max<qint64>(0, Limit - High);
    return std::clamp(Delta, Least, Most);
}

} // namespace

// Nudging ------------------------------------------------------------------------------

void THotzoniaPanel::NudgeSelectedArea(int Dx, int Dy)
{
    const int Index = FMap.SelectedIndex();
    if (!FMap.SelectedArea())
        return;
    CancelGestures();
    const TAreaExtent Extent = AreaExtent(FMap.Area(Index));
    const qint64 StepX = DeltaWithin(Dx, Extent.Left, Extent.Right, FGraphicInfo.Width);
    const qint64 StepY = DeltaWithin(Dy, Extent.Top, Extent.Bottom, FGraphicInfo.Height);
    // Steps within the picture always fit 32 bits; the model refuses any other.
    if ((StepX == 0 && StepY == 0) || !FMap.OffsetArea(Index, StepX, StepY))
        return;
    update();
    FMap.DescribeArea(Index, 0);
    CommitChange(QStringLiteral("Nudge Area"), Index);
}

// Vertices -----------------------------------------------------------------------------

const TAreaPoly* THotzoniaPanel::SelectedPolygon() const
{
    const TAreaRec* Selected = FMap.SelectedArea();
    return Selected && Selected->Style == asPolygon ? &*Selected->Poly : nullptr;
}

bool THotzoniaPanel::CanInsertVertex() const
{
    const TAreaPoly* Poly = SelectedPolygon();
    QPoint OnEdge;
    return Poly && Poly->Count() < MaxPolyPoints &&
           PolyVertexAt(*Poly, FContextPoint, VertexReach) < 0 &&
           PolyEdgeAt(*Poly, FContextPoint, VertexReach, OnEdge) >= 0;
}

bool THotzoniaPanel::CanDeleteVertex() const
{
    const TAreaPoly* Poly = SelectedPolygon();
    return Poly && Poly->Count() > 3 && PolyVertexAt(*Poly, FContextPoint, VertexReach) >= 0;
}

void THotzoniaPanel::InsertVertex()
{
    CancelGestures();
    if (!CanInsertVertex())
        return;
    TAreaPoly Poly = *SelectedPolygon();
    QPoint OnEdge;
    const int Edge = PolyEdgeAt(Poly, FContextPoint, VertexReach, OnEdge);
    if (!InsertPolyVertex(Poly, Edge, OnEdge) ||
        !FMap.SetPolyPoints(FMap.SelectedIndex(), Poly.Points))
        return;
    update();
    FMap.DescribeArea(FMap.SelectedIndex(), Edge + 2);
    CommitChange(QStringLiteral("Insert Vertex"));
}

void THotzoniaPanel::DeleteVertex()
{
    CancelGestures();
    if (!CanDeleteVertex())
        return;
    TAreaPoly Poly = *SelectedPolygon();
    if (!DeletePolyVertex(Poly, PolyVertexAt(Poly, FContextPoint, VertexReach)) ||
        !FMap.SetPolyPoints(FMap.SelectedIndex(), Poly.Points))
        return;
    update();
    FMap.DescribeArea(FMap.SelectedIndex(), 0);
    CommitChange(QStringLiteral("Delete Vertex"));
}

// Map order ----------------------------------------------------------------------------

bool THotzoniaPanel::CanSendToBack() const
{
    const int Selected = FMap.SelectedIndex();
    return Selected >= 0 && Selected < FMap.AreaCount() - 1;
}

void THotzoniaPanel::BringToFront()
{
    CancelGestures();
    if (!CanBringToFront() || !FMap.MoveArea(FMap.SelectedIndex(), 0))
        return;
    update();
    CommitChange(QStringLiteral("Bring to Front"));
    if (OnUpdateAreas)
        OnUpdateAreas(this);
}

void THotzoniaPanel::SendToBack()
{
    CancelGestures();
    if (!CanSendToBack() || !FMap.MoveArea(FMap.SelectedIndex(), FMap.AreaCount() - 1))
        return;
    update();
    CommitChange(QStringLiteral("Send to Back"));
    if (OnUpdateAreas)
        OnUpdateAreas(this);
}

// Undo and redo ------------------------------------------------------------------------

TEditorState THotzoniaPanel::CurrentState() const
{
    return {FMap, FMap.SelectedIndex(), FSourceImage, FGraphicInfo};
}

void THotzoniaPanel::MarkSaved()
{
    FHistory.MarkClean();
    HistoryChanged();
}

void THotzoniaPanel::StartHistory()
{
    FHistory.Start(CurrentState());
    HistoryChanged();
}

void THotzoniaPanel::CommitChange(const QString& Text)
{
    CommitChange(Text, -1);
}

void THotzoniaPanel::CommitChange(const QString& Text, int MergeKey)
{
    FHistory.Record(Text, CurrentState(), MergeKey);
    HistoryChanged();
}

void THotzoniaPanel::HistoryChanged()
{
    if (OnHistoryChanged)
        OnHistoryChanged(this);
}

void THotzoniaPanel::Undo()
{
    CancelGestures();
    FHistory.Undo();
    HistoryChanged();
}

void THotzoniaPanel::Redo()
{
    CancelGestures();
    FHistory.Redo();
    HistoryChanged();
}

void THotzoniaPanel::RestoreState(const TEditorState& State)
{
    EndGestures();
    FMap.RestoreContent(State.Map, State.Selected);
    // A step that changed the picture brings the other one back, at today's zoom.
    if (State.Picture.cacheKey() != FSourceImage.cacheKey()) {
        const double Zoom = FGraphicInfo.Zoom;
        FSourceImage = State.Picture;
        FGraphicInfo = State.Info;
        FGraphicInfo.Zoom = Zoom;
        SetDisplaySizeForZoom();
        LayoutPanel();
    }
    update();
    if (OnMapRestored)
        OnMapRestored(this);
}
