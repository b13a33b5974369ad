/*
 * Runs the program without its window: it lists a page's image maps, writes one map's code, or
 * checks pages and folders for image map problems. IsHeadlessRequest decides from the raw
 * arguments whether this runs at all. Run parses the options, refuses conflicting combinations and
 * hands off to ListMaps, ExportMap or Check. Results go to the output device and messages to the
 * error device through Write, Fail and UsageError. Fail and UsageError also return the exit code,
 * so each path can end in a single return.
 */
#include "app/THotzoniaCommandLine.h"

#include "document/AreaGeometry.h"
#include "document/ModernMapCode.h"
#include "document/TMapDocument.h"
#include "import/PictureHeader.h"
#include "import/TMapPage.h"
#include "import/TSiteChecker.h"
#include "support/ProductInfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// Every line written ends in one newline and goes out as UTF-8.
QByteArray Lines(const QString& Text)
{
    return (Text + u'\n').toUtf8();
}

// Options the GUI's application object reads for itself (with one dash or two, and
// "=value" or a separate value); every other option goes to the command line.
bool IsWindowSystemOption(QString Argument)
{
    static const QStringList Options = {u"platform"_s,      u"platformpluginpath"_s,
                                        u"platformtheme"_s, u"plugin"_s,
                                        u"qmljsdebugger"_s, u"qwindowgeometry"_s,
                                        u"qwindowicon"_s,   u"qwindowtitle"_s,
                                        u"reverse"_s,       u"session"_s,
                                        u"display"_s,       u"geometry"_s,
                                        u"name"_s,          u"title"_s,
                                        u"visual"_s,        u"ncols"_s,
                                        u"cmap"_s,          u"style"_s,
                                        u"stylesheet"_s,    u"widgetcount"_s,
                                        u"nograb"_s,        u"dograb"_s,
                                        u"sync"_s};
    // Only the name before any "=" counts, so "-platform=xcb" and a bare "--platform" both come
    // down to "platform".
    Argument = Argument.section(u'=', 0, 0);
    // One leading dash or two is dropped: "--style=fusion" gives "--style" above and "style" here.
    Argument.remove(0, Argument.startsWith("--"_L1) ? 2 : 1);
    return Options.contains(Argument);
}

// A finding's line stays one line: control characters in names are shown escaped.
QString OneLine(QString Text)
{
    // Each carriage return, line feed and tab becomes a two-character escape, so a name holding a
    // line break prints as \n and its finding stays on one line.
    return Text.replace(u'\r', "\\r"_L1).replace(u'\n', "\\n"_L1).replace(u'\t', "\\t"_L1);
}

// The checks of one severity, for the help text.
QString ChecksOf(TCheckSeverity Severity)
{
    // Names keep the order of AllChecks and are joined with commas.
    QStringList Names;
    for (const TCheckId Check : AllChecks)
        if (CheckSeverity(Check) == Severity)
            Names << CheckName(Check);
    return Names.join(", "_L1);
}

// The smallest picture, from the picture's top left corner, that holds every area.
QSize SizeHoldingAreas(const TMapDocument& Map)
{
    // Starting at 1 keeps both sides above zero, so a map with no areas, or with areas only left
    // of or above the corner, gives a 1 by 1 picture.
    qint64 Right = 1;
    qint64 Bottom = 1;
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaExtent Extent = AreaExtent(Map.Area(I));
        Right = std::max(Right, Extent.Right);
        Bottom = std::max(Bottom, Extent.Bottom);
    }
    // Extents are 64-bit, so each side is capped at the largest int before it is narrowed into a
    // QSize.
    constexpr qint64 Largest = std::numeric_limits<int>::max();
    return QSize(int(std::min(Right, Largest)), int(std::min(Bottom, Largest)));
}

} // namespace

THotzoniaCommandLine::THotzoniaCommandLine(QIODevice& Output, QIODevice& Errors)
    : FOutput(Output), FErrors(Errors)
{}

