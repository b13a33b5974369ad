/*
 * Checks the image maps of page files, or of pages held in memory, and turns each problem into a
 * finding placed at a line and column. A path becomes a list of page files through PagesUnder and
 * Walk. Each page is parsed by THotzoniaParser and passed to CheckParsed. CheckParsed pairs images
 * with maps by case-folded name, gives each map the area elements that follow it, and hands the
 * areas it can import, with the size of the map's picture, to CheckAreas. Picture answers are
 * cached by path in FPictures for the checker's lifetime, so a picture shared by many pages is
 * looked up on disk once.
 */
#include "import/TSiteChecker.h"

#include "import/ImportMap.h"
#include "import/PictureHeader.h"
#include "import/THotzoniaParser.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Of the parser's position only the line and column are kept in the finding.
TFinding At(TCheckId Check, const QString& Page, TSourcePosition Position, const QString& Map,
            int Area, const QString& Message)
{
    return {Check, Page, Position.Line, Position.Column, Map, Area, Message};
}

// A picture named with a scheme ("https:", "data:"), from another host or from the
// site's root (which a page does not know) is not looked for; a drive letter is no
// scheme.
bool IsElsewhere(const QString& Source)
{
    // A path from the site's root, written with either slash, cannot be placed from the page's own
    // folder, so it is left alone.
    if (Source.startsWith(u'/') || Source.startsWith(u'\\'))
        return true;
    const QUrl Url(Source);
    // A drive letter such as "C:" parses as a one-letter scheme, so a scheme must be longer than
    // one character to count; "file:" sources are local and are looked for. A source that does not
    // parse as a URL is treated as local.
    return Url.isValid() && Url.scheme().size() > 1 && !Url.isLocalFile();
}

