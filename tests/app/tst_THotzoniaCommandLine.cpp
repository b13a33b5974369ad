/*
 * Tests THotzoniaCommandLine in two ways. In process, QBuffers stand in for standard output and
 * error. Through the built program, it runs with no display it could open. The tests cover
 * deciding whether the arguments call for a headless run, listing maps, exporting map code in each
 * style, exit codes and messages for failures, help and version text, and the --check report as
 * text and as JSON. Fixture pages come from HOTZONIA_FIXTURE_DIR, and the check pages from a
 * folder reached relative to it.
 */
#include "app/THotzoniaCommandLine.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

// Joins the macro's folder and the name with a slash, with no cleaning; the folder must be given
// without a trailing slash.
QString Fixture(const QString& Name)
{
    return QStringLiteral(HOTZONIA_FIXTURE_DIR "/") + Name;
}

// The pages of the map checks, one per check, beside the import tests'.
QString CheckPage(const QString& Name)
{
    // cleanPath folds away the "../.." and any trailing slash. So CheckPage(QString()) gives the
    // checks folder itself, and the paths in expected report lines carry no dotted segments.
    return QDir::cleanPath(QStringLiteral(HOTZONIA_FIXTURE_DIR "/../../import/fixtures/checks/") +
                           Name);
}

// What a run of the command line gave: in process, or the program itself.
struct TRunResult
{
    // Stays -1 when the program never finishes or crashes, so every exit-code comparison then
    // fails.
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

// The program without a display, as a script or CI runs it.
TRunResult RunProgram(const QStringList& Arguments)
{
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // An unknown platform plugin and no display variables leave the program nowhere to open a
    // window. Any run that tried to open one could not exit normally with the expected code.
    Environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    Environment.remove(u"DISPLAY"_s);
    Environment.remove(u"WAYLAND_DISPLAY"_s);
    Program.setProcessEnvironment(Environment);
    Program.start(QStringLiteral(HOTZONIA_PROGRAM), Arguments);
    TRunResult Run;
    // On a timeout or an abnormal exit, the result keeps exit code -1 and empty output and errors.
    if (!Program.waitForFinished(60000) || Program.exitStatus() != QProcess::NormalExit)
        return Run;
    Run.ExitCode = Program.exitCode();
    Run.Output = Program.readAllStandardOutput();
    Run.Errors = Program.readAllStandardError();
    return Run;
}

TRunResult RunCommandLine(const QStringList& Arguments)
{
    // Both buffers must be open for writing before Run writes into them.
    QBuffer Output;
    QBuffer Errors;
    Output.open(QIODevice::WriteOnly);
    Errors.open(QIODevice::WriteOnly);
    TRunResult Result;
    // The program name is prepended as the first argument, so callers pass only the options and
    // files.
    Result.ExitCode =
        THotzoniaCommandLine(Output, Errors).Run(QStringList{u"hotzonia"_s} + Arguments);
    Result.Output = Output.data();
    Result.Errors = Errors.data();
    return Result;
}

// The lines as the generator writes them: each one ended by CR LF.
QByteArray Crlf(std::initializer_list<const char*> Lines)
{
    // Each line gets "\r\n", including the last, so joined blocks stay CR LF throughout.
    QByteArray Text;
    for (const char* Line : Lines)
        Text += QByteArray(Line) + "\r\n";
    return Text;
}

// The classic export of one-map.html, reused by several rows and by programRunsWithoutDisplay.
// Note the two spaces before each alt attribute, which the comparison checks byte for byte.
const QByteArray OneMapCode =
    Crlf({"<!-- Beginning of Client Side Image Map -->",
          "<img src=\"logo.gif\" USEMAP=\"#nav\" BORDER=0>", "<map name=\"nav\">",
          "  <area shape=\"rect\" coords=\"10,20,110,70\" href=\"index.html?a=1&b=2\"  "
          "alt=\"Home\" OnMouseOver=\"window.status='Go home'; return true\" "
          "OnMouseOut=\"window.status=''; return true\">",
          "  <area shape=\"circle\" coords=\"50,50,10\" href=\"news.html\"  alt=\"\" "
          "target=\"_blank\">",
          "  <area shape=\"default\" href=\"sitemap.html\" target=\"_top\">", "</map>",
          "<!-- End of Client Side Image Map -->"});

} // namespace

