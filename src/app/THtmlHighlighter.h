#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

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
class THtmlHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit THtmlHighlighter(QTextDocument* Parent);

    const QTextCharFormat& Format(THtmlToken Token) const { return FFormats[Token]; }

protected:
    void highlightBlock(const QString& Text) override;

private:
    int HighlightComment(const QString& Text, int Pos);
    int HighlightText(const QString& Text, int Pos);
    int HighlightInsideTag(const QString& Text, int Pos);
    int HighlightQuoted(const QString& Text, int Pos, QChar Quote);
    void HighlightEntities(const QString& Text, int From, int To);

    std::array<QTextCharFormat, htComment + 1> FFormats;
    // Where the line being highlighted stands when the scan reaches the next character.
    int FState = 0;
    // The last thing inside the tag was '=', so a bare word is a value, not a name.
    bool FAfterEquals = false;
};
