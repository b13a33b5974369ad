/*
 * Carries out the area commands of the editor: copy, cut, paste and delete through a private
 * clipboard area, nudging, inserting and deleting polygon vertices, and moving an area to the
 * front or back of the map order. Each command ends the mouse's current gesture through the host,
 * changes the map document, and reports the change to the host as one named undo step, adding
 * AreaListChanged when areas were added, removed or reordered. Vertex commands act at the host's
 * latest right-click point, and their Can functions use the same tests the commands repeat before
 * acting.
 */
#include "editor/TAreaEdits.h"

#include "document/AreaGeometry.h"
#include "document/PolygonEditing.h"
#include "document/TMapDocument.h"

// The clipboard ------------------------------------------------------------------------

void TAreaEdits::CopyArea()
{
    if (const TAreaRec* Selected = FHost.Document().SelectedArea())
        FClipArea = *Selected;
}

void TAreaEdits::CutArea()
{
    // The gesture is ended before the selection is checked, so a drag in progress cannot hold a
    // stale selection while the area goes.
    FHost.EndEveryGesture();
    if (!FHost.Document().SelectedArea())
        return;
    // The area is copied before it is removed, while the selection still points at it.
    CopyArea();
    RemoveSelectedArea(tr("Cut Area"));
}

void TAreaEdits::DeleteArea()
{
    FHost.EndEveryGesture();
    if (FHost.Document().SelectedArea())
        RemoveSelectedArea(tr("Delete Area"));
}

void TAreaEdits::RemoveSelectedArea(const QString& StepText)
{
    TMapDocument& Map = FHost.Document();
    // Removing shifts the later indices, so the selection is cleared next instead of being left on
    // a different area.
    Map.RemoveArea(Map.SelectedIndex());
    Map.SelectArea(-1);
    FHost.SelectedAreaRemoved();
    Map.RegenerateHTML();
    // The HTML is regenerated before the undo step is taken, so the step holds the map without the
    // area.
    FHost.MapEdited(StepText);
    FHost.AreaListChanged(true);
}

void TAreaEdits::PasteArea(Qt::KeyboardModifiers Modifiers)
{
    FHost.EndEveryGesture();
    if (!CanPasteArea())
        return;
    // The offset applies to the clipboard's geometry, so pasting twice gives two
    // copies on the same spot.
    const int D = Modifiers.testFlag(Qt::ShiftModifier) ? 0 : PasteOffset;
    // ShiftedArea gives no value when the offset would push a coordinate out of 32 bits; the copy
    // then goes exactly over the original and the user is told.
    std::optional<TAreaRec> Placed = ShiftedArea(FClipArea, D, D);
    const bool InPlace = !Placed;
    if (InPlace)
        Placed = FClipArea;
    TMapDocument& Map = FHost.Document();
    const int Index = Map.AddArea(*Placed);
    // A negative index means the map refused the area, and nothing is recorded.
    if (Index < 0)
        return;
    // Adding regenerated the HTML already; the selection is not part of it.
    Map.SelectArea(Index);
    FHost.MapEdited(tr("Paste Area"));
    FHost.AreaListChanged(true);
    if (InPlace)
        FHost.ShowPrompt(PastedInPlaceText());
}

// Nudging ------------------------------------------------------------------------------

void TAreaEdits::NudgeSelectedArea(int Dx, int Dy)
{
    TMapDocument& Map = FHost.Document();
    // The index is read first, but used only once SelectedArea confirms there is a selection.
    const int Index = Map.SelectedIndex();
    if (!Map.SelectedArea())
        return;
    FHost.EndEveryGesture();
    const QPoint Step = StepWithin(Map.Area(Index), Dx, Dy, FHost.PictureSize());
    // Steps within the picture always fit 32 bits; the model refuses any other.
    if (Step.isNull() || !Map.OffsetArea(Index, Step.x(), Step.y()))
        return;
    Map.DescribeArea(Index, 0);
    // Passing the area's index as the merge key joins repeated nudges of one area into one undo
    // step.
    FHost.MapEdited(tr("Nudge Area"), Index);
}

