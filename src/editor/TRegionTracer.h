#pragma once

#include "document/TAreaTypes.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

// The outline of one traced region.
struct TTracedRegion
{
    // The polygon in picture pixels, every point within the picture, in drawing order.
    TPolyPoints Points;
    // No pixel of the region's outer outline lies farther than this (in pixels) from
    // the polygon; 0 when the polygon is the outline itself. The last row and column
    // of the picture add at most one pixel, as points stay within the picture.
    double ErrorBound = 0;
    // The pixels the region covers, holes included.
    QRect Bounds;
    qint64 PixelCount = 0;

    // The region reaches all four edges of the picture, as a fill of the whole picture
    // does.
    bool TouchesEveryBorder(QSize Picture) const { return Bounds == QRect(QPoint(0, 0), Picture); }
};

// Turns the region of similar colour around a pixel into a polygon: a 4-connected
// flood fill from the pixel, taking every pixel whose red, green, blue and alpha each
// differ from the clicked pixel's by at most the tolerance (0 to 255); then the outer
// edge of the filled pixels, traced along pixel edges so that holes are ignored; then
// Douglas-Peucker, splitting the worst-fitting edge first until the point limit, which
// gives the smallest error that limit allows.
//
// The picture is held as 32-bit pixels, converted once. The byte mask of the last fill
// is kept: a trace from another pixel of that region with its colour costs nothing, and
// a fill stopped by its deadline goes on where it stopped when the next trace starts
// inside it.
class TRegionTracer
{
public:
    explicit TRegionTracer(const QImage& Picture);

    // Whether this tracer works on Picture's pixels (a changed picture needs a new one).
    bool Follows(const QImage& Picture) const { return Picture.cacheKey() == FSourceKey; }
    QSize Size() const { return FPixels.size(); }

    // The region around Seed (picture pixels), or nothing when Seed lies outside the
    // picture or the fill outlasts Deadline (Unfinished() then says so).
    std::optional<TTracedRegion> Trace(QPoint Seed, int Tolerance, int MaxPoints = MaxPolyPoints,
                                       QDeadlineTimer Deadline = QDeadlineTimer::Forever);
    bool Unfinished() const { return !FSeeds.empty(); }

private:
    void StartFill(QPoint Seed, QRgb Color, int Tolerance);
    // False when Deadline came first; the fill can go on later.
    bool ContinueFill(QDeadlineTimer Deadline);
    void ClearMask();
    // The corners where the outer outline turns, clockwise from the region's top left.
    std::vector<QPoint> OuterOutline() const;

    qint64 FSourceKey = 0;
    QImage FPixels;
    // One byte per pixel: 1 for the pixels of the last fill, all within FFilled.
    std::vector<quint8> FMask;
    QRect FFilled;
    qint64 FFilledCount = 0;
    // The last fill: its colour and tolerance, the runs it has still to grow, and its
    // outline once traced.
    std::optional<QRgb> FFillColor;
    int FFillTolerance = -1;
    std::vector<QPoint> FSeeds;
    std::optional<TTracedRegion> FLast;
    int FLastMaxPoints = 0;
};

// Douglas-Peucker on a closed outline: at most MaxPoints of its corners (MaxPoints is
// at least 3), splitting the edge with the farthest corner first. ErrorBound receives
// the largest distance of a left-out corner from the polygon.
std::vector<QPoint> SimplifyOutline(const std::vector<QPoint>& Outline, int MaxPoints,
                                    double& ErrorBound);
