#include "import/THotzoniaParser.h"

#include "import/THtmlTokenizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringTokenizer>

#include <algorithm>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

template <typename TRecord>
using TAttributeField = std::pair<QLatin1StringView, QString TRecord::*>;

// The event attributes area and img elements share.
constexpr TAttributeField<TMouseKeyEvents> EventFields[] = {
    {"onclick"_L1, &TMouseKeyEvents::OnClick},
    {"ondblclick"_L1, &TMouseKeyEvents::OnDblClick},
    {"onmousedown"_L1, &TMouseKeyEvents::OnMouseDown},
    {"onmouseup"_L1, &TMouseKeyEvents::OnMouseUp},
    {"onmousemove"_L1, &TMouseKeyEvents::OnMouseMove},
    {"onmouseout"_L1, &TMouseKeyEvents::OnMouseOut},
    {"onmouseover"_L1, &TMouseKeyEvents::OnMouseOver},
    {"onkeypress"_L1, &TMouseKeyEvents::OnKeyPress},
    {"onkeydown"_L1, &TMouseKeyEvents::OnKeyDown},
    {"onkeyup"_L1, &TMouseKeyEvents::OnKeyUp},
};

// The other text fields of an area, and the attribute each comes from.
constexpr TAttributeField<TMapArea> AreaFields[] = {
    {"name"_L1, &TMapArea::Name},
    {"id"_L1, &TMapArea::Id},
    {"data-name"_L1, &TMapArea::DataName},
    {"href"_L1, &TMapArea::Href},
    {"alt"_L1, &TMapArea::Alt},
    {"title"_L1, &TMapArea::Title},
    {"target"_L1, &TMapArea::Target},
    {"coords"_L1, &TMapArea::Coords},
    {"tabindex"_L1, &TMapArea::TabIndex},
    {"accesskey"_L1, &TMapArea::AccessKey},
    {"onfocus"_L1, &TMapArea::OnFocus},
    {"onblur"_L1, &TMapArea::OnBlur},
};

// The other text fields of an image besides its map reference.
constexpr TAttributeField<TImg> ImgFields[] = {
    {"src"_L1, &TImg::Src},       {"border"_L1, &TImg::Border}, {"name"_L1, &TImg::Name},
    {"align"_L1, &TImg::Align},   {"id"_L1, &TImg::Id},         {"class"_L1, &TImg::CssClass},
    {"hspace"_L1, &TImg::HSpace}, {"vspace"_L1, &TImg::VSpace}, {"title"_L1, &TImg::Title},
    {"alt"_L1, &TImg::Alt},
};

template <typename TRecord, std::size_t Count>
void ReadFields(const THtmlTokenizer& Tokenizer, const TAttributeField<TRecord> (&Fields)[Count],
                TRecord& Record)
{
    for (const auto& [Attribute, Field] : Fields)
        Record.*Field = Tokenizer.Attribute(Attribute);
}

// The keywords browsers know, compared as they compare them: only ASCII letters fold,
// so "c\u0131rcle" with a dotless i is no circle. Anything else is unknown (and read
// as a rectangle by browsers and by the import).
TParsedShape ShapeOf(const QString& Value)
{
    constexpr std::pair<QLatin1StringView, TParsedShape> Shapes[] = {
        {"rect"_L1, shpRect},      {"rectangle"_L1, shpRect}, {"circle"_L1, shpCircle},
        {"circ"_L1, shpCircle},    {"poly"_L1, shpPoly},      {"polygon"_L1, shpPoly},
        {"default"_L1, shpDefault}};
    const auto FoldsTo = [&Value](QLatin1StringView Name) {
        if (Value.size() != Name.size())
            return false;
        for (qsizetype I = 0; I < Value.size(); ++I) {
            const char16_t C = Value[I].unicode();
            if ((C >= u'A' && C <= u'Z' ? char16_t(C | 0x20) : C) != char16_t(Name[I].unicode()))
                return false;
        }
        return true;
    };
    for (const auto& [Name, Shape] : Shapes)
        if (FoldsTo(Name))
            return Shape;
    return shpUnknown;
}

QSet<QString> CaseFolded(const QStringList& List)
{
    QSet<QString> Folded;
    Folded.reserve(List.size());
    for (const QString& Entry : List)
        Folded.insert(Entry.toCaseFolded());
    return Folded;
}

// Moves every entry of List that Keep rejects to the end of Rejected, walking from the
// last entry to the first; the kept ones stay in their order.
void SortOut(QStringList& List, const QSet<QString>& Keep, QStringList& Rejected)
{
    QStringList Kept;
    for (auto Entry = List.crbegin(); Entry != List.crend(); ++Entry)
        (Keep.contains(Entry->toCaseFolded()) ? Kept : Rejected).append(*Entry);
    std::reverse(Kept.begin(), Kept.end());
    List = std::move(Kept);
}

bool HasClass(const THtmlTokenizer& Tokenizer, QLatin1StringView Class)
{
    const QString Classes = Tokenizer.Attribute("class"_L1);
    for (QStringView Word : QStringTokenizer(Classes, u' ', Qt::SkipEmptyParts))
        if (Word == Class)
            return true;
    return false;
}