// Vertices -----------------------------------------------------------------------------

const TAreaPoly* TAreaEdits::SelectedPolygon() const
{
    const TAreaRec* Selected = FHost.Document().SelectedArea();
    return Selected && Selected->Style == asPolygon ? &*Selected->Poly : nullptr;
}

bool TAreaEdits::CanInsertVertex() const
{
    const TAreaPoly* Poly = SelectedPolygon();
    QPoint OnEdge;
    // Inserting needs room below MaxPolyPoints, a click that is not on an existing vertex, and a
    // click within VertexReach of an edge.
    return Poly && Poly->Count() < MaxPolyPoints &&
           PolyVertexAt(*Poly, FHost.ContextPoint(), VertexReach) < 0 &&
           PolyEdgeAt(*Poly, FHost.ContextPoint(), VertexReach, OnEdge) >= 0;
}

bool TAreaEdits::CanDeleteVertex() const
{
    const TAreaPoly* Poly = SelectedPolygon();
    // A polygon must keep at least three vertices, so deleting needs four or more and a vertex
    // under the click.
    return Poly && Poly->Count() > 3 && PolyVertexAt(*Poly, FHost.ContextPoint(), VertexReach) >= 0;
}

void TAreaEdits::InsertVertex()
{
    FHost.EndEveryGesture();
    if (!CanInsertVertex())
        return;
    TMapDocument& Map = FHost.Document();
    // The polygon is edited as a copy and written back only if both the edit and SetPolyPoints
    // succeed, so a failure leaves the map unchanged.
    TAreaPoly Poly = *SelectedPolygon();
    QPoint OnEdge;
    const int Edge = PolyEdgeAt(Poly, FHost.ContextPoint(), VertexReach, OnEdge);
    if (!InsertPolyVertex(Poly, Edge, OnEdge) ||
        !Map.SetPolyPoints(Map.SelectedIndex(), Poly.Points))
        return;
    Map.DescribeArea(Map.SelectedIndex(), Edge + 2);
    FHost.MapEdited(tr("Insert Vertex"));
}

void TAreaEdits::DeleteVertex()
{
    FHost.EndEveryGesture();
    if (!CanDeleteVertex())
        return;
    TMapDocument& Map = FHost.Document();
    TAreaPoly Poly = *SelectedPolygon();
    if (!DeletePolyVertex(Poly, PolyVertexAt(Poly, FHost.ContextPoint(), VertexReach)) ||
        !Map.SetPolyPoints(Map.SelectedIndex(), Poly.Points))
        return;
    Map.DescribeArea(Map.SelectedIndex(), 0);
    FHost.MapEdited(tr("Delete Vertex"));
}

// Map order ----------------------------------------------------------------------------

bool TAreaEdits::CanBringToFront() const
{
    // Index 0 is already at the front; -1, no selection, fails as well.
    return FHost.Document().SelectedIndex() > 0;
}

bool TAreaEdits::CanSendToBack() const
{
    const int Selected = FHost.Document().SelectedIndex();
    // The last area is already at the back; -1 fails the first test.
    return Selected >= 0 && Selected < FHost.Document().AreaCount() - 1;
}

void TAreaEdits::BringToFront()
{
    FHost.EndEveryGesture();
    TMapDocument& Map = FHost.Document();
    if (!CanBringToFront() || !Map.MoveArea(Map.SelectedIndex(), 0))
        return;
    FHost.MapEdited(tr("Bring to Front"));
    FHost.AreaListChanged(false);
}

void TAreaEdits::SendToBack()
{
    FHost.EndEveryGesture();
    TMapDocument& Map = FHost.Document();
    if (!CanSendToBack() || !Map.MoveArea(Map.SelectedIndex(), Map.AreaCount() - 1))
        return;
    FHost.MapEdited(tr("Send to Back"));
    FHost.AreaListChanged(false);
}
