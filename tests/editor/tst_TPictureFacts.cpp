/*
 * Checks the editor's picture facts and loader as free functions. GetGraphicFileType judges a file
 * by its extension and, for GIF and Bitmap, also by its first bytes; LoadPicture decodes it and
 * fills Info with type, size, colour count and a zoom of 1. The prefetch tests cover
 * PrefetchPicture and DropPrefetchedPicture: a later LoadPicture must return exactly what reading
 * the file at that moment returns, even after a prefetch of another path or of a file rewritten
 * since. Fixtures are written into one temporary folder shared by all tests.
 */
#include "PictureFiles.h"
#include "editor/TPictureFacts.h"
#include "editor/TPictureLoader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

class tst_TPictureFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void graphicFileType_data();
    void graphicFileType();
    void loadedFacts_data();
    void loadedFacts();
    void loadFailures_data();
    void loadFailures();
    void prefetchedLoadsAsReadNow_data();
    void prefetchedLoadsAsReadNow();
    void prefetchFollowsTheFile();

private:
    // Deleted with its contents when the test object goes; names such as tiny.gif are written by
    // two tests and simply overwritten.
    QTemporaryDir FFolder;
};

void tst_TPictureFacts::graphicFileType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected");

    // The eight-byte PNG signature, given with its length.
    const QByteArray Png("\x89PNG\r\n\x1a\n", 8);
    // JPEG is decided by the extension alone, in any letter case, whatever the bytes, even none.
    QTest::newRow("photo.JPE is JPEG by name") << "photo.JPE" << QByteArray("x") << int(gtJPEG);
    QTest::newRow("photo.jpeg is JPEG by name") << "photo.jpeg" << QByteArray() << int(gtJPEG);
    QTest::newRow("photo.JpG is JPEG by name") << "photo.JpG" << Png << int(gtJPEG);
    // GIF needs both the extension and a GIF signature, matched without regard to case.
    QTest::newRow("a.gif starting GIF89a is GIF") << "a.gif" << QByteArray("GIF89a") << int(gtGIF);
    QTest::newRow("a.gif signature in lower case") << "b.GIF" << QByteArray("gif87a") << int(gtGIF);
    QTest::newRow("a.gif holding PNG data is unknown") << "c.gif" << Png << int(gtUnknown);
    // PNG, like JPEG, goes by the extension.
    QTest::newRow("a.png is PNG whatever it holds")
        << "a.png" << QByteArray("GIF89a") << int(gtPNG);
    // Bitmap needs the two bytes BM at the start.
    QTest::newRow("a.bmp starting BM is Bitmap")
        << "a.bmp" << QByteArray("BMxxxx") << int(gtBitmap);
    QTest::newRow("a.bmp with other bytes is unknown")
        << "b.bmp" << QByteArray("XX") << int(gtUnknown);
    QTest::newRow("other extensions are unknown") << "a.tif" << QByteArray("II*") << int(gtUnknown);
}

void tst_TPictureFacts::graphicFileType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, expected);

    const QString Path = PictureFiles::WriteBytes(FFolder.path(), name, content);
    QCOMPARE(int(GetGraphicFileType(Path)), expected);
    // An image extension does not help a path that does not exist: such a file is unknown.
    QCOMPARE(int(GetGraphicFileType(Path + QStringLiteral(".missing.png"))), int(gtUnknown));
}