// A length of an SVG shape as a whole pixel; units and fractions a hand may have
// written are rounded away.
qint64 SvgNumber(const THtmlTokenizer& Tokenizer, QLatin1StringView Attribute)
{
    return qRound64(Tokenizer.Attribute(Attribute).toDouble());
}

// The coordinates an area element would give for an SVG shape: a rectangle's corners, a
// circle's centre and radius, a polygon's points.
std::optional<std::pair<TParsedShape, QString>> SvgShape(const THtmlTokenizer& Tokenizer)
{
    const auto Join = [](std::initializer_list<qint64> Values) {
        QStringList Texts;
        for (qint64 Value : Values)
            Texts << QString::number(Value);
        return Texts.join(u',');
    };
    if (Tokenizer.IsElement("rect"_L1)) {
        const qint64 X = SvgNumber(Tokenizer, "x"_L1), Y = SvgNumber(Tokenizer, "y"_L1);
        return std::pair(shpRect, Join({X, Y, X + SvgNumber(Tokenizer, "width"_L1),
                                        Y + SvgNumber(Tokenizer, "height"_L1)}));
    }
    if (Tokenizer.IsElement("circle"_L1))
        return std::pair(shpCircle,
                         Join({SvgNumber(Tokenizer, "cx"_L1), SvgNumber(Tokenizer, "cy"_L1),
                               SvgNumber(Tokenizer, "r"_L1)}));
    if (Tokenizer.IsElement("polygon"_L1)) {
        QStringList Values;
        const QString Points = Tokenizer.Attribute("points"_L1);
        for (QStringView Value : QStringTokenizer(Points, u' ', Qt::SkipEmptyParts))
            for (QStringView Number : Value.split(u',', Qt::SkipEmptyParts))
                Values << QString::number(qRound64(Number.toDouble()));
        return std::pair(shpPoly, Values.join(u','));
    }
    return std::nullopt;
}

} // namespace

bool THotzoniaParser::ParseFile(const QString& FileName)
{
    if (!QFileInfo::exists(FileName)) {
        FErrorString =
            QCoreApplication::translate("THotzoniaParser", "File Not Found:\n\n%1").arg(FileName);
        return false;
    }
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        Clear();
        FErrorString = File.errorString();
        return false;
    }
    const QByteArray Html = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        Clear();
        FErrorString = File.errorString();
        return false;
    }
    ParseHtml(Html);
    return true;
}

void THotzoniaParser::ParseHtml(QByteArrayView Html)
{
    Clear();
    // Map tags and images with a map reference share one counter, so the areas of a
    // map split by such an image fall into two blocks, and two maps of one name never
    // share a block.
    qint32 BlockCounter = 0;
    QString CurrentMap;

    THtmlTokenizer Tokenizer(Html);
    const auto PositionOf = [&Tokenizer] {
        const THtmlTokenizer::TPosition At = Tokenizer.TagPosition();
        return TSourcePosition{At.Line, At.Column};
    };
    // Inside a map written as SVG, end tags matter: they close its links and itself.
    bool InSvgMap = false;
    while (InSvgMap ? Tokenizer.NextTag() : Tokenizer.NextStartTag()) {
        if (InSvgMap) {
            InSvgMap = ReadSvgMapTag(Tokenizer, BlockCounter, CurrentMap);
            continue;
        }
        if (Tokenizer.IsElement("area"_L1)) {
            TMapArea& Area = FMapAreas.emplace_back();
            Area.Position = PositionOf();
            Area.MapSeq = BlockCounter;
            Area.ParentMap = CurrentMap;
            ReadFields(Tokenizer, AreaFields, Area);
            ReadFields<TMouseKeyEvents>(Tokenizer, EventFields, Area);
            Area.Shape = ShapeOf(Tokenizer.Attribute("shape"_L1));
            // Asked only in the rare case, so that reading the usual area costs nothing more.
            Area.HasShape =
                Area.Shape != shpUnknown || Tokenizer.OptionalAttribute("shape"_L1).has_value();
        } else if (Tokenizer.IsElement("img"_L1)) {
            QString UseMap = Tokenizer.Attribute("usemap"_L1);
            UseMap.remove(u'#');
            if (UseMap.isEmpty())
                continue;
            TImg& Img = FImgs.emplace_back();
            Img.Position = PositionOf();
            Img.MapSeq = ++BlockCounter;
            Img.UpperCaseUseMap = Tokenizer.IsAttributeUpperCase("usemap"_L1);
            Img.UseMap = UseMap;
            ReadFields(Tokenizer, ImgFields, Img);
            ReadFields<TMouseKeyEvents>(Tokenizer, EventFields, Img);
            FUsableMaps.append(std::move(UseMap));
        } else if (Tokenizer.IsElement("svg"_L1) && HasClass(Tokenizer, "imagemap"_L1)) {
            // A map written as an SVG picture: its name is the svg's id (or data-name).
            QString Name = Tokenizer.Attribute("id"_L1);
            if (Name.isEmpty())
                Name = Tokenizer.Attribute("data-name"_L1);
            CurrentMap = Name;
            FMapNames.append(CurrentMap);
            ++BlockCounter;
            FMapTags.append({PositionOf(), BlockCounter, CurrentMap});
            FSvg = TSvgMapState();
            FSvg.FirstArea = FMapAreas.size();
            InSvgMap = true;
        } else if (Tokenizer.IsElement("map"_L1)) {
            CurrentMap = Tokenizer.Attribute("name"_L1);
            FMapNames.append(CurrentMap);
            ++BlockCounter;
            FMapTags.append({PositionOf(), BlockCounter, CurrentMap});
        }
    }
    if (InSvgMap)
        FinishSvgMap();
    ClassifyMaps();
}

