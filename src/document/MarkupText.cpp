/*
 * Escapes text and writes numbers for map code, appending straight to a caller's buffer. Each
 * escaping function hands AppendEscaped a lambda that names a replacement for a character, or a
 * null view to keep it, and AppendEscaped copies the unchanged runs between replacements in whole.
 * Coordinates go through TNumberList, which gathers digits and separators on the stack and appends
 * them at once. AreaCodeSizeGuess lets a caller reserve room before appending.
 */
#include "document/MarkupText.h"

#include <QVarLengthArray>

#include <charconv>
#include <iterator>
#include <utility>

namespace {

// Appends Text with each character Escape names a replacement for replaced by it, and
// the runs between them in one append each: a call into QString per character was
// much of what writing the code of a large map cost.
template <typename TEscape> void AppendEscaped(QString& Out, QStringView Text, TEscape Escape)
{
    // RunStart is the first character not yet copied: for a"b the quote at 1 copies "a", then
    // &quot;, and RunStart becomes 2.
    qsizetype RunStart = 0;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QLatin1StringView Replacement = Escape(Text[I].unicode(), I);
        if (Replacement.isNull())
            continue;
        Out.append(Text.sliced(RunStart, I - RunStart));
        Out.append(Replacement);
        RunStart = I + 1;
    }
    // The tail after the last replacement, or all of Text when nothing was replaced.
    Out.append(Text.sliced(RunStart));
}

} // namespace

void AppendAttributeValue(QString& Out, QStringView Value, TAmpersands Ampersands)
{
    // For an empty value Last is -1, which no index equals.
    const qsizetype Last = Value.size() - 1;
    AppendEscaped(Out, Value, [Last, Ampersands](char16_t C, qsizetype At) {
        switch (C) {
        case u'"':
            return QLatin1StringView("&quot;");
        case u'\'':
            return QLatin1StringView("&#39;");
        case u'\r':
            return QLatin1StringView("&#13;");
        case u'\n':
            return QLatin1StringView("&#10;");
        case u'&':
            // With AsIs a null view keeps the & unchanged, so text such as &lt; reaches the page
            // as an entity.
            return Ampersands == TAmpersands::Escaped ? QLatin1StringView("&amp;")
                                                      : QLatin1StringView();
        case u'\\':
            // Readers of old pages take a backslash before the closing quote as an
            // escaped quote, which would swallow the rest of the tag.
            return At == Last ? QLatin1StringView("&#92;") : QLatin1StringView();
        default:
            return QLatin1StringView();
        }
    });
}

void AppendElementText(QString& Out, QStringView Text)
{
    AppendEscaped(Out, Text, [](char16_t C, qsizetype) {
        switch (C) {
        case u'&':
            return QLatin1StringView("&amp;");
        case u'<':
            return QLatin1StringView("&lt;");
        case u'>':
            return QLatin1StringView("&gt;");
        default:
            return QLatin1StringView();
        }
    });
}

void AppendStatusScriptText(QString& Out, QStringView Text)
{
    // Both quotes become hex escapes, so the result fits a single- or a double-quoted script
    // string.
    AppendEscaped(Out, Text, [](char16_t C, qsizetype) {
        switch (C) {
        case u'\\':
            return QLatin1StringView("\\\\");
        case u'\'':
            return QLatin1StringView("\\x27");
        case u'"':
            return QLatin1StringView("\\x22");
        case u'\r':
            return QLatin1StringView("\\x0d");
        case u'\n':
            return QLatin1StringView("\\x0a");
        default:
            return QLatin1StringView();
        }
    });
}

void AppendScriptString(QString& Out, QStringView Text)
{
    Out += u'"';
    // Each character goes alone, so < becomes \x3c before the status escapes, which leave < as it
    // is; the double quotes around Text stay safe because a " inside becomes \x22.
    for (QChar C : Text) {
        if (C == u'<')
            Out += QLatin1StringView("\\x3c");
        else
            AppendStatusScriptText(Out, QStringView(&C, 1));
    }
    Out += u'"';
}

