// The editor canvas with large pictures: zooming, painting a full-HD viewport over a
// crowded map, the pointer crossing a map, and loading compared with decoding alone. Peak memory is
// the process's resident peak, reported beside the decoded picture's own size.
#include "editor/THotzoniaPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <cmath>
#include <sys/resource.h>

namespace {

const QSize PhotoSize(6000, 4000);
const QRect Viewport(0, 0, 1920, 1080);

double PeakResidentMB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return double(Usage.ru_maxrss) / 1024.0;
}

// A 24-megapixel JPEG with enough detail to decode like a photo; written once.
QString PhotoPath()
{
    static const QString Path = [] {
        QString File = QDir::temp().filePath(QStringLiteral("hotzonia-bench-photo.jpg"));
        if (!QFileInfo::exists(File)) {
            QImage Photo(PhotoSize, QImage::Format_RGB32);
            for (int Y = 0; Y < Photo.height(); ++Y) {
                auto* Line = reinterpret_cast<QRgb*>(Photo.scanLine(Y));
                for (int X = 0; X < Photo.width(); ++X)
                    Line[X] = qRgb((X * 7) ^ Y, (Y * 3) + X / 5, (X + Y) * 11);
            }
            QImageWriter(File, "jpeg").write(Photo);
        }
        return File;
    }();
    return Path;
}

void AddCrowdedMap(THotzoniaPanel& Panel, int AreaCount)
{
    TPolyPoints Star;
    for (int I = 0; I < 12; ++I)
        Star << QPoint(I % 2 ? 60 : 0, I * 10);
    for (int I = 0; I < AreaCount; ++I) {
        const int X = (I * 97) % 5800;
        const int Y = (I * 61) % 3800;
        switch (I % 3) {
        case 0:
            Panel.Map().AddArea(RectArea(X, Y, X + 120, Y + 80));
            break;
        case 1:
            Panel.Map().AddArea(CircleArea(X, Y, X + 90, Y + 90));
            break;
        default: {
            TPolyPoints Points = Star;
            for (QPoint& Point : Points)
                Point += QPoint(X, Y);
            Panel.Map().AddPolyArea(Points, 12, {}, {}, {}, {}, {}, false);
        }
        }
    }
}

// The panel inside a full-HD scroll box, as the main window holds it.
struct TEditorInWindow
{
    QScrollArea Host;
    THotzoniaPanel* Panel = new THotzoniaPanel;

    TEditorInWindow()
    {
        Host.setWidget(Panel); // the scroll box owns the panel
        Host.resize(Viewport.size());
        Host.show();
    }

    bool Load(const QString& Path)
    {
        QString Error;
        return Panel->LoadGraphic(Path, true, Error);
    }

    // Scrolls to the middle of the picture and paints what the window shows.
    QPixmap PaintMiddle()
    {
        Host.horizontalScrollBar()->setValue(Panel->width() / 2);
        Host.verticalScrollBar()->setValue(Panel->height() / 2);
        return Host.viewport()->grab();
    }
};

// A plain picture of the given size, for tests of the map rather than the picture.
void LoadBlankPicture(THotzoniaPanel& Panel, QSize Size, benchmark::State& State)
{
    const QString Path = QDir::temp().filePath(
        QStringLiteral("hotzonia-bench-%1x%2.png").arg(Size.width()).arg(Size.height()));
    QImageWriter(Path, "png").write(QImage(Size, QImage::Format_RGB32));
    QString Error;
    if (!Panel.LoadGraphic(Path, true, Error))
        State.SkipWithError(qPrintable(Error));
}

void ZoomTo(THotzoniaPanel& Panel, double Zoom)
{
    Panel.ZoomNormal();
    while (Panel.GraphicInfo().Zoom < Zoom)
        Panel.ZoomIn();
    Panel.LayoutPanel();
}