class tst_THotzoniaCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headlessRequests_data();
    void headlessRequests();
    void listMaps();
    void exportMap_data();
    void exportMap();
    void svgWithoutItsPictureHoldsTheAreas();
    void areasThatCoverNothingAreNamed();
    void failures_data();
    void failures();
    void helpAndVersion();
    void programRunsWithoutDisplay();
    void check_data();
    void check();
    void checkAsJson();
    void unknownOptionsNeverOpenTheWindow_data();
    void unknownOptionsNeverOpenTheWindow();
};

void tst_THotzoniaCommandLine::headlessRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("headless");

    QTest::newRow("no arguments start the editor") << QStringList{} << false;
    QTest::newRow("a plain file is opened in the editor") << QStringList{"page.html"} << false;
    QTest::newRow("--list-maps FILE") << QStringList{"--list-maps", "page.html"} << true;
    QTest::newRow("--export-map=FILE") << QStringList{"--export-map=page.html"} << true;
    // Any argument that looks like an option of the command line makes the run headless, even when
    // incomplete, so the usage message can be printed.
    QTest::newRow("a stray --page still needs the usage message") << QStringList{"--page"} << true;
    QTest::newRow("--help and -v") << QStringList{"-v"} << true;
    // After "--" the remaining arguments are file names, so "--list-maps" here is a file to open
    // in the editor.
    QTest::newRow("options after -- are file names") << QStringList{"--", "--list-maps"} << false;
    QTest::newRow("--check FOLDER") << QStringList{"--check", "site"} << true;
    QTest::newRow("a misspelt option is reported, not opened")
        << QStringList{"--chek", "site"} << true;
    QTest::newRow("an unknown short option") << QStringList{"-x"} << true;
    // Qt's own options, single-dash or double, leave the request to the editor.
    QTest::newRow("the window system's own options still open the editor")
        << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "page.html"}
        << false;
    QTest::newRow("a lone dash is a file name") << QStringList{"-"} << false;
    // After --export-map, --style is the export style, not Qt's widget style, so the request is
    // headless.
    QTest::newRow("--style beside --export-map is the code's style")
        << QStringList{"--export-map", "page.html", "--style", "svg"} << true;
}

void tst_THotzoniaCommandLine::headlessRequests()
{
    QFETCH(QStringList, arguments);
    // QTEST compares with the "headless" column of the current row.
    QTEST(THotzoniaCommandLine::IsHeadlessRequest(QStringList{u"hotzonia"_s} + arguments),
          "headless");
}

void tst_THotzoniaCommandLine::listMaps()
{
    const TRunResult Result = RunCommandLine({u"--list-maps"_s, Fixture(u"several-maps.html"_s)});
    QCOMPARE(Result.ExitCode, 0);
    // One line per map in page order: its state, a tab, then its name. Only "usable" maps can be
    // exported, as failures_data shows.
    QCOMPARE(Result.Output, "usable\ta\nusable\tb\nbad-image\tc\norphan\td\n"_ba);
    QCOMPARE(Result.Errors, QByteArray());
}

