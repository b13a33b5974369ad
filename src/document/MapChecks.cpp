/*
 * Runs the per-area checks of an image map and turns the findings into names, severities and
 * messages. CheckAreas walks the areas in order. It tests each one for a missing href or alt text,
 * empty coordinates and reach past the picture, then keys its geometry to spot exact repeats and
 * asks TCoverage whether earlier areas hide it. TBoxGrid supplies only the earlier areas whose
 * boxes meet, and TCoverage caps the work per area and in total. FindMapGaps reads a document's
 * areas and sorts the findings into groups.
 */
#include "document/MapChecks.h"

#include "document/AreaGeometry.h"
#include "document/TAreaRegion.h"
#include "document/TMapDocument.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The pixels an area may reach: columns Left to Right - 1, rows Top to Bottom - 1.
struct TPixelBox
{
    qint64 Left = 0;
    qint64 Top = 0;
    qint64 Right = 0;
    qint64 Bottom = 0;

    // Right and bottom are exclusive, so Left 5 with Right 6 is one column, and Left 5 with Right
    // 5 holds no pixels.
    bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
    bool Meets(const TPixelBox& Other) const
    {
        // Strict comparisons mean that boxes which only touch along an edge, such as Right 10 and
        // Left 10, do not meet.
        return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom;
    }
};

TPixelBox PixelBoxOf(const TAreaRec& Area)
{
    const TAreaExtent Extent = AreaExtent(Area);
    return {Extent.Left, Extent.Top, Extent.Right, Extent.Bottom};
}

// Two areas with this key cover the same pixels in the same way.
// The values' bytes, not their digits: every area of a large map is keyed on each
// check, and a key is only ever compared.
QByteArray GeometryKey(const TAreaRec& Area)
{
    // A polygon style without point data is keyed like a box, through its all-zero extent.
    const bool IsPolygon = Area.Style == asPolygon && Area.Poly;
    const qsizetype Values = IsPolygon ? Area.Poly->Points.size() * 2 : 4;
    // The values go straight into the key's bytes: an append for each was most of
    // what checking a large map cost.
    QByteArray Key(1 + Values * qsizetype(sizeof(qint64)), Qt::Uninitialized);
    char* Out = Key.data();
    *Out++ = char(Area.Style);
    const auto Add = [&Out](qint64 Value) {
        std::memcpy(Out, &Value, sizeof Value);
        Out += sizeof Value;
    };
    if (IsPolygon) {
        for (const QPoint Point : Area.Poly->Points) {
            Add(Point.x());
            Add(Point.y());
        }
    } else {
        // Using the extent rather than the raw corners gives a box and the same box with swapped
        // corners one key.
        const TAreaExtent Extent = AreaExtent(Area);
        for (const qint64 Value : {Extent.Left, Extent.Top, Extent.Right, Extent.Bottom})
            Add(Value);
    }
    return Key;
}

// Finds the earlier areas whose boxes meet a given box without looking at all of them:
// the boxes are entered in a coarse grid; boxes spanning many cells go to a list of
// their own, which every question reads.
class TBoxGrid
{
public:
    explicit TBoxGrid(const std::vector<TPixelBox>& Boxes) : FBoxes(Boxes), FSeen(Boxes.size(), -1)
    {
        // The bounds start from the first non-empty box, so empty boxes do not stretch the grid.
        bool First = true;
        for (const TPixelBox& Box : Boxes) {
            if (Box.IsEmpty())
                continue;
            if (First)
                FBounds = Box;
            First = false;
            FBounds = {std::min(FBounds.Left, Box.Left), std::min(FBounds.Top, Box.Top),
                       std::max(FBounds.Right, Box.Right), std::max(FBounds.Bottom, Box.Bottom)};
        }
        // The grid is about the square root of the area count per side, plus one: 100 areas give
        // 11 by 11 cells.
        const auto Side = qint64(std::ceil(std::sqrt(double(Boxes.size())))) + 1;
        FColumns = FRows = Side;
        // Sized so that Side cells span the bounds; the +1 keeps the far edge inside the grid, and
        // the max handles a zero span. A span of 1000 with Side 11 gives cells 91 pixels wide.
        FCellWidth = std::max<qint64>(1, (FBounds.Right - FBounds.Left) / Side + 1);
        FCellHeight = std::max<qint64>(1, (FBounds.Bottom - FBounds.Top) / Side + 1);
        FCells.resize(size_t(FColumns * FRows));
    }

