#pragma once

#include <QString>

class THotzoniaParser;
class TMapDocument;

// Turns the parsed areas of one map block into the map's areas. The area list is
// emptied first; a default area sets the map's default URL and target instead of
// adding an area. A missing or unknown shape is a rectangle, as browsers read it;
// polygons keep every point. The map raises OnNewHTML once, when all areas are in.
// Returns how many area elements were left out for having too few coordinates.
int ImportMap(TMapDocument& Map, const THotzoniaParser& Parser, qint32 MapSeq);
// Tells the user that Count areas of the map were left out, and why.
QString LeftOutAreasMessage(int Count, const QString& MapName);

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
