/*
 * Colours HTML one line at a time, on demand and from the top down. ColourThrough reformats each
 * uncoloured line up to the block asked for. HighlightBlock scans a line from the state its
 * previous line ended in, handing off between the text, tag, quoted-value and comment scanners,
 * which mark one token byte per character and move FState along. ReformatBlock turns runs of equal
 * bytes into format ranges on the line's layout and stores the end state for the next line.
 * ContentsChanged pulls FColouredLines back to the first edited line, while FInReformat keeps the
 * highlighter's own redraw requests from counting as edits.
 */
#include "app/THtmlHighlighter.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Where a line ends, carried to the next line as its block state.
enum TBlockState
{
    // Zero, so a line with no previous line, whose state HighlightBlock gets as -1, starts here.
    bsText,
    bsComment,
    bsTag,
    bsDoubleQuoted,
    bsSingleQuoted,
};

const QString CommentStart = QStringLiteral("<!--");
const QString CommentEnd = QStringLiteral("-->");

QTextCharFormat Colored(QRgb Color, bool Italic = false)
{
    QTextCharFormat Format;
    Format.setForeground(QColor(Color));
    if (Italic)
        Format.setFontItalic(true);
    return Format;
}

bool IsTagNameChar(QChar C)
{
    return C.isLetterOrNumber() || C == u'-' || C == u'_' || C == u':' || C == u'.';
}

bool ClosesEmptyTag(const QString& Text, int Pos)
{
    // The caller guarantees Pos is inside Text; only the '>' after '/' needs the bounds check.
    return Text.at(Pos) == u'/' && Pos + 1 < Text.size() && Text.at(Pos + 1) == u'>';
}

// A word inside a tag ends at white space, the tag's end, '=' or a quote.
bool EndsWord(const QString& Text, int Pos)
{
    const QChar C = Text.at(Pos);
    return C.isSpace() || C == u'>' || C == u'=' || C == u'"' || C == u'\'' ||
           ClosesEmptyTag(Text, Pos);
}

// '<' opens a tag only before a name, '/', '!' or '?': "a < b" stays text.
bool OpensTag(const QString& Text, int Pos)
{
    if (Pos + 1 >= Text.size())
        return false;
    const QChar Next = Text.at(Pos + 1);
    return Next.isLetter() || Next == u'/' || Next == u'!' || Next == u'?';
}

} // namespace

THtmlHighlighter::THtmlHighlighter(QTextDocument* Parent) : QObject(Parent), FDocument(Parent)
{
    FFormats[htTag] = Colored(0x1F5C99);
    FFormats[htAttribute] = Colored(0x7B3F98);
    FFormats[htValue] = Colored(0xA3461D);
    FFormats[htEntity] = Colored(0x0B7C7C);
    FFormats[htComment] = Colored(0x7A8088, true);

    connect(FDocument, &QTextDocument::contentsChange, this, &THtmlHighlighter::ContentsChanged);
}

void THtmlHighlighter::ColourThrough(const QTextBlock& Block)
{
    // Lines already coloured, and blocks of another document, are left as they are.
    if (!Block.isValid() || Block.document() != FDocument || Block.blockNumber() < FColouredLines)
        return;
    FInReformat = true;
    // One edit block: the layout hears of all the lines in one go.
    QTextCursor Cursor(FDocument);
    Cursor.beginEditBlock();
    for (QTextBlock Line = FDocument->findBlockByNumber(FColouredLines); Line.isValid();
         Line = Line.next()) {
        ReformatBlock(Line);
        if (Line == Block)
            break;
    }
    Cursor.endEditBlock();
    FColouredLines = Block.blockNumber() + 1;
    FInReformat = false;
}

