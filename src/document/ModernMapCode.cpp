#include "document/ModernMapCode.h"

#include "document/AreaGeometry.h"
#include "document/MapChecks.h"
#include "document/MarkupText.h"
#include "document/TMapDocument.h"
#include "support/ProductInfo.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace Qt::StringLiterals;

constexpr QLatin1StringView CrLf = "\r\n"_L1;

void AppendLine(QString& Out, QLatin1StringView Text)
{
    Out += Text;
    Out += CrLf;
}

// name="value", with a space before it.
void AppendAttribute(QString& Out, QLatin1StringView Name, QStringView Value)
{
    Out += u' ';
    Out += Name;
    Out += "=\""_L1;
    AppendAttributeValue(Out, Value, TAmpersands::Escaped);
    Out += u'"';
}

bool IsHexDigit(QChar C)
{
    return (C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
}

// The printable ASCII characters that no address may hold as they are.
constexpr auto IsNeverInAddress = [] {
    std::array<bool, 128> Table{};
    for (char C : std::string_view("<>\"\\^`{|}"))
        Table[static_cast<unsigned char>(C)] = true;
    return Table;
}();

bool IsTabOrLineBreak(QChar C)
{
    return C == u'\t' || C == u'\n' || C == u'\r';
}

bool IsAsciiLetter(QChar C)
{
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}

// Whether a browser reads a backslash in the path of Address as a slash: it does in
// addresses relative to the page and in those of the schemes it knows to have paths
// (http, https, file, ftp, ws, wss); in others (mailto:, javascript: …) a backslash is
// just a character.
bool BackslashIsSlash(QStringView Address)
{
    if (Address.isEmpty() || !IsAsciiLetter(Address.front()))
        return true;
    for (qsizetype I = 1; I < Address.size(); ++I) {
        const QChar C = Address[I];
        if (C == u':') {
            const QStringView Scheme = Address.first(I);
            for (QLatin1StringView Known :
                 {"http"_L1, "https"_L1, "file"_L1, "ftp"_L1, "ws"_L1, "wss"_L1})
                if (Scheme.compare(Known, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }
        if (!IsAsciiLetter(C) && !(C >= u'0' && C <= u'9') && C != u'+' && C != u'-' && C != u'.')
            return true;
    }
    return true;
}

// A link address as an attribute, written as a browser reads it before following the
// link, so that the link leads where it did and the page stays valid: controls and
// spaces around the address and tabs and line breaks within it are dropped, a
// backslash in the path is a slash where the browser takes it for one, and the
// characters no address may hold (other white space and controls, < > " \ ^ ` { | },
// a second #, a % that starts no escape) are percent-encoded.
void AppendAddressAttribute(QString& Out, QLatin1StringView Name, QStringView Address)
{
    constexpr char HexDigits[] = "0123456789ABCDEF";
    while (!Address.isEmpty() && Address.front().unicode() <= 0x20)
        Address = Address.sliced(1);
    while (!Address.isEmpty() && Address.back().unicode() <= 0x20)
        Address.chop(1);
    QString Joined;
    if (std::any_of(Address.begin(), Address.end(), IsTabOrLineBreak)) {
        Joined = Address.toString();
        Joined.removeIf(IsTabOrLineBreak);
        Address = Joined;
    }
    const bool Slashes = BackslashIsSlash(Address);

    Out += u' ';
    Out += Name;
    Out += "=\""_L1;
    bool InQuery = false;
    bool InFragment = false;
    for (qsizetype I = 0; I < Address.size(); ++I) {
        const QChar C = Address[I];
        const char16_t Code = C.unicode();
        if (Code == u'\\' && Slashes && !InQuery && !InFragment) {
            Out += u'/';
            continue;
        }
        const bool Stray =
            Code <= 0x20 || Code == 0x7F || (Code < 0x80 && IsNeverInAddress[Code]) ||
            (Code == u'#' && InFragment) ||
            (Code == u'%' &&
             !(I + 2 < Address.size() && IsHexDigit(Address[I + 1]) && IsHexDigit(Address[I + 2])));
        InQuery = InQuery || Code == u'?';
        InFragment = InFragment || Code == u'#';
        // What is left needs no escape in a quoted value but for & and the apostrophe.
        if (Stray) {
            Out += u'%';
            Out += QLatin1Char(HexDigits[Code >> 4]);
            Out += QLatin1Char(HexDigits[Code & 0xF]);
        } else if (Code == u'&') {
            Out += "&amp;"_L1;
        } else if (Code == u'\'') {
            Out += "&#39;"_L1;
        } else {
            Out += C;
        }
    }
    Out += u'"';
}

void AppendNumberAttribute(QString& Out, QLatin1StringView Name, qint64 Value)
{
    Out += u' ';
    Out += Name;
    Out += "=\""_L1;
    AppendNumber(Out, Value);
    Out += u'"';
}

bool HasAsciiWhiteSpace(QStringView Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar C) {
        return C == u' ' || C == u'\t' || C == u'\n' || C == u'\f' || C == u'\r';
    });
}

// Which names can be ids: in HTML any text without white space; in SVG an XML name.
enum class TIdRules : quint8
{
    Html,
    Svg
};

bool IsXmlName(QStringView Text)
{
    const auto Starts = [](QChar C) { return C.isLetter() || C == u'_' || C == u':'; };
    const auto Continues = [&Starts](QChar C) {
        return Starts(C) || C.isDigit() || C.isMark() || C == u'-' || C == u'.';
    };
    return !Text.isEmpty() && Starts(Text.front()) &&
           std::all_of(Text.begin() + 1, Text.end(), Continues);
}

// An element's name as its id where it can be one, else as data-name.
void AppendName(QString& Out, const QString& Name, bool SharedWithOthers, TIdRules Rules)
{
    if (Name.isEmpty())
        return;
    const bool CanBeId = !SharedWithOthers && !HasAsciiWhiteSpace(Name) &&
                         (Rules == TIdRules::Html || IsXmlName(Name));
    AppendAttribute(Out, CanBeId ? "id"_L1 : "data-name"_L1, Name);
}

// Writes the names of a map's areas, each as AppendName does.
class TAreaNames
{
public:
    TAreaNames(const TMapDocument& Map, TIdRules Rules) : FRules(Rules)
    {
        for (int I = 0; I < Map.AreaCount(); ++I)
            if (const QString& Name = Map.Area(I).Name; !Name.isEmpty())
                ++FUses[Name];
    }

    void Append(QString& Out, const QString& Name) const
    {
        AppendName(Out, Name, FUses.value(Name) > 1, FRules);
    }

private:
    QHash<QString, int> FUses;
    TIdRules FRules;
};

void AppendPictureSize(QString& Out, QSize Size)
{
    if (Size.isEmpty())
        return;
    AppendNumberAttribute(Out, "width"_L1, Size.width());
    AppendNumberAttribute(Out, "height"_L1, Size.height());
}

// Keeps the areas on the parts of the picture they were drawn on while the picture is
// shown at another size. The drawn coordinates are kept on each area, so that running
// twice (the code pasted twice) does no harm.
constexpr QLatin1StringView FitScript =
    "<script>\r\n"
    "// Keeps the areas on the picture at whatever size it is shown; without this\r\n"
    "// script the map works at the picture's own size.\r\n"
    "(function (name) {\r\n"
    "  var map = document.querySelector(\"map[name=\\\"\" + CSS.escape(name) + \"\\\"]\");\r\n"
    "  var img = document.querySelector(\"img[usemap=\\\"#\" + CSS.escape(name) + \"\\\"]\");\r\n"
    "  if (!map || !img) return;\r\n"
    "  var areas = map.querySelectorAll(\"area[coords]\");\r\n"
    "  function fit() {\r\n"
    "    if (!img.naturalWidth) return;\r\n"
    "    // Even places hold x, odd ones y; a circle's radius scales as x does.\r\n"
    "    var scale = [img.width / img.naturalWidth, img.height / img.naturalHeight];\r\n"
    "    areas.forEach(function (area) {\r\n"
    "      if (!area.dataset.coords) area.dataset.coords = area.coords;\r\n"
    "      area.coords = area.dataset.coords.split(\",\").map(function (value, i) {\r\n"
    "        return Math.round(value * scale[i % 2]);\r\n"
    "      }).join(\",\");\r\n"
    "    });\r\n"
    "  }\r\n"
    "  if (window.ResizeObserver) new ResizeObserver(fit).observe(img);\r\n"
    "  else window.addEventListener(\"resize\", fit);\r\n"
    "  img.addEventListener(\"load\", fit);\r\n"
    "  fit();\r\n"
    "})("_L1;

void AppendHtml5Map(QString& Out, const TMapDocument& Map, const QString& ImageSource,
                    bool Responsive)
{
    AppendLine(Out, "<!-- Beginning of Client Side Image Map -->"_L1);
    Out += "<img"_L1;
    AppendAddressAttribute(Out, "src"_L1, ImageSource);
    Out += " usemap=\"#"_L1;
    AppendAttributeValue(Out, Map.MapName(), TAmpersands::Escaped);
    Out += u'"';
    AppendAttribute(Out, "alt"_L1, Map.PictureAltText());
    AppendPictureSize(Out, Map.PictureSize());
    if (Responsive)
        Out += " style=\"max-width: 100%; height: auto\""_L1;
    Out += u'>';
    Out += CrLf;

    Out += "<map"_L1;
    AppendAttribute(Out, "name"_L1, Map.MapName());
    Out += u'>';
    Out += CrLf;
    const TAreaNames Names(Map, TIdRules::Html);
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        if (!WritesArea(TMapCodeStyle::Html5, Area))
            continue;
        Out += "  <area"_L1;
        Names.Append(Out, Area.Name);
        Out += " shape=\""_L1;
        Out += ShapeKeyword(Area.Style);
        Out += "\" coords=\""_L1;
        // Valid coordinates list a rectangle's corners left and top first.
        const bool Reversed = Area.Style == asRectangle && (Area.Box->Left > Area.Box->Right ||
                                                            Area.Box->Top > Area.Box->Bottom);
        AppendCoordinates(Out, Reversed ? WithOrderedCorners(Area) : Area);
        Out += u'"';
        AppendAddressAttribute(Out, "href"_L1, Area.URL);
        AppendAttribute(Out, "alt"_L1, Area.AltText);
        if (!Area.MouseOverText.isEmpty())
            AppendAttribute(Out, "title"_L1, Area.MouseOverText);
        if (!Area.Target.isEmpty())
            AppendAttribute(Out, "target"_L1, Area.Target);
        Out += u'>';
        Out += CrLf;
    }
    if (!Map.DefaultURL().isEmpty()) {
        // The rest of the picture: its own alt text says what it is.
        Out += "  <area shape=\"default\""_L1;
        AppendAddressAttribute(Out, "href"_L1, Map.DefaultURL());
        AppendAttribute(Out, "alt"_L1, Map.PictureAltText());
        if (!Map.DefaultTarget().isEmpty())
            AppendAttribute(Out, "target"_L1, Map.DefaultTarget());
        Out += u'>';
        Out += CrLf;
    }
    AppendLine(Out, "</map>"_L1);
    if (Responsive) {
        Out += FitScript;
        AppendScriptString(Out, Map.MapName());
        Out += ");"_L1;
        Out += CrLf;
        AppendLine(Out, "</script>"_L1);
    }
    AppendLine(Out, "<!-- End of Client Side Image Map -->"_L1);
}

