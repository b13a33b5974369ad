// The recovery file brings back exactly the map that was written, and refuses damaged
// bytes with a message instead of trusting them.
#include "MapDescription.h"
#include "document/AreaGeometry.h"
#include "document/TRecoveryFile.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets TRecoveredMap values sit in a QTest data column.
Q_DECLARE_METATYPE(TRecoveredMap)

namespace {

// Renders the map's own page under the map name "map", so two maps can be compared by the HTML
// they produce.
QString Html(const TMapDocument& Map)
{
    QString Page;
    Map.GenerateOwnHTML(u"map"_s, true, Page);
    return Page;
}

// Fills every recovery field with fixed values, including a UTC time, and sets the map's graphic
// filename to the same picture path so the two agree after a round trip.
TRecoveredMap Content(TMapDocument Map, const QString& Page = {}, double Zoom = 1.0)
{
    TRecoveredMap Content;
    Content.PictureFile = u"/home/ann/plans/floor.png"_s;
    Content.PageFile = Page;
    Content.Zoom = Zoom;
    Content.Changed = QDateTime(QDate(2026, 3, 14), QTime(14, 32, 7), Qt::UTC);
    Map.SetGraphicFilename(Content.PictureFile);
    Content.Map = std::move(Map);
    return Content;
}

TMapDocument MapOf(std::initializer_list<TAreaRec> Areas)
{
    TMapDocument Map;
    Map.CreateAreaLists();
    for (const TAreaRec& Area : Areas)
        Map.AddArea(Area);
    return Map;
}

// A small file with one area of each kind, for the damage tests.
QByteArray SmallFile()
{
    // Each area fills a different text field, so damage to any kind or field shows up in these
    // bytes.
    TMapDocument Map = MapOf({RectArea(1, 2, 30, 40, {.Name = u"r"_s, .URL = u"a.html"_s}),
                              CircleArea(10, 10, 20, 20, {.AltText = u"c"_s}),
                              PolyArea({{0, 0}, {9, 0}, {9, 9}}, {.Target = u"_top"_s})});
    return TRecoveryFile::Encode(Content(std::move(Map), u"/home/ann/site/index.html"_s));
}

// The small file with the 32-bit value at Offset replaced.
QByteArray WithNumber(QByteArray Bytes, qsizetype Offset, quint32 Value)
{
    // Writes the value little-endian over the four bytes at Offset, the byte order these tests
    // read the encoded numbers in.
    qToLittleEndian(Value, Bytes.data() + Offset);
    return Bytes;
}

// Where the area count of an encoded map without texts in its header stands: magic 8,
// version 2, time 8, picture, page, zoom 4, name, default URL and target, border 4.
qsizetype AreaCountOffset(const TRecoveredMap& Content)
{
    // Each text takes a 4-byte length plus its UTF-8 bytes. For the empty map used below: 8 + 2 +
    // 8 + 29 (picture path) + 4 (page) + 4 + 12 (name) + 4 + 4 + 4 + 4 (alt text) = 83.
    const auto Text = [](const QString& Value) { return 4 + Value.toUtf8().size(); };
    return 8 + 2 + 8 + Text(Content.PictureFile) + Text(Content.PageFile) + 4 +
           Text(Content.Map.MapName()) + Text(Content.Map.DefaultURL()) +
           Text(Content.Map.DefaultTarget()) + 4 + Text(Content.Map.PictureAltText());
}

} // namespace

class tst_TRecoveryFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripKeepsTheWholeMap_data();
    void roundTripKeepsTheWholeMap();
    void everyTruncationIsDamage();
    void damagedFilesAreNamed_data();
    void damagedFilesAreNamed();
    void writingReplacesThePreviousCopyOnlyWhenComplete();
    void unreadableAndOversizedFilesAreRefused();
    void copiesWrittenBeforeThePictureAltTextStillRead();
};