void tst_THotzoniaCommandLine::exportMap_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("the only map, picture name after a backslash, from the first image")
        << QStringList{"--export-map", Fixture(u"one-map.html"_s)} << OneMapCode;
    QTest::newRow("--map picks one of several")
        << QStringList{"--export-map", Fixture(u"several-maps.html"_s), "--map", "b"}
        << Crlf({"<!-- Beginning of Client Side Image Map -->",
                 "<img src=\"b.gif\" USEMAP=\"#b\" BORDER=0>", "<map name=\"b\">",
                 "  <area shape=\"rect\" coords=\"5,6,7,8\" href=\"b.html\"  alt=\"\">", "</map>",
                 "<!-- End of Client Side Image Map -->"});
    QTest::newRow("--page writes the whole page")
        << QStringList{"--export-map", Fixture(u"one-map.html"_s), "--page"}
        << Crlf({"<html>", "<head>", "  <title>Quillfern Hotzonia map file</title>",
                 "  <meta name=\"generator\" content=\"Quillfern Hotzonia\">", "</head>", "<body>",
                 "", "<!-- Created by Quillfern Hotzonia (hotzonia.quillfern.org) -->", ""}) +
               OneMapCode + Crlf({"</body>", "</html>"});
    QTest::newRow("--style classic is the default, byte for byte")
        << QStringList{"--export-map", Fixture(u"one-map.html"_s), "--style", "classic"}
        << OneMapCode;
    // In html5 style, usemap is lowercase and the image gets alt instead of BORDER. The
    // window.status text of OnMouseOver becomes title, "&" becomes "&amp;", and the default area
    // gets an empty alt.
    QTest::newRow("--style html5: the mouse-over text as title, ampersands escaped")
        << QStringList{"--export-map", Fixture(u"one-map.html"_s), "--style=html5"}
        << Crlf({"<!-- Beginning of Client Side Image Map -->",
                 "<img src=\"logo.gif\" usemap=\"#nav\" alt=\"\">", "<map name=\"nav\">",
                 "  <area shape=\"rect\" coords=\"10,20,110,70\" href=\"index.html?a=1&amp;b=2\" "
                 "alt=\"Home\" title=\"Go home\">",
                 "  <area shape=\"circle\" coords=\"50,50,10\" href=\"news.html\" alt=\"\" "
                 "target=\"_blank\">",
                 "  <area shape=\"default\" href=\"sitemap.html\" alt=\"\" target=\"_top\">",
                 "</map>", "<!-- End of Client Side Image Map -->"});
    // The expected line writes U+00DC as a narrow string literal, so it holds the bytes the
    // source's execution character set gives it.
    QTest::newRow("an ISO 8859-1 page comes out as UTF-8")
        << QStringList{"--export-map", Fixture(u"latin1.html"_s)}
        << Crlf({"<!-- Beginning of Client Side Image Map -->",
                 "<img src=\"b.gif\" USEMAP=\"#m\" BORDER=0>", "<map name=\"m\">",
                 "  <area shape=\"rect\" coords=\"1,2,3,4\" href=\"\"  alt=\"\u00DCberlingen\">",
                 "</map>", "<!-- End of Client Side Image Map -->"});
}

void tst_THotzoniaCommandLine::exportMap()
{
    QFETCH(QStringList, arguments);
    const TRunResult Result = RunCommandLine(arguments);
    // Errors are compared first, so a failing run shows its message rather than only a wrong exit
    // code.
    QCOMPARE(Result.Errors, QByteArray());
    QCOMPARE(Result.ExitCode, 0);
    QTEST(Result.Output, "output");
}

void tst_THotzoniaCommandLine::svgWithoutItsPictureHoldsTheAreas()
{
    // The picture of the fixture is not there, so its size is unknown.
    const TRunResult Result =
        RunCommandLine({"--export-map", Fixture(u"one-map.html"_s), "--style", "svg"});
    QCOMPARE(Result.ExitCode, 0);
    // The area bounds give the size. The rect 10,20,110,70 reaches x 110 and y 70, while the
    // circle 50,50,10 reaches only 60,60. The match is on the end of the message, because its
    // start names the unreadable picture.
    QVERIFY2(Result.Errors.endsWith("cannot be read; the SVG is sized to hold the areas, 110 by "
                                    "70 pixels.\n"),
             Result.Errors.constData());
    QVERIFY2(Result.Output.contains("viewBox=\"0 0 110 70\" width=\"110\" height=\"70\""),
             Result.Output.constData());
}

void tst_THotzoniaCommandLine::areasThatCoverNothingAreNamed()
{
    QTemporaryDir Folder;
    const QString Page = Folder.filePath(u"flat.html"_s);
    QFile File(Page);
    QVERIFY(File.open(QIODevice::WriteOnly));
    // The second rectangle has x1 equal to x2 (5,5,5,9), so it has no width and covers nothing.
    File.write("<img src=\"a.gif\" usemap=\"#m\"><map name=\"m\">"
               "<area shape=\"rect\" coords=\"1,1,9,9\" href=\"kept.html\">"
               "<area shape=\"rect\" coords=\"5,5,5,9\" href=\"flat.html\"></map>");
    File.close();

    const TRunResult Result = RunCommandLine({"--export-map", Page, "--style", "responsive"});
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Errors, "1 area of the map \"m\" covers nothing and is left out of the "
                            "Responsive code, which knows no such area.\n");
    QVERIFY(Result.Output.contains("kept.html"));
    QVERIFY(!Result.Output.contains("flat.html"));
}

