#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// Walks an HTML document once, front to back, and stops at every complete start tag
// (and, when asked, end tag). Everything else is stepped over and never reported as a
// tag: text, comments, declarations (DOCTYPE, CDATA sections), processing
// instructions, server blocks ("<%" ... "%>"), and the raw content of script and
// style elements. An item cut off by the end of the document reports nothing.
//
// The document is read as browsers read a page that declares nothing: UTF-16 after a
// UTF-16 byte-order mark, else UTF-8 when all of it is valid UTF-8 (a byte-order mark
// is skipped), else windows-1252. Names match regardless of letter case; attribute values are
// decoded only when asked for, so stepping over markup allocates nothing.
class THtmlTokenizer
{
public:
    // The bytes are not copied (but for a UTF-16 document, which is converted to UTF-8
    // first): they must outlive the tokenizer.
    explicit THtmlTokenizer(QByteArrayView Html);

    // Moves to the next start tag; false when the document holds no further one.
    bool NextStartTag();
    // The same, but end tags are reported too; IsEndTag() tells them apart. An end
    // tag has a name and no attributes.
    bool NextTag();
    bool IsEndTag() const { return FIsEndTag; }
    // The text after the current tag up to the next "<" (or the end), with character
    // references replaced and white space kept.
    QString FollowingText() const;

    // Whether the current tag is that element; Name is given in lower case.
    bool IsElement(QLatin1StringView Name) const;
    // The value of the tag's first attribute of that name (given in lower case), with
    // character references replaced; empty when the tag has no such attribute or it
    // has no "=". Quoted values lose the white space at both ends, and a backslash
    // before the value's own quote stands for that quote.
    QString Attribute(QLatin1StringView Name) const;

    // The same, and nothing when the tag has no such attribute at all.
    std::optional<QString> OptionalAttribute(QLatin1StringView Name) const;
    // Whether the tag's first attribute of that name is written in capitals only.
    bool IsAttributeUpperCase(QLatin1StringView Name) const;

    // Where the current tag's "<" stands: line and column from 1, columns counted in
    // characters. A line ends at LF, CR LF or a lone CR. Counted only when asked, and
    // onward from the last answer, so a walk through the document counts each byte once.
    struct TPosition
    {
        int Line = 1;
        int Column = 1;
    };
    TPosition TagPosition() const;

    bool IsUtf8() const { return FUtf8; }

private:
    struct TAttribute
    {
        QByteArrayView Name;
        QByteArrayView Value;
        char Quote = 0; // 0 for a value written without quotes
    };

    bool Advance(bool WithEndTags);
    bool ReadTag();
    bool ReadAttribute(const char*& Pos);
    void SkipPast(QByteArrayView Terminator);
    void SkipRawText(QLatin1StringView Element);
    const TAttribute* Find(QLatin1StringView Name) const;
    QString Decode(const TAttribute& Attribute) const;
    int Characters(const char* Begin, const char* End) const;
    void AppendAsUtf8(const char* Begin, const char* End) const;

    QByteArray FConverted; // a UTF-16 document as UTF-8
    const char* FPos;
    const char* FEnd;
    bool FUtf8 = false;

    QByteArrayView FTagName;
    bool FIsEndTag = false;
    const char* FTagStart = nullptr; // the "<" of the current tag
    // How far lines are counted, and the line and characters before FCountedTo in it.
    mutable const char* FCountedTo = nullptr;
    mutable int FLine = 1;
    mutable int FColumn = 0;
    mutable bool FHasCrKnown = false;    // whether FHasCr was looked up
    mutable bool FHasCr = false;         // whether the rest of the document holds a CR
    std::vector<TAttribute> FAttributes; // reused from tag to tag
    // Set after a script or style start tag: its raw content comes next.
    QLatin1StringView FRawTextElement;
    mutable std::string FScratch; // a value being decoded, as UTF-8
};
