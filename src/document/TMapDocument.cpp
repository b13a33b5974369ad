/*
 * Keeps the map's areas and their hit regions in two parallel lists, where entry i of one always
 * belongs to entry i of the other, and answers hit tests through a grid over the areas' extents
 * that is built on first use after each change. Adding, removing, reordering and selecting keep
 * the selected and hot indices in step with the lists. The display-state methods write a colour
 * pair into an area's geometry block and record tinted indices in FTinted, so
 * ShowAreasRegularExcept can usually visit only those. AreasMoved, or a change of a regular
 * colour, makes it visit every area instead.
 */
#include "document/TMapDocument.h"

#include "document/TAreaGrid.h"
#include "document/TAreaRegion.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// Cuts to the stored length, never between the two halves of a surrogate pair.
QString CutText(const QString& Text)
{
    // Texts at or under the limit come back unchanged.
    if (Text.size() <= MaxAreaTextLength)
        return Text;
    qsizetype Length = MaxAreaTextLength;
    // If the last kept unit is a high surrogate, its low half would fall past the cut, so the text
    // is cut one unit shorter and keeps 2047 units rather than an unpaired half.
    if (Text.at(Length - 1).isHighSurrogate())
        --Length;
    return Text.left(Length);
}

} // namespace

// Checks Box, then Circle, then Poly, and answers 0 when no block is set, as for an asNone
// clipboard area.
TColor TAreaRec::GridColor() const
{
    if (Box)
        return Box->GridColor;
    if (Circle)
        return Circle->GridColor;
    return Poly ? Poly->GridColor : 0;
}

TColor TAreaRec::BoxColor() const
{
    if (Box)
        return Box->BoxColor;
    if (Circle)
        return Circle->BoxColor;
    return Poly ? Poly->BoxColor : 0;
}

bool TAreaRec::SetColors(TColor Grid, TColor BoxOutline)
{
    // The generic lambda serves both TAreaBox and TAreaPoly, since both carry GridColor and
    // BoxColor fields; it writes nothing when the pair is already stored.
    const auto Store = [&](auto& Block) {
        if (Block.GridColor == Grid && Block.BoxColor == BoxOutline)
            return false;
        Block.GridColor = Grid;
        Block.BoxColor = BoxOutline;
        return true;
    };
    // The block is chosen by Style, so a block set against Style is left alone; a missing block,
    // asNone or asTraceRegion yields false.
    switch (Style) {
    case asRectangle:
        return Box && Store(*Box);
    case asCircle:
        return Circle && Store(*Circle);
    case asPolygon:
        return Poly && Store(*Poly);
    case asNone:
    case asTraceRegion:
        break;
    }
    return false;
}

void TMapDocument::CreateAreaLists()
{
    // emplace replaces any existing lists with empty ones; AreasMoved then drops the grid and
    // marks every area as possibly tinted.
    FAreas.emplace();
    FRegions.emplace();
    AreasMoved();
}

void TMapDocument::FreeAreaLists()
{
    FRegions.reset();
    FAreas.reset();
    AreasMoved();
}

const TAreaGrid& TMapDocument::Grid() const
{
    if (!FGrid) {
        // A handle zone reaches past the extent, so the box takes in that reach too.
        constexpr qint64 Reach = std::max(HandleReach, VertexReach) + 1;
        std::vector<TAreaExtent> Boxes;
        Boxes.reserve(size_t(AreaCount()));
        for (int I = 0; I < AreaCount(); ++I) {
            const TAreaExtent E = AreaExtent(Area(I));
            Boxes.push_back({E.Left - Reach, E.Top - Reach, E.Right + Reach, E.Bottom + Reach});
        }
        // Built from const readers through the mutable FGrid, and shared by copies of the document
        // until one of them resets it.
        FGrid = std::make_shared<const TAreaGrid>(Boxes);
    }
    return *FGrid;
}

int TMapDocument::RegionIndexAt(QPoint Pixel) const
{
    // Without region lists there is nothing to hit.
    if (!FRegions)
        return -1;
    // Only the areas the grid lists for the pixel's cell are tested, in the order the grid gives
    // them.
    for (const int I : Grid().At(Pixel.x(), Pixel.y())) {
        if ((*FRegions)[I]->Contains(Pixel))
            return I;
    }
    return -1;
}

int TMapDocument::AreaAt(QPoint Picture, TAreaHandle& Handle) const
{
    // Handles win over bodies; among overlapping areas the older one wins.
    const QList<int> Near = AreaCount() > 0 ? Grid().At(Picture.x(), Picture.y()) : QList<int>();
    // The first pass looks only at handles, so a handle of any candidate beats the body of
    // another.
    for (const int I : Near) {
        Handle = AreaHandleAt(Area(I), Picture);
        if (Handle.Number > 0)
            return I;
    }
    // Cleared so that a body hit reports no handle.
    Handle = {};
    for (const int I : Near) {
        if ((*FRegions)[I]->Contains(Picture))
            return I;
    }
    return -1;
}