    void Add(int Index)
    {
        const TPixelBox& Box = FBoxes[size_t(Index)];
        if (Box.IsEmpty())
            return;
        const TCellRange Range = CellsOf(Box);
        // A box over more than 16 cells, such as one spanning 5 by 4, is kept once in FLarge and
        // read by every question instead of being copied into many cells.
        if (Range.Count() > MostCells) {
            FLarge.push_back(Index);
            return;
        }
        for (qint64 Row = Range.Top; Row <= Range.Bottom; ++Row)
            for (qint64 Column = Range.Left; Column <= Range.Right; ++Column)
                FCells[size_t(Row * FColumns + Column)].push_back(Index);
    }

    // The areas added so far whose boxes meet that of area Index.
    std::vector<int> Meeting(int Index)
    {
        std::vector<int> Found;
        const TPixelBox& Box = FBoxes[size_t(Index)];
        const auto Consider = [&](int Other) {
            // FSeen holds the last Index that took each area, so an area listed in several cells
            // is found once per question without clearing the vector between questions.
            if (FSeen[size_t(Other)] == Index || !FBoxes[size_t(Other)].Meets(Box))
                return;
            FSeen[size_t(Other)] = Index;
            Found.push_back(Other);
        };
        for (const int Other : FLarge)
            Consider(Other);
        const TCellRange Range = CellsOf(Box);
        for (qint64 Row = Range.Top; Row <= Range.Bottom; ++Row)
            for (qint64 Column = Range.Left; Column <= Range.Right; ++Column)
                for (const int Other : FCells[size_t(Row * FColumns + Column)])
                    Consider(Other);
        // Sorted so that the earlier areas come back in document order whichever cells held them.
        std::sort(Found.begin(), Found.end());
        return Found;
    }

private:
    static constexpr qint64 MostCells = 16;

    struct TCellRange
    {
        qint64 Left, Top, Right, Bottom;
        qint64 Count() const { return (Right - Left + 1) * (Bottom - Top + 1); }
    };

    TCellRange CellsOf(const TPixelBox& Box) const
    {
        const auto Column = [this](qint64 X) {
            // Clamping maps any X or Y to a valid column or row, even past the bounds.
            return std::clamp<qint64>((X - FBounds.Left) / FCellWidth, 0, FColumns - 1);
        };
        const auto Row = [this](qint64 Y) {
            return std::clamp<qint64>((Y - FBounds.Top) / FCellHeight, 0, FRows - 1);
        };
        // Right and Bottom are exclusive, so the last pixel column and row decide the far cells.
        return {Column(Box.Left), Row(Box.Top), Column(Box.Right - 1), Row(Box.Bottom - 1)};
    }

    const std::vector<TPixelBox>& FBoxes;
    std::vector<int> FSeen; // the last question that found each area, against repeats
    TPixelBox FBounds;
    qint64 FColumns = 1;
    qint64 FRows = 1;
    qint64 FCellWidth = 1;
    qint64 FCellHeight = 1;
    std::vector<std::vector<int>> FCells;
    std::vector<int> FLarge;
};

// Decides whether an area is covered by earlier ones, within a budget of work; an area
// whose answer would cost more counts as not covered.
class TCoverage
{
public:
    TCoverage(const QList<TAreaRec>& Areas, const std::vector<TPixelBox>& Boxes)
        : FAreas(Areas), FBoxes(Boxes), FRegions(size_t(Areas.size()))
    {}

    // Whether any work is left; the neighbours need not be sought when none is.
    bool CanDecide() const { return FSpent < TotalBudget; }

