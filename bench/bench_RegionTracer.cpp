// Trace Region on a 24-megapixel picture: a click on a region of about a million pixels
// (1000 x 1000 with wavy edges), the hover preview of that region, and the preview over a region
// as large as the picture, which is filled in parts so that no part blocks the window
// for more than the preview's budget. "max_ms" is the longest single call.
#include "editor/TRegionTracer.h"
#include "editor/tools/TTraceRegionTool.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const QSize PhotoSize(6000, 4000);
const QPoint Centre(3000, 2000);

// A square region of 1000 x 1000 pixels with wavy edges, in a dark, slightly noisy
// colour, on a busy background that breaks into small regions.
const QImage& Picture()
{
    static const QImage Image = [] {
        QImage Result(PhotoSize, QImage::Format_RGB32);
        for (int Y = 0; Y < Result.height(); ++Y) {
            auto* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
            for (int X = 0; X < Result.width(); ++X) {
                const int DX = std::abs(X - Centre.x());
                const int DY = std::abs(Y - Centre.y());
                const bool Inside = DX < 500 - 12 * (1 + std::sin(Y / 17.0)) &&
                                    DY < 500 - 12 * (1 + std::sin(X / 23.0));
                const int Noise = ((X * 7919) ^ (Y * 104729)) % 9;
                if (Inside)
                    Line[X] = qRgb(40 + Noise, 70 + Noise, 130 + Noise);
                else
                    Line[X] = qRgb((X * 7) ^ Y, (Y * 3) + X / 5, (X + Y) * 11);
            }
        }
        return Result;
    }();
    return Image;
}

QImage Plain()
{
    QImage Result(PhotoSize, QImage::Format_RGB32);
    Result.fill(qRgb(235, 228, 210));
    return Result;
}

// Tolerances 32 and 33 in turn give the same region but a fresh fill every time.
void BM_TraceClick(benchmark::State& State)
{
    TRegionTracer Tracer(Picture());
    int Turn = 0;
    qint64 Points = 0;
    double Bound = 0;
    double Longest = 0;
    qint64 Pixels = 0;
    for (auto _ : State) {
        QElapsedTimer Clock;
        Clock.start();
        const auto Region = Tracer.Trace(Centre, 32 + Turn++ % 2);
        Longest = std::max(Longest, double(Clock.nsecsElapsed()) / 1e6);
        Points = Region->Points.size();
        Bound = Region->ErrorBound;
        Pixels = Region->PixelCount;
    }
    State.counters["pixels"] = double(Pixels);
    State.counters["points"] = double(Points);
    State.counters["error_px"] = Bound;
    State.counters["max_ms"] = Longest;
}
BENCHMARK(BM_TraceClick)->Unit(benchmark::kMillisecond);

// What the tool does on its first trace after the picture was loaded.
void BM_TraceClickWithNewTracer(benchmark::State& State)
{
    for (auto _ : State) {
        TRegionTracer Tracer(Picture());
        benchmark::DoNotOptimize(Tracer.Trace(Centre, 32));
    }
}
BENCHMARK(BM_TraceClickWithNewTracer)->Unit(benchmark::kMillisecond);

// One hover preview of that region, as the tool calls it: within its budget.
void BM_HoverPreview(benchmark::State& State)
{
    TRegionTracer Tracer(Picture());
    int Turn = 0;
    double Longest = 0;
    for (auto _ : State) {
        QElapsedTimer Clock;
        Clock.start();
        benchmark::DoNotOptimize(Tracer.Trace(Centre, 32 + Turn++ % 2, MaxPolyPoints,
                                              QDeadlineTimer(TTraceRegionTool::PreviewBudget)));
        Longest = std::max(Longest, double(Clock.nsecsElapsed()) / 1e6);
    }
    State.counters["max_ms"] = Longest;
}
BENCHMARK(BM_HoverPreview)->Unit(benchmark::kMillisecond);

// Hovering a region as large as the whole picture: each call stops at the budget, and
// the preview is complete after "parts" calls.
void BM_HoverPreviewWholePicture(benchmark::State& State)
{
    const QImage Image = Plain();
    double Longest = 0;
    int Parts = 0;
    for (auto _ : State) {
        TRegionTracer Tracer(Image);
        Parts = 0;
        std::optional<TTracedRegion> Region;
        while (!Region) {
            QElapsedTimer Clock;
            Clock.start();
            Region = Tracer.Trace(Centre, 32, MaxPolyPoints,
                                  QDeadlineTimer(TTraceRegionTool::PreviewBudget));
            Longest = std::max(Longest, double(Clock.nsecsElapsed()) / 1e6);
            ++Parts;
        }
    }
    State.counters["parts"] = Parts;
    State.counters["max_ms"] = Longest;
}
BENCHMARK(BM_HoverPreviewWholePicture)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
