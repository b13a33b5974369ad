#include "import/THtmlTokenizer.h"

#include "import/HtmlEntities.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// White space here is every code up to 32, as in the trimming of quoted values.
constexpr bool IsSpace(char C)
{
    return static_cast<unsigned char>(C) <= 32;
}

constexpr bool IsAsciiLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

constexpr bool IsAsciiDigit(char C)
{
    return C >= '0' && C <= '9';
}

constexpr int DigitValue(char C, int Base)
{
    if (IsAsciiDigit(C))
        return C - '0';
    const char Lower = char(C | 0x20);
    return Base == 16 && Lower >= 'a' && Lower <= 'f' ? Lower - 'a' + 10 : -1;
}

// Name is given in lower case; only ASCII letters fold.
bool EqualsIgnoringCase(QByteArrayView Text, QLatin1StringView Name)
{
    if (Text.size() != Name.size())
        return false;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if ((C >= 'A' && C <= 'Z' ? char(C | 0x20) : C) != Name[I].toLatin1())
            return false;
    }
    return true;
}

bool StartsWith(const char* Pos, const char* End, std::string_view Prefix)
{
    return std::size_t(End - Pos) >= Prefix.size() &&
           std::memcmp(Pos, Prefix.data(), Prefix.size()) == 0;
}

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;

// Reads a character reference whose "&" stands just before Pos. Returns the position
// after its ";", or nullptr when the text there is no complete, known reference.
const char* ReadReference(const char* Pos, const char* End, char32_t& Code)
{
    if (Pos < End && *Pos == '#') {
        ++Pos;
        int Base = 10;
        if (Pos < End && (*Pos == 'x' || *Pos == 'X')) {
            Base = 16;
            ++Pos;
        }
        const char* Digits = Pos;
        quint32 Value = 0;
        for (int Digit; Pos < End && (Digit = DigitValue(*Pos, Base)) >= 0; ++Pos)
            Value = std::min<quint32>(Value * quint32(Base) + quint32(Digit), LastCodePoint + 1);
        if (Pos == Digits || Pos == End || *Pos != ';')
            return nullptr;
        const bool Surrogate = Value >= 0xD800 && Value <= 0xDFFF;
        Code = Value == 0 || Surrogate || Value > LastCodePoint ? ReplacementCharacter : Value;
        return Pos + 1;
    }
    const char* Name = Pos;
    while (Pos < End && (IsAsciiLetter(*Pos) || IsAsciiDigit(*Pos)))
        ++Pos;
    if (Pos == Name || Pos == End || *Pos != ';')
        return nullptr;
    Code = HtmlEntities::Lookup(QByteArrayView(Name, Pos));
    return Code ? Pos + 1 : nullptr;
}

// What a byte of a windows-1252 page stands for, as browsers read it: 0x80 to 0x9F are
// typographic marks, and the five bytes that code page leaves unassigned stand for
// the control characters of the same number.
char32_t Windows1252(unsigned char Byte)
{
    static constexpr char16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return Byte >= 0x80 && Byte <= 0x9F ? High[Byte - 0x80] : Byte;
}

// Code is never a surrogate and never above U+10FFFF.
void AppendUtf8(std::string& Text, char32_t Code)
{
    if (Code < 0x80) {
        Text += char(Code);
    } else if (Code < 0x800) {
        Text += char(0xC0 | (Code >> 6));
        Text += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Text += char(0xE0 | (Code >> 12));
        Text += char(0x80 | ((Code >> 6) & 0x3F));
        Text += char(0x80 | (Code & 0x3F));
    } else {
        Text += char(0xF0 | (Code >> 18));
        Text += char(0x80 | ((Code >> 12) & 0x3F));
        Text += char(0x80 | ((Code >> 6) & 0x3F));
        Text += char(0x80 | (Code & 0x3F));
    }
}

} // namespace

