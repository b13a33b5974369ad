// Changes to areas that keep their place in the map, and restoring an earlier copy.
#include "document/AreaGeometry.h"
#include "document/TAreaRegion.h"
#include "document/TMapDocument.h"

void TMapDocument::ReplaceGeometry(int Index, TAreaRec Area)
{
    (*FRegions)[Index] = TAreaRegion::Of(Area);
    (*FAreas)[Index] = std::move(Area);
    // The area keeps its place and its colours.
    FGrid.reset();
    RegenerateHTML();
    AreasChanged();
}

bool TMapDocument::OffsetArea(int Index, qint64 Dx, qint64 Dy)
{
    if (!IsValidIndex(Index))
        return false;
    std::optional<TAreaRec> Moved = ShiftedArea(Area(Index), Dx, Dy);
    if (!Moved)
        return false;
    ReplaceGeometry(Index, std::move(*Moved));
    return true;
}

bool TMapDocument::SetAreaGeometry(int Index, const TAreaRec& Shape)
{
    if (!IsValidIndex(Index) || Area(Index).Style != Shape.Style ||
        SameGeometry(Area(Index), Shape))
        return false;
    TAreaRec Changed = Area(Index);
    // The stored area keeps its texts and display colours; only coordinates change.
    const TColor Grid = Changed.GridColor(), Box = Changed.BoxColor();
    Changed.Box = Shape.Box;
    Changed.Circle = Shape.Circle;
    Changed.Poly = Shape.Poly;
    Changed.SetColors(Grid, Box);
    ReplaceGeometry(Index, std::move(Changed));
    return true;
}

bool TMapDocument::SetPolyPoints(int Index, const TPolyPoints& Points)
{
    if (!IsValidIndex(Index) || Area(Index).Style != asPolygon || Points.size() < 3)
        return false;
    TAreaRec Changed = Area(Index);
    Changed.Poly->Points = Points;
    ReplaceGeometry(Index, std::move(Changed));
    return true;
}

bool TMapDocument::MoveArea(int From, int To)
{
    if (!IsValidIndex(From) || !IsValidIndex(To))
        return false;
    FAreas->move(From, To);
    FRegions->move(From, To);
    AreasMoved();
    // Every index between the two places shifts by one toward From.
    for (int* Tracked : {&FSelectedIndex, &FHotIndex}) {
        if (*Tracked == From)
            *Tracked = To;
        else if (From<To&& * Tracked> From && *Tracked <= To)
            --*Tracked;
        else if (To < From && *Tracked >= To && *Tracked < From)
            ++*Tracked;
    }
    RegenerateHTML();
    AreasChanged();
    return true;
}

void TMapDocument::RestoreContent(const TMapDocument& Snapshot, int Selected)
{
    FAreas = Snapshot.FAreas;
    FRegions = Snapshot.FRegions;
    FGrid = Snapshot.FGrid;
    // The snapshot's areas carry the colours of their day.
    FAnyMayBeTinted = true;
    FMapName = Snapshot.FMapName;
    FDefaultURL = Snapshot.FDefaultURL;
    FDefaultTarget = Snapshot.FDefaultTarget;
    FBorder = Snapshot.FBorder;
    FGraphicFilename = Snapshot.FGraphicFilename;
    FPictureAltText = Snapshot.FPictureAltText;
    FPictureSize = Snapshot.FPictureSize;
    FHotIndex = -1;
    // Recolours every area; an index outside the restored map selects nothing.
    FSelectedIndex = -1;
    SelectArea(IsValidIndex(Selected) ? Selected : -1);
    RegenerateHTML();
    AreasChanged();
}