bool THotzoniaCommandLine::IsHeadlessRequest(const QStringList& Arguments)
{
    // Not --style: alone it is the window system's choice of widget style, and only
    // beside --export-map the style of the code.
    static const QStringList HeadlessOptions = {
        u"--list-maps"_s, u"--export-map"_s, u"--map"_s, u"--page"_s,    u"--help"_s,
        u"--help-all"_s,  u"-h"_s,           u"-?"_s,    u"--version"_s, u"-v"_s};
    // Index 0 is the program itself and is skipped.
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& Argument = Arguments[I];
        // Everything after "--" is a file, never an option, so the search stops there.
        if (Argument == "--"_L1)
            break;
        // "--map=Main" matches --map by the part before the "=".
        if (HeadlessOptions.contains(Argument.section(u'=', 0, 0)))
            return true;
        // An option nobody knows is reported, never passed to the window as a file.
        if (Argument.startsWith(u'-') && Argument.size() > 1 && !IsWindowSystemOption(Argument))
            return true;
    }
    // Only window-system options and file names were seen, so the window opens.
    return false;
}

int THotzoniaCommandLine::Run(const QStringList& Arguments)
{
    // Usage messages name the program by the file name of the first argument: "/usr/bin/hotzonia"
    // gives "hotzonia". An empty list falls back to that name.
    FProgramName = Arguments.isEmpty() ? u"hotzonia"_s : QFileInfo(Arguments.first()).fileName();

    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        tr("%1 - an editor for HTML client-side image maps.").arg(ProductInfo::Name()));
    const QCommandLineOption ListMapsOption(
        u"list-maps"_s,
        //: The words usable, bad-image and orphan are printed as they are
        tr("Print the image maps of the HTML file FILE, one a line: usable<TAB>NAME, then "
           "bad-image<TAB>NAME (images whose map is missing), then orphan<TAB>NAME (maps no "
           "image uses)."),
        u"FILE"_s);
    const QCommandLineOption ExportMapOption(
        u"export-map"_s,
        tr("Write the code of an image map of the HTML file FILE to standard output, exactly as "
           "the editor generates it after opening that map."),
        u"FILE"_s);
    const QCommandLineOption MapOption(
        u"map"_s, tr("With --export-map: the map to export; needed when FILE has several."),
        u"NAME"_s);
    const QCommandLineOption PageOption(
        u"page"_s, tr("With --export-map: write a whole HTML page instead of the map code."));
    // The same keys serve the help text and the message for an unknown style.
    QStringList StyleKeys;
    for (TMapCodeStyle Style : MapCodeStyles)
        StyleKeys << MapCodeStyleKey(Style);
    const QCommandLineOption StyleOption(
        u"style"_s,
        //: %1 lists the style names, which are typed as they are
        tr("With --export-map: the style of the code, one of %1; classic, the default, is the "
           "editor's long-standing markup, byte for byte.")
            .arg(StyleKeys.join(u", "_s)),
        u"STYLE"_s);
    const QCommandLineOption CheckOption(
        u"check"_s,
        //: The words error, warning and note, and the names of the checks, are printed as they are
        tr("Check the image maps of the HTML files and folders given (folders with their "
           "subfolders) and print one finding a line: FILE:LINE:COLUMN: SEVERITY: MESSAGE "
           "[CHECK]. The exit code is 1 when a finding is an error or a file cannot be read. "
           "Errors: %1. Warnings: %2. Notes: %3.")
            .arg(ChecksOf(TCheckSeverity::Error), ChecksOf(TCheckSeverity::Warning),
                 ChecksOf(TCheckSeverity::Note)));
    const QCommandLineOption FormatOption(
        u"format"_s,
        //: text and json are typed as they are
        tr("With --check: text (one finding a line, the default) or json."), u"FORMAT"_s);
    const QCommandLineOption QuietOption(u"quiet"_s, tr("With --check: report errors only."));
    Parser.addOptions({ListMapsOption, ExportMapOption, MapOption, PageOption, StyleOption,
                       CheckOption, FormatOption, QuietOption});
    const QCommandLineOption HelpOption = Parser.addHelpOption();
    const QCommandLineOption VersionOption = Parser.addVersionOption();
    Parser.addPositionalArgument(
        u"FILE"_s, tr("Without options: a picture or HTML file to open in the editor."),
        u"[FILE]"_s);

    // parse reports an error instead of ending the process, so the error goes through UsageError
    // and its exit code comes back to the caller.
    if (!Parser.parse(Arguments))
        return UsageError(Parser.errorText());
    // --help and --help-all both print the help text and succeed.
    if (Parser.isSet(HelpOption) || Parser.isSet(u"help-all"_s)) {
        Write(FOutput, Parser.helpText().toUtf8());
        return ecSuccess;
    }
    if (Parser.isSet(VersionOption)) {
        Write(FOutput, Lines(ProductInfo::Name() + u' ' + ProductInfo::Version()));
        return ecSuccess;
    }
    // Options that take a value may be given only once; --page, --check and --quiet are flags and
    // are not checked.
    for (const QCommandLineOption& Option :
         {ListMapsOption, ExportMapOption, MapOption, StyleOption, FormatOption})
        if (Parser.values(Option).size() > 1)
            return UsageError(tr("--%1 is given more than once.").arg(Option.names().first()));

    // --check takes paths as positional arguments and shares none of the list and export options.
    if (Parser.isSet(CheckOption)) {
        if (Parser.isSet(ListMapsOption) || Parser.isSet(ExportMapOption) ||
            Parser.isSet(MapOption) || Parser.isSet(PageOption) || Parser.isSet(StyleOption))
            return UsageError(tr("--check cannot be combined with --list-maps or --export-map."));
        // Text is the default; any value other than text or json is a usage error.
        const QString Format = Parser.isSet(FormatOption) ? Parser.value(FormatOption) : u"text"_s;
        if (Format != "text"_L1 && Format != "json"_L1)
            return UsageError(tr("Unknown format '%1'; use text or json.").arg(Format));
        if (Parser.positionalArguments().isEmpty())
            return UsageError(tr("--check needs at least one file or folder."));
        return Check(Parser.positionalArguments(), Format == "json"_L1, Parser.isSet(QuietOption));
    }
    // Without --check, --format and --quiet are refused, never silently ignored.
    if (Parser.isSet(FormatOption) || Parser.isSet(QuietOption))
        return UsageError(tr("--format and --quiet go with --check."));

    const bool ListMaps = Parser.isSet(ListMapsOption);
    const bool ExportMap = Parser.isSet(ExportMapOption);
    if (ListMaps && ExportMap)
        return UsageError(tr("--list-maps and --export-map cannot be combined."));
    // --map, --page or --style given alone reach this point with neither command set.
    if (!ListMaps && !ExportMap)
        return UsageError(tr("--map, --page and --style go with --export-map FILE."));
    // Only --check takes positional arguments.
    if (!Parser.positionalArguments().isEmpty())
        return UsageError(
            tr("Unexpected argument '%1'.").arg(Parser.positionalArguments().first()));
    // Listing uses none of the export options, so giving any of them is a usage error.
    if (ListMaps) {
        if (Parser.isSet(MapOption) || Parser.isSet(PageOption) || Parser.isSet(StyleOption))
            return UsageError(tr("--map, --page and --style go with --export-map FILE."));
        return this->ListMaps(Parser.value(ListMapsOption));
    }
    // Classic is the style when --style is absent.
    TMapCodeStyle Style = TMapCodeStyle::Classic;
    if (Parser.isSet(StyleOption)) {
        const std::optional<TMapCodeStyle> Chosen = MapCodeStyleFromKey(Parser.value(StyleOption));
        if (!Chosen)
            return UsageError(tr("Unknown style '%1'; use one of %2.")
                                  .arg(Parser.value(StyleOption), StyleKeys.join(u", "_s)));
        Style = *Chosen;
    }
    return this->ExportMap(Parser.value(ExportMapOption),
                           Parser.isSet(MapOption) ? Parser.value(MapOption) : QString(),
                           Parser.isSet(PageOption), Style);
}