QList<int> TMapDocument::AreasMeeting(const TAreaExtent& Box) const
{
    return AreaCount() > 0 ? Grid().Meeting(Box) : QList<int>();
}

int TMapDocument::AddRectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const QString& Name,
                              const QString& URL, const QString& MouseOverText,
                              const QString& AltText, const QString& Target)
{
    // The texts fill TAreaTexts in its field order: name, URL, mouse-over text, alt text, target.
    return AddArea(RectArea(X1, Y1, X2, Y2, {Name, URL, MouseOverText, AltText, Target}));
}

int TMapDocument::AddCircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom,
                                const QString& Name, const QString& URL,
                                const QString& MouseOverText, const QString& AltText,
                                const QString& Target)
{
    return AddArea(
        CircleArea(Left, Top, Right, Bottom, {Name, URL, MouseOverText, AltText, Target}));
}

int TMapDocument::AddPolyArea(const TPolyPoints& Points, int Count, const QString& Name,
                              const QString& URL, const QString& MouseOverText,
                              const QString& AltText, const QString& Target, bool Shifted)
{
    // Count is clamped to the points given: Count 150 with 120 points takes 120, and a negative
    // Count takes none.
    TAreaRec Area = PolyArea(Points.first(std::clamp<qsizetype>(Count, 0, Points.size())),
                             {Name, URL, MouseOverText, AltText, Target});
    if (Shifted) {
        // When the shift would leave the 32-bit range, ShiftedArea yields nothing and the
        // unshifted area is added.
        if (std::optional<TAreaRec> Moved = ShiftedArea(Area, PasteOffset, PasteOffset))
            Area = std::move(*Moved);
    }
    return AddArea(Area);
}

int TMapDocument::AddArea(const TAreaRec& Area)
{
    std::shared_ptr<const TAreaRegion> Region = TAreaRegion::Of(Area);
    // The area is rejected before anything changes, so a rejected area never creates the lists.
    if (!Region)
        return -1;
    if (!HasAreaLists())
        CreateAreaLists();

    TAreaRec Stored = Area;
    // New areas start in the regular colours, so FTinted need not list them.
    Stored.SetColors(FRegularGridColor, FRegularBoxColor);
    for (QString* Text :
         {&Stored.Name, &Stored.URL, &Stored.MouseOverText, &Stored.AltText, &Stored.Target})
        *Text = CutText(*Text);

    // Region and area are appended together so both lists keep the same index for the new area.
    FRegions->append(std::move(Region));
    FAreas->append(std::move(Stored));
    // The new area looks regular and every index stays: only the grid is out of date.
    FGrid.reset();
    FSelectedIndex = -1;
    RegenerateHTML();
    AreasChanged();
    // The new area's index is the last position.
    return int(FAreas->size()) - 1;
}

void TMapDocument::AreasChanged()
{
    if (OnAreasChanged)
        OnAreasChanged(FEventSender);
}

void TMapDocument::RemoveArea(int Index)
{
    // An invalid index is ignored and no event is raised.
    if (!IsValidIndex(Index))
        return;
    FAreas->removeAt(Index);
    FRegions->removeAt(Index);
    AreasMoved();
    // The selected and hot indices follow the shift: with 5 selected, removing 3 leaves 4, and
    // removing 5 leaves -1.
    for (int* Tracked : {&FSelectedIndex, &FHotIndex}) {
        if (*Tracked == Index)
            *Tracked = -1;
        else if (*Tracked > Index)
            --*Tracked;
    }
    AreasChanged();
}

void TMapDocument::SetAreaProperty(quint8 PropertyIndex, const QString& Value)
{
    if (!IsValidIndex(FSelectedIndex))
        return;
    TAreaRec& Area = (*FAreas)[FSelectedIndex];
    switch (PropertyIndex) {
    case apName:
        Area.Name = CutText(Value);
        break;
    case apURL:
        Area.URL = CutText(Value);
        break;
    case apAltText:
        Area.AltText = CutText(Value);
        break;
    case apTarget:
        Area.Target = CutText(Value);
        break;
    case apMouseOverText:
        Area.MouseOverText = CutText(Value);
        break;
    // An unknown property writes nothing, but the HTML is still regenerated below.
    default:
        break;
    }
    RegenerateHTML();
}

void TMapDocument::SelectArea(int Index)
{
    if (!FAreas)
        return;
    if (Index != -1 && !IsValidIndex(Index))
        return;

    // Choosing an area clears the hot index; clearing the selection leaves it.
    if (Index != -1)
        FHotIndex = -1;
    // Every tinted area returns to regular before FSelectedIndex changes, and only then does the
    // chosen area get the selected colours.
    ShowAreasRegularExcept(-1, -1);
    FSelectedIndex = Index;
    if (Index != -1)
        ShowAreaSelected(Index);
}