THtmlTokenizer::THtmlTokenizer(QByteArrayView Html)
{
    // The decoder skips the byte-order mark and replaces lone surrogates, so what
    // comes out is valid UTF-8.
    const auto Utf16 = Html.startsWith("\xFF\xFE")   ? std::optional(QStringConverter::Utf16LE)
                       : Html.startsWith("\xFE\xFF") ? std::optional(QStringConverter::Utf16BE)
                                                     : std::nullopt;
    if (Utf16) {
        FConverted = QString(QStringDecoder(*Utf16).decode(Html)).toUtf8();
        Html = FConverted;
    }
    FPos = Html.data();
    FEnd = Html.data() + Html.size();
    FUtf8 = Html.isValidUtf8();
    if (FUtf8 && StartsWith(FPos, FEnd, "\xEF\xBB\xBF"))
        FPos += 3;
    FCountedTo = FPos;
}

bool THtmlTokenizer::NextStartTag()
{
    return Advance(false);
}

bool THtmlTokenizer::NextTag()
{
    return Advance(true);
}

QString THtmlTokenizer::FollowingText() const
{
    const char* Begin = FPos;
    const auto* Open = static_cast<const char*>(std::memchr(Begin, '<', std::size_t(FEnd - Begin)));
    // Written as an unquoted value, the text keeps its white space and its backslashes.
    return Decode({{}, QByteArrayView(Begin, Open ? Open : FEnd), 0});
}

bool THtmlTokenizer::Advance(bool WithEndTags)
{
    FIsEndTag = false;
    if (!FRawTextElement.isEmpty()) {
        SkipRawText(FRawTextElement);
        FRawTextElement = {};
    }
    while (FPos < FEnd) {
        const auto* Open =
            static_cast<const char*>(std::memchr(FPos, '<', std::size_t(FEnd - FPos)));
        if (!Open)
            break;
        FPos = Open + 1;
        if (FPos == FEnd)
            break;
        const char Next = *FPos;
        if (IsAsciiLetter(Next)) {
            FTagStart = Open;
            if (!ReadTag())
                break;
            for (QLatin1StringView Raw : {QLatin1StringView("script"), QLatin1StringView("style")})
                if (IsElement(Raw))
                    FRawTextElement = Raw;
            return true;
        }
        if (Next == '/') {
            ++FPos;
            FTagStart = Open;
            const bool Complete = ReadTag();
            if (WithEndTags && Complete && !FTagName.isEmpty()) {
                FIsEndTag = true;
                return true;
            }
        } else if (Next == '!') {
            if (StartsWith(FPos, FEnd, "!--")) {
                FPos += 3;
                SkipPast("-->");
            } else if (StartsWith(FPos, FEnd, "![CDATA[")) {
                FPos += 8;
                SkipPast("]]>");
            } else {
                SkipPast(">");
            }
        } else if (Next == '?') {
            ++FPos;
            SkipPast("?>");
        } else if (Next == '%') {
            ++FPos;
            SkipPast("%>");
        }
        // Any other character: the "<" was text.
    }
    FPos = FEnd;
    FTagName = {};
    FAttributes.clear();
    return false;
}

bool THtmlTokenizer::IsElement(QLatin1StringView Name) const
{
    return EqualsIgnoringCase(FTagName, Name);
}

QString THtmlTokenizer::Attribute(QLatin1StringView Name) const
{
    for (const TAttribute& Candidate : FAttributes)
        if (EqualsIgnoringCase(Candidate.Name, Name))
            return Decode(Candidate);
    return QString();
}

std::optional<QString> THtmlTokenizer::OptionalAttribute(QLatin1StringView Name) const
{
    const TAttribute* Found = Find(Name);
    return Found ? std::optional(Decode(*Found)) : std::nullopt;
}

bool THtmlTokenizer::IsAttributeUpperCase(QLatin1StringView Name) const
{
    const TAttribute* Found = Find(Name);
    return Found && std::none_of(Found->Name.begin(), Found->Name.end(),
                                 [](char C) { return C >= 'a' && C <= 'z'; });
}

