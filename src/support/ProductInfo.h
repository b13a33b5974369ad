#pragma once

#include <QString>

// Who we are, in the words every part of the program uses: window captions, the
// generated page's comment, the About box and the online help.
namespace ProductInfo {

QString Name();       // "Quillfern Hotzonia"
QString Version();    // "4.0"
QString Title();      // "Quillfern Hotzonia 4.0": the main window's caption before " - "
QString WebHost();    // the project's own web site, as written in generated pages
QString WebAddress(); // the same site as a link the desktop can open

} // namespace ProductInfo
