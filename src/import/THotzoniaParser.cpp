#include "import/THotzoniaParser.h"

#include "import/THtmlTokenizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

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
    while (Tokenizer.NextStartTag()) {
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
        } else if (Tokenizer.IsElement("svg"_L1)) {
            const QString Classes = Tokenizer.Attribute("class"_L1);
            FHasSvgMap =
                FHasSvgMap || Classes.split(u' ', Qt::SkipEmptyParts).contains("imagemap"_L1);
        } else if (Tokenizer.IsElement("map"_L1)) {
            CurrentMap = Tokenizer.Attribute("name"_L1);
            FMapNames.append(CurrentMap);
            ++BlockCounter;
            FMapTags.append({PositionOf(), BlockCounter, CurrentMap});
        }
    }
    ClassifyMaps();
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
    FHasSvgMap = false;
}

// Images whose map is missing go to BadImageMaps, then maps that no remaining image
// refers to go to OrphanMaps; both collect their entries last first.
void THotzoniaParser::ClassifyMaps()
{
    SortOut(FUsableMaps, CaseFolded(FMapNames), FBadImageMaps);
    SortOut(FMapNames, CaseFolded(FUsableMaps), FOrphanMaps);
}