const THtmlTokenizer::TAttribute* THtmlTokenizer::Find(QLatin1StringView Name) const
{
    for (const TAttribute& Candidate : FAttributes)
        if (EqualsIgnoringCase(Candidate.Name, Name))
            return &Candidate;
    return nullptr;
}

THtmlTokenizer::TPosition THtmlTokenizer::TagPosition() const
{
    if (!FTagStart || FTagName.isEmpty())
        return {};
    // The text between two tags is searched with the C library's fast scans, not byte
    // by byte: most of it holds no line break, and most pages hold no CR at all.
    const char* Begin = FCountedTo;
    const char* End = FTagStart;
    if (!FHasCrKnown) {
        FHasCr = std::memchr(Begin, '\r', std::size_t(FEnd - Begin)) != nullptr;
        FHasCrKnown = true;
    }
    const auto Size = std::size_t(End - Begin);
    const auto* LastLf = static_cast<const char*>(memrchr(Begin, '\n', Size));
    const auto* LastCr = FHasCr ? static_cast<const char*>(memrchr(Begin, '\r', Size)) : nullptr;
    const char* LastBreak = std::max(LastLf, LastCr, std::less<>());
    if (!LastBreak) {
        FColumn += Characters(Begin, End);
    } else {
        for (const char* Pos = Begin; LastLf && Pos <= LastLf; ++Pos) {
            Pos = static_cast<const char*>(std::memchr(Pos, '\n', std::size_t(End - Pos)));
            ++FLine;
        }
        for (const char* Pos = Begin; LastCr && Pos <= LastCr; ++Pos) {
            Pos = static_cast<const char*>(std::memchr(Pos, '\r', std::size_t(End - Pos)));
            if (Pos[1] != '\n') // a CR LF is counted at its LF
                ++FLine;
        }
        FColumn = Characters(LastBreak + 1, End);
    }
    FCountedTo = End;
    return {FLine, FColumn + 1};
}

