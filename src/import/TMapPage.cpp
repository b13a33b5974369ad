/*
 * Loads an HTML page into its parser and turns one of its image maps into an opened map, reporting
 * failures as a TOpenProblem that ProblemText words for the user. Read or ReadHtml must come
 * first. The remembered file name decides whether image sources are resolved against the page's
 * folder. OpenMap looks the map up, imports the areas of its block, and attaches the map name, the
 * image's alt text and the picture path.
 */
#include "import/TMapPage.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

TOpenProblem TMapPage::Read(const QString& FileName)
{
    FFileName = FileName;
    // Checked first because the parser gives the same false for a missing file as for an
    // unreadable one; the results of an earlier parse then stay in place.
    if (!QFileInfo::exists(FileName))
        return TOpenProblem::FileNotFound;
    if (!FParser.ParseFile(FileName))
        return TOpenProblem::Unreadable;
    return UsableMaps().isEmpty() ? TOpenProblem::NoUsableMap : TOpenProblem::None;
}

void TMapPage::ReadHtml(QByteArrayView Html)
{
    // With no file name, PictureFor returns image sources as written, since there is no page
    // folder to resolve them against.
    FFileName.clear();
    FParser.ParseHtml(Html);
}

TOpenedMap TMapPage::OpenMap(const QString& MapName) const
{
    TOpenedMap Opened;
    QString ImageSource;
    qint32 MapSeq = 0;
    // The lookup matches letter case exactly. MapSeq becomes the block of the map's first default
    // area, or else of its last area.
    if (!FParser.GetMapInfo(MapName, ImageSource, MapSeq)) {
        Opened.Problem = TOpenProblem::NoImageForMap;
        return Opened;
    }
    TImportedMap Imported = ImportMap(FParser, MapSeq);
    Opened.Map = std::move(Imported.Map);
    Opened.LeftOut = Imported.LeftOut;
    // The page's image refers to the map by this name: saving must keep it.
    Opened.Map.SetMapName(MapName);
    if (const TImg* Img = FParser.ImageUsing(MapName))
        Opened.Map.SetPictureAltText(Img->Alt);
    // Empty when no image refers to the map by this exact name; the imported map is still
    // returned, only flagged.
    if (ImageSource.isEmpty())
        Opened.Problem = TOpenProblem::NoImageInMap;
    else
        Opened.Map.SetGraphicFilename(PictureFor(ImageSource));
    return Opened;
}

QString TMapPage::PicturePath(const QString& MapName) const
{
    QString ImageSource;
    qint32 MapSeq = 0;
    if (!FParser.GetMapInfo(MapName, ImageSource, MapSeq) || ImageSource.isEmpty())
        return QString();
    return PictureFor(ImageSource);
}

QString TMapPage::PictureFor(const QString& ImageSource) const
{
    return FFileName.isEmpty() ? ImageSource : PicturePathFor(FFileName, ImageSource);
}

QString TMapPage::ProblemText(TOpenProblem Problem) const
{
    switch (Problem) {
    case TOpenProblem::None:
        break;
    case TOpenProblem::FileNotFound:
        return tr("File Not Found:\n\n%1").arg(FFileName);
    case TOpenProblem::Unreadable:
        return tr("The HTML file could not be read:\n\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(FFileName), FParser.ErrorString());
    case TOpenProblem::NoUsableMap:
        return tr("No Image Map was found in the HTML file.\n\nPlease verify your HTML file.");
    case TOpenProblem::NoImageForMap:
        return tr("An Image for that image map was not found\n\nPlease verify your HTML file.");
    case TOpenProblem::NoImageInMap:
        return tr("No Image was found in the image map.\n\nPlease verify your HTML file.");
    }
    return QString();
}

QString LeftOutAreasMessage(int Count, const QString& MapName)
{
    if (Count == 1)
        return TMapPage::tr("1 area of the map \"%1\" was left out: it has too few "
                            "coordinates to be an area.")
            .arg(MapName);
    return TMapPage::tr("%1 areas of the map \"%2\" were left out: they have too few "
                        "coordinates to be areas.")
        .arg(QString::number(Count), MapName);
}

QString PictureNotOpenedMessage(const QString& MapName, const QString& Reason)
{
    //: %2 says why
    return TMapPage::tr("The picture of the map \"%1\" could not be opened.\n\n%2")
        .arg(MapName, Reason);
}
