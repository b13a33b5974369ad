/*
 * Turns a recovered map into a little-endian byte stream and back, and moves those bytes to and
 * from disk. Encode sends a header (magic, version, change time, two paths, zoom), then the map's
 * texts and border, then each area through TWriter. Decode reads the same fields through TReader
 * in the same order, so a new field must go at the same place in both, behind a version check.
 * TReader keeps its first error and turns every later read into a no-op returning zero or empty,
 * so Decode checks once near the end and reports that first message. Write replaces the file
 * through QSaveFile; Read caps the file size before passing the bytes to Decode.
 */
#include "document/TRecoveryFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>

namespace {

// "HZRECOVR", then a 16-bit version; a reader refuses versions it does not know.
// Version 2 added the picture's alt text after the border.
constexpr char Magic[] = "HZRECOVR";
// The terminating zero of the literal is not part of the magic, so eight bytes are written and
// compared.
constexpr qsizetype MagicSize = sizeof(Magic) - 1;
constexpr quint16 OldestVersion = 1; // the first format; TRecoveryFile::FormatVersion the newest

// The zooms the editor shows, in hundredths.
constexpr qint32 ZoomSteps[] = {25, 50, 100, 200, 400, 800};

// The fewest bytes an area takes: its kind, four coordinates or a point count, and
// five empty texts.
constexpr qsizetype MinAreaBytes = 1 + 4 + 5 * 4;

// An area's texts in the order they are stored.
auto AreaTexts(TAreaRec& Area)
{
    // Decode and WriteArea both walk this array, so reordering it changes the file format.
    return std::array<QString*, 5>{&Area.Name, &Area.URL, &Area.MouseOverText, &Area.AltText,
                                   &Area.Target};
}

// Appends values to one growing buffer: numbers little-endian at their exact width, texts as a
// quint32 byte length followed by their UTF-8 bytes.
class TWriter
{
public:
    void Bytes(QByteArrayView Data) { FOut.append(Data); }
    template <typename T> void Number(T Value)
    {
        char Raw[sizeof(T)];
        qToLittleEndian(Value, Raw);
        FOut.append(Raw, qsizetype(sizeof(T)));
    }
    void Text(const QString& Value)
    {
        const QByteArray Utf8 = Value.toUtf8();
        Number(quint32(Utf8.size()));
        FOut.append(Utf8);
    }
    // Moves the buffer out and leaves the writer empty, so it is called once, after the last
    // value.
    QByteArray Result() { return std::move(FOut); }

private:
    QByteArray FOut;
};

// Reads from the bytes, failing at the first value that is not there or not valid; a
// failed reader stays failed, so a sequence of reads needs one check at the end.
class TReader
{
public:
    explicit TReader(QByteArrayView Bytes) : FBytes(Bytes) {}

    bool Failed() const { return !FError.isEmpty(); }
    const QString& Error() const { return FError; }
    qsizetype Remaining() const { return FBytes.size() - FPos; }
    // Only the first reason is kept, so the reported message names the earliest damage and not a
    // later read that failed because of it.
    void Fail(const QString& Why)
    {
        if (FError.isEmpty())
            FError = Why;
    }

