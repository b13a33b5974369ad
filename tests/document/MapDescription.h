#pragma once

// Everything a map keeps of a page, one line per fact, so that comparing two maps
// shows where they differ: the map's name and default link, then each area's kind,
// every coordinate and all five texts.

#include "document/TMapDocument.h"

#include <QStringList>

inline QStringList MapDescription(const TMapDocument& Map)
{
    QStringList Lines{QStringLiteral("map name: ") + Map.MapName(),
                      QStringLiteral("default: ") + Map.DefaultURL(),
                      QStringLiteral("default target: ") + Map.DefaultTarget()};
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        QStringList Coords;
        if (Area.Style == asPolygon) {
            for (QPoint Point : Area.Poly->Points)
                Coords << QString::number(Point.x()) << QString::number(Point.y());
        } else {
            const TAreaBox& Box = Area.Style == asRectangle ? *Area.Box : *Area.Circle;
            for (qint32 Value : {Box.Left, Box.Top, Box.Right, Box.Bottom})
                Coords << QString::number(Value);
        }
        Lines << QStringLiteral("area %1 kind %2: %3")
                     .arg(I)
                     .arg(int(Area.Style))
                     .arg(Coords.join(u','));
        for (const QString* Text :
             {&Area.Name, &Area.URL, &Area.AltText, &Area.Target, &Area.MouseOverText})
            Lines << QStringLiteral("  [%1]").arg(*Text);
    }
    return Lines;
}
