// How fast whole sites are checked (hotzonia --check): a folder of 1,000 pages with a
// map of 30 areas each, and one 10 MB page with a single map of 20,000 areas, some of
// them hidden under others, which the hidden-area check must find without comparing
// every pair; and 20,000 areas that all overlap, its worst case.
#include "document/AreaGeometry.h"
#include "import/TSiteChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QByteArray Number(qint64 Value)
{
    return QByteArray::number(Value);
}

// Area Index of a map laid out in rows of 100; every seventh area sits inside the one
// before it and so is hidden.
QByteArray AreaTag(int Index)
{
    const int X = (Index % 100) * 40;
    const int Y = (Index / 100) * 30;
    QByteArray Tag = "  <area shape=";
    if (Index % 7 == 6) {
        Tag += "\"rect\" coords=\"" + Number(X - 35) + ',' + Number(Y + 5) + ',' + Number(X - 25) +
               ',' + Number(Y + 15) + '"';
    } else {
        switch (Index % 3) {
        case 0:
            Tag += "\"rect\" coords=\"" + Number(X) + ',' + Number(Y) + ',' + Number(X + 38) + ',' +
                   Number(Y + 28) + '"';
            break;
        case 1:
            Tag += "\"circle\" coords=\"" + Number(X + 20) + ',' + Number(Y + 15) + ",14\"";
            break;
        default:
            Tag += "\"poly\" coords=\"" + Number(X) + ',' + Number(Y) + ',' + Number(X + 38) + ',' +
                   Number(Y + 4) + ',' + Number(X + 30) + ',' + Number(Y + 28) + ',' +
                   Number(X + 2) + ',' + Number(Y + 24) + '"';
            break;
        }
    }
    return Tag + " href=\"room.php?n=" + Number(Index) + "\" alt=\"Room " + Number(Index) + "\">\n";
}

QByteArray Page(int Areas, qsizetype Bytes)
{
    QByteArray Html = "<!DOCTYPE html>\n<html><head><title>Plan</title></head><body>\n"
                      "<img src=\"plan.gif\" usemap=\"#plan\" alt=\"Plan\">\n<map name=\"plan\">\n";
    const QByteArray Filler = "<p class=\"note\">Opening hours 9&ndash;17, closed on holidays; "
                              "see the notes below the plan for rooms that are shared.</p>\n";
    const qsizetype FillerPerArea = std::max<qsizetype>(0, Bytes / std::max(Areas, 1) - 90);
    for (int I = 0; I < Areas; ++I) {
        Html += AreaTag(I);
        for (qsizetype Written = 0; Written < FillerPerArea; Written += Filler.size())
            Html += Filler;
    }
    return Html + "</map>\n</body></html>\n";
}

// A 4000 x 6000 GIF: only its header is ever read.
QByteArray PlanPicture()
{
    return QByteArray("GIF89a\xA0\x0F\x70\x17\x00\x00\x00;", 14);
}

bool Write(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

qint64 CheckAll(TSiteChecker& Checker, const QString& Path)
{
    qint64 Findings = 0;
    for (const QString& Page : Checker.PagesUnder(Path)) {
        QString Error;
        if (const auto Found = Checker.CheckPage(Page, Error))
            Findings += Found->size();
    }
    return Findings;
}

void BM_CheckFolderOf1000Pages(benchmark::State& State)
{
    QTemporaryDir Site;
    const QByteArray Html = Page(30, 6000);
    for (int Folder = 0; Folder < 10; ++Folder) {
        const QString Sub = Site.filePath(QStringLiteral("part%1").arg(Folder));
        QDir().mkpath(Sub);
        if (!Write(Sub + QStringLiteral("/plan.gif"), PlanPicture()))
            State.SkipWithError("cannot write the site");
        for (int I = 0; I < 100; ++I)
            Write(Sub + QStringLiteral("/page%1.html").arg(I), Html);
    }
    qint64 Findings = 0;
    for (auto _ : State) {
        TSiteChecker Checker;
        Findings = CheckAll(Checker, Site.path());
        benchmark::DoNotOptimize(Findings);
    }
    State.counters["findings"] = double(Findings);
}
BENCHMARK(BM_CheckFolderOf1000Pages)->Unit(benchmark::kMillisecond);

void BM_CheckPageOf20000Areas(benchmark::State& State)
{
    QTemporaryDir Site;
    const QByteArray Html = Page(20000, qsizetype(10) * 1024 * 1024);
    if (!Write(Site.filePath(QStringLiteral("plan.gif")), PlanPicture()) ||
        !Write(Site.filePath(QStringLiteral("plan.html")), Html))
        State.SkipWithError("cannot write the page");
    qint64 Findings = 0;
    for (auto _ : State) {
        TSiteChecker Checker;
        Findings = CheckAll(Checker, Site.filePath(QStringLiteral("plan.html")));
        benchmark::DoNotOptimize(Findings);
    }
    State.counters["MB"] = double(Html.size()) / (1024 * 1024);
    State.counters["findings"] = double(Findings);
}
BENCHMARK(BM_CheckPageOf20000Areas)->Unit(benchmark::kMillisecond);

// The worst layout for finding neighbours: every area overlaps every other, each one a
// pixel further right and down than the one before.
void BM_CheckAreasPiledUp(benchmark::State& State)
{
    QList<TAreaRec> Areas;
    for (int I = 0; I < 20000; ++I) {
        TAreaRec Area = RectArea(I % 499, I % 401, 2000 + I % 499, 1500 + I % 401);
        Area.URL = QStringLiteral("x.html");
        Area.AltText = QStringLiteral("X");
        Areas << Area;
    }
    qint64 Findings = 0;
    for (auto _ : State) {
        Findings = CheckAreas(Areas, std::nullopt).size();
        benchmark::DoNotOptimize(Findings);
    }
    State.counters["findings"] = double(Findings);
}
BENCHMARK(BM_CheckAreasPiledUp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
