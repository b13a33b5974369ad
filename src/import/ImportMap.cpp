#include "import/ImportMap.h"

#include "document/AreaGeometry.h"
#include "document/TMapDocument.h"
#include "import/THotzoniaParser.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

constexpr qint64 MinCoordinate = std::numeric_limits<qint32>::min();
constexpr qint64 MaxCoordinate = std::numeric_limits<qint32>::max();

qint32 Clamped(qint64 Value)
{
    return qint32(std::clamp(Value, MinCoordinate, MaxCoordinate));
}

int DigitValue(QChar Char, int Base)
{
    const char16_t Code = Char.unicode();
    if (Code >= u'0' && Code <= u'9')
        return Code - u'0';
    const char16_t Lower = Code | 0x20;
    return Base == 16 && Lower >= u'a' && Lower <= u'f' ? Lower - u'a' + 10 : -1;
}

// One coordinate: leading blanks, a sign, then decimal digits or "$"/"0x" and
// hexadecimal digits, and nothing after them. Anything else, or a number outside 32
// bits, gives 0.
qint32 CoordinateValue(QStringView Text)
{
    qsizetype Pos = 0;
    while (Pos < Text.size() && (Text[Pos] == u' ' || Text[Pos] == u'\t'))
        ++Pos;
    bool Negative = false;
    if (Pos < Text.size() && (Text[Pos] == u'-' || Text[Pos] == u'+'))
        Negative = Text[Pos++] == u'-';
    int Base = 10;
    if (Pos < Text.size() && Text[Pos] == u'$') {
        Base = 16;
        Pos += 1;
    } else if (Pos + 1 < Text.size() && Text[Pos] == u'0' &&
               (Text[Pos + 1].unicode() | 0x20) == u'x') {
        Base = 16;
        Pos += 2;
    }
    if (Pos == Text.size())
        return 0;
    qint64 Magnitude = 0;
    for (; Pos < Text.size(); ++Pos) {
        const int Digit = DigitValue(Text[Pos], Base);
        if (Digit < 0)
            return 0;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > MaxCoordinate + 1)
            return 0;
    }
    const qint64 Value = Negative ? -Magnitude : Magnitude;
    return Value < MinCoordinate || Value > MaxCoordinate ? 0 : qint32(Value);
}

// The values of a coords text: commas, CR, LF and CR LF each end one, blanks do not,
// and one at the very end adds no empty value.
QList<qint32> CoordinateValues(QStringView Coords)
{
    QList<qint32> Values;
    if (Coords.isEmpty())
        return Values;
    qsizetype Start = 0;
    for (qsizetype Pos = 0; Pos < Coords.size(); ++Pos) {
        const char16_t C = Coords[Pos].unicode();
        if (C != u',' && C != u'\n' && C != u'\r')
            continue;
        Values.append(CoordinateValue(Coords.sliced(Start, Pos - Start)));
        if (C == u'\r' && Pos + 1 < Coords.size() && Coords[Pos + 1] == u'\n')
            ++Pos;
        Start = Pos + 1;
    }
    if (Start < Coords.size())
        Values.append(CoordinateValue(Coords.sliced(Start)));
    return Values;
}

// Adds the area, or takes a default area's link and target for the map; false when
// the area has too few coordinates to be one.
bool AddArea(TMapDocument& Map, const TMapArea& Area)
{
    if (Area.Shape == shpDefault) {
        Map.SetDefaultURL(Area.Href);
        Map.SetDefaultTarget(Area.Target);
        return true;
    }
    const std::optional<TAreaRec> Imported = ImportedArea(Area);
    if (Imported)
        Map.AddArea(*Imported);
    return Imported.has_value();
}

// Undoes the escapes StatusScriptText writes (\\, \x27, \x22, \x0d, \x0a, hex digits
// in either case); every other backslash stays as written.
QString UnescapedStatusText(QStringView Escaped)
{
    QString Text;
    Text.reserve(Escaped.size());
    for (qsizetype Pos = 0; Pos < Escaped.size(); ++Pos) {
        if (Escaped[Pos] == u'\\' && Pos + 1 < Escaped.size()) {
            if (Escaped[Pos + 1] == u'\\') {
                Text += u'\\';
                ++Pos;
                continue;
            }
            const QStringView Code = Escaped.mid(Pos + 1, 3);
            if (Code.size() == 3 && Code[0] == u'x') {
                constexpr std::pair<QLatin1StringView, char16_t> Escapes[] = {
                    {"27"_L1, u'\''}, {"22"_L1, u'"'}, {"0d"_L1, u'\r'}, {"0a"_L1, u'\n'}};
                const auto Known = std::find_if(
                    std::begin(Escapes), std::end(Escapes), [&Code](const auto& Escape) {
                        return Code.mid(1).compare(Escape.first, Qt::CaseInsensitive) == 0;
                    });
                if (Known != std::end(Escapes)) {
                    Text += QChar(Known->second);
                    Pos += 3;
                    continue;
                }
            }
        }
        Text += Escaped[Pos];
    }
    return Text;
}

} // namespace

