#include "editor/TPictureFacts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString GraphicFileTypeName(TGraphicFileType Type)
{
    switch (Type) {
    case gtJPEG:
        return QStringLiteral("JPEG");
    case gtBitmap:
        return QCoreApplication::translate("TPictureFacts", "Bitmap");
    case gtGIF:
        return QStringLiteral("GIF");
    case gtPNG:
        return QStringLiteral("PNG");
    case gtUnknown:
        break;
    }
    //: The kind of a picture of no known file type
    return QCoreApplication::translate("TPictureFacts", "Unknown");
}

namespace {

bool StartsWithIgnoringCase(const QString& FileName, QLatin1StringView Signature)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Head = File.read(Signature.size());
    return QLatin1StringView(Head).compare(Signature, Qt::CaseInsensitive) == 0;
}

quint32 LittleEndian16(const QByteArray& Bytes, int At)
{
    return quint8(Bytes[At]) | quint32(quint8(Bytes[At + 1])) << 8;
}

} // namespace

TGraphicFileType GetGraphicFileType(const QString& FileName)
{
    const QFileInfo Info(FileName);
    if (!Info.isFile())
        return gtUnknown;

    const QString Extension = Info.suffix().toUpper();
    if (Extension == u"PNG")
        return gtPNG;
    if (Extension == u"JPG" || Extension == u"JPEG" || Extension == u"JPE")
        return gtJPEG;
    if (Extension == u"GIF")
        return StartsWithIgnoringCase(FileName, QLatin1StringView("GIF")) ? gtGIF : gtUnknown;
    if (Extension == u"BMP")
        return StartsWithIgnoringCase(FileName, QLatin1StringView("BM")) ? gtBitmap : gtUnknown;
    return gtUnknown;
}

std::optional<qint32> ReadGIFColorCount(const QByteArray& Head)
{
    // "GIF87a"/"GIF89a", the logical screen's width and height, then packed flags.
    if (Head.size() < 11 || !Head.startsWith("GIF"))
        return std::nullopt;
    const quint8 Packed = quint8(Head[10]);
    const bool HasGlobalColorTable = Packed & 0x80;
    if (!HasGlobalColorTable)
        return std::nullopt;
    return 1 << ((Packed & 0x07) + 1);
}

std::optional<qint32> ReadPNGColorCount(const QByteArray& Head)
{
    // Signature, then the IHDR chunk: length, "IHDR", width, height, bit depth (per
    // channel, or per palette index) and colour type.
    static const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
    if (Head.size() < 26 || !Head.startsWith(Signature) || Head.mid(12, 4) != "IHDR")
        return std::nullopt;
    const int BitDepth = quint8(Head[24]);
    if (BitDepth != 1 && BitDepth != 2 && BitDepth != 4 && BitDepth != 8 && BitDepth != 16)
        return std::nullopt;
    switch (quint8(Head[25])) {
    case 0: // grey, with or without alpha: as many shades as the bits tell apart
    case 4:
    case 3: // palette: at most as many entries as an index reaches
        return 1 << BitDepth;
    case 2: // red, green and blue, with or without alpha: true colour
    case 6:
        return 16777216;
    default:
        return std::nullopt;
    }
}

std::optional<qint32> ReadBitmapColorCount(const QByteArray& Head)
{
    // File header (14 bytes), then an info header whose bit count sits at offset 28.
    if (Head.size() < 30 || !Head.startsWith("BM"))
        return std::nullopt;
    const quint32 BitCount = LittleEndian16(Head, 28);
    if (BitCount == 0)
        return std::nullopt;
    return BitCount <= 16 ? qint32(1) << BitCount : 16777216;
}
