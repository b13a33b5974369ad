/*
 * Implements the shape arithmetic for image-map areas: building rectangle, circle and polygon
 * records, measuring their extent, moving them with overflow and picture-edge checks, finding the
 * resize handle under a point, and applying a handle drag. Rectangles and circles share one box
 * layout through BoxOf, so most functions treat them alike and walk a polygon's points instead.
 * Functions that can fail return an empty optional rather than a clamped area, so the caller keeps
 * its area unchanged.
 */
#include "document/AreaGeometry.h"

#include "document/PolygonEditing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Value + Delta when it still fits 32 bits.
bool Shift(qint32& Value, qint64 Delta)
{
    // Summed in 64 bits so that 2147483647 plus 1 is seen as 2147483648 and refused instead of
    // wrapping.
    const qint64 Result = qint64(Value) + Delta;
    if (Result < std::numeric_limits<qint32>::min() || Result > std::numeric_limits<qint32>::max())
        return false;
    Value = qint32(Result);
    return true;
}

// The corners of a rectangle or circle, or null for any other area.
template <typename TRec> auto BoxOf(TRec& Area) -> decltype(&*Area.Box)
{
    // Picks the field by style; the second test then gives null for every other style and for a
    // box that is absent.
    auto& Block = Area.Style == asRectangle ? Area.Box : Area.Circle;
    return (Area.Style == asRectangle || Area.Style == asCircle) && Block ? &*Block : nullptr;
}

bool Within(qint64 From, qint64 Value, qint64 To)
{
    return From <= Value && Value <= To;
}

void SetTexts(TAreaRec& Area, const TAreaTexts& Texts)
{
    Area.Name = Texts.Name;
    Area.URL = Texts.URL;
    Area.MouseOverText = Texts.MouseOverText;
    Area.AltText = Texts.AltText;
    Area.Target = Texts.Target;
}

// A handle's zone: its top-left corner in picture pixels and its direction.
struct THandleZone
{
    qint64 Left;
    qint64 Top;
    THandleDirection Direction;
};

TAreaHandle HandleZoneAt(const std::array<THandleZone, 4>& Zones, QPoint At)
{
    for (int I = 0; I < 4; ++I) {
        // Both ends are inclusive, so a zone covers HandleReach + 1 pixels each way: with Left 10
        // it takes X from 10 to 24.
        if (Within(Zones[I].Left, At.x(), Zones[I].Left + HandleReach) &&
            Within(Zones[I].Top, At.y(), Zones[I].Top + HandleReach))
            return {I + 1, Zones[I].Direction};
    }
    return {};
}

} // namespace

TAreaRec RectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const TAreaTexts& Texts)
{
    TAreaRec Area;
    Area.Style = asRectangle;
    Area.Box = TAreaBox{X1, Y1, X2, Y2};
    SetTexts(Area, Texts);
    return Area;
}

TAreaRec CircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom, const TAreaTexts& Texts)
{
    TAreaRec Area;
    Area.Style = asCircle;
    Area.Circle = TAreaBox{Left, Top, Right, Bottom};
    SetTexts(Area, Texts);
    return Area;
}

TAreaRec PolyArea(const TPolyPoints& Points, const TAreaTexts& Texts)
{
    TAreaRec Area;
    Area.Style = asPolygon;
    Area.Poly = TAreaPoly{Points};
    SetTexts(Area, Texts);
    return Area;
}

TAreaRec RectAreaSpanning(QPoint A, QPoint B)
{
    // Ordering the coordinates makes A (50, 10) and B (20, 40) give the box 20, 10, 50, 40.
    return RectArea(qMin(A.x(), B.x()), qMin(A.y(), B.y()), qMax(A.x(), B.x()), qMax(A.y(), B.y()));
}

TAreaRec CircleAreaAround(QPoint Centre, qint64 Radius)
{
    return CircleArea(qint32(Centre.x() - Radius), qint32(Centre.y() - Radius),
                      qint32(Centre.x() + Radius), qint32(Centre.y() + Radius));
}

TAreaExtent AreaExtent(const TAreaRec& Area)
{
    if (const TAreaBox* B = BoxOf(Area)) {
        // Min and max make the result independent of corner order, so an unordered box still gives
        // a proper extent.
        return {std::min<qint64>(B->Left, B->Right), std::min<qint64>(B->Top, B->Bottom),
                std::max<qint64>(B->Left, B->Right), std::max<qint64>(B->Top, B->Bottom)};
    }
    // Styles without data, and polygons of no points, give an all-zero extent.
    if (Area.Style != asPolygon || !Area.Poly || Area.Poly->Points.isEmpty())
        return {};
    // Starting from the opposite extremes lets the first vertex set all four bounds.
    TAreaExtent Extent{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(),
                       std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()};
    for (const QPoint V : Area.Poly->Points) {
        Extent.Left = std::min<qint64>(Extent.Left, V.x());
        Extent.Right = std::max<qint64>(Extent.Right, V.x());
        Extent.Top = std::min<qint64>(Extent.Top, V.y());
        Extent.Bottom = std::max<qint64>(Extent.Bottom, V.y());
    }
    return Extent;
}

