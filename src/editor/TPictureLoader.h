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
// The size LoadPicture would give, read from the header without decoding; empty
// when the header cannot be read.
QSize UprightPictureSize(const QString& FileName);