    bool IsCovered(int Index, const std::vector<int>& Earlier)
    {
        // No earlier area meets this one, so nothing can cover it.
        if (Earlier.empty() || !CanDecide())
            return false;
        // Each area may use at most 2^20 steps, and never more than what remains of the 2^24
        // total.
        const qint64 Allowed = std::min(CaseBudget, TotalBudget - FSpent);
        FLeft = Allowed;
        // Finding the neighbours and sorting their edges costs about one step each.
        if (!Spend(qint64(Earlier.size()))) {
            // When even listing the neighbours uses up the allowance, all of it is charged and the
            // area counts as not covered.
            FSpent += Allowed;
            return false;
        }
        const bool AllRectangles = std::all_of(Earlier.begin(), Earlier.end(), [this](int Other) {
            return FAreas[Other].Style == asRectangle;
        });
        // When the area and all its neighbours are rectangles, comparing edges suffices; otherwise
        // pixels are tested one by one.
        const bool Covered = FAreas[Index].Style == asRectangle && AllRectangles
                                 ? RectangleCovered(Index, Earlier)
                                 : PixelsCovered(Index, Earlier);
        // Only the steps actually used are charged; FLeft may go negative on the failing Spend,
        // hence the max.
        FSpent += Allowed - std::max<qint64>(FLeft, 0);
        return Covered;
    }

private:
    static constexpr qint64 CaseBudget = qint64(1) << 20;
    static constexpr qint64 TotalBudget = qint64(1) << 24;

    bool Spend(qint64 Amount)
    {
        // Returns false once the allowance reaches zero, not only when it goes below.
        FLeft -= Amount;
        return FLeft > 0;
    }

    // Every cell of the grid that the edges of the rectangles make within the area's box
    // is covered or not as a whole.
    bool RectangleCovered(int Index, const std::vector<int>& Earlier)
    {
        const TPixelBox& Box = FBoxes[size_t(Index)];
        // Clamping each neighbour's edges into the area's box splits the box into cells that no
        // neighbour's edge crosses, so each cell lies wholly inside or wholly outside each
        // neighbour. A box from 0 to 10 with neighbours from 0 to 6 and from 4 to 12 gives X edges
        // 0, 4, 6 and 10.
        std::vector<qint64> Xs{Box.Left, Box.Right};
        std::vector<qint64> Ys{Box.Top, Box.Bottom};
        for (const int Other : Earlier) {
            const TPixelBox& O = FBoxes[size_t(Other)];
            Xs.push_back(std::clamp(O.Left, Box.Left, Box.Right));
            Xs.push_back(std::clamp(O.Right, Box.Left, Box.Right));
            Ys.push_back(std::clamp(O.Top, Box.Top, Box.Bottom));
            Ys.push_back(std::clamp(O.Bottom, Box.Top, Box.Bottom));
        }
        for (std::vector<qint64>* Edges : {&Xs, &Ys}) {
            std::sort(Edges->begin(), Edges->end());
            Edges->erase(std::unique(Edges->begin(), Edges->end()), Edges->end());
        }
        std::size_t Last = 0; // the rectangle that covered the previous cell
        for (std::size_t Row = 0; Row + 1 < Ys.size(); ++Row) {
            for (std::size_t Column = 0; Column + 1 < Xs.size(); ++Column) {
                const auto Holds = [&](int Other) {
                    const TPixelBox& O = FBoxes[size_t(Other)];
                    return O.Left <= Xs[Column] && O.Right >= Xs[Column + 1] && O.Top <= Ys[Row] &&
                           O.Bottom >= Ys[Row + 1];
                };
                if (!Spend(1))
                    return false;
                // Adjacent cells are often covered by the same rectangle, so the one that covered
                // the last cell is tried first.
                if (Holds(Earlier[Last]))
                    continue;
                std::size_t Tried = 0;
                while (Tried < Earlier.size() && !Holds(Earlier[Tried]))
                    ++Tried;
                // A cell that no neighbour holds is a visible part of the area, so the area is not
                // covered.
                if (!Spend(qint64(Tried)) || Tried == Earlier.size())
                    return false;
                Last = Tried;
            }
        }
        return true;
    }

