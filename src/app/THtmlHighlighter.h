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
// Lines are coloured when asked for, top down: the pane asks for the lines it is about
// to paint, so the code of a map with many thousand areas costs only the lines on the
// screen (and, once scrolled to, the lines above them). An edit makes the lines from
// the first one it touches uncoloured again. A line's kinds are marked in a byte per
// character, and a line gets one format range per run of a kind: a
// QSyntaxHighlighter copies and compares a whole format for every character.
class THtmlHighlighter : public QObject
{
    Q_OBJECT

public:
    explicit THtmlHighlighter(QTextDocument* Parent);

    const QTextCharFormat& Format(THtmlToken Token) const { return FFormats[Token]; }
    // Colours Block and every uncoloured line before it, as colouring the whole text
    // from the top would.
    void ColourThrough(const QTextBlock& Block);
    // How many lines from the top are coloured as the text stands.
    int ColouredLines() const { return FColouredLines; }

private:
    void ContentsChanged(int From, int CharsRemoved, int CharsAdded);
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
    int FColouredLines = 0;
    bool FInReformat = false;
    // Where the line being highlighted stands when the scan reaches the next character.
    int FState = 0;
    // The last thing inside the tag was '=', so a bare word is a value, not a name.
    bool FAfterEquals = false;
};
