// How long the HTML pane's text takes to regenerate, which happens after every edit,
// in every code style, and how long a hit test takes on a crowded map.
#include "document/TMapDocument.h"

#include <benchmark/benchmark.h>

namespace {

TMapDocument CrowdedMap(int AreaCount)
{
    TMapDocument Map;
    Map.CreateAreaLists();
    TPolyPoints Points;
    for (int I = 0; I < MaxPolyPoints; ++I)
        Points << QPoint(I * 7 % 500, I * 13 % 400);
    for (int I = 0; I < AreaCount; ++I) {
        const QString Url = QStringLiteral("page%1.html").arg(I);
        switch (I % 3) {
        case 0:
            Map.AddArea(
                RectArea(I, I, I + 40, I + 30, {.URL = Url, .AltText = QStringLiteral("alt")}));
            break;
        case 1:
            Map.AddArea(CircleArea(I, I, I + 40, I + 40,
                                   {.URL = Url, .MouseOverText = QStringLiteral("over")}));
            break;
        default:
            Map.AddPolyArea(Points, MaxPolyPoints, QStringLiteral("n"), Url, {}, {}, {}, false);
            break;
        }
    }
    return Map;
}

void BM_RegenerateHTML(benchmark::State& State)
{
    TMapDocument Map = CrowdedMap(int(State.range(0)));
    qint64 Bytes = 0;
    Map.OnNewHTML = [&Bytes](QObject*, const QString& Html) { Bytes = Html.size(); };
    for (auto _ : State)
        Map.RegenerateHTML();
    State.SetBytesProcessed(State.iterations() * Bytes);
}
BENCHMARK(BM_RegenerateHTML)
    ->Arg(10)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

// The same in each newer code style (1: HTML5, 2: Responsive, 3: SVG), with names
// as ids and a picture size to write.
void BM_RegenerateHTMLInStyle(benchmark::State& State)
{
    TMapDocument Map = CrowdedMap(int(State.range(1)));
    Map.SetPictureSize(QSize(1600, 1200));
    Map.SetCodeStyle(TMapCodeStyle(State.range(0)));
    qint64 Bytes = 0;
    Map.OnNewHTML = [&Bytes](QObject*, const QString& Html) { Bytes = Html.size(); };
    for (auto _ : State)
        Map.RegenerateHTML();
    State.SetBytesProcessed(State.iterations() * Bytes);
}
BENCHMARK(BM_RegenerateHTMLInStyle)
    ->ArgsProduct({{1, 2, 3}, {300, 20000}})
    ->Unit(benchmark::kMicrosecond);

void BM_RegionIndexAtMiss(benchmark::State& State)
{
    const TMapDocument Map = CrowdedMap(int(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(Map.RegionIndexAt({-5, -5}));
}
BENCHMARK(BM_RegionIndexAtMiss)->Arg(300)->Arg(3000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A pointer move's hit test on a grid of small areas, as a traced or generated map has:
// handles first, then bodies, over a spread of points.
void BM_AreaAtSmallAreas(benchmark::State& State)
{
    TMapDocument Map;
    const int Count = int(State.range(0));
    const int Columns = 160;
    for (int I = 0; I < Count; ++I) {
        const int X = I % Columns * 10, Y = I / Columns * 10;
        if (I % 2)
            Map.AddArea(RectArea(X, Y, X + 9, Y + 9));
        else
            Map.AddArea(CircleArea(X, Y, X + 9, Y + 9));
    }
    int Step = 0;
    for (auto _ : State) {
        TAreaHandle Handle;
        const QPoint At(Step * 37 % 1600, Step * 53 % (Count / Columns * 10 + 1));
        benchmark::DoNotOptimize(Map.AreaAt(At, Handle));
        ++Step;
    }
}
BENCHMARK(BM_AreaAtSmallAreas)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