    bool PixelsCovered(int Index, const std::vector<int>& Earlier)
    {
        const TPixelBox& Box = FBoxes[size_t(Index)];
        const qint64 Width = Box.Right - Box.Left;
        const qint64 Height = Box.Bottom - Box.Top;
        // The whole box is charged up front: a 100 by 100 area costs 10000 steps before any pixel
        // is tested. A side over 2^20 could not fit the per-area allowance anyway.
        if (Width > CaseBudget || Height > CaseBudget || !Spend(Width * Height))
            return false;
        const TAreaRegion* Own = Region(Index);
        bool HasPixels = false; // an area of no pixels is of no size, not hidden
        std::size_t Last = 0;
        for (qint64 Y = Box.Top; Y < Box.Bottom; ++Y) {
            for (qint64 X = Box.Left; X < Box.Right; ++X) {
                const QPoint Pixel{int(X), int(Y)};
                // Pixels of the box outside the area's own region need no cover; with no region,
                // no pixel counts.
                if (!Own || !Own->Contains(Pixel))
                    continue;
                HasPixels = true;
                const auto Holds = [&](int Other) {
                    const TPixelBox& O = FBoxes[size_t(Other)];
                    // The cheap box test rules out most neighbours before their region is built or
                    // read.
                    if (X < O.Left || X >= O.Right || Y < O.Top || Y >= O.Bottom)
                        return false;
                    const TAreaRegion* Covering = Region(Other);
                    return Covering && Covering->Contains(Pixel);
                };
                if (Holds(Earlier[Last]))
                    continue;
                std::size_t Tried = 0;
                while (Tried < Earlier.size() && !Holds(Earlier[Tried]))
                    ++Tried;
                if (!Spend(qint64(Tried) + 1) || Tried == Earlier.size())
                    return false;
                Last = Tried;
            }
        }
        return HasPixels;
    }

    const TAreaRegion* Region(int Index)
    {
        // Regions are built when first needed and kept, since one area may be a neighbour of many
        // later ones.
        std::shared_ptr<const TAreaRegion>& Region = FRegions[size_t(Index)];
        if (!Region)
            Region = TAreaRegion::Of(FAreas[Index]);
        return Region.get();
    }

    const QList<TAreaRec>& FAreas;
    const std::vector<TPixelBox>& FBoxes;
    std::vector<std::shared_ptr<const TAreaRegion>> FRegions;
    qint64 FSpent = 0;
    qint64 FLeft = 0;
};

} // namespace

TBadCoords BadCoordsOf(const TAreaRec& Area)
{
    switch (Area.Style) {
    case asRectangle:
        // Corners may be in any order; only equal X or equal Y values make a rectangle empty.
        return !Area.Box || Area.Box->Left == Area.Box->Right || Area.Box->Top == Area.Box->Bottom
                   ? TBadCoords::EmptyRectangle
                   : TBadCoords::None;
    case asCircle:
        return !Area.Circle || CircleGeometry(*Area.Circle).Radius <= 0 ? TBadCoords::EmptyCircle
                                                                        : TBadCoords::None;
    case asPolygon:
        return !Area.Poly || Area.Poly->Count() < 3 ? TBadCoords::TooFewPoints : TBadCoords::None;
    case asNone:
    case asTraceRegion: // tools, never the kind of a stored area
        break;
    }
    // Styles without a check, the tool kinds included, report no fault.
    return TBadCoords::None;
}

QLatin1StringView CheckName(TCheckId Check)
{
    switch (Check) {
    case TCheckId::MissingAlt:
        return "missing-alt"_L1;
    case TCheckId::MissingHref:
        return "missing-href"_L1;
    case TCheckId::EmptyMap:
        return "empty-map"_L1;
    case TCheckId::MissingMap:
        return "missing-map"_L1;
    case TCheckId::UnusedMap:
        return "unused-map"_L1;
    case TCheckId::DuplicateMapName:
        return "duplicate-map-name"_L1;
    case TCheckId::BadCoords:
        return "bad-coords"_L1;
    case TCheckId::UnknownShape:
        return "unknown-shape"_L1;
    case TCheckId::OutsidePicture:
        return "outside-picture"_L1;
    case TCheckId::MissingPicture:
        return "missing-picture"_L1;
    case TCheckId::HiddenArea:
        return "hidden-area"_L1;
    case TCheckId::DuplicateArea:
        return "duplicate-area"_L1;
    case TCheckId::DefaultNotLast:
        return "default-not-last"_L1;
    case TCheckId::LegacyMarkup:
        return "legacy-markup"_L1;
    }
    return {};
}