std::optional<TAreaRec> ShiftedArea(const TAreaRec& Area, qint64 Dx, qint64 Dy)
{
    TAreaRec Moved = Area;
    bool Fits = true;
    if (Moved.Style == asPolygon && Moved.Poly) {
        for (QPoint& V : Moved.Poly->Points) {
            qint32 X = V.x(), Y = V.y();
            Fits = Fits && Shift(X, Dx) && Shift(Y, Dy);
            V = QPoint(X, Y);
        }
    } else if (TAreaBox* B = BoxOf(Moved)) {
        Fits =
            Shift(B->Left, Dx) && Shift(B->Right, Dx) && Shift(B->Top, Dy) && Shift(B->Bottom, Dy);
    }
    if (!Fits)
        return std::nullopt;
    return Moved;
}

std::optional<TAreaRec> MovedWithin(const TAreaRec& Area, qint64 Dx, qint64 Dy, QSize Picture)
{
    // A step that would push any part of the area out of the picture is not taken.
    const TAreaExtent Extent = AreaExtent(Area);
    // Tests the extent rather than each point: with width 200 and Right 190, Dx 10 is allowed
    // because 200 lies on the edge, but Dx 11 is not.
    if (!Within(0, Extent.Left + Dx, Picture.width()) ||
        !Within(0, Extent.Right + Dx, Picture.width()) ||
        !Within(0, Extent.Top + Dy, Picture.height()) ||
        !Within(0, Extent.Bottom + Dy, Picture.height()))
        return std::nullopt;
    // After the picture test every coordinate lies between 0 and an int-sized picture edge, so the
    // 32-bit test in ShiftedArea passes.
    return ShiftedArea(Area, Dx, Dy);
}

QPoint StepWithin(const TAreaRec& Area, int Dx, int Dy, QSize Picture)
{
    const TAreaExtent Extent = AreaExtent(Area);
    // Least is how far the area may go up or left before its low edge passes 0, Most how far down
    // or right before its high edge passes Limit. Both include 0, so an area already outside is
    // never pushed further out. With Left 5, Right 50 and width 100, Dx -20 becomes -5 and Dx 80
    // becomes 50.
    const auto Cut = [](qint64 Delta, qint64 Low, qint64 High, qint64 Limit) {
        const qint64 Least = std::min<qint64>(0, -Low);
        const qint64 Most = std::max<qint64>(0, Limit - High);
        return int(std::clamp(Delta, Least, Most));
    };
    return QPoint(Cut(Dx, Extent.Left, Extent.Right, Picture.width()),
                  Cut(Dy, Extent.Top, Extent.Bottom, Picture.height()));
}

bool SameGeometry(const TAreaRec& A, const TAreaRec& B)
{
    if (A.Style != B.Style)
        return false;
    if (A.Style == asPolygon) {
        // Two polygons without point data count as equal; one with points and one without do not.
        if (!A.Poly || !B.Poly)
            return !A.Poly && !B.Poly;
        return A.Poly->Points == B.Poly->Points;
    }
    const TAreaBox* BoxA = BoxOf(A);
    const TAreaBox* BoxB = BoxOf(B);
    if (!BoxA || !BoxB)
        return BoxA == BoxB;
    return BoxA->Left == BoxB->Left && BoxA->Top == BoxB->Top && BoxA->Right == BoxB->Right &&
           BoxA->Bottom == BoxB->Bottom;
}