void AppendNumber(QString& Out, qint64 Value)
{
    // The longest qint64 in decimal, -9223372036854775808, takes 20 characters, so 24 always
    // suffice.
    char Digits[24];
    const auto Written = std::to_chars(std::begin(Digits), std::end(Digits), Value);
    // to_chars writes only ASCII, which reads the same as Latin-1.
    Out += QLatin1StringView(Digits, Written.ptr);
}

namespace {

// Numbers and their separators are gathered on the stack and reach the text in one
// append: a call into QString for every number and comma was most of what writing
// the code of a large map cost.
class TNumberList
{
public:
    void AddNumber(qint64 Value)
    {
        char Digits[24];
        const auto Written = std::to_chars(std::begin(Digits), std::end(Digits), Value);
        for (const char* Digit = Digits; Digit != Written.ptr; ++Digit)
            FChars.append(char16_t(*Digit));
    }
    void AddSeparator(char16_t Separator) { FChars.append(Separator); }
    void AddPoints(const TPolyPoints& Points, char16_t BetweenPoints)
    {
        bool First = true;
        for (QPoint Point : Points) {
            // std::exchange returns the old First and clears it, so no separator comes before the
            // first point: (1,2),(3,4) with a space gives "1,2 3,4".
            if (!std::exchange(First, false))
                AddSeparator(BetweenPoints);
            AddNumber(Point.x());
            AddSeparator(u',');
            AddNumber(Point.y());
        }
    }
    void AppendTo(QString& Out) const { Out.append(QStringView(FChars.data(), FChars.size())); }

private:
    // Up to 512 characters stay on the stack before the array moves to the heap.
    QVarLengthArray<char16_t, 512> FChars;
};

} // namespace

void AppendPoints(QString& Out, const TPolyPoints& Points, QChar BetweenPoints)
{
    TNumberList List;
    List.AddPoints(Points, BetweenPoints.unicode());
    List.AppendTo(Out);
}

void AppendCoordinates(QString& Out, const TAreaRec& Area)
{
    TNumberList Numbers;
    // Separates the values by commas, with none after the last.
    const auto List = [&Numbers](std::initializer_list<qint32> Values) {
        bool First = true;
        for (qint32 Value : Values) {
            if (!std::exchange(First, false))
                Numbers.AddSeparator(u',');
            Numbers.AddNumber(Value);
        }
    };
    switch (Area.Style) {
    case asRectangle:
        List({Area.Box->Left, Area.Box->Top, Area.Box->Right, Area.Box->Bottom});
        break;
    case asCircle: {
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        List({Circle.CentreX, Circle.CentreY, Circle.Radius});
        break;
    }
    case asPolygon:
        Numbers.AddPoints(Area.Poly->Points, u',');
        break;
    // These kinds have no coordinates, so nothing is appended.
    case asNone:
    case asTraceRegion:
        break;
    }
    Numbers.AppendTo(Out);
}

QLatin1StringView ShapeKeyword(TAreaStyle Style)
{
    switch (Style) {
    case asRectangle:
        return QLatin1StringView("rect");
    case asCircle:
        return QLatin1StringView("circle");
    case asPolygon:
        return QLatin1StringView("poly");
    case asNone:
    case asTraceRegion:
        break;
    }
    // Kinds with no shape keyword get a null view.
    return QLatin1StringView();
}

qsizetype AreaCodeSizeGuess(const TAreaRec& Area)
{
    // 12 characters for each polygon point, else 48 for the coordinates: a 3-point polygon with
    // every text empty guesses 120 + 36 = 156.
    const qsizetype Coordinates = Area.Style == asPolygon ? 12 * Area.Poly->Points.size() : 48;
    return 120 + Coordinates + Area.Name.size() + Area.URL.size() + Area.AltText.size() +
           2 * Area.MouseOverText.size() + Area.Target.size();
}