void THtmlHighlighter::ContentsChanged(int From, int CharsRemoved, int CharsAdded)
{
    // The sizes are not needed: everything from the edit's first line down is recoloured anyway.
    Q_UNUSED(CharsRemoved);
    Q_UNUSED(CharsAdded);
    // The highlighter's own marking of lines as changed is no edit. The lines before
    // the edit keep their colours; from its first line on, each line's colours depend
    // on what now stands above it.
    if (!FInReformat)
        FColouredLines =
            std::min(FColouredLines, std::max(0, FDocument->findBlock(From).blockNumber()));
}

void THtmlHighlighter::ReformatBlock(const QTextBlock& Block)
{
    const QTextBlock Previous = Block.previous();
    // A block's length counts its line separator, hence minus one; an empty line gets no bytes.
    FTokens.assign(size_t(std::max(0, Block.length() - 1)), NoToken);
    QTextBlock Current = Block;
    HighlightBlock(Block.text(), Previous.isValid() ? Previous.userState() : -1);
    // The next line's HighlightBlock starts from this stored state. Current is a copy because
    // setUserState is called on a non-const block.
    Current.setUserState(FState);

    QTextLayout* Layout = Block.layout();
    qsizetype Runs = 0;
    // Counts the runs so Ranges is allocated once. For example, bytes Tag Tag None Value give two
    // runs.
    for (size_t I = 0; I < FTokens.size(); ++I)
        Runs += FTokens[I] != NoToken && (I == 0 || FTokens[I - 1] != FTokens[I]);
    QList<QTextLayout::FormatRange> Ranges;
    Ranges.reserve(Runs);
    for (size_t I = 0; I < FTokens.size();) {
        const quint8 Token = FTokens[I];
        const size_t Start = I;
        while (I < FTokens.size() && FTokens[I] == Token)
            ++I;
        // Runs of NoToken get no range and keep the document's plain format.
        if (Token != NoToken)
            Ranges.append({int(Start), int(I - Start), FFormats[Token]});
    }
    // A line that was plain and stays plain needs no new layout.
    if (Ranges.isEmpty() && Layout->formats().isEmpty())
        return;
    Layout->setFormats(Ranges);
    // This asks the layout to redraw the line; the contentsChange it causes is ignored while
    // FInReformat is set.
    FDocument->markContentsDirty(Block.position(), Block.length());
}

void THtmlHighlighter::SetToken(int Start, int Count, THtmlToken Token)
{
    const int Size = int(FTokens.size());
    // A start outside the line is ignored and the end is clamped to the line.
    if (Start < 0 || Start >= Size)
        return;
    std::fill(FTokens.begin() + Start, FTokens.begin() + std::min(Start + Count, Size),
              quint8(Token));
}

void THtmlHighlighter::HighlightBlock(const QString& Text, int PreviousState)
{
    FState = qMax(PreviousState, int(bsText));
    FAfterEquals = false;
    int Pos = 0;
    // Each scanner returns a position past Pos, so the loop always ends.
    while (Pos < Text.size()) {
        switch (FState) {
        case bsComment:
            Pos = HighlightComment(Text, Pos);
            break;
        case bsTag:
            Pos = HighlightInsideTag(Text, Pos);
            break;
        case bsDoubleQuoted:
            Pos = HighlightQuoted(Text, Pos, u'"');
            break;
        case bsSingleQuoted:
            Pos = HighlightQuoted(Text, Pos, u'\'');
            break;
        default:
            Pos = HighlightText(Text, Pos);
            break;
        }
    }
}

int THtmlHighlighter::HighlightComment(const QString& Text, int Pos)
{
    // An unclosed comment colours the rest of the line and stays in bsComment for the next line.
    const int End = int(Text.indexOf(CommentEnd, Pos));
    const int Stop = int(End < 0 ? Text.size() : End + CommentEnd.size());
    SetToken(Pos, Stop - Pos, htComment);
    if (End >= 0)
        FState = bsText;
    return Stop;
}

