#pragma once

#include "document/TMapDocument.h"

#include <QString>

#include <optional>

class THotzoniaParser;
struct TMapArea;

// One map block of a parsed page, read into a map of its own.
struct TImportedMap
{
    TMapDocument Map;
    // Area elements left out for having too few coordinates.
    int LeftOut = 0;
};

// Reads the parsed areas of block MapSeq into a fresh map, which the editor then
// adopts whole. A default area sets the map's default URL and target instead of
// adding an area. A missing or unknown shape is a rectangle, as browsers read it;
// polygons keep every point. The fresh map has no handlers, so building it raises no
// event however many areas it gets.
TImportedMap ImportMap(const THotzoniaParser& Parser, qint32 MapSeq);

// The area an area element stands for, with its texts, as ImportMap adds it; nothing for
// a default area and for one with too few coordinates for its shape. The name is the
// name attribute, else the id, else data-name; the mouse-over text is the one an
// onmouseover script shows, else the title.
std::optional<TAreaRec> ImportedArea(const TMapArea& Area);

// The mouse-over text to keep for an onmouseover value: the status text of the form
// this program writes ("window.status='...';"), any other script whole, and nothing
// for a script that sets the status text some other way.
QString ExtractStatusText(const QString& OnMouseOver);

// Where the picture of a map lies: the page's folder joined with src as written. A
// backslash in src separates folders, as on the system many pages were written on.
// When no file lies there, src is read once more as a URL (percent-decoded, without
// query and fragment; a file: URL as its local path); the first name that exists is
// returned, else the name as written.
QString PicturePathFor(const QString& HtmlFileName, QString ImageSource);
