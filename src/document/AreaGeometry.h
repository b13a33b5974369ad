#pragma once

#include "document/TAreaTypes.h"

#include <QPoint>
#include <QSize>

#include <optional>

// Arithmetic on an area's shape, shared by every gesture and command that makes, moves
// or resizes one. Coordinates are 32-bit as stored, and may lie anywhere in that range
// (a page can hold 2147483647); every sum is formed in 64 bits.

// Areas of each kind with their texts; the map stores them with AddArea.
TAreaRec RectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const TAreaTexts& Texts = {});
TAreaRec CircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom,
                    const TAreaTexts& Texts = {});
TAreaRec PolyArea(const TPolyPoints& Points, const TAreaTexts& Texts = {});
// The rectangle with A and B as opposite corners, upper left first.
TAreaRec RectAreaSpanning(QPoint A, QPoint B);
// The circle of the given centre and radius.
TAreaRec CircleAreaAround(QPoint Centre, qint64 Radius);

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
// The map builds the copy's hit region when it stores it.
std::optional<TAreaRec> ShiftedArea(const TAreaRec& Area, qint64 Dx, qint64 Dy);
// Area moved by (Dx, Dy) when every part of it stays on a picture of the given size.
std::optional<TAreaRec> MovedWithin(const TAreaRec& Area, qint64 Dx, qint64 Dy, QSize Picture);
// (Dx, Dy) cut down so that the area stays on the picture; an area already reaching
// outside may still move back toward it.
QPoint StepWithin(const TAreaRec& Area, int Dx, int Dy, QSize Picture);

// Whether both areas have the same kind and coordinates; colours and texts are not
// compared.
bool SameGeometry(const TAreaRec& A, const TAreaRec& B);

// A pasted area lies this far right of and below the copied one.
inline constexpr int PasteOffset = 8;

// Handle zones reach this far (picture pixels) from a rectangle's or circle's corner.
inline constexpr int HandleReach = 14;
// A polygon vertex is grabbed within this distance (picture pixels) in X and in Y.
inline constexpr int VertexReach = 7;

// Which way a handle drags: a diagonal of a box, or a polygon vertex in any direction.
enum THandleDirection : quint8
{
    hdNone,
    hdDiagonalDown, // upper left and lower right
    hdDiagonalUp,   // upper right and lower left
    hdAnyWay,
};

// The handle of Area at a picture point. Rectangles number their corners clockwise
// from the upper left; circles have four handles near their points at 45 degrees,
// numbered down the left side first; a polygon's handles are its vertices from 1.
struct TAreaHandle
{
    int Number = 0; // 0: no handle there
    THandleDirection Direction = hdNone;
};
TAreaHandle AreaHandleAt(const TAreaRec& Area, QPoint Picture);

// Stored resized by dragging its handle from Anchor to Pointer (picture pixels): a
// rectangle's corner takes its two edges along, a circle keeps its centre and reaches
// the pointer, a polygon's vertex follows. Nothing when the result would leave a
// picture of the given size (a vertex stays strictly inside its right and bottom edges).
std::optional<TAreaRec> ResizedArea(const TAreaRec& Stored, int Handle, QPoint Anchor,
                                    QPoint Pointer, QSize Picture);
// The area with its box corners in order, upper left first.
TAreaRec WithOrderedCorners(TAreaRec Area);