// An SVG link's shape, filled with nothing visible so that it still takes the pointer.
void AppendSvgShape(QString& Out, const TAreaRec& Area)
{
    switch (Area.Style) {
    case asRectangle: {
        const TAreaBox& Box = *Area.Box;
        Out += "<rect"_L1;
        AppendNumberAttribute(Out, "x"_L1, std::min(Box.Left, Box.Right));
        AppendNumberAttribute(Out, "y"_L1, std::min(Box.Top, Box.Bottom));
        AppendNumberAttribute(Out, "width"_L1, qAbs(qint64(Box.Right) - Box.Left));
        AppendNumberAttribute(Out, "height"_L1, qAbs(qint64(Box.Bottom) - Box.Top));
        break;
    }
    case asCircle: {
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        Out += "<circle"_L1;
        AppendNumberAttribute(Out, "cx"_L1, Circle.CentreX);
        AppendNumberAttribute(Out, "cy"_L1, Circle.CentreY);
        AppendNumberAttribute(Out, "r"_L1, Circle.Radius);
        break;
    }
    case asPolygon: {
        Out += "<polygon points=\""_L1;
        AppendPoints(Out, Area.Poly->Points, u' ');
        Out += u'"';
        break;
    }
    case asNone:
    case asTraceRegion:
        return;
    }
    Out += " fill=\"transparent\"/>"_L1;
}

