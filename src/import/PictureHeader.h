#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// The pixel size a picture declares in its header, read without decoding the picture:
// GIF (the logical screen), PNG (IHDR), JPEG (the first start-of-frame marker) and BMP.
// Nothing for any other kind, a header cut short or a size of zero. The device must
// be open and able to seek; it is read from its current position.
std::optional<QSize> ReadPictureSize(QIODevice& Device);
// The same for a file; nothing when it cannot be read.
std::optional<QSize> ReadPictureSize(const QString& FileName);
