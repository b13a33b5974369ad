/*
 * Checks how THtmlHighlighter colours HTML held in a QTextDocument. Each check colours lines
 * through ColourThrough, as a pane does for the lines it shows, then reads one line's layout
 * formats and names the token whose format covers a chosen character. The table-driven test covers
 * single tokens, including comments, tags and quoted values that run over several lines. The other
 * tests check that the five formats differ in colour, and that an edit uncolours lines from the
 * edited one down so that colouring them again reflects the edit.
 */
#include "app/THtmlHighlighter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// The five token kinds with the names the rows expect. TokenAt maps a format back to a name by
// comparing it with each kind's format in turn, and tokensLookDifferent takes one colour from each
// entry.
const std::pair<THtmlToken, const char*> TokenNames[] = {
    {htTag, "tag"},       {htAttribute, "attribute"}, {htValue, "value"},
    {htEntity, "entity"}, {htComment, "comment"},
};

// The name of the token whose format covers the character, or "plain", once its line
// is coloured as when the pane shows it.
QString TokenAt(THtmlHighlighter& Highlighter, const QTextDocument& Document, int Block, int Column)
{
    const QTextBlock TextBlock = Document.findBlockByNumber(Block);
    // Colours the lines up to and including this one, so a comment or tag opened on an earlier
    // line carries into it.
    Highlighter.ColourThrough(TextBlock);
    for (const QTextLayout::FormatRange& Range : TextBlock.layout()->formats()) {
        // A range covers Start up to but not including Start + Length. A covering range whose
        // format matches no token is passed over, so the character can still match a later range
        // or end as "plain".
        if (Column < Range.start || Column >= Range.start + Range.length)
            continue;
        for (const auto& [Token, Name] : TokenNames)
            if (Range.format == Highlighter.Format(Token))
                return Name;
    }
    return "plain";
}

// Where in the text a row looks: the line and the first character of Needle in it.
struct TSpot
{
    int Block;
    int Column;
};

// Gives the line and column of Needle's first occurrence, which must exist. For "<!--
// Beginning\n<map name=..." and "name": At is 20, one '\n' comes before it so Block is 1, the last
// '\n' before it is at 14 so LineStart is 15, and Column is 5.
TSpot Find(const QString& Text, const QString& Needle)
{
    const int At = int(Text.indexOf(Needle));
    const int Block = int(Text.first(At).count(u'\n'));
    // On the first line lastIndexOf returns -1, so LineStart is 0.
    const int LineStart = int(Text.lastIndexOf(u'\n', At - 1)) + 1;
    return {Block, At - LineStart};
}

} // namespace

class tst_THtmlHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void tokensLookDifferent();
    void closingACommentRecoloursTheLinesAfterIt();
    void anEditUncoloursTheLinesFromItsFirst();
};

// Each row marks the character it checks with its text: Needle is the first place in
// Text where that text starts.
void tst_THtmlHighlighter::tokens_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Needle");
    QTest::addColumn<QString>("Expected");

    const QString Area = "  <area shape=\"rect\" href=\"a.html?x=1&amp;y=2\" alt=\"\">";
    QTest::newRow("opening bracket") << Area << "<area"
                                     << "tag";
    QTest::newRow("element name") << Area << "rea"
                                  << "tag";
    QTest::newRow("attribute name") << Area << "shape"
                                    << "attribute";
    // The needle picks the '=' after shape, which stays plain between the attribute name and its
    // quoted value.
    QTest::newRow("equals sign") << Area << "=\"rect"
                                 << "plain";
    QTest::newRow("opening quote") << Area << "\"rect"
                                   << "value";
    QTest::newRow("quoted value") << Area << "rect"
                                  << "value";
    QTest::newRow("entity inside a value") << Area << "&amp;"
                                           << "entity";
    // The value colour must resume after an entity inside the value.
    QTest::newRow("value after its entity") << Area << "y=2"
                                            << "value";
    QTest::newRow("empty value") << Area << "\"\""
                                 << "value";
    QTest::newRow("closing bracket") << Area << ">"
                                     << "tag";
    // The needle is the first of the two leading spaces, column 0.
    QTest::newRow("indent before a tag") << Area << " "
                                         << "plain";

    QTest::newRow("end tag") << "</map>"
                             << "map"
                             << "tag";
    QTest::newRow("self-closing tag's end") << "<br/>"
                                            << "/>"
                                            << "tag";
    QTest::newRow("unquoted value") << "<img border=0>"
                                    << "0"
                                    << "value";
    QTest::newRow("doctype") << "<!DOCTYPE html>"
                             << "DOCTYPE"
                             << "tag";

    // Named, decimal and hex entities are coloured. "&T" has no semicolon and stays plain, and a
    // '<' followed by a space opens no tag, so the 'b' after it is text.
    const QString Text = "<p>Fish &amp; chips &#169; &#xA9; AT&T a < b</p>";
    QTest::newRow("named entity in text") << Text << "&amp;"
                                          << "entity";
    QTest::newRow("entity's semicolon") << Text << "; chips"
                                        << "entity";
    QTest::newRow("decimal entity") << Text << "&#169;"
                                    << "entity";
    QTest::newRow("hex entity") << Text << "&#xA9;"
                                << "entity";
    QTest::newRow("text between tags") << Text << "Fish"
                                       << "plain";
    QTest::newRow("bare ampersand stays plain") << Text << "&T"
                                                << "plain";
    QTest::newRow("less-than before a space is text") << Text << "< b"
                                                      << "plain";
    QTest::newRow("text after a stray less-than") << Text << "b<"
                                                  << "plain";

    // The comment opened on the first line runs to "-->" on the third, so the tag on the second
    // line is comment and the <map> after "-->" is a tag again.
    const QString Comment = "<!-- Beginning\n<map name=\"m\">\nend --> <map>";
    QTest::newRow("comment start") << Comment << "Beginning"
                                   << "comment";
    QTest::newRow("tag inside a comment is comment") << Comment << "name"
                                                     << "comment";
    QTest::newRow("comment end on a later line") << Comment << "-->"
                                                 << "comment";
    QTest::newRow("tag after a comment ends") << Comment << "<map>"
                                              << "tag";

    // The tag spans three lines, and title's quoted value spans the break between "one" and "two",
    // so state carried from earlier lines decides how later ones are coloured.
    const QString Tag = "<img src=\"a.gif\"\n  usemap=\"#m\"\n  title=\"one\ntwo\" border=0>";
    QTest::newRow("attribute on a tag's second line") << Tag << "usemap"
                                                      << "attribute";
    QTest::newRow("value on a tag's second line") << Tag << "#m"
                                                  << "value";
    QTest::newRow("quoted value running on") << Tag << "two"
                                             << "value";
    QTest::newRow("attribute after a value that ran on") << Tag << "border"
                                                         << "attribute";
}