int THotzoniaCommandLine::ListMaps(const QString& FileName)
{
    TMapPage Page;
    if (!Read(Page, FileName))
        return ecFailure;
    QByteArray Listing;
    const std::pair<QLatin1StringView, const QStringList*> Groups[] = {
        {"usable"_L1, &Page.UsableMaps()},
        {"bad-image"_L1, &Page.BadImageMaps()},
        {"orphan"_L1, &Page.OrphanMaps()}};
    for (const auto& [Kind, Names] : Groups)
        for (const QString& Name : *Names)
            Listing += Lines(Kind + u'\t' + Name);
    return Write(FOutput, Listing) ? ecSuccess : ecFailure;
}

int THotzoniaCommandLine::ExportMap(const QString& FileName, const QString& RequestedMap,
                                    bool WholePage, TMapCodeStyle Style)
{
    TMapPage Page;
    if (!Read(Page, FileName))
        return ecFailure;

    // A map used by two images appears here twice.
    const QStringList& Usable = Page.UsableMaps();
    if (Usable.isEmpty())
        return Fail(Page.ProblemText(TOpenProblem::NoUsableMap));
    // Two images on one map list it twice; that is still one map to choose.
    QStringList Choices = Usable;
    Choices.removeDuplicates();
    QString MapName = RequestedMap;
    // A null name means --map was not given. An empty --map value is not null, so it is looked up
    // among the choices and refused.
    if (MapName.isNull() && Choices.size() > 1)
        return Fail(tr("The HTML file holds several image maps; choose one with --map NAME:") +
                    u'\n' + Choices.join(u'\n'));
    if (MapName.isNull())
        MapName = Choices.first();
    else if (!Choices.contains(MapName))
        return Fail(tr("The HTML file has no usable image map named \"%1\". Its usable maps:")
                        .arg(MapName) +
                    u'\n' + Choices.join(u'\n'));

    // With the name checked above, opening can still fail for a reason of its own, which is
    // reported in the page's words.
    TOpenedMap Opened = Page.OpenMap(MapName);
    if (Opened.Problem != TOpenProblem::None)
        return Fail(Page.ProblemText(Opened.Problem));

    // The newer styles give the picture's size, as the editor knows it from the picture.
    if (Style != TMapCodeStyle::Classic)
        Opened.Map.SetPictureSize(ReadPictureSize(Opened.Map.GraphicFilename()).value_or(QSize()));
    // An unreadable picture leaves an empty size from value_or; only the SVG style must then be
    // given a size.
    if (Style == TMapCodeStyle::Svg && Opened.Map.PictureSize().isEmpty()) {
        // The SVG cannot do without a size: the smallest picture that holds every area.
        const QSize Holding = SizeHoldingAreas(Opened.Map);
        Opened.Map.SetPictureSize(Holding);
        // The substitute size is reported on the error device, so standard output holds only the
        // code.
        Write(FErrors, Lines(tr("The picture \"%1\" cannot be read; the SVG is sized to hold "
                                "the areas, %2 by %3 pixels.")
                                 .arg(QDir::toNativeSeparators(Opened.Map.GraphicFilename()))
                                 .arg(Holding.width())
                                 .arg(Holding.height())));
    }
    // Counts the areas the chosen style will not write. The count is reported before the code,
    // with a singular and a plural message.
    int LeftOutOfCode = 0;
    for (int I = 0; I < Opened.Map.AreaCount(); ++I)
        LeftOutOfCode += WritesArea(Style, Opened.Map.Area(I)) ? 0 : 1;
    if (LeftOutOfCode == 1)
        //: %2 is the style's name
        Write(FErrors, Lines(tr("1 area of the map \"%1\" covers nothing and is left out of the "
                                "%2 code, which knows no such area.")
                                 .arg(MapName, MapCodeStyleCaption(Style))));
    else if (LeftOutOfCode > 1)
        //: %3 is the style's name
        Write(FErrors,
              Lines(tr("%1 areas of the map \"%2\" cover nothing and are left out of "
                       "the %3 code, which knows no such area.")
                        .arg(QString::number(LeftOutOfCode), MapName, MapCodeStyleCaption(Style))));

    // Only a whole page gets a title; map code alone gets a null one.
    const QString Title = WholePage ? ProductInfo::Name() + u" map file"_s : QString();
    QString Html;
    // The system locale's BCP 47 name goes in as the page language. A failure here means no area
    // could be written.
    if (!Opened.Map.GenerateOwnHTML({.Style = Style,
                                     .WholePage = WholePage,
                                     .Title = Title,
                                     .Language = QLocale::system().bcp47Name()},
                                    Html))
        return Fail(tr("The image map \"%1\" has no area that could be imported.").arg(MapName));
    // LeftOut counts areas dropped while the map was opened, apart from the areas the style leaves
    // out above.
    if (Opened.LeftOut > 0)
        Write(FErrors, Lines(LeftOutAreasMessage(Opened.LeftOut, MapName)));
    // A short write to standard output fails with the device's own error text.
    if (!Write(FOutput, Html.toUtf8()))
        return Fail(tr("Cannot write to standard output: %1").arg(FOutput.errorString()));
    return ecSuccess;
}

