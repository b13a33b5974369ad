#pragma once

#include "document/TAreaTypes.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QRect>

class QPainter;
class TMapDocument;

// Paints areas over the displayed picture: a diagonal cross-hatch in the area's grid
// colour, a one-pixel outline and 10 x 10 handles. Picture coordinates c become display
// coordinates trunc(c * Scale); right and bottom edges are exclusive, as on a raster.
namespace TAreaPainter {

inline constexpr int HandleSize = 10;

QColor ToQColor(TColor Color);
// The diagonal cross-hatch areas are filled with, in Color.
QBrush HatchBrush(TColor Color);

// A handle with its top-left corner at (X, Y): black edge, white ring, black centre.
void DrawHandle(QPainter& Painter, int X, int Y);
void DrawRectArea(QPainter& Painter, const TAreaBox& Box, double Scale);
void DrawCircleArea(QPainter& Painter, const TAreaBox& Box, double Scale);
void DrawPolyArea(QPainter& Painter, const TAreaPoly& Poly, double Scale);
void DrawArea(QPainter& Painter, const TAreaRec& Area, double Scale);

// Every area in map order, so later areas lie over earlier ones. Areas that cannot
// touch Exposed (display pixels) are skipped.
void PaintAreas(QPainter& Painter, const TMapDocument& Map, double Scale, const QRect& Exposed);

// Ascending indices of the areas whose drawing may touch Exposed (display pixels):
// every one that does, perhaps a few more.
QList<int> AreasNear(const TMapDocument& Map, double Scale, const QRect& Exposed);

// The display pixels an area's drawing can touch, handles included.
QRect AreaDisplayBounds(const TAreaRec& Area, double Scale);
// The display pixels its outline and hatch can touch: all that a change of its colours
// changes, since its handles look the same in every state.
QRect AreaShapeBounds(const TAreaRec& Area, double Scale);

// trunc(Coordinate * Scale), kept within what the raster engine handles.
int ToDisplay(qint32 Coordinate, double Scale);

} // namespace TAreaPainter