// Plain text up to the next tag or comment, with its entities.
int THtmlHighlighter::HighlightText(const QString& Text, int Pos)
{
    int Open = int(Text.indexOf(u'<', Pos));
    // A '<' that opens nothing stays part of the text, as in "a < b".
    while (Open >= 0 && !OpensTag(Text, Open))
        Open = int(Text.indexOf(u'<', Open + 1));
    const int Stop = Open < 0 ? int(Text.size()) : Open;
    HighlightEntities(Text, Pos, Stop);
    if (Open < 0)
        return Stop;

    // Checked before tags, since "<!--" would otherwise pass as a '<!' tag.
    if (QStringView(Text).sliced(Open).startsWith(CommentStart)) {
        FState = bsComment;
        SetToken(Open, int(CommentStart.size()), htComment);
        return Open + int(CommentStart.size());
    }
    // '<', then '/', '!' or '?', then the element's name.
    int NameEnd = Open + 2;
    // Starts after '<' and the character after it, which OpensTag guarantees. For "<area x>",
    // NameEnd runs from 2 to 5, so "<area" is marked htTag.
    while (NameEnd < Text.size() && IsTagNameChar(Text.at(NameEnd)))
        ++NameEnd;
    SetToken(Open, NameEnd - Open, htTag);
    FState = bsTag;
    FAfterEquals = false;
    return NameEnd;
}

int THtmlHighlighter::HighlightInsideTag(const QString& Text, int Pos)
{
    const QChar C = Text.at(Pos);
    if (C.isSpace())
        return Pos + 1;
    // Both '>' and "/>" end the tag and go back to text.
    if (C == u'>' || ClosesEmptyTag(Text, Pos)) {
        const int Length = C == u'>' ? 1 : 2;
        SetToken(Pos, Length, htTag);
        FState = bsText;
        return Pos + Length;
    }
    if (C == u'=') {
        FAfterEquals = true;
        return Pos + 1;
    }
    // The rest of the value, on this line or later ones, goes to HighlightQuoted through the
    // state.
    if (C == u'"' || C == u'\'') {
        SetToken(Pos, 1, htValue);
        FState = C == u'"' ? bsDoubleQuoted : bsSingleQuoted;
        FAfterEquals = false;
        return Pos + 1;
    }
    // A name, or an unquoted value after '='.
    int End = Pos + 1;
    // Starts one past Pos, so a lone character that EndsWord would not stop, such as '/', still
    // advances. In href=x, "href" is an attribute and, after '=', "x" is a value.
    while (End < Text.size() && !EndsWord(Text, End))
        ++End;
    const bool IsValue = FAfterEquals;
    SetToken(Pos, End - Pos, IsValue ? htValue : htAttribute);
    if (IsValue)
        HighlightEntities(Text, Pos, End);
    FAfterEquals = false;
    return End;
}

// The rest of a quoted value up to and with its closing quote, which may be on a
// later line.
int THtmlHighlighter::HighlightQuoted(const QString& Text, int Pos, QChar Quote)
{
    // Pos is just past the opening quote. For a="b", Pos 3 finds Close 4, and characters 3 to 4
    // are marked htValue.
    const int Close = int(Text.indexOf(Quote, Pos));
    const int Stop = Close < 0 ? int(Text.size()) : Close + 1;
    SetToken(Pos, Stop - Pos, htValue);
    // Entities in a value are marked over the value's colour.
    HighlightEntities(Text, Pos, Stop);
    if (Close >= 0)
        FState = bsTag;
    return Stop;
}

void THtmlHighlighter::HighlightEntities(const QString& Text, int From, int To)
{
    static const QRegularExpression Entity(
        QStringLiteral("&(?:#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"));
    // Only '&' before To are tried, and an anchored match must also end by To, so "&foo bar" stays
    // uncoloured and no entity spills past the segment.
    for (int Amp = int(Text.indexOf(u'&', From)); Amp >= 0 && Amp < To;
         Amp = int(Text.indexOf(u'&', Amp + 1))) {
        const QRegularExpressionMatch Match =
            Entity.match(Text, Amp, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
        if (Match.hasMatch() && Match.capturedEnd() <= To)
            SetToken(Amp, int(Match.capturedLength()), htEntity);
    }
}