bool SetsStatusText(const TMapArea& Area)
{
    // Only the two mouse scripts are searched, in any letter case.
    for (const QString* Script : {&Area.OnMouseOver, &Area.OnMouseOut})
        if (Script->contains("window.status"_L1, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// A folder is walked; any other existing path is returned as it is, whatever its extension.
QStringList TSiteChecker::PagesUnder(const QString& Path)
{
    const QFileInfo Info(Path);
    if (Info.isDir()) {
        QStringList Pages;
        Walk(Path, Pages);
        return Pages;
    }
    // QFileInfo::exists follows links, so a dangling link is still returned as a page and its read
    // error comes out when it is checked.
    if (!Info.exists() && !Info.isSymLink()) {
        if (OnUnreadable)
            OnUnreadable(Path, tr("No such file or folder"));
        return {};
    }
    return {Path};
}

void TSiteChecker::Walk(const QString& Folder, QStringList& Pages)
{
    const QFileInfo Info(Folder);
    // A folder that cannot be listed or entered is reported once and skipped, with everything
    // under it.
    if (!Info.isReadable() || !Info.isExecutable()) {
        if (OnUnreadable)
            OnUnreadable(Folder, tr("The folder cannot be read"));
        return;
    }
    // Built once for the process. HtmlFileExtensions is split on ';' into the wildcard patterns
    // that QDir::match takes.
    static const QStringList PagePatterns =
        QString(HtmlFileExtensions).split(u';', Qt::SkipEmptyParts);
    // System brings in special entries such as broken links. Hidden entries are not listed, since
    // QDir::Hidden is not asked for. Name order keeps the page list stable from run to run.
    const QFileInfoList Entries = QDir(Folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& Entry : Entries) {
        // No second slash is added when the folder already ends with one, as the root "/" does.
        const QString EntryPath =
            Folder.endsWith(u'/') ? Folder + Entry.fileName() : Folder + u'/' + Entry.fileName();
        // Linked folders are not followed: a link back up would never end.
        if (Entry.isDir() && !Entry.isSymLink())
            Walk(EntryPath, Pages);
        else if (!Entry.isDir() && QDir::match(PagePatterns, Entry.fileName()))
            Pages << EntryPath;
    }
}

// An open failure and a read failure each return nothing with Error set. A page that is read is
// checked with its pictures looked for.
std::optional<QList<TFinding>> TSiteChecker::CheckPage(const QString& FileName, QString& Error)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        Error = File.errorString();
        return std::nullopt;
    }
    const QByteArray Html = File.readAll();
    // readAll reports no failure itself, so the device's error state is checked after it.
    if (File.error() != QFileDevice::NoError) {
        Error = File.errorString();
        return std::nullopt;
    }
    THotzoniaParser Parser;
    Parser.ParseHtml(Html);
    return CheckParsed(Parser, FileName, true);
}

// Pictures are never looked for here, because PicturePathFor has no folder to start from.
QList<TFinding> TSiteChecker::CheckHtml(QByteArrayView Html, const QString& PageName)
{
    THotzoniaParser Parser;
    Parser.ParseHtml(Html);
    return CheckParsed(Parser, PageName, false);
}

// The cache key is the resolved path, so two pages that reach the same file through different
// sources share one entry.
std::optional<QSize> TSiteChecker::PictureSize(const QString& PageName, const QString& Source,
                                               bool& Missing)
{
    const QString Path = PicturePathFor(PageName, Source);
    auto Known = FPictures.constFind(Path);
    if (Known == FPictures.cend()) {
        TPicture Picture;
        // The answer is stored even for a missing or unreadable picture, so later pages get it
        // without touching the disk; a file created during the run is not seen.
        Picture.Missing = !QFileInfo::exists(Path);
        if (!Picture.Missing)
            Picture.Size = ReadPictureSize(Path);
        Known = FPictures.insert(Path, Picture);
    }
    Missing = Known->Missing;
    return Known->Size;
}

QList<TFinding> TSiteChecker::CheckParsed(const THotzoniaParser& Parser, const QString& PageName,
                                          bool LookForPictures)
{
    QList<TFinding> Findings;
    const QList<TMapTag>& Maps = Parser.MapTags();

    // Browsers find a map by its name regardless of letter case, and take the first.
    QHash<QString, int> MapByName;
    for (int M = 0; M < int(Maps.size()); ++M) {
        const QString Folded = Maps[M].Name.toCaseFolded();
        const auto First = MapByName.constFind(Folded);
        if (First == MapByName.cend())
            MapByName.insert(Folded, M);
        else
            Findings << At(TCheckId::DuplicateMapName, PageName, Maps[M].Position, Maps[M].Name, 0,
                           tr("map \"%1\" has the name of the map on line %2; browsers ignore "
                              "letter case and use the first")
                               .arg(Maps[M].Name, QString::number(Maps[*First].Position.Line)));
    }

    // Images: their map and their picture, whose size the map's areas are checked against.
    std::vector<bool> Used(size_t(Maps.size()), false);
    // For each map, the size of the first picture found for it. It stays empty when no image of
    // the map gives a readable size.
    std::vector<std::optional<QSize>> Pictures(size_t(Maps.size()));
    for (const TImg& Img : Parser.Imgs()) {
        const auto Map = MapByName.constFind(Img.UseMap.toCaseFolded());
        if (Map == MapByName.cend()) {
            Findings << At(
                TCheckId::MissingMap, PageName, Img.Position, Img.UseMap, 0,
                tr("the image uses the map \"%1\", which is not on this page").arg(Img.UseMap));
        } else {
            // Only the first map of a name is marked, so a duplicate is also reported as unused
            // further on.
            Used[size_t(*Map)] = true;
        }
        if (Img.UpperCaseUseMap)
            Findings << At(TCheckId::LegacyMarkup, PageName, Img.Position, Img.UseMap, 0,
                           tr("the image writes USEMAP in capitals; current HTML writes usemap"));
        if (!Img.Border.isEmpty())
            Findings << At(TCheckId::LegacyMarkup, PageName, Img.Position, Img.UseMap, 0,
                           tr("the image has a BORDER attribute, which current HTML leaves to "
                              "style sheets"));
        if (Img.Src.trimmed().isEmpty()) {
            Findings << At(
                TCheckId::MissingPicture, PageName, Img.Position, Img.UseMap, 0,
                tr("the image that uses the map \"%1\" names no picture").arg(Img.UseMap));
            // An image without a picture has nothing to look for, so its checks end here.
            continue;
        }
        // In-memory pages and pictures elsewhere on the web end here, after the markup checks.
        if (!LookForPictures || IsElsewhere(Img.Src))
            continue;
        bool Missing = false;
        const std::optional<QSize> Size = PictureSize(PageName, Img.Src, Missing);
        if (Missing)
            Findings << At(
                TCheckId::MissingPicture, PageName, Img.Position, Img.UseMap, 0,
                tr("the picture \"%1\" of the map \"%2\" is not found").arg(Img.Src, Img.UseMap));
        // Only the first image that gives a size sets it for its map; an image whose map is not on
        // the page sets nothing.
        if (Map != MapByName.cend() && Size && !Pictures[size_t(*Map)])
            Pictures[size_t(*Map)] = Size;
    }

    // The areas, map by map: an area belongs to the last map element before it.
    const QList<TMapArea>& Areas = Parser.MapAreas();
    qsizetype Next = 0;
    // Areas must come in MapSeq order. Areas before the first map belong to no map and are
    // skipped; with no maps at all, every area is skipped.
    while (Next < Areas.size() && (Maps.isEmpty() || Areas[Next].MapSeq < Maps[0].MapSeq))
        ++Next;
    for (int M = 0; M < int(Maps.size()); ++M) {
        const TMapTag& Map = Maps[M];
        // The last map takes every remaining area.
        const qint32 NextMapSeq =
            M + 1 < int(Maps.size()) ? Maps[M + 1].MapSeq : std::numeric_limits<qint32>::max();
        // The map's areas are those in [First, Next). With maps at MapSeq 3 and 9 and areas at 4,
        // 5 and 10, the first map gets 4 and 5 and the second gets 10.
        const qsizetype First = Next;
        while (Next < Areas.size() && Areas[Next].MapSeq < NextMapSeq)
            ++Next;

        if (First == Next)
            Findings << At(TCheckId::EmptyMap, PageName, Map.Position, Map.Name, 0,
                           tr("map \"%1\" has no areas").arg(Map.Name));
        if (!Used[size_t(M)])
            Findings << At(TCheckId::UnusedMap, PageName, Map.Position, Map.Name, 0,
                           tr("no image uses the map \"%1\"").arg(Map.Name));

        // Checked holds only the importable non-default areas, while the user counts every area
        // element. CheckedElement maps each Checked index back to its element: with a default area
        // first, bad coordinates second and a rectangle third, Checked[0] is element 3 and is
        // reported as area 3.
        QList<TAreaRec> Checked;
        std::vector<qsizetype> CheckedElement; // the element of each checked area
        // The first default area of the map, or -1.
        qsizetype DefaultArea = -1;
        for (qsizetype A = First; A < Next; ++A) {
            const TMapArea& Area = Areas[A];
            const int Number = int(A - First + 1);
            const auto Found = [&](TCheckId Check, const QString& Message) {
                Findings << At(Check, PageName, Area.Position, Map.Name, Number, Message);
            };
            // Only a shape that is written and unknown is reported; a missing shape attribute is
            // not.
            if (Area.HasShape && Area.Shape == shpUnknown)
                Found(TCheckId::UnknownShape,
                      tr("area %1 of map \"%2\" has a shape browsers do not know; they read it as "
                         "a rectangle")
                          .arg(QString::number(Number), Map.Name));
            if (SetsStatusText(Area))
                Found(TCheckId::LegacyMarkup,
                      tr("area %1 of map \"%2\" sets the status bar text with window.status, "
                         "which browsers ignore")
                          .arg(QString::number(Number), Map.Name));
            // Default areas never reach CheckAreas. Only the first is remembered, for the order
            // check below.
            if (Area.Shape == shpDefault) {
                if (DefaultArea < 0)
                    DefaultArea = A;
                continue;
            }
            if (std::optional<TAreaRec> Imported = ImportedArea(Area)) {
                Checked << *Imported;
                CheckedElement.push_back(A);
            } else {
                // An area ImportedArea rejects is reported as having too few coordinate values,
                // worded like CheckAreas' own findings but without a picture size.
                TAreaFinding TooFew{TCheckId::BadCoords, 0, -1, TBadCoords::TooFewValues};
                Found(TCheckId::BadCoords,
                      AreaFindingText(TooFew, Number, 0, Map.Name, std::nullopt));
            }
        }
        // Further default areas after the first do not count; any other area after it does. A
        // default at element 2 of 4, with a rectangle at element 4, is reported at element 2.
        if (DefaultArea >= 0 &&
            std::any_of(Areas.begin() + DefaultArea + 1, Areas.begin() + Next,
                        [](const TMapArea& After) { return After.Shape != shpDefault; }))
            Findings << At(TCheckId::DefaultNotLast, PageName, Areas[DefaultArea].Position,
                           Map.Name, int(DefaultArea - First + 1),
                           tr("area %1 of map \"%2\" is the default area, so no click reaches "
                              "the areas after it")
                               .arg(QString::number(DefaultArea - First + 1), Map.Name));

        const std::optional<QSize> Picture = Pictures[size_t(M)];
        // CheckAreas numbers its findings by their place in Checked. Area and SameAs are turned
        // back into element numbers, and a SameAs below 0 becomes 0, meaning none.
        for (const TAreaFinding& Finding : CheckAreas(Checked, Picture)) {
            const TMapArea& Area = Areas[CheckedElement[size_t(Finding.Area)]];
            const int Number = int(CheckedElement[size_t(Finding.Area)] - First + 1);
            const int SameAs =
                Finding.SameAs < 0 ? 0 : int(CheckedElement[size_t(Finding.SameAs)] - First + 1);
            Findings << At(Finding.Check, PageName, Area.Position, Map.Name, Number,
                           AreaFindingText(Finding, Number, SameAs, Map.Name, Picture));
        }
    }

    // Findings sorted by line, then column; the stable sort keeps findings at the same place in
    // the order they were found.
    std::stable_sort(Findings.begin(), Findings.end(), [](const TFinding& A, const TFinding& B) {
        return std::pair(A.Line, A.Column) < std::pair(B.Line, B.Column);
    });
    return Findings;
}
