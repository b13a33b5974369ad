#pragma once

#include <QObject>
#include <QTextCharFormat>

#include <array>
#include <vector>

class QTextBlock;
class QTextDocument;

// The kinds of HTML text that get a colour of their own; everything else keeps the
// document's plain format.
enum THtmlToken
{
    htTag,       // the brackets and the element name: <area, />, </map>
    htAttribute, // attribute names
    htValue,     // attribute values with their quotes
    htEntity,    // character references: &amp; &#169; &#xA9;
    htComment,   // <!-- ... -->, also across lines
};

// Colours HTML code in a read-only pane with a calm light-background scheme. Comments
// and tags may run over several lines: each line's block state says where it ends.
//
// It works as a QSyntaxHighlighter does: the lines an edit touches are coloured again,
// and the lines after them as long as their starting state changes; the first
// colouring of a document that already holds text is queued. A line's kinds are
// marked in a byte per character, and a line gets one format range per run of a kind:
// a QSyntaxHighlighter copies and compares a whole format for every character, which
// was most of the cost of showing the code of a map with many thousand areas.
class THtmlHighlighter : public QObject
{
    Q_OBJECT

public:
    explicit THtmlHighlighter(QTextDocument* Parent);

    const QTextCharFormat& Format(THtmlToken Token) const { return FFormats[Token]; }
    // Colours every line again.
    void Rehighlight();

private:
    void ContentsChanged(int From, int CharsRemoved, int CharsAdded);
    void ReformatBlocks(int From, int CharsRemoved, int CharsAdded);
    void ReformatBlock(const QTextBlock& Block);
    void HighlightBlock(const QString& Text, int PreviousState);
    void SetToken(int Start, int Count, THtmlToken Token);

    int HighlightComment(const QString& Text, int Pos);
    int HighlightText(const QString& Text, int Pos);
    int HighlightInsideTag(const QString& Text, int Pos);
    int HighlightQuoted(const QString& Text, int Pos, QChar Quote);
    void HighlightEntities(const QString& Text, int From, int To);

    QTextDocument* FDocument;
    std::array<QTextCharFormat, htComment + 1> FFormats;
    // The kind of each character of the line being coloured; NoToken for plain text.
    std::vector<quint8> FTokens;
    static constexpr quint8 NoToken = 0xFF;
    bool FRehighlightPending = false;
    bool FInReformat = false;
    // Where the line being highlighted stands when the scan reaches the next character.
    int FState = 0;
    // The last thing inside the tag was '=', so a bare word is a value, not a name.
    bool FAfterEquals = false;
};