int THotzoniaCommandLine::Check(const QStringList& Paths, bool Json, bool Quiet)
{
    // Unreadable paths are reported at once on the error device and also gathered for the JSON
    // report. Any of them makes the exit code 1.
    TSiteChecker Checker;
    QJsonArray Unreadable;
    Checker.OnUnreadable = [&](const QString& Path, const QString& Reason) {
        Write(FErrors, Lines(tr("Cannot read %1: %2").arg(Path, Reason)));
        Unreadable.append(QJsonObject{{u"path"_s, Path}, {u"reason"_s, Reason}});
    };

    QJsonArray Found;
    // Indexed by the severity's number, so every severity must lie from 0 to 2.
    int Counts[3] = {}; // by severity
    int Pages = 0;
    for (const QString& Path : Paths) {
        // Each path may be a page or a folder, and PagesUnder yields the pages to check.
        for (const QString& Page : Checker.PagesUnder(Path)) {
            QString Error;
            const std::optional<QList<TFinding>> Findings = Checker.CheckPage(Page, Error);
            if (!Findings) {
                // A page that cannot be read is reported like any other unreadable path, and it
                // does not count among the checked pages.
                Checker.OnUnreadable(Page, Error);
                continue;
            }
            ++Pages;
            QByteArray Text;
            for (const TFinding& Finding : *Findings) {
                // Counted before the --quiet filter, so the JSON totals include warnings and notes
                // that are not listed.
                ++Counts[int(Finding.Severity())];
                if (Quiet && Finding.Severity() != TCheckSeverity::Error)
                    continue;
                const QLatin1StringView Severity = SeverityName(Finding.Severity());
                const QLatin1StringView Name = CheckName(Finding.Check);
                if (!Json) {
                    // A page's text findings are gathered and written together once the page is
                    // done. JSON findings wait for the single report at the end.
                    Text += Lines(OneLine(u"%1:%2:%3: %4: %5 [%6]"_s.arg(
                        Finding.Page, QString::number(Finding.Line),
                        QString::number(Finding.Column), Severity, Finding.Message, Name)));
                    continue;
                }
                QJsonObject Entry{{u"check"_s, Name},
                                  {u"severity"_s, Severity},
                                  {u"page"_s, Finding.Page},
                                  {u"line"_s, Finding.Line},
                                  {u"column"_s, Finding.Column},
                                  {u"message"_s, Finding.Message}};
                // The map is given only when the finding names one.
                if (!Finding.Map.isNull())
                    Entry.insert(u"map"_s, Finding.Map);
                // Area numbers start at 1, so 0 means the finding concerns no single area.
                if (Finding.Area > 0)
                    Entry.insert(u"area"_s, Finding.Area);
                Found.append(Entry);
            }
            Write(FOutput, Text);
        }
    }
    const int Errors = Counts[int(TCheckSeverity::Error)];
    if (Json) {
        const QJsonObject Report{{u"pages"_s, Pages},
                                 {u"errors"_s, Errors},
                                 {u"warnings"_s, Counts[int(TCheckSeverity::Warning)]},
                                 {u"notes"_s, Counts[int(TCheckSeverity::Note)]},
                                 {u"findings"_s, Found},
                                 {u"unreadable"_s, Unreadable}};
        // Only JSON writes a summary; text output is the findings alone.
        Write(FOutput, QJsonDocument(Report).toJson(QJsonDocument::Indented));
    }
    // Error findings or any unreadable path give exit code 1; warnings and notes alone give 0.
    return Errors > 0 || !Unreadable.isEmpty() ? ecFailure : ecSuccess;
}

