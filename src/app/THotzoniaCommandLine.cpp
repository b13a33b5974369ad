#include "app/THotzoniaCommandLine.h"

#include "document/TMapDocument.h"
#include "import/TMapPage.h"
#include "support/ProductInfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

QByteArray Lines(const QString& Text)
{
    return (Text + u'\n').toUtf8();
}

} // namespace

THotzoniaCommandLine::THotzoniaCommandLine(QIODevice& Output, QIODevice& Errors)
    : FOutput(Output), FErrors(Errors)
{}

bool THotzoniaCommandLine::IsHeadlessRequest(const QStringList& Arguments)
{
    static const QStringList HeadlessOptions = {
        u"--list-maps"_s, u"--export-map"_s, u"--map"_s, u"--page"_s,    u"--help"_s,
        u"--help-all"_s,  u"-h"_s,           u"-?"_s,    u"--version"_s, u"-v"_s};
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        if (Arguments[I] == "--"_L1)
            break;
        if (HeadlessOptions.contains(Arguments[I].section(u'=', 0, 0)))
            return true;
    }
    return false;
}

int THotzoniaCommandLine::Run(const QStringList& Arguments)
{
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
    Parser.addOptions({ListMapsOption, ExportMapOption, MapOption, PageOption});
    const QCommandLineOption HelpOption = Parser.addHelpOption();
    const QCommandLineOption VersionOption = Parser.addVersionOption();
    Parser.addPositionalArgument(
        u"FILE"_s, tr("Without options: a picture or HTML file to open in the editor."),
        u"[FILE]"_s);

    if (!Parser.parse(Arguments))
        return UsageError(Parser.errorText());
    if (Parser.isSet(HelpOption) || Parser.isSet(u"help-all"_s)) {
        Write(FOutput, Parser.helpText().toUtf8());
        return ecSuccess;
    }
    if (Parser.isSet(VersionOption)) {
        Write(FOutput, Lines(ProductInfo::Name() + u' ' + ProductInfo::Version()));
        return ecSuccess;
    }
    for (const QCommandLineOption& Option : {ListMapsOption, ExportMapOption, MapOption})
        if (Parser.values(Option).size() > 1)
            return UsageError(tr("--%1 is given more than once.").arg(Option.names().first()));

    const bool ListMaps = Parser.isSet(ListMapsOption);
    const bool ExportMap = Parser.isSet(ExportMapOption);
    if (ListMaps && ExportMap)
        return UsageError(tr("--list-maps and --export-map cannot be combined."));
    if (!ListMaps && !ExportMap)
        return UsageError(tr("--map and --page go with --export-map FILE."));
    if (!Parser.positionalArguments().isEmpty())
        return UsageError(
            tr("Unexpected argument '%1'.").arg(Parser.positionalArguments().first()));
    if (ListMaps) {
        if (Parser.isSet(MapOption) || Parser.isSet(PageOption))
            return UsageError(tr("--map and --page go with --export-map FILE."));
        return this->ListMaps(Parser.value(ListMapsOption));
    }
    return this->ExportMap(Parser.value(ExportMapOption),
                           Parser.isSet(MapOption) ? Parser.value(MapOption) : QString(),
                           Parser.isSet(PageOption));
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
                                    bool WholePage)
{
    TMapPage Page;
    if (!Read(Page, FileName))
        return ecFailure;

    const QStringList& Usable = Page.UsableMaps();
    if (Usable.isEmpty())
        return Fail(Page.ProblemText(TOpenProblem::NoUsableMap));
    // Two images on one map list it twice; that is still one map to choose.
    QStringList Choices = Usable;
    Choices.removeDuplicates();
    QString MapName = RequestedMap;
    if (MapName.isNull() && Choices.size() > 1)
        return Fail(tr("The HTML file holds several image maps; choose one with --map NAME:") +
                    u'\n' + Choices.join(u'\n'));
    if (MapName.isNull())
        MapName = Choices.first();
    else if (!Choices.contains(MapName))
        return Fail(tr("The HTML file has no usable image map named \"%1\". Its usable maps:")
                        .arg(MapName) +
                    u'\n' + Choices.join(u'\n'));

    const TOpenedMap Opened = Page.OpenMap(MapName);
    if (Opened.Problem != TOpenProblem::None)
        return Fail(Page.ProblemText(Opened.Problem));

    const QString Title = WholePage ? ProductInfo::Name() + u" map file"_s : QString();
    QString Html;
    if (!Opened.Map.GenerateOwnHTML(Title, WholePage, Html))
        return Fail(tr("The image map \"%1\" has no area that could be imported.").arg(MapName));
    if (Opened.LeftOut > 0)
        Write(FErrors, Lines(LeftOutAreasMessage(Opened.LeftOut, MapName)));
    if (!Write(FOutput, Html.toUtf8()))
        return Fail(tr("Cannot write to standard output: %1").arg(FOutput.errorString()));
    return ecSuccess;
}

bool THotzoniaCommandLine::Read(TMapPage& Page, const QString& FileName)
{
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
    Write(FErrors, Lines(tr("%1: %2 Try '%1 --help'.").arg(FProgramName, Message)));
    return ecUsage;
}

bool THotzoniaCommandLine::Write(QIODevice& Device, const QByteArray& Bytes)
{
    return Device.write(Bytes) == Bytes.size();
}