// The link of an area; the map's default link is marked as such, so that a reader
// tells it from an area that covers the whole picture.
void AppendSvgLink(QString& Out, const TAreaNames& Names, const TAreaRec& Area,
                   bool IsDefault = false)
{
    Out += "  <a"_L1;
    if (IsDefault)
        Out += " class=\"default\""_L1;
    Names.Append(Out, Area.Name);
    AppendAddressAttribute(Out, "href"_L1, Area.URL);
    if (!Area.Target.isEmpty())
        AppendAttribute(Out, "target"_L1, Area.Target);
    Out += u'>';
    if (!Area.AltText.isEmpty()) {
        Out += "<title>"_L1;
        AppendElementText(Out, Area.AltText);
        Out += "</title>"_L1;
    }
    if (!Area.MouseOverText.isEmpty()) {
        Out += "<desc>"_L1;
        AppendElementText(Out, Area.MouseOverText);
        Out += "</desc>"_L1;
    }
    AppendSvgShape(Out, Area);
    Out += "</a>"_L1;
    Out += CrLf;
}

void AppendSvgMap(QString& Out, const TMapDocument& Map, const QString& ImageSource)
{
    const QSize Size = Map.PictureSize();
    AppendLine(Out, "<!-- Beginning of Client Side Image Map -->"_L1);
    Out += "<svg class=\"imagemap\""_L1;
    AppendName(Out, Map.MapName(), false, TIdRules::Svg);
    Out += " viewBox=\"0 0 "_L1;
    AppendNumber(Out, Size.width());
    Out += u' ';
    AppendNumber(Out, Size.height());
    Out += u'"';
    AppendPictureSize(Out, Size);
    Out += " style=\"max-width: 100%; height: auto\">"_L1;
    Out += CrLf;
    if (!Map.PictureAltText().isEmpty()) {
        Out += "  <title>"_L1;
        AppendElementText(Out, Map.PictureAltText());
        Out += "</title>"_L1;
        Out += CrLf;
    }
    // A link with the keyboard focus shows its outline.
    AppendLine(Out, "  <style>.imagemap a:focus-visible > :not(title, desc) { stroke: #005fcc; "
                    "stroke-width: 3px; vector-effect: non-scaling-stroke }</style>"_L1);
    Out += "  <image"_L1;
    AppendAddressAttribute(Out, "href"_L1, ImageSource);
    AppendPictureSize(Out, Size);
    Out += "/>"_L1;
    Out += CrLf;
    const TAreaNames Names(Map, TIdRules::Svg);
    if (!Map.DefaultURL().isEmpty()) {
        // Beneath every area, as a map's default area comes after all of them.
        const TAreaRec Rest = RectArea(0, 0, Size.width(), Size.height(),
                                       {.URL = Map.DefaultURL(),
                                        .AltText = Map.PictureAltText(),
                                        .Target = Map.DefaultTarget()});
        AppendSvgLink(Out, Names, Rest, true);
    }
    for (int I = Map.AreaCount() - 1; I >= 0; --I)
        AppendSvgLink(Out, Names, Map.Area(I));
    AppendLine(Out, "</svg>"_L1);
    AppendLine(Out, "<!-- End of Client Side Image Map -->"_L1);
}

