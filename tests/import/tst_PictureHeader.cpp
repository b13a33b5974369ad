/*
 * Checks that ReadPictureSize pulls the pixel size out of the first bytes of GIF, PNG, JPEG and
 * BMP data. Helpers in the anonymous namespace build minimal headers byte by byte. The _data slot
 * pairs each header with the size it should give. The test slot wraps the bytes in a read-only
 * QBuffer, calls ReadPictureSize and compares the result. An invalid QSize in the table stands for
 * a result with no value, because the comparison uses value_or(QSize()).
 */
#include "import/PictureHeader.h"

#include <QBuffer>
#include <QtTest>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

// Writes the low Bytes bytes of Value, most significant first; BigEndian(13, 4) gives 00 00 00 0D.
QByteArray BigEndian(quint32 Value, int Bytes)
{
    QByteArray Out;
    for (int I = Bytes - 1; I >= 0; --I)
        Out += char((Value >> (8 * I)) & 0xFF);
    return Out;
}

// Writes the same bytes least significant first; LittleEndian(640, 2) gives 80 02.
QByteArray LittleEndian(quint32 Value, int Bytes)
{
    QByteArray Out;
    for (int I = 0; I < Bytes; ++I)
        Out += char((Value >> (8 * I)) & 0xFF);
    return Out;
}

// Builds the PNG signature, then the first chunk's 4-byte length 13 and its type, then width and
// height big-endian, then the remaining IHDR bytes. No chunk CRC is appended, so the rows show
// that the size is read without one.
QByteArray Png(quint32 Width, quint32 Height)
{
    return "\x89PNG\r\n\x1A\n"_ba + BigEndian(13, 4) + "IHDR" + BigEndian(Width, 4) +
           BigEndian(Height, 4) + "\x08\x02\x00\x00\x00"_ba;
}

// Builds a JPEG marker segment: FF, the marker, then a two-byte length that counts itself as well
// as the body, so a 5-byte Frame body gets length 7.
QByteArray JpegSegment(quint8 Marker, const QByteArray& Body)
{
    return "\xFF"_ba + char(Marker) + BigEndian(quint32(Body.size() + 2), 2) + Body;
}

// Builds a start-of-frame body: a precision byte, the height before the width (16 bits each), then
// a component count. Frame(800, 600) is 08 02 58 03 20 03.
QByteArray Frame(quint32 Width, quint32 Height)
{
    return "\x08"_ba + BigEndian(Height, 2) + BigEndian(Width, 2) + "\x03"_ba;
}

// "BM" plus 12 zero bytes fill the rest of the 14-byte file header. Then come the info header size
// and Sizes, followed by 16 zero bytes of padding. The rows use InfoSize 40 and 124 with 32-bit
// sizes, and 12 with 16-bit ones.
QByteArray Bmp(quint32 InfoSize, const QByteArray& Sizes)
{
    return "BM"_ba + QByteArray(12, '\0') + LittleEndian(InfoSize, 4) + Sizes +
           QByteArray(16, '\0');
}

} // namespace

class tst_PictureHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeFromTheHeader_data();
    void sizeFromTheHeader();
};

void tst_PictureHeader::sizeFromTheHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: no size

    const QByteArray Gif =
        "GIF89a"_ba + LittleEndian(640, 2) + LittleEndian(480, 2) + "\x80\0\0"_ba;
    QTest::newRow("GIF89a logical screen") << Gif << QSize(640, 480);
    // The width bytes 01 01 give 257 and the height bytes 02 02 give 514, so the little-endian
    // order is checked with nonzero high bytes.
    QTest::newRow("GIF87a") << "GIF87a\x01\x01\x02\x02"_ba << QSize(257, 514);
    QTest::newRow("GIF cut short") << "GIF89a\x01"_ba << QSize();
    QTest::newRow("PNG IHDR") << Png(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("PNG of zero width") << Png(0, 10) << QSize();
    // 0x80000000 fits the 32-bit PNG field but not a positive int, so no size is expected.
    QTest::newRow("PNG wider than an int") << Png(0x80000000u, 10) << QSize();
    QTest::newRow("PNG whose first chunk is no IHDR")
        << Png(5, 5).replace("IHDR", "IDAT") << QSize();

    const QByteArray Soi = "\xFF\xD8"_ba;
    // The Exif body of 4 + 3000 bytes gives the length 3006, so the reader must skip a segment
    // longer than 255 bytes.
    QTest::newRow("JPEG baseline frame after an Exif segment")
        << Soi + JpegSegment(0xE1, "Exif" + QByteArray(3000, 'x')) +
               JpegSegment(0xC0, Frame(800, 600))
        << QSize(800, 600);
    // The lone FF FF between segments is fill, which must be passed over before the C4 segment.
    QTest::newRow("JPEG progressive frame after tables and fill bytes")
        << Soi + JpegSegment(0xDB, QByteArray(65, 'q')) + "\xFF\xFF"_ba +
               JpegSegment(0xC4, QByteArray(30, 'h')) + JpegSegment(0xC2, Frame(33, 44))
        << QSize(33, 44);
    // C4 falls among the C0..CF markers but carries Huffman tables, so its Frame(1, 1) body must
    // be ignored and the C1 frame used.
    QTest::newRow("JPEG Huffman table C4 is no frame")
        << Soi + JpegSegment(0xC4, Frame(1, 1)) + JpegSegment(0xC1, Frame(7, 9)) << QSize(7, 9);
    QTest::newRow("JPEG scan before any frame") << Soi + JpegSegment(0xDA, "xx") << QSize();
    // A length of FFFF claims 65535 bytes when none follow.
    QTest::newRow("JPEG segment length past the end") << Soi + "\xFF\xE0\xFF\xFF"_ba << QSize();
    // A length of 1 is smaller than the two bytes the length field itself takes.
    QTest::newRow("JPEG segment length below 2") << Soi + "\xFF\xE0\x00\x01"_ba << QSize();
    QTest::newRow("JPEG frame of zero height (given later)")
        << Soi + JpegSegment(0xC0, Frame(100, 0)) << QSize();

    QTest::newRow("BMP info header, stored bottom up")
        << Bmp(40, LittleEndian(300, 4) + LittleEndian(200, 4)) << QSize(300, 200);
    // quint32(-200) stores -200 in two's complement; the expected height is its magnitude.
    QTest::newRow("BMP stored top down has a negative height")
        << Bmp(124, LittleEndian(300, 4) + LittleEndian(quint32(-200), 4)) << QSize(300, 200);
    QTest::newRow("OS/2 BMP with 16-bit sizes")
        << Bmp(12, LittleEndian(64, 2) + LittleEndian(32, 2)) << QSize(64, 32);
    QTest::newRow("BMP cut short") << "BM\0\0"_ba << QSize();

    QTest::newRow("a kind it does not know") << "RIFF\0\0\0\0WEBPVP8 "_ba << QSize();
    QTest::newRow("nothing") << QByteArray() << QSize();
}

void tst_PictureHeader::sizeFromTheHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // QBuffer works on bytes in place, so bytes must outlive Device, which holds here because both
    // are locals of this slot.
    QBuffer Device(&bytes);
    QVERIFY(Device.open(QIODevice::ReadOnly));
    const std::optional<QSize> Read = ReadPictureSize(Device);
    QCOMPARE(Read.value_or(QSize()), size);
}

QTEST_APPLESS_MAIN(tst_PictureHeader)
#include "tst_PictureHeader.moc"
