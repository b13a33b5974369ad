// What keeping a recovery copy costs on a crowded map: taking the copy (the only part
// on the window's thread), encoding it, and encoding and writing it all at once.
#include "document/AreaGeometry.h"
#include "document/TRecoveryFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Areas cycle with I % 3 through rect, circle and a polygon of MaxPolyPoints points. Each area
// carries all four texts, so the encoded copy has text as well as geometry to write.
TRecoveredMap CrowdedContent(int AreaCount)
{
    TRecoveredMap Content;
    Content.PictureFile = QStringLiteral("/home/ann/plans/floor.png");
    Content.Changed = QDateTime::currentDateTime();
    TMapDocument& Map = Content.Map;
    Map.CreateAreaLists();
    TPolyPoints Points;
    // The points wrap at 500 and 400, so every polygon shares the same outline.
    for (int I = 0; I < MaxPolyPoints; ++I)
        Points << QPoint(I * 7 % 500, I * 13 % 400);
    for (int I = 0; I < AreaCount; ++I) {
        // For example, I = 5 gives the name "room5" and, since 5 % 3 = 2, a polygon.
        const TAreaTexts Texts{.Name = QStringLiteral("room%1").arg(I),
                               .URL = QStringLiteral("rooms/room%1.html").arg(I),
                               .MouseOverText = QStringLiteral("Room %1, second floor").arg(I),
                               .AltText = QStringLiteral("Room %1").arg(I)};
        switch (I % 3) {
        case 0:
            Map.AddArea(RectArea(I, I, I + 40, I + 30, Texts));
            break;
        case 1:
            Map.AddArea(CircleArea(I, I, I + 40, I + 40, Texts));
            break;
        default:
            Map.AddArea(PolyArea(Points, Texts));
            break;
        }
    }
    return Content;
}

void BM_RecoveryCapture(benchmark::State& State)
{
    const TRecoveredMap Content = CrowdedContent(int(State.range(0)));
    for (auto _ : State) {
        // Copying the content is the capture being timed. The copy's OnNewHTML handler is cleared,
        // so it holds no handler taken from the source map.
        TRecoveredMap Copy = Content;
        Copy.Map.OnNewHTML = nullptr;
        benchmark::DoNotOptimize(Copy);
    }
}
BENCHMARK(BM_RecoveryCapture)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RecoveryEncode(benchmark::State& State)
{
    const TRecoveredMap Content = CrowdedContent(int(State.range(0)));
    qint64 Bytes = 0;
    // Bytes keeps the size of the last encoding, which is used for the throughput figure.
    for (auto _ : State)
        Bytes = TRecoveryFile::Encode(Content).size();
    State.SetBytesProcessed(State.iterations() * Bytes);
}
BENCHMARK(BM_RecoveryEncode)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RecoveryEncodeAndWrite(benchmark::State& State)
{
    const TRecoveredMap Content = CrowdedContent(int(State.range(0)));
    // The temporary folder is removed when it goes out of scope. Every iteration overwrites the
    // same file.
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("map.hzrecovery"));
    QString Error;
    for (auto _ : State) {
        if (!TRecoveryFile::Write(Path, TRecoveryFile::Encode(Content), Error))
            State.SkipWithError(qPrintable(Error));
    }
}
BENCHMARK(BM_RecoveryEncodeAndWrite)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RecoveryDecode(benchmark::State& State)
{
    // The content is encoded once, outside the timing, so only decoding is measured. The same
    // Error string is reused for every call.
    const QByteArray Bytes = TRecoveryFile::Encode(CrowdedContent(int(State.range(0))));
    QString Error;
    for (auto _ : State)
        benchmark::DoNotOptimize(TRecoveryFile::Decode(Bytes, Error));
    State.SetBytesProcessed(State.iterations() * Bytes.size());
}
BENCHMARK(BM_RecoveryDecode)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
