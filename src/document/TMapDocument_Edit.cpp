// Changes to areas that keep their place in the map, and restoring an earlier copy.
#include "document/TAreaRegion.h"
#include "document/TMapDocument.h"

#include <limits>

namespace {

std::shared_ptr<const TAreaRegion> RegionOf(const TAreaRec& Area)
{
    switch (Area.Style) {
    case asRectangle: {
        const TAreaBox& B = *Area.Box;
        return std::make_shared<const TAreaRegion>(
            TAreaRegion::Rectangle(B.Left, B.Top, B.Right, B.Bottom));
    }
    case asCircle: {
        const TAreaBox& B = *Area.Circle;
        return std::make_shared<const TAreaRegion>(
            TAreaRegion::Ellipse(B.Left, B.Top, B.Right, B.Bottom));
    }
    case asPolygon:
        return std::make_shared<const TAreaRegion>(TAreaRegion::Polygon(Area.Poly->Points));
    case asNone:
        break;
    }
    return nullptr;
}

// Value + Delta when it still fits 32 bits.
bool Shifted(qint32& Value, qint32 Delta)
{
    const qint64 Result = qint64(Value) + Delta;
    if (Result < std::numeric_limits<qint32>::min() || Result > std::numeric_limits<qint32>::max())
        return false;
    Value = qint32(Result);
    return true;
}

} // namespace

void TMapDocument::ReplaceGeometry(int Index, TAreaRec Area)
{
    Area.Region = RegionOf(Area);
    (*FRegions)[Index] = Area.Region;
    (*FAreas)[Index] = std::move(Area);
    RegenerateHTML();
}

bool TMapDocument::OffsetArea(int Index, qint32 Dx, qint32 Dy)
{
    if (!IsValidIndex(Index))
        return false;
    TAreaRec Moved = Area(Index);
    bool Fits = true;
    if (Moved.Style == asPolygon) {
        for (QPoint& V : Moved.Poly->Points) {
            qint32 X = V.x(), Y = V.y();
            Fits = Fits && Shifted(X, Dx) && Shifted(Y, Dy);
            V = QPoint(X, Y);
        }
    } else {
        TAreaBox& B = Moved.Style == asRectangle ? *Moved.Box : *Moved.Circle;
        Fits = Shifted(B.Left, Dx) && Shifted(B.Right, Dx) && Shifted(B.Top, Dy) &&
               Shifted(B.Bottom, Dy);
    }
    if (!Fits)
        return false;
    ReplaceGeometry(Index, std::move(Moved));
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
    return true;
}

void TMapDocument::RestoreContent(const TMapDocument& Snapshot, int Selected)
{
    FAreas = Snapshot.FAreas;
    FRegions = Snapshot.FRegions;
    FMapName = Snapshot.FMapName;
    FDefaultURL = Snapshot.FDefaultURL;
    FDefaultTarget = Snapshot.FDefaultTarget;
    FBorder = Snapshot.FBorder;
    FGraphicFilename = Snapshot.FGraphicFilename;
    FHotIndex = -1;
    // Recolours every area; an index outside the restored map selects nothing.
    FSelectedIndex = -1;
    SelectArea(IsValidIndex(Selected) ? Selected : -1);
    RegenerateHTML();
}