void AppendPageHead(QString& Out, const TMapCodeRequest& Request)
{
    AppendLine(Out, "<!DOCTYPE html>"_L1);
    Out += "<html"_L1;
    AppendAttribute(Out, "lang"_L1, Request.Language);
    Out += u'>';
    Out += CrLf;
    AppendLine(Out, "<head>"_L1);
    AppendLine(Out, "  <meta charset=\"utf-8\">"_L1);
    AppendLine(Out,
               "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"_L1);
    Out += "  <title>"_L1;
    AppendElementText(Out, Request.Title);
    Out += "</title>"_L1;
    Out += CrLf;
    Out += "  <meta name=\"generator\""_L1;
    AppendAttribute(Out, "content"_L1, ProductInfo::Name());
    Out += u'>';
    Out += CrLf;
    AppendLine(Out, "</head>"_L1);
    AppendLine(Out, "<body>"_L1);
    Out += CrLf;
    Out += "<!-- Created by "_L1;
    Out += ProductInfo::Name();
    Out += " ("_L1;
    Out += ProductInfo::WebHost();
    Out += ") -->"_L1;
    Out += CrLf;
    Out += CrLf;
}

} // namespace

bool WritesArea(TMapCodeStyle Style, const TAreaRec& Area)
{
    switch (Style) {
    case TMapCodeStyle::Html5:
    case TMapCodeStyle::Responsive:
        return BadCoordsOf(Area) == TBadCoords::None;
    case TMapCodeStyle::Classic:
    case TMapCodeStyle::Svg:
        break;
    }
    return true;
}

QString ModernMapCode(const TMapDocument& Map, const TMapCodeRequest& Request,
                      const QString& ImageSource)
{
    QString Out;
    qsizetype Guess = 2048 + Request.Title.size() + ImageSource.size() + 3 * Map.MapName().size() +
                      Map.DefaultURL().size() + Map.DefaultTarget().size() +
                      2 * Map.PictureAltText().size();
    for (int I = 0; I < Map.AreaCount(); ++I)
        Guess += AreaCodeSizeGuess(Map.Area(I));
    Out.reserve(Guess);

    if (Request.WholePage)
        AppendPageHead(Out, Request);
    if (Request.Style == TMapCodeStyle::Svg)
        AppendSvgMap(Out, Map, ImageSource);
    else
        AppendHtml5Map(Out, Map, ImageSource, Request.Style == TMapCodeStyle::Responsive);
    if (Request.WholePage) {
        AppendLine(Out, "</body>"_L1);
        AppendLine(Out, "</html>"_L1);
    }
    return Out;
}
