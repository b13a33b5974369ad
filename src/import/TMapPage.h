#pragma once

#include "import/ImportMap.h"
#include "import/THotzoniaParser.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Why a page, or the map chosen from it, cannot be edited.
enum class TOpenProblem : quint8
{
    None,
    FileNotFound,
    Unreadable,
    NoUsableMap,   // no image of the page uses a map that exists
    NoImageForMap, // no area stands in a map of exactly that name
    NoImageInMap   // the image that uses the map names no picture
};

// One map of a page, read as the editor opens it.
struct TOpenedMap : TImportedMap
{
    TOpenProblem Problem = TOpenProblem::None;
};

// An HTML page read for its image maps. The window, the wizard and the command line
// all open a page's map through it, and the user reads its problems in its words.
// A copy keeps the parse, so a map chosen later is read from the page as it was read.
class TMapPage
{
    Q_DECLARE_TR_FUNCTIONS(TMapPage)

public:
    // Reads the page. Gives FileNotFound or Unreadable when it cannot, and
    // NoUsableMap (with the page read all the same) when it offers no map to open.
    TOpenProblem Read(const QString& FileName);
    // A page held in memory. It lies in no folder, so its pictures are named as
    // written.
    void ReadHtml(QByteArrayView Html);

    QString FileName() const { return FFileName; }
    const THotzoniaParser& Parser() const { return FParser; }
    const QStringList& UsableMaps() const { return FParser.UsableMaps(); }
    const QStringList& BadImageMaps() const { return FParser.BadImageMaps(); }
    const QStringList& OrphanMaps() const { return FParser.OrphanMaps(); }

    // The map MapName (letter case significant) as a fresh map under that name, with
    // its areas, the page's default link and target, and the picture its image names
    // where PicturePathFor finds it, with that image's alt text. With NoImageInMap the map holds
    // its areas but no picture; with NoImageForMap nothing was read.
    TOpenedMap OpenMap(const QString& MapName) const;
    // The picture OpenMap(MapName) names, found without reading the map's areas; empty
    // where it names none.
    QString PicturePath(const QString& MapName) const;

    // What the user is told about a problem of this page or its map.
    QString ProblemText(TOpenProblem Problem) const;

private:
    // The picture file an image source names: beside the page read from a file.
    QString PictureFor(const QString& ImageSource) const;

    QString FFileName;
    THotzoniaParser FParser;
};

// Tells the user that Count areas of the map were left out, and why.
QString LeftOutAreasMessage(int Count, const QString& MapName);
// Tells the user that the picture of an opened map could not be loaded, and why.
QString PictureNotOpenedMessage(const QString& MapName, const QString& Reason);
