#include "document/AreaGeometry.h"

#include <algorithm>
#include <limits>

namespace {

// Value + Delta when it still fits 32 bits.
bool Shift(qint32& Value, qint64 Delta)
{
    const qint64 Result = qint64(Value) + Delta;
    if (Result < std::numeric_limits<qint32>::min() || Result > std::numeric_limits<qint32>::max())
        return false;
    Value = qint32(Result);
    return true;
}

// The corners of a rectangle or circle, or null for any other area.
template <typename TRec> auto BoxOf(TRec& Area) -> decltype(&*Area.Box)
{
    auto& Block = Area.Style == asRectangle ? Area.Box : Area.Circle;
    return (Area.Style == asRectangle || Area.Style == asCircle) && Block ? &*Block : nullptr;
}

} // namespace

TAreaExtent AreaExtent(const TAreaRec& Area)
{
    if (const TAreaBox* B = BoxOf(Area)) {
        return {std::min<qint64>(B->Left, B->Right), std::min<qint64>(B->Top, B->Bottom),
                std::max<qint64>(B->Left, B->Right), std::max<qint64>(B->Top, B->Bottom)};
    }
    if (Area.Style != asPolygon || !Area.Poly || Area.Poly->Points.isEmpty())
        return {};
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

bool SameGeometry(const TAreaRec& A, const TAreaRec& B)
{
    if (A.Style != B.Style)
        return false;
    if (A.Style == asPolygon) {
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