TCheckSeverity CheckSeverity(TCheckId Check)
{
    switch (Check) {
    case TCheckId::MissingMap:
    case TCheckId::DuplicateMapName:
    case TCheckId::BadCoords:
    case TCheckId::MissingPicture:
        return TCheckSeverity::Error;
    case TCheckId::LegacyMarkup:
        return TCheckSeverity::Note;
    // Every check not listed above is a warning.
    default:
        return TCheckSeverity::Warning;
    }
}

QLatin1StringView SeverityName(TCheckSeverity Severity)
{
    switch (Severity) {
    case TCheckSeverity::Note:
        return "note"_L1;
    case TCheckSeverity::Warning:
        return "warning"_L1;
    case TCheckSeverity::Error:
        return "error"_L1;
    }
    return {};
}

QList<TAreaFinding> CheckAreas(const QList<TAreaRec>& Areas, std::optional<QSize> Picture)
{
    QList<TAreaFinding> Findings;
    std::vector<TPixelBox> Boxes;
    Boxes.reserve(size_t(Areas.size()));
    for (const TAreaRec& Area : Areas)
        Boxes.push_back(PixelBoxOf(Area));

    TBoxGrid Grid(Boxes);
    TCoverage Coverage(Areas, Boxes);
    QHash<QByteArray, int> FirstWithGeometry;
    FirstWithGeometry.reserve(Areas.size());
    // Each area joins the grid only after its own checks, so the grid answers with earlier areas
    // only.
    for (int I = 0; I < int(Areas.size()); ++I) {
        const TAreaRec& Area = Areas[I];
        // Trimmed, so an href or alt text of only spaces counts as missing.
        if (Area.URL.trimmed().isEmpty())
            Findings.append({TCheckId::MissingHref, I});
        if (Area.AltText.trimmed().isEmpty())
            Findings.append({TCheckId::MissingAlt, I});
        const TBadCoords Bad = BadCoordsOf(Area);
        if (Bad != TBadCoords::None)
            Findings.append({TCheckId::BadCoords, I, -1, Bad});
        const TPixelBox& Box = Boxes[size_t(I)];
        // Right and Bottom may equal the picture's size: a picture 200 pixels wide accepts an area
        // whose right edge is 200.
        if (Picture && (Box.Left < 0 || Box.Top < 0 || Box.Right > Picture->width() ||
                        Box.Bottom > Picture->height()))
            Findings.append({TCheckId::OutsidePicture, I});
        // Repeats and coverage are checked only for areas of valid shape, so an empty rectangle is
        // never reported as hidden or repeated.
        if (Bad == TBadCoords::None) {
            const QByteArray Key = GeometryKey(Area);
            const int Earlier = FirstWithGeometry.value(Key, -1);
            // Only the first area with a geometry enters the hash, so every repeat names that
            // first one rather than its nearest copy.
            if (Earlier >= 0)
                Findings.append({TCheckId::DuplicateArea, I, Earlier});
            else
                FirstWithGeometry.insert(Key, I);
            // A repeat is not also tested for being hidden. CanDecide comes before Meeting so that
            // neighbours are not gathered once the budget is spent.
            if (Earlier < 0 && !Box.IsEmpty() && Coverage.CanDecide() &&
                Coverage.IsCovered(I, Grid.Meeting(I)))
                Findings.append({TCheckId::HiddenArea, I});
        }
        Grid.Add(I);
    }
    return Findings;
}