void tst_THotzoniaCommandLine::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString Missing = Fixture(u"missing.html"_s);
    // Failures while reading a page exit 1; errors in the arguments exit 2, from the "unknown
    // option" row down.
    QTest::newRow("missing file") << QStringList{"--list-maps", Missing} << 1
                                  << u"File Not Found:\n\n"_s + Missing + u'\n';
    QTest::newRow("a folder cannot be read")
        << QStringList{"--export-map", QStringLiteral(HOTZONIA_FIXTURE_DIR)} << 1
        << u"Cannot read "_s;
    QTest::newRow("no usable map")
        << QStringList{"--export-map", Fixture(u"no-usable-map.html"_s)} << 1
        << u"No Image Map was found in the HTML file.\n\nPlease verify your HTML file.\n"_s;
    // Only the usable maps are offered. listMaps shows c and d are not usable, so the list is a
    // and b.
    QTest::newRow("several maps and no --map lists them")
        << QStringList{"--export-map", Fixture(u"several-maps.html"_s)} << 1
        << u"choose one with --map NAME:\na\nb\n"_s;
    // "d" exists on the page but is listed as "orphan", so it counts as no usable map.
    QTest::newRow("--map names no usable map")
        << QStringList{"--export-map", Fixture(u"several-maps.html"_s), "--map", "d"} << 1
        << u"no usable image map named \"d\""_s;
    QTest::newRow("--map is case-sensitive")
        << QStringList{"--export-map", Fixture(u"several-maps.html"_s), "--map=A"} << 1
        << u"no usable image map named \"A\""_s;
    QTest::newRow("no area of that exact name")
        << QStringList{"--export-map", Fixture(u"case-mismatch.html"_s)} << 1
        << u"An Image for that image map was not found\n\nPlease verify your HTML file.\n"_s;
    QTest::newRow("an image without src")
        << QStringList{"--export-map", Fixture(u"no-src.html"_s)} << 1
        << u"No Image was found in the image map.\n\nPlease verify your HTML file.\n"_s;
    QTest::newRow("a map with nothing to import")
        << QStringList{"--export-map", Fixture(u"no-importable-area.html"_s)} << 1
        << u"has no area that could be imported"_s;
    QTest::newRow("unknown option")
        << QStringList{"--list-map", "x.html"} << 2 << u"Unknown option 'list-map'."_s;
    QTest::newRow("missing value")
        << QStringList{"--list-maps"} << 2 << u"Missing value after '--list-maps'."_s;
    // Asking for both --list-maps and --export-map is rejected.
    QTest::newRow("both commands") << QStringList{"--list-maps", "a.html", "--export-map", "b.html"}
                                   << 2 << u"cannot be combined"_s;
    QTest::newRow("--page without --export-map")
        << QStringList{"--page", "a.html"} << 2 << u"go with --export-map"_s;
    QTest::newRow("--map with --list-maps")
        << QStringList{"--list-maps", "a.html", "--map", "m"} << 2 << u"go with --export-map"_s;
    QTest::newRow("an unknown --style")
        << QStringList{"--export-map", "a.html", "--style", "xhtml"} << 2
        << u"Unknown style 'xhtml'; use one of classic, html5, responsive, svg."_s;
    QTest::newRow("--style with --list-maps")
        << QStringList{"--list-maps", "a.html", "--style", "svg"} << 2
        << u"--map, --page and --style go with --export-map FILE."_s;
    QTest::newRow("an extra file") << QStringList{"--list-maps", "a.html", "b.html"} << 2
                                   << u"Unexpected argument 'b.html'."_s;
    QTest::newRow("--check without a file")
        << QStringList{"--check"} << 2 << u"--check needs at least one file or folder."_s;
    QTest::newRow("--format other than text or json")
        << QStringList{"--check", "a.html", "--format", "xml"} << 2
        << u"Unknown format 'xml'; use text or json."_s;
    QTest::newRow("--quiet without --check")
        << QStringList{"--quiet", "a.html"} << 2 << u"--format and --quiet go with --check."_s;
    QTest::newRow("--check with --list-maps")
        << QStringList{"--check", "a.html", "--list-maps", "b.html"} << 2
        << u"--check cannot be combined"_s;
    QTest::newRow("a misspelt option")
        << QStringList{"--chek", "site"} << 2 << u"Unknown option 'chek'."_s;
    QTest::newRow("a repeated --map")
        << QStringList{"--export-map", "a.html", "--map", "x", "--map", "y"} << 2
        << u"--map is given more than once."_s;
}

void tst_THotzoniaCommandLine::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TRunResult Result = RunCommandLine(arguments);
    QTEST(Result.ExitCode, "exitCode");
    QCOMPARE(Result.Output, QByteArray());
    QVERIFY2(QString::fromUtf8(Result.Errors).contains(message), Result.Errors.constData());
    // A usage error must be one line of standard error ending with the pointer to --help; the
    // count of exactly one newline enforces that.
    if (Result.ExitCode == THotzoniaCommandLine::ecUsage) {
        QVERIFY(Result.Errors.endsWith("Try 'hotzonia --help'.\n"));
        QCOMPARE(Result.Errors.count('\n'), 1);
    }
}

