#pragma once

#include "editor/TGraphicFileInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The picture kind from the file name's extension, with a signature check for GIF and
// Bitmap files; gtUnknown for a missing file or any other extension.
TGraphicFileType GetGraphicFileType(const QString& FileName);

// Colour counts as a picture's own header states them, read from its first bytes
// (decoders give the pixels but not, say, a GIF's colour table size). Nothing when the
// bytes are no header of that kind or the header does not tell.
std::optional<qint32> ReadGIFColorCount(const QByteArray& Head);    // global colour table
std::optional<qint32> ReadPNGColorCount(const QByteArray& Head);    // by colour type and bit depth
std::optional<qint32> ReadBitmapColorCount(const QByteArray& Head); // by bits per pixel

// How many leading bytes the header readers need at most.
inline constexpr int PictureHeaderSize = 32;