// One zoom step from 4x to 8x, laid out and painted in a full-HD window. Memory must
// stay near the decoded picture: the zoomed picture is never made whole.
void BM_ZoomStepTo8x(benchmark::State& State)
{
    TEditorInWindow Editor;
    if (!Editor.Load(PhotoPath()))
        State.SkipWithError("the photo could not be loaded");
    for (auto _ : State) {
        State.PauseTiming();
        ZoomTo(*Editor.Panel, 4.0);
        State.ResumeTiming();
        Editor.Panel->ZoomIn();
        Editor.Panel->LayoutPanel();
        benchmark::DoNotOptimize(Editor.PaintMiddle());
    }
    State.counters["picture_MB"] = double(Editor.Panel->SourceImage().sizeInBytes()) / 1048576.0;
    State.counters["peak_rss_MB"] = PeakResidentMB();
}
BENCHMARK(BM_ZoomStepTo8x)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PaintViewport(benchmark::State& State)
{
    TEditorInWindow Editor;
    if (!Editor.Load(PhotoPath()))
        State.SkipWithError("the photo could not be loaded");
    AddCrowdedMap(*Editor.Panel, 2000);
    ZoomTo(*Editor.Panel, double(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(Editor.PaintMiddle());
    State.counters["areas"] = Editor.Panel->Map().AreaCount();
}
BENCHMARK(BM_PaintViewport)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

// The hover test on a crowded map: each mouse move scans every handle and region.
void BM_HoverMove(benchmark::State& State)
{
    THotzoniaPanel Panel;
    LoadBlankPicture(Panel, QSize(2000, 2000), State);
    TPolyPoints Points;
    for (int I = 0; I < int(State.range(0)); ++I) {
        const int X = (I * 37) % 1900, Y = (I * 53) % 1900;
        switch (I % 3) {
        case 0:
            Panel.Map().AddArea(RectArea(X, Y, X + 60, Y + 40));
            break;
        case 1:
            Panel.Map().AddArea(CircleArea(X, Y, X + 50, Y + 50));
            break;
        default: {
            const int Count = 20 + I % 81; // 20 to 100 vertices on a rough circle
            Points.clear();
            for (int P = 0; P < Count; ++P)
                Points << QPoint(X + 40 + int(40 * std::cos(P * 6.283 / Count)),
                                 Y + 40 + int(40 * std::sin(P * 6.283 / Count)));
            Panel.Map().AddPolyArea(Points, Count, {}, {}, {}, {}, {}, false);
        }
        }
    }
    Panel.ChangeAreaMode(asNone);
    int Step = 0;
    for (auto _ : State) {
        ++Step;
        Panel.ImageMouseMove((Step * 7) % 2000, (Step * 11) % 2000);
    }
    State.counters["areas"] = Panel.Map().AreaCount();
}
BENCHMARK(BM_HoverMove)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A map like the end-to-end timing's: rectangles, circles and 20-point stars in turn,
// in a grid of cells over the picture.
void AddGridMap(THotzoniaPanel& Panel, int AreaCount, QSize Picture)
{
    const int Columns = qMax(
        1, int(std::lround(std::sqrt(double(AreaCount) * Picture.width() / Picture.height()))));
    const int Rows = (AreaCount + Columns - 1) / Columns;
    const double CellWidth = double(Picture.width()) / Columns;
    const double CellHeight = double(Picture.height()) / qMax(1, Rows);
    TPolyPoints Star;
    for (int I = 0; I < AreaCount; ++I) {
        const int Column = I % Columns, Row = I / Columns;
        const int X0 = int(Column * CellWidth), Y0 = int(Row * CellHeight);
        const int X1 = int(X0 + CellWidth) - 1, Y1 = int(Y0 + CellHeight) - 1;
        if (I % 3 == 0) {
            Panel.Map().AddArea(RectArea(X0, Y0, X1, Y1));
        } else if (I % 3 == 1) {
            Panel.Map().AddArea(CircleArea(X0, Y0, X1, Y1));
        } else {
            Star.clear();
            for (int K = 0; K < 20; ++K) {
                const double Reach = K % 2 ? 0.25 : 0.5, Angle = K * 6.2832 / 20;
                Star << QPoint(
                    int(std::lround((X0 + X1) / 2.0 + Reach * (X1 - X0) * std::cos(Angle))),
                    int(std::lround((Y0 + Y1) / 2.0 + Reach * (Y1 - Y0) * std::sin(Angle))));
            }
            Panel.Map().AddPolyArea(Star, 20, {}, {}, {}, {}, {}, false);
        }
    }
}

// The pointer crossing a map shown in a window, each move painted before the next, as
// on the screen: the hover test, the colour changes and the repaint of what changed.
void BM_HoverRepaint(benchmark::State& State)
{
    TEditorInWindow Editor;
    const QSize Picture(1600, 1200);
    LoadBlankPicture(*Editor.Panel, Picture, State);
    AddGridMap(*Editor.Panel, int(State.range(0)), Picture);
    Editor.Panel->ChangeAreaMode(asNone);
    Editor.Panel->LayoutPanel();
    QCoreApplication::processEvents();
    int Step = 0;
    for (auto _ : State) {
        ++Step;
        // A zig-zag over the part the window shows, as the end-to-end burst moves.
        Editor.Panel->ImageMouseMove(10 + (Step * 5) % 1000, 10 + (Step % 20) * 50);
        QCoreApplication::processEvents();
    }
    State.counters["areas"] = Editor.Panel->Map().AreaCount();
}
BENCHMARK(BM_HoverRepaint)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// One undoable change on a crowded map: each nudge moves another area, so every
// iteration records a step, and the map's lists, shared with the previous step until
// then, are copied once. Memory grows by about one map copy per step.
void BM_UndoableNudge(benchmark::State& State)
{
    THotzoniaPanel Panel;
    LoadBlankPicture(Panel, QSize(6000, 4000), State);
    AddCrowdedMap(Panel, int(State.range(0)));
    Panel.History().Start();
    const double RssBefore = PeakResidentMB();
    int Step = 0;
    for (auto _ : State) {
        Panel.SelectArea(Step++ % Panel.Map().AreaCount());
        Panel.Edits().NudgeSelectedArea(Step % 2 ? 1 : -1, 0);
    }
    State.counters["steps"] = Panel.History().StepCount();
    State.counters["MB_per_step"] =
        (PeakResidentMB() - RssBefore) / qMax(1, Panel.History().StepCount());
}
BENCHMARK(BM_UndoableNudge)
    ->Arg(100)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_LoadGraphic(benchmark::State& State)
{
    const QString Path = PhotoPath();
    for (auto _ : State) {
        THotzoniaPanel Panel;
        QString Error;
        benchmark::DoNotOptimize(Panel.LoadGraphic(Path, true, Error));
    }
}
BENCHMARK(BM_LoadGraphic)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QImageReaderAlone(benchmark::State& State)
{
    const QString Path = PhotoPath();
    for (auto _ : State) {
        QImageReader Reader(Path, "jpeg");
        Reader.setAllocationLimit(2048);
        benchmark::DoNotOptimize(Reader.read());
    }
}
BENCHMARK(BM_QImageReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
