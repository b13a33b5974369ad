// How fast a large page is read for its image maps, and its maps imported: a generated
// page of about 10 MB with 200 maps of 100 areas each, between ordinary text, tables,
// comments and scripts.
//
//   bench_Parser                      runs the benchmark
//   bench_Parser --write-page FILE    writes the page, e.g. to time --export-map on it
#include "import/ImportMap.h"
#include "import/THotzoniaParser.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// Each of the 200 map sections is padded with filler until the page reaches its share of this
// size, so the finished page ends up slightly above it.
constexpr qsizetype PageBytes = qsizetype(10) * 1024 * 1024;
constexpr int MapCount = 200;
// 200 maps of 100 areas give the 20,000 areas that both benchmarks check their results against.
constexpr int AreasPerMap = 100;

QByteArray Number(qint64 Value)
{
    return QByteArray::number(Value);
}

// The shape cycles with Area % 3 (rect, circle, eight-point poly), laid out ten to a row at 120 px
// across and 90 px down. For example, area 23 is a poly at X 360, Y 180. The href, alt and event
// attributes carry entities and quoted script, as real pages do.
QByteArray AreaTag(int Map, int Area)
{
    const QByteArray Room = Number(Map) + '.' + Number(Area);
    const int X = (Area % 10) * 120;
    const int Y = (Area / 10) * 90;
    QByteArray Tag = "  <area shape=";
    switch (Area % 3) {
    case 0:
        Tag += "\"rect\" coords=\"" + Number(X) + ',' + Number(Y) + ',' + Number(X + 110) + ',' +
               Number(Y + 80) + '"';
        break;
    case 1:
        Tag += "\"circle\" coords=\"" + Number(X + 60) + ',' + Number(Y + 45) + ",40\"";
        break;
    default:
        Tag += "\"poly\" coords=\"";
        // Pairs are joined by commas, and the eighth pair (Point 7) closes the coords attribute
        // with a quote instead.
        for (int Point = 0; Point < 8; ++Point)
            Tag += Number(X + (Point * 37) % 110) + ',' + Number(Y + (Point * 23) % 80) +
                   (Point < 7 ? "," : "\"");
        break;
    }
    Tag += " href=\"rooms/room.php?floor=" + Number(Map) + "&amp;room=" + Number(Area) +
           "\" alt=\"Room " + Room + ", caf&eacute; &amp; lounge\" target=\"_self\"" +
           " onmouseover=\"window.status='Room " + Room + "'; return true\"" +
           " onmouseout=\"window.status=''; return true\">\n";
    return Tag;
}

// A filler table row adds bytes of links, entities and markup but no map or area tags, so the
// expected area count does not change.
QByteArray FillerBlock(int Map, int Row)
{
    return "<tr class=\"row\"><td>" + Number(Row) +
           "</td><td><a href=\"staff.php?floor=" + Number(Map) + "&amp;row=" + Number(Row) +
           "\">Staff list</a></td><td>Opening hours 9&ndash;17, <b>closed</b> on "
           "holidays &mdash; see notes &lt;below&gt;.</td></tr>\n";
}