bool THotzoniaCommandLine::Read(TMapPage& Page, const QString& FileName)
{
    // Every other result counts as read, and the caller deals with map problems such as a page
    // without usable maps.
    switch (const TOpenProblem Problem = Page.Read(FileName)) {
    case TOpenProblem::FileNotFound:
        Fail(Page.ProblemText(Problem));
        return false;
    case TOpenProblem::Unreadable:
        // One line, as command-line tools report a file they cannot read.
        Fail(tr("Cannot read %1: %2").arg(FileName, Page.Parser().ErrorString()));
        return false;
    default:
        return true;
    }
}

int THotzoniaCommandLine::Fail(const QString& Message)
{
    Write(FErrors, Lines(Message));
    return ecFailure;
}

int THotzoniaCommandLine::UsageError(const QString& Message)
{
    // %1 appears twice, e.g. "hotzonia: --check needs at least one file or folder. Try 'hotzonia
    // --help'."
    Write(FErrors, Lines(tr("%1: %2 Try '%1 --help'.").arg(FProgramName, Message)));
    return ecUsage;
}

bool THotzoniaCommandLine::Write(QIODevice& Device, const QByteArray& Bytes)
{
    // True only when every byte was written. An error returns -1, which never equals the size, and
    // writing nothing succeeds.
    return Device.write(Bytes) == Bytes.size();
}
