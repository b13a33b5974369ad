#pragma once

// Small pictures written on the fly, so the tests need no binary fixtures.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace PictureFiles {

// A 3 x 2 GIF89a whose global colour table has 4 entries; every pixel is red.
inline QByteArray TinyGif()
{
    return QByteArray("\x47\x49\x46\x38\x39\x61\x03\x00\x02\x00\x81\x00\x00\xff\x00\x00\x00\xff"
                      "\x00\x00\x00\xff\xff\xff\xff\x2c\x00\x00\x00\x00\x03\x00\x02\x00\x00\x02"
                      "\x05\x04\x41\x10\x04\x51\x00\x3b",
                      44);
}

inline QString WriteBytes(const QDir& Folder, const QString& Name, const QByteArray& Bytes)
{
    const QString Path = Folder.filePath(Name);
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        return QString();
    return Path;
}

inline QString WriteImage(const QDir& Folder, const QString& Name, const QImage& Image,
                          const char* Format)
{
    const QString Path = Folder.filePath(Name);
    QImageWriter Writer(Path, Format);
    return Writer.write(Image) ? Path : QString();
}

inline QImage Filled(int Width, int Height, QColor Color,
                     QImage::Format Format = QImage::Format_RGB32)
{
    QImage Image(Width, Height, Format);
    Image.fill(Color);
    return Image;
}

} // namespace PictureFiles