QByteArray GeneratedPage()
{
    QByteArray Page;
    // The 64 KB of headroom covers the last filler row's overshoot past the target and the closing
    // tags, so the page is not reallocated while it is built.
    Page.reserve(PageBytes + qsizetype(64) * 1024);
    // The head hides a map tag inside a CSS comment and an img usemap inside a script string. If
    // either were read as a tag, the map and area counts checked after timing would be wrong.
    Page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>Regional office floor plans</title>\n"
            "<style>td { padding: 2px } /* <map name=\"no\"> */</style>\n"
            "<script>function hi(a) { return a < 2 && '<img usemap=#no>'; }</script>\n"
            "</head>\n<body>\n";
    for (int Map = 0; Map < MapCount; ++Map) {
        const QByteArray Name = "floor-" + Number(Map);
        Page += "<h2>Floor " + Number(Map) + "</h2>\n<!-- plan of " + Name + " -->\n";
        Page += "<p><img src=\"plans/" + Name + ".png\" width=\"1200\" height=\"900\" alt=\"" +
                Name + "\" usemap=\"#" + Name + "\" border=\"0\"></p>\n";
        Page += "<map name=\"" + Name + "\">\n";
        for (int Area = 0; Area < AreasPerMap; ++Area)
            Page += AreaTag(Map, Area);
        Page += "</map>\n<table>\n";
        // Map 0 ends at 10485760 / 200 - 16 = 52428 - 16 = 52412 bytes. Rows are appended until
        // the page reaches that size, so a section can overshoot by up to one row.
        const qsizetype SectionEnd = PageBytes * (Map + 1) / MapCount - 16;
        for (int Row = 0; Page.size() < SectionEnd; ++Row)
            Page += FillerBlock(Map, Row);
        Page += "</table>\n";
    }
    Page += "</body>\n</html>\n";
    return Page;
}

// The page is built once outside the timing. The same parser is reused, and each ParseHtml call
// reads the whole page again.
void BM_ParseHtml(benchmark::State& State)
{
    const QByteArray Page = GeneratedPage();
    THotzoniaParser Parser;
    for (auto _ : State) {
        Parser.ParseHtml(Page);
        benchmark::DoNotOptimize(Parser.MapAreas().size());
    }
    // The counts are checked after the loop, so a page that parses wrongly is reported as skipped
    // rather than timed as if it were correct.
    if (Parser.MapAreas().size() != qsizetype(MapCount) * AreasPerMap ||
        Parser.UsableMaps().size() != MapCount)
        State.SkipWithError("the page did not parse into 200 maps of 100 areas");
    State.SetBytesProcessed(State.iterations() * Page.size());
    State.counters["MB"] = double(Page.size()) / 1e6;
}
BENCHMARK(BM_ParseHtml)->Unit(benchmark::kMillisecond);

// Turning the 20,000 areas read from the page into the editor's maps.
void BM_ImportMap(benchmark::State& State)
{
    // Parsing and map lookup happen once, before timing. Only maps for which GetMapInfo succeeds
    // contribute a block number to import.
    THotzoniaParser Parser;
    Parser.ParseHtml(GeneratedPage());
    QList<qint32> Blocks;
    for (const QString& Name : Parser.UsableMaps()) {
        QString ImageSource;
        qint32 MapSeq = 0;
        if (Parser.GetMapInfo(Name, ImageSource, MapSeq))
            Blocks << MapSeq;
    }
    qsizetype Areas = 0;
    for (auto _ : State) {
        // The counter is reset on every pass, so after the loop it holds the areas from a single
        // pass over all blocks.
        Areas = 0;
        for (qint32 MapSeq : Blocks)
            Areas += ImportMap(Parser, MapSeq).Map.AreaCount();
        benchmark::DoNotOptimize(Areas);
    }
    if (Areas != qsizetype(MapCount) * AreasPerMap)
        State.SkipWithError("the maps did not import into 20,000 areas");
    State.SetItemsProcessed(State.iterations() * Areas);
}
BENCHMARK(BM_ImportMap)->Unit(benchmark::kMillisecond);

bool WritePage(const char* FileName)
{
    QFile File(QString::fromLocal8Bit(FileName));
    const QByteArray Page = GeneratedPage();
    // A failed open or a short write both return false.
    return File.open(QIODevice::WriteOnly) && File.write(Page) == Page.size();
}

} // namespace

int main(int argc, char** argv)
{
    // The write mode needs exactly one file argument. Any other arguments go to the benchmark
    // library, and unrecognised ones end the run with exit code 1.
    if (argc == 3 && std::strcmp(argv[1], "--write-page") == 0) {
        if (WritePage(argv[2]))
            return 0;
        std::fprintf(stderr, "Cannot write %s\n", argv[2]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