void tst_THtmlHighlighter::tokens()
{
    QFETCH(QString, Text);
    QFETCH(QString, Needle);
    QFETCH(QString, Expected);
    QTextDocument Document(Text);
    THtmlHighlighter Highlighter(&Document);
    const TSpot Spot = Find(Text, Needle);
    QVERIFY(Text.contains(Needle));
    QCOMPARE(TokenAt(Highlighter, Document, Spot.Block, Spot.Column), Expected);
}

// A reader tells the kinds apart by colour alone.
void tst_THtmlHighlighter::tokensLookDifferent()
{
    // An empty document is enough, as only the formats are read.
    QTextDocument Document;
    const THtmlHighlighter Highlighter(&Document);
    QSet<QRgb> Colors;
    for (const auto& [Token, Name] : TokenNames)
        Colors.insert(Highlighter.Format(Token).foreground().color().rgb());
    QCOMPARE(Colors.size(), 5);
    QVERIFY(!Colors.contains(QColor(Qt::black).rgb()));
}

void tst_THtmlHighlighter::closingACommentRecoloursTheLinesAfterIt()
{
    QTextDocument Document("<!-- open\n<map>\n<area>");
    Document.documentLayout(); // as in a pane: edits reach the highlighter through the layout
    THtmlHighlighter Highlighter(&Document);
    QCOMPARE(TokenAt(Highlighter, Document, 2, 1), "comment");

    QTextCursor Cursor(Document.firstBlock());
    Cursor.movePosition(QTextCursor::EndOfBlock);
    Cursor.insertText(" -->");
    QCOMPARE(TokenAt(Highlighter, Document, 1, 1), "tag");
    QCOMPARE(TokenAt(Highlighter, Document, 2, 1), "tag");
}

void tst_THtmlHighlighter::anEditUncoloursTheLinesFromItsFirst()
{
    QTextDocument Document("<a>\n<b>\n<c>\n<d>\n<e>");
    Document.documentLayout();
    THtmlHighlighter Highlighter(&Document);
    QCOMPARE(Highlighter.ColouredLines(), 0);
    QCOMPARE(TokenAt(Highlighter, Document, 2, 1), "tag");
    QCOMPARE(Highlighter.ColouredLines(), 3);

    // Below the coloured lines nothing needs colouring again.
    QTextCursor(Document.findBlockByNumber(4)).insertText("<!-- ");
    QCOMPARE(Highlighter.ColouredLines(), 3);
    // An edit above them: its line and all after it, which were coloured as tags.
    QTextCursor(Document.findBlockByNumber(1)).insertText("<!-- ");
    QCOMPARE(Highlighter.ColouredLines(), 1);
    QCOMPARE(TokenAt(Highlighter, Document, 2, 1), "comment");
    // Lines taken out above the coloured ones.
    QTextCursor Join(Document.firstBlock());
    Join.movePosition(QTextCursor::EndOfBlock);
    Join.deleteChar();
    QCOMPARE(Highlighter.ColouredLines(), 0);
    QCOMPARE(Document.blockCount(), 4);
    QCOMPARE(TokenAt(Highlighter, Document, 0, 4), "comment");
    QCOMPARE(TokenAt(Highlighter, Document, 3, 0), "comment");
}

QTEST_MAIN(tst_THtmlHighlighter)
#include "tst_THtmlHighlighter.moc"
