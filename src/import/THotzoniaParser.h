#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class THtmlTokenizer;

// The shape of a parsed area. These codes are the parser's own and differ from the
// editor's TAreaStyle.
enum TParsedShape : quint8
{
    shpUnknown = 0,
    shpDefault = 1,
    shpRect = 2,
    shpCircle = 3,
    shpPoly = 4
};

// The mouse and keyboard event attributes that area and img elements share, each as
// written (onclick, ondblclick, ... onkeyup).
struct TMouseKeyEvents
{
    QString OnClick;
    QString OnDblClick;
    QString OnMouseDown;
    QString OnMouseUp;
    QString OnMouseMove;
    QString OnMouseOut;
    QString OnMouseOver;
    QString OnKeyPress;
    QString OnKeyDown;
    QString OnKeyUp;
};

// Where an element's tag starts in its page: line and column from 1.
struct TSourcePosition
{
    qint32 Line = 0;
    qint32 Column = 0;
};

// One area element as written; every text is the attribute of the same name, empty
// when absent.
struct TMapArea : TMouseKeyEvents
{
    TSourcePosition Position;
    // The block the area stands in: areas after the same map tag share it unless an
    // image with a map reference stands between them.
    qint32 MapSeq = 0;
    QString ParentMap; // name of the most recent map tag before the area
    QString Name;
    QString Id;
    QString DataName; // data-name, where HTML5 pages keep a name that cannot be an id
    QString Href;
    QString Alt;
    QString Title;
    QString Target;
    TParsedShape Shape = shpUnknown;
    bool HasShape = false; // without a shape attribute an area is a rectangle by right
    QString Coords;        // unparsed
    QString TabIndex;
    QString AccessKey;
    QString OnFocus;
    QString OnBlur;
};

Q_DECLARE_TYPEINFO(TMapArea, Q_RELOCATABLE_TYPE);

// One img element that refers to a map.
struct TImg : TMouseKeyEvents
{
    TSourcePosition Position;
    qint32 MapSeq = 0;            // the block counter after this image advanced it
    bool UpperCaseUseMap = false; // written USEMAP, as old editors did
    QString Src;
    QString UseMap; // usemap without any "#"; never empty
    QString Border;
    QString Name;
    QString Align;
    QString Id;
    QString CssClass;
    QString HSpace;
    QString VSpace;
    QString Title;
    QString Alt;
};

Q_DECLARE_TYPEINFO(TImg, Q_RELOCATABLE_TYPE);

// One map element.
struct TMapTag
{
    TSourcePosition Position;
    qint32 MapSeq = 0; // the block its areas start in
    QString Name;
};

Q_DECLARE_TYPEINFO(TMapTag, Q_RELOCATABLE_TYPE);

// Reads the image maps out of one HTML document: every map name, every area with all
// its attributes, and every image that refers to a map; then sorts the references into
// usable ones (the image's map exists) and unusable ones. Each parse replaces all
// results of the previous one.
//
// A map written as an SVG picture (an svg element of class imagemap, as the program's
// SVG style writes it) is read as the same map: the svg's id names it, its image is the
// picture, and each link around a rect, circle or polygon is an area, with its title as
// alt text and its description as mouse-over text (title); the link of class default is
// the default area. The areas come out in map order, the reverse of drawing order.
//
// The four lists compare their entries regardless of letter case; the lookup in
// GetMapInfo does not.
class THotzoniaParser
{
public:
    // Parses the file. A name that is no existing file leaves the results untouched and
    // gives false; a file that cannot be read gives false with ErrorString() set and
    // leaves the results empty.
    bool ParseFile(const QString& FileName);
    // Parses a document held in memory.
    void ParseHtml(QByteArrayView Html);
    QString ErrorString() const { return FErrorString; }

    // Finds the first image that refers to MapName exactly (letter case significant)
    // and sets ImageSource to its src; without one, ImageSource stays as passed. True
    // when at least one area stands in a map of that exact name; MapSeq is then the
    // block of the map's first default area, or else of its last area.
    bool GetMapInfo(const QString& MapName, QString& ImageSource, qint32& MapSeq) const;
    // The first image that refers to MapName exactly, or null.
    const TImg* ImageUsing(const QString& MapName) const;

    // References of images whose map exists, in document order, one per image.
    const QStringList& UsableMaps() const { return FUsableMaps; }
    // Names of the maps that at least one image refers to, in document order.
    const QStringList& MapNames() const { return FMapNames; }
    // References of images whose map does not exist, last first.
    const QStringList& BadImageMaps() const { return FBadImageMaps; }
    // Names of maps that no image refers to, last first.
    const QStringList& OrphanMaps() const { return FOrphanMaps; }

    // Every area element, in document order.
    const QList<TMapArea>& MapAreas() const { return FMapAreas; }
    // Every image with a map reference, in document order.
    const QList<TImg>& Imgs() const { return FImgs; }
    // Every map element, in document order.
    const QList<TMapTag>& MapTags() const { return FMapTags; }

private:
    // A map written as an SVG picture, being read.
    struct TSvgMapState
    {
        qsizetype FirstArea = 0;      // its first area in FMapAreas
        QString PictureAlt;           // the svg's title
        std::optional<TMapArea> Link; // a link whose shape is still to come
    };

    void Clear();
    void ClassifyMaps();
    // Reads one tag inside an SVG map; false once the map's end tag is read.
    bool ReadSvgMapTag(const THtmlTokenizer& Tokenizer, qint32& BlockCounter,
                       const QString& MapName);
    void FinishSvgMap();

    QList<TMapArea> FMapAreas;
    QList<TImg> FImgs;
    QList<TMapTag> FMapTags;
    QStringList FUsableMaps;
    QStringList FMapNames;
    QStringList FBadImageMaps;
    QStringList FOrphanMaps;
    QString FErrorString;
    TSvgMapState FSvg;
};
