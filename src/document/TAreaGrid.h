#pragma once

#include "document/AreaGeometry.h"

#include <QList>

#include <vector>

// A uniform grid over the areas' boxes, so that a hit test or a paint visits the few
// areas near a point or a rectangle instead of every area of the map. It answers with
// candidates: every area whose box reaches the place, perhaps a few more, in map order,
// for the caller to test exactly as it would have tested each area in turn.
class TAreaGrid
{
public:
    // Boxes[i] is everything area i can be found by: its extent with the reach of its
    // handles around it.
    explicit TAreaGrid(const std::vector<TAreaExtent>& Boxes);

    // Ascending indices of the areas whose box may hold the point.
    QList<int> At(qint64 X, qint64 Y) const;
    // Ascending indices of the areas whose box may meet Box (edges included).
    QList<int> Meeting(const TAreaExtent& Box) const;

private:
    int Column(qint64 X) const;
    int Row(qint64 Y) const;
    // The cells' area indices one after another; cell c holds FItems[FStart[c] ..
    // FStart[c + 1]).
    std::vector<int> FStart;
    std::vector<int> FItems;
    // Areas spanning many cells are kept once here and are candidates everywhere.
    std::vector<int> FWide;
    int FCount = 0;
    qint64 FLeft = 0;
    qint64 FTop = 0;
    qint64 FRight = -1;
    qint64 FBottom = -1;
    qint64 FCellWidth = 1;
    qint64 FCellHeight = 1;
    int FColumns = 1;
    int FRows = 1;
};