// In UTF-8 a character is every byte but the continuation bytes; in windows-1252 a
// byte is a character.
int THtmlTokenizer::Characters(const char* Begin, const char* End) const
{
    if (!FUtf8)
        return int(End - Begin);
    return int(std::count_if(
        Begin, End, [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

// FPos stands on the first character of the tag's name. The tag and its attributes are
// read up to the closing ">"; quoted values may hold ">". Returns false when the
// document ends first (FPos is then at the end).
bool THtmlTokenizer::ReadTag()
{
    const char* Pos = FPos;
    while (Pos < FEnd && !IsSpace(*Pos) && *Pos != '/' && *Pos != '>')
        ++Pos;
    FTagName = QByteArrayView(FPos, Pos);
    FAttributes.clear();
    while (true) {
        while (Pos < FEnd && (IsSpace(*Pos) || *Pos == '/'))
            ++Pos;
        if (Pos == FEnd || (*Pos != '>' && !ReadAttribute(Pos))) {
            FPos = FEnd;
            return false;
        }
        if (Pos < FEnd && *Pos == '>') {
            FPos = Pos + 1;
            return true;
        }
    }
}

// Reads one attribute starting at Pos and leaves Pos after it; false when the
// document ends inside it.
bool THtmlTokenizer::ReadAttribute(const char*& Pos)
{
    TAttribute Attribute;
    const char* NameBegin = Pos++; // the first character belongs to the name, even "="
    while (Pos < FEnd && !IsSpace(*Pos) && *Pos != '/' && *Pos != '>' && *Pos != '=')
        ++Pos;
    Attribute.Name = QByteArrayView(NameBegin, Pos);
    while (Pos < FEnd && IsSpace(*Pos))
        ++Pos;
    if (Pos == FEnd)
        return false;
    if (*Pos == '=') {
        ++Pos;
        while (Pos < FEnd && IsSpace(*Pos))
            ++Pos;
        if (Pos == FEnd)
            return false;
        const char Quote = *Pos;
        if (Quote == '"' || Quote == '\'' || Quote == '`') {
            const char* ValueBegin = ++Pos;
            while (true) {
                const void* Close = std::memchr(Pos, Quote, std::size_t(FEnd - Pos));
                if (!Close)
                    return false;
                Pos = static_cast<const char*>(Close);
                // A backslash before the quote makes it part of the value.
                if (Pos == ValueBegin || Pos[-1] != '\\')
                    break;
                ++Pos;
            }
            Attribute.Value = QByteArrayView(ValueBegin, Pos);
            Attribute.Quote = Quote;
            ++Pos;
        } else {
            const char* ValueBegin = Pos;
            while (Pos < FEnd && !IsSpace(*Pos) && *Pos != '>')
                ++Pos;
            Attribute.Value = QByteArrayView(ValueBegin, Pos);
        }
    }
    FAttributes.push_back(Attribute);
    return true;
}

void THtmlTokenizer::SkipPast(QByteArrayView Terminator)
{
    const std::string_view Rest(FPos, std::size_t(FEnd - FPos));
    const std::size_t At = Rest.find(std::string_view(Terminator.data(), Terminator.size()));
    FPos = At == std::string_view::npos ? FEnd : FPos + At + Terminator.size();
}

// Leaves FPos on the "<" of the element's end tag, or at the end of the document.
void THtmlTokenizer::SkipRawText(QLatin1StringView Element)
{
    const std::string_view Rest(FPos, std::size_t(FEnd - FPos));
    for (std::size_t At = Rest.find("</"); At != std::string_view::npos;
         At = Rest.find("</", At + 2)) {
        const char* Name = FPos + At + 2;
        if (FEnd - Name < Element.size() ||
            !EqualsIgnoringCase(QByteArrayView(Name, Element.size()), Element))
            continue;
        const char* After = Name + Element.size();
        if (After == FEnd || IsSpace(*After) || *After == '/' || *After == '>') {
            FPos += At;
            return;
        }
    }
    FPos = FEnd;
}

QString THtmlTokenizer::Decode(const TAttribute& Attribute) const
{
    const char* Begin = Attribute.Value.data();
    const char* End = Begin + Attribute.Value.size();
    if (Attribute.Quote) {
        while (Begin < End && IsSpace(*Begin))
            ++Begin;
        while (End > Begin && IsSpace(End[-1]))
            --End;
    }
    const auto NeedsWork = [&](char C) { return C == '&' || (C == '\\' && Attribute.Quote); };
    const char* Pos = std::find_if(Begin, End, NeedsWork);
    if (Pos == End && FUtf8)
        return QString::fromUtf8(Begin, End - Begin);

    // The value is gathered as UTF-8 in a buffer kept from value to value, and converted
    // once at the end.
    FScratch.clear();
    const char* Run = Begin;
    while (Pos < End) {
        const char* After = nullptr;
        char32_t Code = 0;
        if (*Pos == '&') {
            After = ReadReference(Pos + 1, End, Code);
        } else if (*Pos == '\\' && Pos + 1 < End && Pos[1] == Attribute.Quote) {
            After = Pos + 2;
            Code = char32_t(Attribute.Quote);
        }
        if (After) {
            AppendAsUtf8(Run, Pos);
            AppendUtf8(FScratch, Code);
            Run = Pos = After;
        } else {
            ++Pos;
        }
        Pos = std::find_if(Pos, End, NeedsWork);
    }
    AppendAsUtf8(Run, End);
    return QString::fromUtf8(FScratch.data(), qsizetype(FScratch.size()));
}

void THtmlTokenizer::AppendAsUtf8(const char* Begin, const char* End) const
{
    if (FUtf8) {
        FScratch.append(Begin, End);
        return;
    }
    for (const char* Pos = Begin; Pos < End; ++Pos)
        AppendUtf8(FScratch, Windows1252(static_cast<unsigned char>(*Pos)));
}