void tst_TRecoveryFile::roundTripKeepsTheWholeMap_data()
{
    QTest::addColumn<TRecoveredMap>("written");

    QTest::newRow("a new map without areas") << Content(MapOf({}));
    const QString Awkward = u"He said \"go\" & 'stay'\r\nnext line\ttab <b>; ü € 𝄞 \\"_s;
    QTest::newRow("quotes, line breaks, non-ASCII and markup in every text")
        << Content(MapOf({RectArea(-5, 7, 2147483647, -2147483647 - 1,
                                   {Awkward, Awkward, Awkward, Awkward, Awkward})}));
    // 2048 characters of a three-byte UTF-8 character make 6144 bytes per text, at the text-length
    // limit.
    const QString Longest(MaxAreaTextLength, QChar(0x20AC));
    QTest::newRow("2,048-character texts of three-byte characters") << Content(
        MapOf({CircleArea(0, 0, 100, 50, {Longest, Longest, Longest, Longest, Longest})}));
    TPolyPoints Many;
    for (int I = 0; I < 281; ++I)
        Many << QPoint(I * 3, (I * 7919) % 1000 - 500);
    QTest::newRow("a 281-point polygon after a rectangle, order kept")
        << Content(MapOf({RectArea(1, 1, 5, 5, {.URL = u"first.html"_s}),
                          PolyArea(Many, {.URL = u"second.html"_s})}));
    TMapDocument Properties = MapOf({PolyArea({{1, 1}, {3, 1}, {2, 2}})});
    Properties.SetMapName(u"plan \"B\""_s);
    Properties.SetDefaultURL(u"index.html?a=1&b=2"_s);
    Properties.SetDefaultTarget(u"_blank"_s);
    Properties.SetBorder(2);
    Properties.SetPictureAltText(u"Ground floor & garden"_s);
    QTest::newRow("map properties, its page and the zoom")
        << Content(Properties, u"/home/ann/site/plan ü.html"_s, 0.25);
    QTest::newRow("a page's polygon of a single point")
        << Content(MapOf({PolyArea({{4, 4}})}), {}, 8.0);
}

void tst_TRecoveryFile::roundTripKeepsTheWholeMap()
{
    QFETCH(TRecoveredMap, written);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(u"map.hzr"_s);
    QString Error;
    // Each row is written to disk and read back; MapDescription and the generated HTML together
    // cover the areas and their texts.
    QVERIFY(TRecoveryFile::Write(Path, TRecoveryFile::Encode(written), Error));

    const std::optional<TRecoveredMap> Read = TRecoveryFile::Read(Path, Error);
    QVERIFY2(Read, qPrintable(Error));
    QCOMPARE(Read->PictureFile, written.PictureFile);
    QCOMPARE(Read->PageFile, written.PageFile);
    QCOMPARE(Read->Zoom, written.Zoom);
    QCOMPARE(Read->Changed, written.Changed);
    QCOMPARE(Read->Map.Border(), written.Map.Border());
    QCOMPARE(Read->Map.PictureAltText(), written.Map.PictureAltText());
    QCOMPARE(MapDescription(Read->Map), MapDescription(written.Map));
    QCOMPARE(Html(Read->Map), Html(written.Map));
}

void tst_TRecoveryFile::everyTruncationIsDamage()
{
    const QByteArray Whole = SmallFile();
    QString Error;
    QVERIFY(TRecoveryFile::Decode(Whole, Error));
    // Every proper prefix, from the empty array up to one byte short, must be refused with a
    // message; the size labels any failure.
    for (qsizetype Size = 0; Size < Whole.size(); ++Size) {
        Error.clear();
        QVERIFY2(!TRecoveryFile::Decode(Whole.first(Size), Error),
                 qPrintable(QString::number(Size)));
        QVERIFY2(!Error.isEmpty(), qPrintable(QString::number(Size)));
    }
}

void tst_TRecoveryFile::damagedFilesAreNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray Small = SmallFile();
    const TRecoveredMap Plain = Content(MapOf({}));
    const qsizetype CountAt = AreaCountOffset(Plain);
    const QByteArray Empty = TRecoveryFile::Encode(Plain);
    const auto Damaged = [](const QString& Why) {
        return u"The recovery file is damaged: "_s + Why + u'.';
    };

    QTest::newRow("wrong magic") << QByteArray("HZRECOVX").append(Small.mid(8))
                                 << u"It is not a recovery file."_s;
    QTest::newRow("a later format version")
        << QByteArray(Small).replace(8, 2, QByteArray("\x03\x00", 2))
        << u"It was written by another version of the program (format 3)."_s;
    QTest::newRow("a format version before the first")
        << QByteArray(Small).replace(8, 2, QByteArray("\x00\x00", 2))
        << u"It was written by another version of the program (format 0)."_s;
    QTest::newRow("four billion areas in a few bytes")
        << WithNumber(Empty, CountAt, 0xFFFFFFFFu)
        << Damaged(u"it counts more areas than it can hold"_s);
    QTest::newRow("a polygon of four billion points")
        << WithNumber(Empty + QByteArray(30, '\0'), CountAt, 1)
               .replace(CountAt + 4, 5, QByteArray("\x02\xFF\xFF\xFF\xFF", 5))
        << Damaged(u"a polygon has an impossible number of points"_s);
    QTest::newRow("a text of four gigabytes")
        << WithNumber(Small, 8 + 2 + 8, 0xFFFFFFF0u)
        << Damaged(u"a text is longer than any the program keeps"_s);
    QTest::newRow("an area of an unknown kind")
        << WithNumber(Empty + QByteArray(40, '\0'), CountAt, 1)
               .replace(CountAt + 4, 1, QByteArray("\x07"))
        << Damaged(u"an area is of an unknown kind"_s);
    QTest::newRow("bytes after the last area")
        << Small + "x" << Damaged(u"there is data after the last area"_s);
    // Before the area count: the zoom, the name "NotNamed" (4 + 8 bytes), two empty
    // texts (4 each) and the border (4).
    QTest::newRow("a zoom the editor never shows")
        << WithNumber(Empty, CountAt - 32, 300)
        << Damaged(u"the zoom is not one the editor shows"_s);
    // The name "NotNamed" stands 28 bytes before the area count.
    QTest::newRow("a text that is not UTF-8")
        << QByteArray(Empty).replace(CountAt - 28, 12, QByteArray("\x08\0\0\0abc\xC3\x28xyz", 12))
        << Damaged(u"a text is not valid UTF-8"_s);
}