void tst_THotzoniaCommandLine::helpAndVersion()
{
    const TRunResult Version = RunCommandLine({u"--version"_s});
    QCOMPARE(Version.ExitCode, 0);
    QCOMPARE(Version.Output, "Quillfern Hotzonia 4.0\n"_ba);

    const TRunResult Help = RunCommandLine({u"--help"_s});
    QCOMPARE(Help.ExitCode, 0);
    // Each option, with its value placeholder, must appear somewhere in the help output.
    for (const char* Option : {"--list-maps <FILE>", "--export-map <FILE>", "--map <NAME>",
                               "--page", "--version", "--check", "--format <FORMAT>", "--quiet"})
        QVERIFY2(Help.Output.contains(Option), Option);
    // Which checks are errors is told where the option is; the help wraps its lines.
    const QString Flowing = QString::fromUtf8(Help.Output).simplified();
    // simplified() joins the wrapped lines and collapses their indentation into single spaces, so
    // the sentence matches wherever the help breaks it.
    QVERIFY2(Flowing.contains(u"Errors: missing-map, duplicate-map-name, bad-coords, "
                              "missing-picture. Warnings: missing-alt,"_s),
             qPrintable(Flowing));
}

// The real program: headless even where no display could be opened, and standard
// output gets the generated bytes untouched.
void tst_THotzoniaCommandLine::programRunsWithoutDisplay()
{
    QProcess Program;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    Environment.remove(u"DISPLAY"_s);
    Environment.remove(u"WAYLAND_DISPLAY"_s);
    Program.setProcessEnvironment(Environment);
    // Runs with the same empty display environment RunProgram sets up, but checks each step on its
    // own, so a failure shows which part went wrong.
    Program.start(QStringLiteral(HOTZONIA_PROGRAM),
                  {u"--export-map"_s, Fixture(u"one-map.html"_s)});
    QVERIFY(Program.waitForFinished(60000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.readAllStandardError(), QByteArray());
    QCOMPARE(Program.exitCode(), 0);
    // The whole output must equal OneMapCode, CR LF line ends included.
    QCOMPARE(Program.readAllStandardOutput(), OneMapCode);
}

void tst_THotzoniaCommandLine::check_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // each line of standard output

    const QString MissingAlt = CheckPage(u"missing-alt.html"_s);
    const QString MissingMap = CheckPage(u"missing-map.html"_s);
    QTest::newRow("a sound page: exit 0 and nothing to say")
        << QStringList{"--check", CheckPage(u"clean.html"_s)} << 0 << QStringList{};
    // Lines follow the compiler layout: page, line and column, then severity, message and the
    // check's name in brackets.
    QTest::newRow("warnings alone exit 0, in compiler style")
        << QStringList{"--check", MissingAlt} << 0
        << QStringList{MissingAlt +
                       u":7:3: warning: area 3 of map \"floor\" has no alt text [missing-alt]"_s};
    // The page draws one error and one warning, and the error alone sets exit code 1.
    QTest::newRow("an error exits 1")
        << QStringList{"--check", MissingMap} << 1
        << QStringList{
               MissingMap +
                   u":3:1: error: the image uses the map \"floor\", which is not on this page "
                   "[missing-map]"_s,
               MissingMap + u":4:1: warning: no image uses the map \"flor\" [unused-map]"_s};
    // With --quiet, the missing-alt warning and the unused-map warning are dropped; only the one
    // error line is left.
    QTest::newRow("--quiet reports errors only")
        << QStringList{"--check", "--quiet", MissingAlt, MissingMap} << 1
        << QStringList{MissingMap +
                       u":3:1: error: the image uses the map \"floor\", which is not on this page "
                       "[missing-map]"_s};
    QTest::newRow("--quiet with no error exits 0")
        << QStringList{"--check", "--quiet", MissingAlt} << 0 << QStringList{};
}

void tst_THotzoniaCommandLine::check()
{
    QFETCH(QStringList, arguments);
    const TRunResult Result = RunCommandLine(arguments);
    QCOMPARE(Result.Errors, QByteArray());
    QTEST(Result.ExitCode, "exitCode");
    // SkipEmptyParts drops the empty piece after the final newline, and empty output yields an
    // empty list, matching rows that expect no lines.
    QTEST(QString::fromUtf8(Result.Output).split(u'\n', Qt::SkipEmptyParts), "lines");
}