// The caller supplies the area numbers, so the text shows its numbering; checks without a message
// here give an empty string.
QString AreaFindingText(const TAreaFinding& Finding, int AreaNumber, int SameAsNumber,
                        const QString& MapName, std::optional<QSize> Picture)
{
    const QString Number = QString::number(AreaNumber);
    switch (Finding.Check) {
    case TCheckId::MissingAlt:
        return QCoreApplication::translate("MapChecks", "area %1 of map \"%2\" has no alt text")
            .arg(Number, MapName);
    case TCheckId::MissingHref:
        return QCoreApplication::translate("MapChecks",
                                           "area %1 of map \"%2\" links nowhere: it has no href")
            .arg(Number, MapName);
    case TCheckId::BadCoords:
        switch (Finding.Coords) {
        case TBadCoords::TooFewValues:
            return QCoreApplication::translate(
                       "MapChecks", "area %1 of map \"%2\" has too few coordinates for its shape")
                .arg(Number, MapName);
        case TBadCoords::EmptyRectangle:
            return QCoreApplication::translate(
                       "MapChecks", "area %1 of map \"%2\" is a rectangle of zero width or height")
                .arg(Number, MapName);
        case TBadCoords::EmptyCircle:
            return QCoreApplication::translate(
                       "MapChecks", "area %1 of map \"%2\" is a circle without a positive radius")
                .arg(Number, MapName);
        case TBadCoords::TooFewPoints:
        case TBadCoords::None:
            return QCoreApplication::translate(
                       "MapChecks", "area %1 of map \"%2\" is a polygon of fewer than 3 points")
                .arg(Number, MapName);
        }
        break;
    case TCheckId::OutsidePicture:
        // The size appears only when the caller knows the picture.
        if (Picture)
            //: %3 and %4 are the picture's width and height in pixels
            return QCoreApplication::translate(
                       "MapChecks",
                       "area %1 of map \"%2\" reaches past its picture of %3 x %4 pixels")
                .arg(Number, MapName, QString::number(Picture->width()),
                     QString::number(Picture->height()));
        return QCoreApplication::translate("MapChecks",
                                           "area %1 of map \"%2\" reaches past its picture")
            .arg(Number, MapName);
    case TCheckId::DuplicateArea:
        return QCoreApplication::translate("MapChecks", "area %1 of map \"%2\" repeats area %3")
            .arg(Number, MapName, QString::number(SameAsNumber));
    case TCheckId::HiddenArea:
        return QCoreApplication::translate(
                   "MapChecks",
                   "area %1 of map \"%2\" lies entirely under earlier areas, so no click can "
                   "reach it")
            .arg(Number, MapName);
    default:
        break;
    }
    return QString();
}

// Shorter wording than AreaFindingText, without area or map names; checks with no phrase give an
// empty string.
QString AreaFindingPhrase(const TAreaFinding& Finding)
{
    switch (Finding.Check) {
    case TCheckId::BadCoords:
        return QCoreApplication::translate("MapChecks", "no size");
    case TCheckId::OutsidePicture:
        return QCoreApplication::translate("MapChecks", "reaches past the picture");
    case TCheckId::DuplicateArea:
        //: %1 is the number of an earlier area
        return QCoreApplication::translate("MapChecks", "repeats area %1").arg(Finding.SameAs + 1);
    case TCheckId::HiddenArea:
        return QCoreApplication::translate("MapChecks", "hidden under earlier areas");
    default:
        return QString();
    }
}

TMapGaps FindMapGaps(const TMapDocument& Map, std::optional<QSize> Picture)
{
    QList<TAreaRec> Areas;
    Areas.reserve(Map.AreaCount());
    // Copies the areas into a list so that CheckAreas can index them alongside its boxes.
    for (int I = 0; I < Map.AreaCount(); ++I)
        Areas.append(Map.Area(I));
    TMapGaps Gaps;
    for (const TAreaFinding& Finding : CheckAreas(Areas, Picture)) {
        // Each finding lands in one group: Other keeps the whole finding, the other two only the
        // area index.
        if (Finding.Check == TCheckId::MissingHref)
            Gaps.WithoutLink << Finding.Area;
        else if (Finding.Check == TCheckId::MissingAlt)
            Gaps.WithoutAltText << Finding.Area;
        else
            Gaps.Other << Finding;
    }
    return Gaps;
}