    QByteArrayView Bytes(qsizetype Count)
    {
        // Once failed, every later read lands here and returns an empty view, which keeps the
        // position where the damage was found.
        if (Failed() || Count < 0 || Count > Remaining()) {
            Fail(TRecoveryFile::tr("the file ends too early"));
            return {};
        }
        const QByteArrayView Part = FBytes.sliced(FPos, Count);
        FPos += Count;
        return Part;
    }
    template <typename T> T Number()
    {
        const QByteArrayView Raw = Bytes(qsizetype(sizeof(T)));
        // A short read yields zero, so callers may use the value before checking Failed without
        // reading past the view.
        return Raw.size() == qsizetype(sizeof(T)) ? qFromLittleEndian<T>(Raw.data()) : T(0);
    }
    // A UTF-8 text of at most MaxBytes bytes.
    QString Text(qsizetype MaxBytes)
    {
        const quint32 Size = Number<quint32>();
        if (Failed())
            return {};
        // The length is checked against the limit before any bytes are taken; a length of 4
        // billion is refused here instead of being compared with what remains.
        if (Size > quint32(MaxBytes)) {
            Fail(TRecoveryFile::tr("a text is longer than any the program keeps"));
            return {};
        }
        const QByteArrayView Utf8 = Bytes(qsizetype(Size));
        if (Failed())
            return {};
        // Stateless decoding judges each text on its own; hasError reports malformed UTF-8
        // sequences in it.
        QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString Value = Decoder(Utf8);
        if (Decoder.hasError()) {
            Fail(TRecoveryFile::tr("a text is not valid UTF-8"));
            return {};
        }
        return Value;
    }

private:
    QByteArrayView FBytes;
    qsizetype FPos = 0;
    QString FError;
};

void WriteArea(TWriter& Out, const TAreaRec& Area)
{
    Out.Number(quint8(Area.Style));
    if (Area.Style == asPolygon) {
        Out.Number(quint32(Area.Poly->Count()));
        for (const QPoint Point : Area.Poly->Points) {
            Out.Number(qint32(Point.x()));
            Out.Number(qint32(Point.y()));
        }
    } else {
        // Any style that is not a polygon writes its box from Circle, matching ReadArea's two box
        // kinds.
        const TAreaBox& Box = Area.Style == asRectangle ? *Area.Box : *Area.Circle;
        for (const qint32 Value : {Box.Left, Box.Top, Box.Right, Box.Bottom})
            Out.Number(Value);
    }
    // AreaTexts takes a non-const area, so the texts are listed from a copy.
    TAreaRec Texts = Area;
    for (const QString* Text : AreaTexts(Texts))
        Out.Text(*Text);
}

// One area, or empty when the reader failed.
std::optional<TAreaRec> ReadArea(TReader& In)
{
    const quint8 Style = In.Number<quint8>();
    TAreaRec Area;
    if (Style == asPolygon) {
        const quint32 Count = In.Number<quint32>();
        // Each point takes 8 bytes: a count the rest of the file cannot hold is damage,
        // caught before anything is allocated for it.
        if (!In.Failed() && (Count == 0 || Count > quint64(In.Remaining()) / 8)) {
            In.Fail(TRecoveryFile::tr("a polygon has an impossible number of points"));
            return std::nullopt;
        }
        TPolyPoints Points;
        Points.reserve(qsizetype(Count));
        // The loop stops at the first failed read, so a file cut short inside the points does not
        // spin through the rest of the count.
        for (quint32 I = 0; I < Count && !In.Failed(); ++I) {
            const qint32 X = In.Number<qint32>();
            const qint32 Y = In.Number<qint32>();
            Points << QPoint(X, Y);
        }
        Area = PolyArea(Points);
    } else if (Style == asRectangle || Style == asCircle) {
        qint32 Values[4];
        for (qint32& Value : Values)
            Value = In.Number<qint32>();
        Area = Style == asRectangle ? RectArea(Values[0], Values[1], Values[2], Values[3])
                                    : CircleArea(Values[0], Values[1], Values[2], Values[3]);
    } else if (!In.Failed()) {
        In.Fail(TRecoveryFile::tr("an area is of an unknown kind"));
    }
    // A text is at most MaxAreaTextLength UTF-16 units, three UTF-8 bytes each.
    for (QString* Text : AreaTexts(Area)) {
        *Text = In.Text(qsizetype(MaxAreaTextLength) * 3);
        // The byte limit allows a valid text through to this check; it is the UTF-16 length that
        // must stay within MaxAreaTextLength.
        if (!In.Failed() && Text->size() > MaxAreaTextLength)
            In.Fail(TRecoveryFile::tr("an area's text is longer than any the program keeps"));
    }
    if (In.Failed())
        return std::nullopt;
    return Area;
}

} // namespace

QByteArray TRecoveryFile::Encode(const TRecoveredMap& Content)
{
    TWriter Out;
    Out.Bytes(QByteArrayView(Magic, MagicSize));
    Out.Number(FormatVersion);
    Out.Number(qint64(Content.Changed.toMSecsSinceEpoch()));
    Out.Text(Content.PictureFile);
    Out.Text(Content.PageFile);
    // Zoom is stored in hundredths, so 2.0 is written as 200; Decode accepts only the values in
    // ZoomSteps.
    Out.Number(qint32(std::lround(Content.Zoom * 100)));
    const TMapDocument& Map = Content.Map;
    Out.Text(Map.MapName());
    Out.Text(Map.DefaultURL());
    Out.Text(Map.DefaultTarget());
    Out.Number(qint32(Map.Border()));
    Out.Text(Map.PictureAltText());
    // The count comes before the areas so Decode can check it against the bytes that remain before
    // reading any area.
    Out.Number(quint32(Map.AreaCount()));
    for (int I = 0; I < Map.AreaCount(); ++I)
        WriteArea(Out, Map.Area(I));
    return Out.Result();
}