void tst_THotzoniaCommandLine::checkAsJson()
{
    // An empty name gives the checks folder itself, so Missing becomes "<folder>/gone", which does
    // not exist.
    const QString Folder = CheckPage(QString());
    const QString Missing = Folder + u"/gone"_s;
    const TRunResult Result = RunCommandLine({u"--check"_s, Folder, Missing, u"--format=json"_s});
    QCOMPARE(Result.ExitCode, 1);
    // The unreadable path goes to standard error and into the report's "unreadable" list, while
    // the findings stay on standard output as JSON.
    QCOMPARE(Result.Errors,
             (u"Cannot read "_s + Missing + u": No such file or folder\n"_s).toUtf8());

    QJsonParseError Error;
    const QJsonObject Report = QJsonDocument::fromJson(Result.Output, &Error).object();
    QCOMPARE(Error.error, QJsonParseError::NoError);
    // The folder's pages are read recursively or flat, as the command line decides; the report
    // counts 15 read pages.
    QCOMPARE(Report[u"pages"_s].toInt(), 15);
    const QJsonArray Findings = Report[u"findings"_s].toArray();
    // Every finding is counted under exactly one of the three severities.
    QCOMPARE(Findings.size(), Report[u"errors"_s].toInt() + Report[u"warnings"_s].toInt() +
                                  Report[u"notes"_s].toInt());
    QCOMPARE(Report[u"notes"_s].toInt(), 3);
    QCOMPARE(Report[u"unreadable"_s].toArray().size(), 1);
    QCOMPARE(Report[u"unreadable"_s].toArray()[0].toObject()[u"path"_s].toString(), Missing);

    // Every check appears, its fields as a script reads them.
    QSet<QString> Checks;
    for (const auto& Value : Findings) {
        const QJsonObject Finding = Value.toObject();
        Checks.insert(Finding[u"check"_s].toString());
        QVERIFY(QFileInfo(Finding[u"page"_s].toString()).isFile());
        QVERIFY(Finding[u"line"_s].toInt() > 0);
        QVERIFY(Finding[u"column"_s].toInt() > 0);
        QVERIFY(!Finding[u"message"_s].toString().isEmpty());
    }
    // The findings across the folder name 14 different checks.
    QCOMPARE(Checks.size(), qsizetype(14));
    // The first finding in the report must be the bad-coords error on area 1 of map "floor".
    const QJsonObject First = Findings[0].toObject();
    QCOMPARE(First[u"check"_s].toString(), u"bad-coords"_s);
    QCOMPARE(First[u"severity"_s].toString(), u"error"_s);
    QCOMPARE(First[u"map"_s].toString(), u"floor"_s);
    QCOMPARE(First[u"area"_s].toInt(), 1);
}

void tst_THotzoniaCommandLine::unknownOptionsNeverOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");

    // The message is prefixed with the program name and fits on one line, ending with the help
    // hint.
    QTest::newRow("a misspelt --check")
        << QStringList{"--chek", "site/"}
        << "hotzonia: Unknown option 'chek'. Try 'hotzonia --help'.\n"_ba;
    QTest::newRow("an unknown short option")
        << QStringList{"-x"} << "hotzonia: Unknown option 'x'. Try 'hotzonia --help'.\n"_ba;
}

// The real program, without a display: a usage error and exit 2 at once, where the
// window would wait for a display that never comes.
void tst_THotzoniaCommandLine::unknownOptionsNeverOpenTheWindow()
{
    QFETCH(QStringList, arguments);
    // RunProgram returns exit code -1 for a run that hangs, so a program waiting for a display
    // fails this comparison.
    const TRunResult Run = RunProgram(arguments);
    QCOMPARE(Run.ExitCode, 2);
    QCOMPARE(Run.Output, QByteArray());
    QTEST(Run.Errors, "message");

    // A valid --check in the same environment exits 0, so the exit code 2 above comes from the
    // option, not from the missing display.
    const TRunResult Check = RunProgram({u"--check"_s, CheckPage(u"missing-alt.html"_s)});
    QCOMPARE(Check.ExitCode, 0);
    QVERIFY(Check.Output.endsWith("[missing-alt]\n"));
}

// No QGuiApplication is created here. The in-process runs write only to buffers, and the program
// runs in processes of its own.
QTEST_GUILESS_MAIN(tst_THotzoniaCommandLine)
#include "tst_THotzoniaCommandLine.moc"