bool THotzoniaParser::ReadSvgMapTag(const THtmlTokenizer& Tokenizer, qint32& BlockCounter,
                                    const QString& MapName)
{
    const THtmlTokenizer::TPosition At = Tokenizer.TagPosition();
    const TSourcePosition Position{At.Line, At.Column};
    if (Tokenizer.IsEndTag()) {
        if (Tokenizer.IsElement("a"_L1))
            FSvg.Link.reset();
        if (!Tokenizer.IsElement("svg"_L1))
            return true;
        FinishSvgMap();
        return false;
    }
    if (Tokenizer.IsElement("title"_L1) || Tokenizer.IsElement("desc"_L1)) {
        // A link's title is its alt text and its description the mouse-over text; the
        // svg's own title is the picture's alt text.
        QString Text = Tokenizer.FollowingText();
        if (!FSvg.Link && Tokenizer.IsElement("title"_L1))
            FSvg.PictureAlt = std::move(Text);
        else if (FSvg.Link)
            (Tokenizer.IsElement("title"_L1) ? FSvg.Link->Alt : FSvg.Link->Title) = std::move(Text);
    } else if (Tokenizer.IsElement("image"_L1) && !MapName.isEmpty()) {
        TImg& Img = FImgs.emplace_back();
        Img.Position = Position;
        Img.MapSeq = ++BlockCounter;
        Img.UseMap = MapName;
        Img.Src = Tokenizer.Attribute("href"_L1);
        if (Img.Src.isEmpty())
            Img.Src = Tokenizer.Attribute("xlink:href"_L1);
        Img.Alt = FSvg.PictureAlt;
        FUsableMaps.append(MapName);
    } else if (Tokenizer.IsElement("a"_L1)) {
        TMapArea& Link = FSvg.Link.emplace();
        Link.Position = Position;
        Link.ParentMap = MapName;
        Link.Href = Tokenizer.Attribute("href"_L1);
        Link.Target = Tokenizer.Attribute("target"_L1);
        Link.Id = Tokenizer.Attribute("id"_L1);
        Link.DataName = Tokenizer.Attribute("data-name"_L1);
        Link.Shape = HasClass(Tokenizer, "default"_L1) ? shpDefault : shpUnknown;
    } else if (FSvg.Link) {
        if (const auto Shape = SvgShape(Tokenizer)) {
            TMapArea& Area = FMapAreas.emplace_back(std::move(*FSvg.Link));
            FSvg.Link.reset();
            Area.MapSeq = BlockCounter;
            if (Area.Shape != shpDefault)
                Area.Shape = Shape->first;
            Area.HasShape = true;
            Area.Coords = Shape->second;
        }
    }
    return true;
}

void THotzoniaParser::FinishSvgMap()
{
    // The SVG draws the map's last area first, so that the first lies on top.
    std::reverse(FMapAreas.begin() + FSvg.FirstArea, FMapAreas.end());
    FSvg = {};
}

const TImg* THotzoniaParser::ImageUsing(const QString& MapName) const
{
    const auto Img = std::find_if(FImgs.cbegin(), FImgs.cend(), [&](const TImg& Candidate) {
        return Candidate.UseMap == MapName;
    });
    return Img != FImgs.cend() ? &*Img : nullptr;
}

bool THotzoniaParser::GetMapInfo(const QString& MapName, QString& ImageSource, qint32& MapSeq) const
{
    if (const TImg* Img = ImageUsing(MapName))
        ImageSource = Img->Src;

    bool Found = false;
    for (const TMapArea& Area : FMapAreas) {
        if (Area.ParentMap != MapName)
            continue;
        MapSeq = Area.MapSeq;
        Found = true;
        if (Area.Shape == shpDefault)
            break;
    }
    return Found;
}

void THotzoniaParser::Clear()
{
    FMapAreas.clear();
    FImgs.clear();
    FMapTags.clear();
    FUsableMaps.clear();
    FMapNames.clear();
    FBadImageMaps.clear();
    FOrphanMaps.clear();
    FErrorString.clear();
    FSvg = {};
}

// Images whose map is missing go to BadImageMaps, then maps that no remaining image
// refers to go to OrphanMaps; both collect their entries last first.
void THotzoniaParser::ClassifyMaps()
{
    SortOut(FUsableMaps, CaseFolded(FMapNames), FBadImageMaps);
    SortOut(FMapNames, CaseFolded(FUsableMaps), FOrphanMaps);
}
