#pragma once

#include "support/TColor.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

// The kind of an area, and the editor's current drawing tool. As an area kind,
// asNone only marks an empty area clipboard; asTraceRegion is a tool only, one that
// makes polygons, and never an area's kind.
enum TAreaStyle : quint8
{
    asRectangle = 0,
    asCircle = 1,
    asPolygon = 2,
    asNone = 3,
    asTraceRegion = 4
};

// Corners of a rectangle, or the bounding box of a circle (circles are never kept as
// centre and radius). Boxes read from HTML keep the corner order the HTML gave them.
struct TAreaBox
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    TColor GridColor = 0; // hatch colour of the area's current display state
    TColor BoxColor = 0;  // outline source of the area's current display state
};

// A circle's centre and radius as the HTML carries them: halves truncate toward zero.
// Formed in 64 bits; the results always fit 32 bits again.
struct TCircleGeometry
{
    qint32 CentreX;
    qint32 CentreY;
    qint32 Radius;
};

inline TCircleGeometry CircleGeometry(const TAreaBox& Box)
{
    const qint64 Width = qint64(Box.Right) - Box.Left;
    const qint64 Height = qint64(Box.Bottom) - Box.Top;
    return {qint32(Box.Left + Width / 2), qint32(Box.Top + Height / 2), qint32(Width / 2)};
}

// Drawing and "Insert Vertex" stop at this many points; a polygon read from a page
// keeps every point it had.
inline constexpr int MaxPolyPoints = 100;
// Vertices in drawing order; implicitly shared, so copying an area is cheap.
using TPolyPoints = QList<QPoint>;

struct TAreaPoly
{
    TPolyPoints Points;
    TColor GridColor = 0;
    TColor BoxColor = 0;

    int Count() const { return int(Points.size()); }
};

// Texts longer than this are cut when they are stored.
inline constexpr int MaxAreaTextLength = 2048;

// The texts of an area, given by name: {.URL = "a.html", .AltText = "Home"}.
struct TAreaTexts
{
    // Initialised, so that naming only some of them is no missing initialiser.
    QString Name = {};
    QString URL = {};
    QString MouseOverText = {};
    QString AltText = {};
    QString Target = {};
};

// One area. Exactly one of Box, Circle and Poly is set, the one Style names.
struct TAreaRec
{
    TAreaStyle Style = asNone;
    std::optional<TAreaBox> Box;
    std::optional<TAreaBox> Circle;
    std::optional<TAreaPoly> Poly;
    QString URL;
    QString MouseOverText;
    QString AltText;
    QString Name;
    QString Target;

    TColor GridColor() const;
    TColor BoxColor() const;
    // Stores a display state's colour pair in the geometry block; false when the block
    // already had it (nothing to redraw).
    bool SetColors(TColor Grid, TColor Box);
};
