#pragma once

#include "editor/TGraphicFileInfo.h"

#include <QImage>
#include <QString>

#include <optional>

// A decoded picture with its facts, ready for painting.
struct TLoadedPicture
{
    QImage Image; // in a format the raster engine paints without converting
    TGraphicFileInfo Info;
};

// Decodes a GIF (first frame), JPEG, PNG or Bitmap file chosen by its name, as
// GetGraphicFileType sees it. On failure returns nothing and a message that names the
// file and says what went wrong.
// Pictures are turned upright as their EXIF orientation says, as browsers show them.
std::optional<TLoadedPicture> LoadPicture(const QString& FileName, QString& ErrorMessage);
// Starts decoding FileName on a thread of its own, so that a picture named on the
// command line is decoded while the window is being built. The next LoadPicture of the same name
// takes that result, unless the file changed meanwhile or could not be read (then it reads the file
// itself); loading any other file drops it. Call both from the same thread.
void PrefetchPicture(const QString& FileName);
// Drops a picture decoded ahead that nobody asked for, once its decoding has ended.
void DropPrefetchedPicture();
// The size LoadPicture would give, read from the header without decoding; empty
// when the header cannot be read.
QSize UprightPictureSize(const QString& FileName);
