#include "import/PictureHeader.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <limits>

namespace {

quint32 BigEndian(const QByteArray& Bytes, qsizetype At, int Count)
{
    quint32 Value = 0;
    for (int I = 0; I < Count; ++I)
        Value = (Value << 8) | quint8(Bytes[At + I]);
    return Value;
}

quint32 LittleEndian(const QByteArray& Bytes, qsizetype At, int Count)
{
    quint32 Value = 0;
    for (int I = Count - 1; I >= 0; --I)
        Value = (Value << 8) | quint8(Bytes[At + I]);
    return Value;
}

std::optional<QSize> SizeOf(qint64 Width, qint64 Height)
{
    constexpr qint64 Largest = std::numeric_limits<int>::max();
    if (Width <= 0 || Height <= 0 || Width > Largest || Height > Largest)
        return std::nullopt;
    return QSize(int(Width), int(Height));
}

// Walks the segments up to the first start-of-frame; Device stands after the SOI marker.
std::optional<QSize> JpegSize(QIODevice& Device)
{
    while (true) {
        char Byte = 0;
        if (!Device.getChar(&Byte))
            return std::nullopt;
        if (quint8(Byte) != 0xFF)
            return std::nullopt;
        // Any number of fill bytes may stand before the marker.
        do {
            if (!Device.getChar(&Byte))
                return std::nullopt;
        } while (quint8(Byte) == 0xFF);
        const quint8 Marker = quint8(Byte);
        const bool Standalone = Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD8);
        if (Standalone)
            continue;
        if (Marker == 0xD9 || Marker == 0xDA || Marker == 0x00)
            return std::nullopt; // the picture data starts before any frame was declared
        const QByteArray Length = Device.read(2);
        if (Length.size() != 2 || BigEndian(Length, 0, 2) < 2)
            return std::nullopt;
        const qint64 Rest = BigEndian(Length, 0, 2) - 2;
        // Start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8 (reserved)
        // and CC (arithmetic coding conditioning).
        const bool Frame =
            Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
        if (Frame) {
            const QByteArray Header = Device.read(5);
            if (Header.size() != 5)
                return std::nullopt;
            return SizeOf(BigEndian(Header, 3, 2), BigEndian(Header, 1, 2));
        }
        if (const qint64 Target = Device.pos() + Rest;
            Target > Device.size() || !Device.seek(Target))
            return std::nullopt;
    }
}

} // namespace

std::optional<QSize> ReadPictureSize(QIODevice& Device)
{
    const QByteArray Head = Device.read(26);
    if (Head.startsWith("GIF87a") || Head.startsWith("GIF89a")) {
        if (Head.size() < 10)
            return std::nullopt;
        return SizeOf(LittleEndian(Head, 6, 2), LittleEndian(Head, 8, 2));
    }
    if (Head.startsWith("\x89PNG\r\n\x1A\n")) {
        if (Head.size() < 24 || Head.mid(12, 4) != "IHDR")
            return std::nullopt;
        return SizeOf(BigEndian(Head, 16, 4), BigEndian(Head, 20, 4));
    }
    if (Head.startsWith("\xFF\xD8")) {
        if (!Device.seek(Device.pos() - Head.size() + 2))
            return std::nullopt;
        return JpegSize(Device);
    }
    if (Head.startsWith("BM") && Head.size() >= 26) {
        // The info header's own size tells its kind: 12 bytes is the old OS/2 one
        // with 16-bit sizes; every later one has 32-bit sizes, the height negative for
        // rows stored top down.
        if (LittleEndian(Head, 14, 4) == 12)
            return SizeOf(LittleEndian(Head, 18, 2), LittleEndian(Head, 20, 2));
        const auto Width = qint32(LittleEndian(Head, 18, 4));
        const auto Height = qint32(LittleEndian(Head, 22, 4));
        return SizeOf(Width, Height < 0 ? -qint64(Height) : qint64(Height));
    }
    return std::nullopt;
}

std::optional<QSize> ReadPictureSize(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadPictureSize(File);
}
