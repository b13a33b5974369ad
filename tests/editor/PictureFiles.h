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
    QString Path = Folder.filePath(Name);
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

// The JPEG with an EXIF block that gives its orientation (1 upright, 6 turned a
// quarter clockwise to be seen upright, 8 a quarter anticlockwise), as cameras write.
inline QByteArray WithExifOrientation(const QByteArray& Jpeg, char Orientation)
{
    QByteArray Exif("\xFF\xE1\x00\x22"
                    "Exif\x00\x00"
                    "MM\x00\x2A\x00\x00\x00\x08"       // big-endian TIFF header, first IFD at 8
                    "\x00\x01"                         // one entry:
                    "\x01\x12\x00\x03\x00\x00\x00\x01" // orientation, one SHORT
                    "\x00\x00\x00\x00"                 // its value, set below
                    "\x00\x00\x00\x00",                // no further IFD
                    36);
    Exif[4 + 6 + 8 + 2 + 9] = Orientation;
    return Jpeg.left(2) + Exif + Jpeg.mid(2); // right after the start-of-image marker
}

inline QImage Filled(int Width, int Height, QColor Color,
                     QImage::Format Format = QImage::Format_RGB32)
{
    QImage Image(Width, Height, Format);
    Image.fill(Color);
    return Image;
}

} // namespace PictureFiles