TAreaHandle AreaHandleAt(const TAreaRec& Area, QPoint At)
{
    if (Area.Style == asRectangle && Area.Box) {
        const TAreaBox& B = *Area.Box;
        // The right and bottom zones start HandleReach before the edge, so they lie inside the box
        // just as the upper-left zone does.
        const qint64 R = qint64(B.Right) - HandleReach, Bt = qint64(B.Bottom) - HandleReach;
        return HandleZoneAt({{{B.Left, B.Top, hdDiagonalDown},
                              {R, B.Top, hdDiagonalUp},
                              {R, Bt, hdDiagonalDown},
                              {B.Left, Bt, hdDiagonalUp}}},
                            At);
    }
    if (Area.Style == asCircle && Area.Circle) {
        const TAreaBox& B = *Area.Circle;
        // The zones are set an eighth of the width and height in from the corners: for a box from
        // 0 to 80, the left zones start at 10 and the right ones at 80 - 10 - 14 = 56.
        const qint64 Dx = (qint64(B.Right) - B.Left) / 8;
        const qint64 Dy = (qint64(B.Bottom) - B.Top) / 8;
        const qint64 X1 = B.Left + Dx, X2 = B.Right - Dx - HandleReach;
        const qint64 Y1 = B.Top + Dy, Y2 = B.Bottom - Dy - HandleReach;
        return HandleZoneAt({{{X1, Y1, hdDiagonalDown},
                              {X1, Y2, hdDiagonalUp},
                              {X2, Y1, hdDiagonalUp},
                              {X2, Y2, hdDiagonalDown}}},
                            At);
    }
    if (Area.Style == asPolygon && Area.Poly) {
        // PolyVertexAt counts from 0, so a hit adds 1; a negative index is taken as no vertex.
        const int Vertex = PolyVertexAt(*Area.Poly, At, VertexReach);
        if (Vertex >= 0)
            return {Vertex + 1, hdAnyWay};
    }
    return {};
}

std::optional<TAreaRec> ResizedArea(const TAreaRec& Stored, int Handle, QPoint Anchor,
                                    QPoint Pointer, QSize Picture)
{
    const qint64 W = Picture.width(), H = Picture.height();
    // The delta is measured from Anchor and applied to Stored, so each call gives the whole drag
    // so far rather than adding to an earlier result.
    const qint64 Dx = qint64(Pointer.x()) - Anchor.x(), Dy = qint64(Pointer.y()) - Anchor.y();
    TAreaRec Resized = Stored;
    if (Stored.Style == asRectangle && Stored.Box) {
        // The grabbed corner takes its two edges along; the opposite corner stays.
        const TAreaBox& B = *Stored.Box;
        qint64 L = B.Left, T = B.Top, R = B.Right, Bt = B.Bottom;
        switch (Handle) {
        case 1:
            L += Dx, T += Dy;
            break;
        case 2:
            T += Dy, R += Dx;
            break;
        case 3:
            R += Dx, Bt += Dy;
            break;
        // Any handle number other than 1 to 3 moves the lower-left corner, as handle 4 does.
        default:
            L += Dx, Bt += Dy;
            break;
        }
        // Edges may land exactly on the picture's width or height. Corners may cross and leave the
        // box unordered, which WithOrderedCorners can put right.
        if (!Within(0, L, W) || !Within(0, R, W) || !Within(0, T, H) || !Within(0, Bt, H))
            return std::nullopt;
        Resized.Box = TAreaBox{int(L), int(T), int(R), int(Bt)};
        return Resized;
    }
    if (Stored.Style == asCircle && Stored.Circle) {
        // The radius is the straight-line distance from the centre to the pointer.
        const TCircleGeometry C = CircleGeometry(*Stored.Circle);
        // The distance is truncated: a pointer 3 and 4 pixels from the centre gives 5, and one 1
        // and 1 away gives 1.
        const qint64 R = qint64(std::hypot(double(qint64(Pointer.x()) - C.CentreX),
                                           double(qint64(Pointer.y()) - C.CentreY)));
        if (C.CentreX - R < 0 || C.CentreX + R > W || C.CentreY - R < 0 || C.CentreY + R > H)
            return std::nullopt;
        Resized.Circle = TAreaBox{int(C.CentreX - R), int(C.CentreY - R), int(C.CentreX + R),
                                  int(C.CentreY + R)};
        return Resized;
    }
    // Here handle numbers are vertex numbers from 1; anything out of range falls through to no
    // result.
    if (Stored.Style == asPolygon && Stored.Poly && Handle >= 1 && Handle <= Stored.Poly->Count()) {
        const QPoint V = Stored.Poly->Points[Handle - 1];
        const qint64 Nx = V.x() + Dx, Ny = V.y() + Dy;
        // Unlike box edges, a vertex may not sit on the right or bottom edge: with width 200, X
        // 199 is the largest allowed.
        if (Nx < 0 || Nx >= W || Ny < 0 || Ny >= H)
            return std::nullopt;
        Resized.Poly->Points[Handle - 1] = QPoint(int(Nx), int(Ny));
        return Resized;
    }
    return std::nullopt;
}

TAreaRec WithOrderedCorners(TAreaRec Area)
{
    for (auto* Box : {&Area.Box, &Area.Circle}) {
        if (*Box) {
            TAreaBox& B = **Box;
            if (B.Right < B.Left)
                std::swap(B.Left, B.Right);
            if (B.Bottom < B.Top)
                std::swap(B.Top, B.Bottom);
        }
    }
    return Area;
}