std::optional<TRecoveredMap> TRecoveryFile::Decode(QByteArrayView Bytes, QString& Error)
{
    TReader In(Bytes);
    // A file shorter than the magic is called a foreign file, not a damaged recovery file.
    if (Bytes.size() < MagicSize || In.Bytes(MagicSize) != QByteArrayView(Magic, MagicSize)) {
        Error = tr("It is not a recovery file.");
        return std::nullopt;
    }
    const quint16 Version = In.Number<quint16>();
    // If the version could not be read, decoding goes on; the failed reader turns that into "the
    // file ends too early" at the end.
    if (!In.Failed() && (Version < OldestVersion || Version > FormatVersion)) {
        Error = tr("It was written by another version of the program (format %1).").arg(Version);
        return std::nullopt;
    }

    TRecoveredMap Content;
    // After a failed read the time is zero, which is the epoch and valid, so only a time that was
    // read is judged.
    Content.Changed = QDateTime::fromMSecsSinceEpoch(In.Number<qint64>(), Qt::UTC);
    if (!In.Failed() && !Content.Changed.isValid())
        In.Fail(tr("the time of the last change is not valid"));
    Content.PictureFile = In.Text(MaxTextBytes);
    Content.PageFile = In.Text(MaxTextBytes);
    const qint32 Zoom = In.Number<qint32>();
    if (!In.Failed() &&
        std::find(std::begin(ZoomSteps), std::end(ZoomSteps), Zoom) == std::end(ZoomSteps))
        In.Fail(tr("the zoom is not one the editor shows"));
    Content.Zoom = Zoom / 100.0;
    if (!In.Failed() && Content.PictureFile.isEmpty())
        In.Fail(tr("it names no picture"));

    TMapDocument& Map = Content.Map;
    // The area lists are set up and the picture is named before any text or area is put into the
    // map.
    Map.CreateAreaLists();
    Map.SetGraphicFilename(Content.PictureFile);
    Map.SetMapName(In.Text(MaxTextBytes));
    Map.SetDefaultURL(In.Text(MaxTextBytes));
    Map.SetDefaultTarget(In.Text(MaxTextBytes));
    const qint32 Border = In.Number<qint32>();
    if (!In.Failed() && (Border < 0 || Border > 255))
        In.Fail(tr("the border width is out of range"));
    Map.SetBorder(Border);
    // Version 1 files have no alt text, so the map keeps whatever alt text it starts with.
    if (Version >= 2)
        Map.SetPictureAltText(In.Text(MaxTextBytes));
    const quint32 Count = In.Number<quint32>();
    // Example: with 100 bytes left and 25 bytes per area at the least, a count above 4 fails at
    // once; dividing avoids overflowing a product.
    if (!In.Failed() && Count > quint64(In.Remaining()) / MinAreaBytes)
        In.Fail(tr("it counts more areas than it can hold"));
    for (quint32 I = 0; I < Count && !In.Failed(); ++I) {
        // ReadArea returning empty has already failed the reader; a read area that AddArea refuses
        // with a negative index is reported separately.
        if (const std::optional<TAreaRec> Area = ReadArea(In); Area && Map.AddArea(*Area) < 0)
            In.Fail(tr("an area has no valid shape"));
    }
    // Every byte must be used, so a file with extra data after the areas is rejected too.
    if (!In.Failed() && In.Remaining() != 0)
        In.Fail(tr("there is data after the last area"));
    if (In.Failed()) {
        //: %1 says what is wrong, as in "the file ends too early"
        Error = tr("The recovery file is damaged: %1.").arg(In.Error());
        return std::nullopt;
    }
    return Content;
}

bool TRecoveryFile::Write(const QString& FileName, const QByteArray& Encoded, QString& Error,
                          const std::function<void()>& BeforeCommit)
{
    QSaveFile File(FileName);
    // Everything is written and flushed before BeforeCommit runs, so the callback sees the new
    // copy complete but not yet in place.
    if (File.open(QIODevice::WriteOnly) && File.write(Encoded) == Encoded.size() && File.flush()) {
        if (BeforeCommit)
            BeforeCommit();
        if (File.commit())
            return true;
    }
    //: %2 says why
    Error = tr("Cannot write the recovery file \"%1\": %2").arg(FileName, File.errorString());
    return false; // the unfinished temporary file goes with File
}

std::optional<TRecoveredMap> TRecoveryFile::Read(const QString& FileName, QString& Error)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        Error = tr("Cannot read the recovery file \"%1\": %2").arg(FileName, File.errorString());
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (File.size() > MaxFileSize) {
        Error = tr("The recovery file is damaged: it is larger than any the program writes.");
        return std::nullopt;
    }
    return Decode(File.readAll(), Error);
}
