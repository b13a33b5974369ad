#pragma once

#include "document/TAreaTypes.h"

#include <optional>

// Arithmetic on an area's shape, shared by every gesture and command that moves one.
// Coordinates are 32-bit as stored, and may lie anywhere in that range (a page can hold
// 2147483647); every sum is formed in 64 bits.

// The smallest and largest X and Y an area reaches, whatever order its corners are in.
struct TAreaExtent
{
    qint64 Left = 0;
    qint64 Top = 0;
    qint64 Right = 0;
    qint64 Bottom = 0;
};
TAreaExtent AreaExtent(const TAreaRec& Area);

// Area moved by (Dx, Dy); nothing when any coordinate would leave the 32-bit range.
// The copy's hit region is the original's: whoever stores it builds a new one.
std::optional<TAreaRec> ShiftedArea(const TAreaRec& Area, qint64 Dx, qint64 Dy);

// Whether both areas have the same kind and coordinates; colours and texts are not
// compared.
bool SameGeometry(const TAreaRec& A, const TAreaRec& B);
