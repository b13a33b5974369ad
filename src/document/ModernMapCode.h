#pragma once

#include "document/TAreaTypes.h"
#include "document/TMapDocument.h"
#include "support/MapCodeStyle.h"

#include <QString>

// The code of Map in one of the newer styles (HTML5, Responsive or SVG), or a whole
// page around it, its picture named ImageSource.
// - Link addresses are written as a browser reads them before following them: white
//   space around them and line breaks within are dropped, a backslash in a path is a
//   slash, and characters no address may hold are percent-encoded.
// - An area's name becomes its id, the name HTML5 gives elements; a name that cannot
//   be an id (one with white space, or shared by two areas of the map) is written as
//   data-name, so that the page stays valid and nothing is lost.
// - The SVG style draws in the picture's own pixels: Map must know the picture's size.
//   Its links are written last area first, so that where areas overlap the one that
//   comes first in the map lies on top, as a browser picks it in a map.
QString ModernMapCode(const TMapDocument& Map, const TMapCodeRequest& Request,
                      const QString& ImageSource);

// Whether the style writes the area. HTML5 knows no area that covers nothing, so the
// map styles leave out a rectangle or circle without width or height and a polygon of
// fewer than 3 points (the map checks report them as bad-coords); the map keeps them.
bool WritesArea(TMapCodeStyle Style, const TAreaRec& Area);
