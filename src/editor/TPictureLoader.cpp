#include "editor/TPictureLoader.h"

#include "editor/TPictureFacts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <future>

namespace {

// Large photos exceed Qt's default decoding limit; a desktop editor should open them.
constexpr int AllocationLimitMB = 2048;

const char* DecoderFor(TGraphicFileType Type)
{
    switch (Type) {
    case gtJPEG:
        return "jpeg";
    case gtGIF:
        return "gif";
    case gtPNG:
        return "png";
    case gtBitmap:
        return "bmp";
    case gtUnknown:
        break;
    }
    return nullptr;
}

std::optional<qint32> HeaderColorCount(TGraphicFileType Type, const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray Head = File.read(PictureHeaderSize);
    switch (Type) {
    case gtGIF:
        // Pictures with local colour tables only hold at most 256 colours a frame.
        return ReadGIFColorCount(Head).value_or(256);
    case gtPNG:
        return ReadPNGColorCount(Head);
    case gtBitmap:
        return ReadBitmapColorCount(Head);
    case gtJPEG:
        // Decoded to 24 bits.
        return 16777216;
    case gtUnknown:
        break;
    }
    return std::nullopt;
}

QImage PaintableImage(QImage Image)
{
    const QImage::Format Fast =
        Image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (Image.format() != Fast)
        Image.convertTo(Fast);
    return Image;
}

std::optional<TLoadedPicture> DecodePicture(const QString& FileName, QString& ErrorMessage)
{
    const QFileInfo File(FileName);
    if (!File.isFile()) {
        ErrorMessage =
            QCoreApplication::translate("TPictureLoader", "The picture \"%1\" was not found.")
                .arg(FileName);
        return std::nullopt;
    }
    const TGraphicFileType Type = GetGraphicFileType(FileName);
    const char* Decoder = DecoderFor(Type);
    if (!Decoder) {
        ErrorMessage = QCoreApplication::translate(
                           "TPictureLoader", "\"%1\" is not a GIF, JPEG, PNG or Bitmap picture.")
                           .arg(FileName);
        return std::nullopt;
    }

    QImageReader Reader(FileName, Decoder);
    Reader.setAllocationLimit(AllocationLimitMB);
    // Shown, measured and mapped upright, as browsers show a photo with an EXIF
    // orientation.
    Reader.setAutoTransform(true);
    QImage Image = Reader.read();
    if (Image.isNull()) {
        //: %2 says what is wrong with the file
        ErrorMessage = QCoreApplication::translate("TPictureLoader",
                                                   "The picture \"%1\" could not be read: %2.")
                           .arg(FileName, Reader.errorString());
        return std::nullopt;
    }

    TLoadedPicture Loaded;
    Loaded.Info.FileType = Type;
    Loaded.Info.Width = Image.width();
    Loaded.Info.Height = Image.height();
    Loaded.Info.ColorCount = HeaderColorCount(Type, FileName).value_or(16777216);
    Loaded.Info.Zoom = 1.0;
    Loaded.Image = PaintableImage(std::move(Image));
    return Loaded;
}

// What tells a file rewritten since its decoding began from the same file.
struct TFileStamp
{
    qint64 Size = -1;
    QDateTime Modified;

    static TFileStamp Of(const QString& FileName)
    {
        const QFileInfo Info(FileName);
        return {Info.size(), Info.lastModified()};
    }
    bool operator==(const TFileStamp&) const = default;
};

// The one picture being decoded ahead; touched by the thread that loads pictures only.
struct TPrefetch
{
    QString FileName;
    TFileStamp Stamp;
    std::future<std::optional<TLoadedPicture>> Result;
};

TPrefetch& Prefetched()
{
    static TPrefetch Pending;
    return Pending;
}

// The picture of FileName when it was decoded ahead and the file is as it was; any other
// prefetched picture is dropped. A failure is left to be read again, so its message is
// in the language of the moment.
std::optional<TLoadedPicture> TakePrefetched(const QString& FileName)
{
    TPrefetch Pending = std::move(Prefetched());
    Prefetched() = TPrefetch();
    if (!Pending.Result.valid() || Pending.FileName != FileName)
        return std::nullopt;
    std::optional<TLoadedPicture> Decoded = Pending.Result.get();
    if (TFileStamp::Of(FileName) != Pending.Stamp)
        return std::nullopt;
    return Decoded;
}

} // namespace

std::optional<TLoadedPicture> LoadPicture(const QString& FileName, QString& ErrorMessage)
{
    if (std::optional<TLoadedPicture> Ready = TakePrefetched(FileName))
        return Ready;
    return DecodePicture(FileName, ErrorMessage);
}

void PrefetchPicture(const QString& FileName)
{
    DropPrefetchedPicture();
    TPrefetch& Pending = Prefetched();
    Pending.FileName = FileName;
    Pending.Stamp = TFileStamp::Of(FileName);
    Pending.Result = std::async(std::launch::async, [FileName] {
        QString Unused;
        return DecodePicture(FileName, Unused);
    });
}

void DropPrefetchedPicture()
{
    TPrefetch Pending = std::move(Prefetched());
    Prefetched() = TPrefetch();
    // The future's end waits for the decoding, so nothing outlives the picture.
}

QSize UprightPictureSize(const QString& FileName)
{
    QImageReader Reader(FileName);
    Reader.setAutoTransform(true);
    const QSize Stored = Reader.size();
    return Reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? Stored.transposed()
               : Stored;
}