const TAreaRec* TMapDocument::SelectedArea() const
{
    return IsValidIndex(FSelectedIndex) ? &Area(FSelectedIndex) : nullptr;
}

const TAreaRec* TMapDocument::HotArea() const
{
    return IsValidIndex(FHotIndex) ? &Area(FHotIndex) : nullptr;
}

bool TMapDocument::ShowAreaRegular(int Index)
{
    if (!IsValidIndex(Index))
        return false;
    // Dropped from FTinted even when its colours were already regular.
    FTinted.removeOne(Index);
    return (*FAreas)[Index].SetColors(FRegularGridColor, FRegularBoxColor);
}

bool TMapDocument::ShowAreaHot(int Index)
{
    if (!IsValidIndex(Index))
        return false;
    // Appended only once, so FTinted holds no duplicates.
    if (!FTinted.contains(Index))
        FTinted.append(Index);
    return (*FAreas)[Index].SetColors(FMouseOverGridColor, FMouseOverBoxColor);
}

bool TMapDocument::ShowAreaSelected(int Index)
{
    if (!IsValidIndex(Index))
        return false;
    if (!FTinted.contains(Index))
        FTinted.append(Index);
    return (*FAreas)[Index].SetColors(FSelectedGridColor, FSelectedBoxColor);
}

QList<int> TMapDocument::ShowAreasRegularExcept(int KeepA, int KeepB)
{
    QList<int> Changed;
    const auto Show = [&](int Index) {
        if (Index != KeepA && Index != KeepB && ShowAreaRegular(Index))
            Changed << Index;
    };
    // FTinted is taken and emptied; only the kept indices are put back, since those may still be
    // tinted.
    const QList<int> Tinted = std::exchange(FTinted, {});
    // The flag is reset as it is read. Visiting all areas in ascending order leaves Changed
    // already sorted.
    if (std::exchange(FAnyMayBeTinted, false)) {
        for (int I = 0; I < AreaCount(); ++I)
            Show(I);
        // The kept ones may look any way.
        for (const int Kept : {KeepA, KeepB}) {
            // Kept areas are recorded as possibly tinted, since their colours are not checked
            // here.
            if (IsValidIndex(Kept) && !FTinted.contains(Kept))
                FTinted.append(Kept);
        }
    } else {
        // Example: with Tinted {7, 2} and KeepA 7, area 2 turns regular and FTinted becomes {7}.
        for (const int I : Tinted) {
            Show(I);
            if ((I == KeepA || I == KeepB) && !FTinted.contains(I))
                FTinted.append(I);
        }
        // FTinted keeps insertion order, so the result is sorted here to be ascending.
        std::sort(Changed.begin(), Changed.end());
    }
    return Changed;
}

void TMapDocument::ClearMap()
{
    // Freeing and recreating both call AreasMoved, so the grid is dropped and every area counts as
    // possibly tinted.
    FreeAreaLists();
    CreateAreaLists();
    FGraphicFilename.clear();
    FPictureAltText.clear();
    FPictureSize = QSize();
    FDefaultTarget.clear();
    FDefaultURL.clear();
    FSelectedIndex = -1;
    FHotIndex = -1;
}

void TMapDocument::DescribeArea(int Index, int PointNumber)
{
    if (!IsValidIndex(Index))
        return;

    const TAreaRec& Area = this->Area(Index);
    QString Text;
    switch (Area.Style) {
    case asRectangle:
        //: The status bar's description of a rectangle: its corners
        Text = QCoreApplication::translate("TMapDocument", "Rectangle (%1,%2) (%3,%4)")
                   .arg(Area.Box->Left)
                   .arg(Area.Box->Top)
                   .arg(Area.Box->Right)
                   .arg(Area.Box->Bottom);
        break;
    case asCircle: {
        // Halves truncate: box (0,0)-(11,11) gives Width 11, centre (5,5) and radius 5.
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        //: The status bar's description of a circle: its centre and radius
        Text = QCoreApplication::translate("TMapDocument", "Circle (%1,%2) Radius: %3")
                   .arg(Circle.CentreX)
                   .arg(Circle.CentreY)
                   .arg(Circle.Radius);
        break;
    }
    case asPolygon:
        Text = QCoreApplication::translate("TMapDocument", "Polygon with %1 points")
                   .arg(Area.Poly->Count());
        break;
    case asNone:
    case asTraceRegion:
        //: The status bar's description of an area of no known shape
        Text = QCoreApplication::translate("TMapDocument", "Unknown");
        break;
    }
    // A PointNumber of 0 or below appends nothing; 3 appends "  [3]".
    if (PointNumber > 0)
        Text += QStringLiteral("  [%1]").arg(PointNumber);
    if (OnAreaHint)
        OnAreaHint(FEventSender, Text);
}