std::optional<TAreaRec> ImportedArea(const TMapArea& Area)
{
    const QList<qint32> Values = CoordinateValues(Area.Coords);
    // Pages of today name an area with id (or data-name, where the name cannot be an
    // id) and give the text shown on pointing as its title.
    const QString& Name = !Area.Name.isEmpty() ? Area.Name
                          : !Area.Id.isEmpty() ? Area.Id
                                               : Area.DataName;
    QString MouseOverText = ExtractStatusText(Area.OnMouseOver);
    if (MouseOverText.isEmpty())
        MouseOverText = Area.Title;
    const TAreaTexts Texts{Name, Area.Href, MouseOverText, Area.Alt, Area.Target};
    switch (Area.Shape) {
    case shpDefault:
        break;
    case shpRect:
    case shpUnknown: // browsers read a missing or unknown shape as a rectangle
        if (Values.size() < 4)
            break;
        return RectArea(Values[0], Values[1], Values[2], Values[3], Texts);
    case shpCircle: {
        if (Values.size() < 3)
            break;
        const qint64 X = Values[0], Y = Values[1], Radius = Values[2];
        return CircleArea(Clamped(X - Radius), Clamped(Y - Radius), Clamped(X + Radius),
                          Clamped(Y + Radius), Texts);
    }
    case shpPoly: {
        if (Values.size() < 3)
            break;
        TPolyPoints Points;
        Points.reserve(Values.size() / 2);
        for (qsizetype I = 0; I + 1 < Values.size(); I += 2)
            Points << QPoint(Values[I], Values[I + 1]);
        return PolyArea(Points, Texts);
    }
    }
    return std::nullopt;
}

TImportedMap ImportMap(const THotzoniaParser& Parser, qint32 MapSeq)
{
    TImportedMap Imported;
    Imported.Map.CreateAreaLists();
    bool BlockStarted = false;
    for (const TMapArea& Area : Parser.MapAreas()) {
        if (Area.MapSeq != MapSeq) {
            if (BlockStarted)
                break;
            continue;
        }
        BlockStarted = true;
        if (!AddArea(Imported.Map, Area))
            ++Imported.LeftOut;
    }
    return Imported;
}

QString ExtractStatusText(const QString& OnMouseOver)
{
    if (OnMouseOver.startsWith("window.status='"_L1, Qt::CaseInsensitive)) {
        // The text between the first "='" and the first "';" after it; none when "';"
        // is missing. A text that begins with ";" is no closing quote. What the text
        // says is the author's, even when it mentions window.status.
        const qsizetype Start = OnMouseOver.indexOf("='"_L1) + 2;
        const qsizetype End = OnMouseOver.indexOf("';"_L1, Start);
        return End >= Start ? UnescapedStatusText(QStringView(OnMouseOver).mid(Start, End - Start))
                            : QString();
    }
    if (OnMouseOver.contains("window.status"_L1, Qt::CaseInsensitive))
        return QString();
    return OnMouseOver;
}

QString PicturePathFor(const QString& HtmlFileName, QString ImageSource)
{
    ImageSource.replace(u'\\', u'/');
    const QString PageFolder = QFileInfo(HtmlFileName).absolutePath();
    QString AsWritten = QDir::cleanPath(PageFolder + u'/' + ImageSource);
    if (QFileInfo::exists(AsWritten))
        return AsWritten;

    // Read as a browser reads it: a URL, percent-encoded, perhaps with a query or a
    // fragment, or a file: URL naming a local path.
    const QUrl Url(ImageSource);
    QString Candidate;
    if (Url.isValid() && Url.isLocalFile())
        Candidate = Url.toLocalFile();
    else if (Url.isValid() && Url.isRelative() && !Url.path().isEmpty())
        Candidate = QDir::cleanPath(PageFolder + u'/' + Url.path(QUrl::FullyDecoded));
    return !Candidate.isEmpty() && QFileInfo::exists(Candidate) ? Candidate : AsWritten;
}