void tst_TRecoveryFile::damagedFilesAreNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString Error;
    QVERIFY(!TRecoveryFile::Decode(bytes, Error));
    QCOMPARE(Error, error);
}

void tst_TRecoveryFile::writingReplacesThePreviousCopyOnlyWhenComplete()
{
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(u"map.hzr"_s);
    const QByteArray First = SmallFile();
    const QByteArray Second = TRecoveryFile::Encode(Content(MapOf({})));
    QString Error;
    QVERIFY(TRecoveryFile::Write(Path, First, Error));

    // While the new copy is being finished, the previous one is still whole in place.
    QByteArray SeenBeforeCommit;
    // The callback runs once the new copy is ready but before it takes the place of the old, so
    // the read inside it must still see First.
    QVERIFY(TRecoveryFile::Write(Path, Second, Error, [&] {
        QFile Old(Path);
        QVERIFY(Old.open(QIODevice::ReadOnly));
        SeenBeforeCommit = Old.readAll();
    }));
    QCOMPARE(SeenBeforeCommit, First);
    QFile New(Path);
    QVERIFY(New.open(QIODevice::ReadOnly));
    QCOMPARE(New.readAll(), Second);

    // A missing folder makes Write fail and fill Error.
    QVERIFY(!TRecoveryFile::Write(Folder.filePath(u"gone/map.hzr"_s), First, Error));
    QVERIFY(Error.startsWith(u"Cannot write the recovery file"_s));
}

void tst_TRecoveryFile::unreadableAndOversizedFilesAreRefused()
{
    QTemporaryDir Folder;
    QString Error;
    QVERIFY(!TRecoveryFile::Read(Folder.filePath(u"missing.hzr"_s), Error));
    QVERIFY(Error.startsWith(u"Cannot read the recovery file"_s));

    const QString Huge = Folder.filePath(u"huge.hzr"_s);
    QFile File(Huge);
    QVERIFY(File.open(QIODevice::WriteOnly));
    // One byte over the limit, so Read must refuse on the size alone.
    QVERIFY(File.resize(TRecoveryFile::MaxFileSize + 1)); // sparse: no space is used
    File.close();
    QVERIFY(!TRecoveryFile::Read(Huge, Error));
    QCOMPARE(Error, u"The recovery file is damaged: it is larger than any the program writes."_s);
}

QTEST_GUILESS_MAIN(tst_TRecoveryFile)
#include "tst_TRecoveryFile.moc"

void tst_TRecoveryFile::copiesWrittenBeforeThePictureAltTextStillRead()
{
    // The first format has no alt text between the border and the area count.
    const TRecoveredMap Written =
        Content(MapOf({RectArea(1, 2, 30, 40, {.URL = u"a.html"_s})}), u"/site/a.html"_s);
    // The empty alt text's 4-byte length field sits just before the area count.
    const qsizetype AltTextAt = AreaCountOffset(Written) - 4;
    // Setting the version to 1 and cutting those four bytes yields the layout of the first format.
    const QByteArray FirstFormat = TRecoveryFile::Encode(Written)
                                       .replace(8, 2, QByteArray("\x01\x00", 2))
                                       .remove(AltTextAt, 4);
    QString Error;
    const std::optional<TRecoveredMap> Read = TRecoveryFile::Decode(FirstFormat, Error);
    QVERIFY2(Read, qPrintable(Error));
    QCOMPARE(Read->PageFile, Written.PageFile);
    QCOMPARE(Read->Map.PictureAltText(), QString());
    QCOMPARE(MapDescription(Read->Map), MapDescription(Written.Map));
}