void tst_TPictureFacts::loadedFacts_data()
{
    using namespace PictureFiles;
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colorCount");

    const QDir Dir(FFolder.path());
    // A full palette, so writers keep 8 bits per pixel.
    QImage Indexed(5, 4, QImage::Format_Indexed8);
    QList<QRgb> Palette;
    for (int I = 0; I < 256; ++I)
        Palette << qRgb(I, 255 - I, I / 2);
    Indexed.setColorTable(Palette);
    // Every pixel takes palette index 7.
    Indexed.fill(7);
    // The GIF fixture is expected to load as 3 x 2 with the four colours of its global table.
    QTest::newRow("GIF counts its global colour table")
        << WriteBytes(Dir, "tiny.gif", TinyGif()) << int(gtGIF) << QSize(3, 2) << 4;
    QTest::newRow("8-bit palette PNG has 256 colours")
        << WriteImage(Dir, "indexed.png", Indexed, "png") << int(gtPNG) << QSize(5, 4) << 256;
    // Colour counts follow the bits of colour: 2^24 = 16777216 for RGB, and alpha adds nothing.
    QTest::newRow("8-bit RGB PNG has 16777216 colours")
        << WriteImage(Dir, "rgb.png", Filled(4, 2, Qt::blue, QImage::Format_RGB32), "png")
        << int(gtPNG) << QSize(4, 2) << 16777216;
    QTest::newRow("8-bit RGBA PNG has 16777216 colours")
        << WriteImage(Dir, "rgba.png", Filled(4, 2, Qt::transparent, QImage::Format_ARGB32), "png")
        << int(gtPNG) << QSize(4, 2) << 16777216;
    QTest::newRow("8-bit grey PNG has 256 shades")
        << WriteImage(Dir, "grey.png", Filled(4, 2, Qt::gray, QImage::Format_Grayscale8), "png")
        << int(gtPNG) << QSize(4, 2) << 256;
    // Grey counts shades by depth: 2^8 = 256 and 2^16 = 65536.
    QTest::newRow("16-bit grey PNG has 65536 shades")
        << WriteImage(Dir, "grey16.png", Filled(4, 2, Qt::gray, QImage::Format_Grayscale16), "png")
        << int(gtPNG) << QSize(4, 2) << 65536;
    // Sixteen bits per channel still count as 16777216, the same as eight.
    QTest::newRow("16-bit PNG has 16777216 colours")
        << WriteImage(Dir, "deep.png", Filled(7, 3, Qt::red, QImage::Format_RGBA64), "png")
        << int(gtPNG) << QSize(7, 3) << 16777216;
    QTest::newRow("JPEG decodes to 16777216 colours")
        << WriteImage(Dir, "photo.jpg", Filled(9, 6, Qt::green), "jpeg") << int(gtJPEG)
        << QSize(9, 6) << 16777216;
    QTest::newRow("8-bit Bitmap has 256 colours")
        << WriteImage(Dir, "indexed.bmp", Indexed, "bmp") << int(gtBitmap) << QSize(5, 4) << 256;
}

void tst_TPictureFacts::loadedFacts()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, colorCount);

    // WriteImage gives an empty path when the fixture could not be written.
    QVERIFY2(!path.isEmpty(), "fixture could not be written");
    QString Error;
    const std::optional<TLoadedPicture> Loaded = LoadPicture(path, Error);
    QVERIFY2(Loaded, qPrintable(Error));
    QCOMPARE(int(Loaded->Info.FileType), type);
    QCOMPARE(QSize(Loaded->Info.Width, Loaded->Info.Height), size);
    QCOMPARE(Loaded->Info.ColorCount, colorCount);
    // A freshly loaded picture starts at 100 %.
    QCOMPARE(Loaded->Info.Zoom, 1.0);
    // The decoded image and the reported size agree.
    QCOMPARE(Loaded->Image.size(), size);
}

void tst_TPictureFacts::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    // Each message must hold both the path and this phrase.
    QTest::newRow("damaged PNG") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nrubbish")
                                 << "could not be read";
    // A file of no known type gives a message containing the phrase is not a GIF.
    QTest::newRow("text file") << "notes.txt" << QByteArray("hello") << "is not a GIF";
    // With an empty name the test uses gone.png in the folder, which is never written.
    QTest::newRow("missing file") << QString() << QByteArray() << "was not found";
}

void tst_TPictureFacts::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const QString Path = name.isEmpty() ? FFolder.filePath(QStringLiteral("gone.png"))
                                        : PictureFiles::WriteBytes(FFolder.path(), name, content);
    QString Error;
    QVERIFY(!LoadPicture(Path, Error));
    QVERIFY2(Error.contains(Path) && Error.contains(reason), qPrintable(Error));
}

void tst_TPictureFacts::prefetchedLoadsAsReadNow_data()
{
    using namespace PictureFiles;
    QTest::addColumn<QString>("path");

    const QDir Dir(FFolder.path());
    QImage Translucent = Filled(6, 5, QColor(255, 0, 0, 128), QImage::Format_ARGB32);
    Translucent.setPixel(1, 2, qRgba(0, 0, 255, 40));
    QImage Tall = Filled(4, 9, Qt::green);
    Tall.setPixel(0, 0, qRgb(255, 255, 0));
    QBuffer Jpeg;
    Jpeg.open(QIODevice::WriteOnly);
    // Encoded in memory at quality 100 so the orientation tag can be added to its bytes.
    Tall.save(&Jpeg, "jpeg", 100);
    QTest::newRow("translucent PNG keeps its alpha")
        << WriteImage(Dir, "translucent.png", Translucent, "png");
    QTest::newRow("JPEG turned upright by its EXIF orientation")
        << WriteBytes(Dir, "turned.jpg", WithExifOrientation(Jpeg.data(), 6));
    QTest::newRow("GIF with its colour count") << WriteBytes(Dir, "tiny.gif", TinyGif());
    // Failure must match too, error text included.
    QTest::newRow("damaged PNG gives the same message")
        << WriteBytes(Dir, "damaged.png", QByteArray("\x89PNG\r\n\x1a\nrubbish"));
}

void tst_TPictureFacts::prefetchedLoadsAsReadNow()
{
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "fixture could not be written");

    QString ReadNowError;
    // The direct read comes first and serves as the reference.
    const std::optional<TLoadedPicture> ReadNow = LoadPicture(path, ReadNowError);
    PrefetchPicture(path);
    QString PrefetchedError;
    // Loaded straight after PrefetchPicture for the same path.
    const std::optional<TLoadedPicture> Prefetched = LoadPicture(path, PrefetchedError);

    QCOMPARE(Prefetched.has_value(), ReadNow.has_value());
    // Even the error text of a failed load has to match.
    QCOMPARE(PrefetchedError, ReadNowError);
    if (!ReadNow)
        return;
    // Format is compared on its own, so a translucent picture that lost its alpha in the prefetch
    // would fail here.
    QCOMPARE(Prefetched->Image.format(), ReadNow->Image.format());
    QCOMPARE(Prefetched->Image, ReadNow->Image);
    QCOMPARE(int(Prefetched->Info.FileType), int(ReadNow->Info.FileType));
    QCOMPARE(QSize(Prefetched->Info.Width, Prefetched->Info.Height),
             QSize(ReadNow->Info.Width, ReadNow->Info.Height));
    QCOMPARE(Prefetched->Info.ColorCount, ReadNow->Info.ColorCount);
    QCOMPARE(Prefetched->Info.Zoom, ReadNow->Info.Zoom);
}

void tst_TPictureFacts::prefetchFollowsTheFile()
{
    using namespace PictureFiles;
    const QDir Dir(FFolder.path());
    const QString First = WriteImage(Dir, "first.png", Filled(3, 3, Qt::red), "png");
    const QString Second = WriteImage(Dir, "second.png", Filled(5, 2, Qt::blue), "png");
    QVERIFY(!First.isEmpty() && !Second.isEmpty());
    QString Error;

    // Another picture asked for: the prefetched one is dropped, not handed out later.
    PrefetchPicture(First);
    // A load of a different path while First is prefetched.
    std::optional<TLoadedPicture> Loaded = LoadPicture(Second, Error);
    QVERIFY2(Loaded, qPrintable(Error));
    QCOMPARE(Loaded->Image.pixel(0, 0), qRgb(0, 0, 255));
    // WriteImage returns the same path, so the file is overwritten with a 4 x 6 picture; loading
    // First must show that, not the 3 x 3 red one prefetched earlier.
    QVERIFY(WriteImage(Dir, "first.png", Filled(4, 6, Qt::green), "png") == First);
    Loaded = LoadPicture(First, Error);
    QVERIFY2(Loaded, qPrintable(Error));
    QCOMPARE(Loaded->Image.size(), QSize(4, 6));

    // The file rewritten after its decoding began: what is read is what the file holds.
    PrefetchPicture(First);
    // Rewritten straight after the prefetch, while it may still be decoding.
    QVERIFY(WriteImage(Dir, "first.png", Filled(7, 1, Qt::yellow), "png") == First);
    Loaded = LoadPicture(First, Error);
    QVERIFY2(Loaded, qPrintable(Error));
    QCOMPARE(Loaded->Image.size(), QSize(7, 1));
    // Yellow at 0,0 shows the new content, not just a picture of the new size.
    QCOMPARE(Loaded->Image.pixel(0, 0), qRgb(255, 255, 0));

    // Dropped unasked: the next load reads the file.
    PrefetchPicture(Second);
    // Drops what was prefetched without loading anything.
    DropPrefetchedPicture();
    QVERIFY(WriteImage(Dir, "second.png", Filled(2, 8, Qt::red), "png") == Second);
    Loaded = LoadPicture(Second, Error);
    QVERIFY2(Loaded, qPrintable(Error));
    QCOMPARE(Loaded->Image.size(), QSize(2, 8));
}

QTEST_MAIN(tst_TPictureFacts)
#include "tst_TPictureFacts.moc"
