/*
 * Tests THtmlPane, a read-only text view with a margin line, wrapping at its width and an attached
 * THtmlHighlighter. Most tests drive a pane through ShowHtml, sometimes several times or after
 * other changes. They compare it with a fresh pane filled by setPlainText, requiring the same
 * text, lines and colouring, with the cursor and view at the top. Colouring follows what is on
 * screen, so checks on shown colours wait with QTRY, and Shown colours every line first.
 * PlainTextLines must split text into the same lines QTextDocument::setPlainText makes.
 */
#include "app/THtmlHighlighter.h"
#include "app/THtmlPane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

class tst_THtmlPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marginLineStandsAfterColumn80();
    void wrapsLongAddressesAtItsWidth();
    void readOnlyButSelectableFromTheKeyboard();
    void highlightsItsText();
    void coloursTheLinesItShows();
    void showHtmlEndsAsSetPlainText_data();
    void showHtmlEndsAsSetPlainText();
    void sameHtmlAfterOtherChanges_data();
    void sameHtmlAfterOtherChanges();
    void linesAsSetPlainTextMakesThem_data();
    void linesAsSetPlainTextMakesThem();
};

namespace {

// Each line's text and highlighting, as the pane shows them once scrolled to.
QList<QPair<QString, QList<QTextLayout::FormatRange>>> Shown(const THtmlPane& Pane)
{
    // Colours through the last line, so each line carries full formats whether or not it was ever
    // shown or scrolled to.
    Pane.Highlighter().ColourThrough(Pane.document()->lastBlock());
    QList<QPair<QString, QList<QTextLayout::FormatRange>>> Lines;
    for (QTextBlock B = Pane.document()->begin(); B.isValid(); B = B.next())
        Lines.append({B.text(), B.layout()->formats()});
    return Lines;
}

// Builds map HTML with CRLF line ends: a comment, the map opening, one area line per index from 0
// to Areas - 1, the map closing and an end comment. The area at index Changed is replaced by
// Change, which may be empty to drop the line. The default -1 matches no index. Each index goes
// into coords, so no two area lines are alike.
QString Map(int Areas, int Changed = -1, const QString& Change = QString())
{
    QString Html = QStringLiteral("<!-- Beginning -->\r\n<map name=\"m\">\r\n");
    for (int I = 0; I < Areas; ++I)
        Html += I == Changed ? Change
                             : QStringLiteral("  <area shape=\"rect\" coords=\"%1,0,9,9\" "
                                              "href=\"a.html\"  alt=\"x&amp;y\">\r\n")
                                   .arg(I);
    return Html + QStringLiteral("</map>\r\n<!-- End -->\r\n");
}

} // namespace

void tst_THtmlPane::marginLineStandsAfterColumn80()
{
    THtmlPane Pane;
    // Wide enough that the 100-character line does not wrap, so the character at MarginColumn sits
    // on the first line.
    Pane.resize(900, 200);
    Pane.setPlainText(QString(100, u'x'));
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));

    QTextCursor Column80(Pane.document());
    // On the single line, this position is the character at MarginColumn. Its cursor rectangle's x
    // must lie within a pixel of MarginX.
    Column80.setPosition(THtmlPane::MarginColumn);
    const int X = Pane.cursorRect(Column80).x();
    QVERIFY(qAbs(Pane.MarginX() - X) <= 1);

    // Below the text only the line itself differs from the page.
    const QImage Page = Pane.viewport()->grab().toImage();
    // Ten pixels above the viewport's bottom lies below the one line of text. Pixels two to either
    // side of MarginX must be the base colour, so the drawn line is at most three pixels wide.
    const int Y = Page.height() - 10;
    const QRgb Base = Pane.palette().color(QPalette::Base).rgb();
    QVERIFY(Page.pixel(Pane.MarginX(), Y) != Base);
    QCOMPARE(Page.pixel(Pane.MarginX() - 2, Y), Base);
    QCOMPARE(Page.pixel(Pane.MarginX() + 2, Y), Base);
}

void tst_THtmlPane::wrapsLongAddressesAtItsWidth()
{
    THtmlPane Pane;
    Pane.resize(300, 200);
    // The address has no spaces, so fitting the width needs breaks inside the word. Every layout
    // line must fit the viewport, and the horizontal scroll bar has no range.
    const QString Area = "<area href=\"http://example.com/" + QString(200, u'a') + "\">";
    Pane.setPlainText(Area);
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));
    const QTextLayout& Layout = *Pane.document()->firstBlock().layout();
    QVERIFY(Layout.lineCount() > 1);
    for (int I = 0; I < Layout.lineCount(); ++I)
        QVERIFY(Layout.lineAt(I).naturalTextWidth() <= Pane.viewport()->width());
    QCOMPARE(Pane.horizontalScrollBar()->maximum(), 0);
}

void tst_THtmlPane::readOnlyButSelectableFromTheKeyboard()
{
    THtmlPane Pane;
    const QString Map = "<map name=\"m\">\n</map>";
    Pane.setPlainText(Map);
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));
    Pane.setFocus();

    // Typing and Delete leave the text unchanged. Ctrl+Home and then Shift+End still select the
    // whole first line.
    QTest::keyClicks(&Pane, "abc");
    QTest::keyClick(&Pane, Qt::Key_Delete);
    QCOMPARE(Pane.toPlainText(), Map);

    QTest::keyClick(&Pane, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&Pane, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(Pane.textCursor().selectedText(), "<map name=\"m\">");
}

void tst_THtmlPane::highlightsItsText()
{
    THtmlPane Pane;
    Pane.setPlainText("<map>");
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));
    // Colouring follows showing, so QTRY waits for the first line to get formats. The first range,
    // starting at '<', carries the tag format.
    QTRY_VERIFY(!Pane.document()->firstBlock().layout()->formats().isEmpty());
    QCOMPARE(Pane.document()->firstBlock().layout()->formats().first().format,
             Pane.Highlighter().Format(htTag));
}

void tst_THtmlPane::coloursTheLinesItShows()
{
    THtmlPane Pane;
    Pane.resize(500, 300);
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));
    // The map has over three thousand lines and is shown after the pane is already on screen.
    Pane.ShowHtml(Map(3000));
    const int Lines = Pane.document()->blockCount();
    // The lines on the screen, not the thousands below them.
    QTRY_VERIFY(Pane.Highlighter().ColouredLines() > 0);
    // Fewer than 100 coloured lines shows that only the lines on screen were coloured.
    QVERIFY(Pane.Highlighter().ColouredLines() < 100);
    QVERIFY(!Pane.document()->findBlockByNumber(1).layout()->formats().isEmpty());

    QScrollBar& Scroll = *Pane.verticalScrollBar();
    Scroll.setValue(Scroll.maximum());
    // Scrolling to the bottom colours every line, since colouring runs from the top through the
    // lowest line shown.
    QTRY_COMPARE(Pane.Highlighter().ColouredLines(), Lines);
    const QList<QTextLayout::FormatRange> LastArea =
        Pane.document()->findBlockByNumber(Lines - 4).layout()->formats();
    QVERIFY(!LastArea.isEmpty());

    // A comment opened near the top turns the lines far below into comment, once they
    // are shown again.
    const QString Commented = Map(3000, 5, QStringLiteral("<!-- open\r\n"));
    Pane.ShowHtml(Commented);
    // ShowHtml puts the view back at the top.
    QCOMPARE(Scroll.value(), 0);
    QTRY_VERIFY(Pane.Highlighter().ColouredLines() > 6);
    QVERIFY(Pane.Highlighter().ColouredLines() < 100);
    Scroll.setValue(Scroll.maximum());
    QTRY_COMPARE(Pane.Highlighter().ColouredLines(), Lines);
    const QList<QTextLayout::FormatRange> NowComment =
        Pane.document()->findBlockByNumber(Lines - 4).layout()->formats();
    // The whole line is one comment range, since the comment opened near the top never closes.
    QCOMPARE(NowComment.size(), 1);
    QCOMPARE(NowComment.first().format, Pane.Highlighter().Format(htComment));

    // Fresh is never shown, and Shown colours all its lines. The comparison thus sets colouring
    // reached by scrolling after a change against colouring done from scratch.
    THtmlPane Fresh;
    Fresh.setPlainText(Commented);
    QVERIFY(Shown(Pane) == Shown(Fresh));
}

void tst_THtmlPane::showHtmlEndsAsSetPlainText_data()
{
    QTest::addColumn<QStringList>("texts");
    // The href quote is left unclosed, so the "<!--" inside it is part of the value rather than a
    // comment, and the value runs into the following lines.
    const QString Open = QStringLiteral("  <area href=\"<!-- not a comment\r\n");
    QTest::newRow("one line of the middle changes")
        << QStringList{Map(50), Map(50, 20, QStringLiteral("  <area shape=\"circle\">\r\n"))};
    QTest::newRow("areas added at the end, then removed")
        << QStringList{Map(5), Map(40), Map(5), Map(0)};
    QTest::newRow("the first area removed, then put back")
        << QStringList{Map(30), Map(30, 0, QString()), Map(30)};
    QTest::newRow("a comment opened mid-map colours the lines after it")
        << QStringList{Map(20), Map(20, 5, QStringLiteral("<!-- open\r\n")), Map(20)};
    QTest::newRow("a quote left open runs into the next lines")
        << QStringList{Map(10), Map(10, 3, Open), Map(10, 3, QStringLiteral("x\r\n"))};
    // Covers lone CR and LF line ends and a blank line. The last text keeps only the start of the
    // one before it.
    QTest::newRow("everything differs, with lone CR and LF line ends")
        << QStringList{Map(8), QStringLiteral("a\rb\nc\r\n\r\nd"), QStringLiteral("a\rb")};
    QTest::newRow("the notice replaces a map and a map the notice")
        << QStringList{Map(12), QStringLiteral("No Areas have been created yet."), Map(12)};
    QTest::newRow("the same text again") << QStringList{Map(12), Map(12)};
    QTest::newRow("empty text and back") << QStringList{Map(3), QString(), Map(3)};
}

void tst_THtmlPane::showHtmlEndsAsSetPlainText()
{
    QFETCH(QStringList, texts);
    THtmlPane Pane;
    Pane.resize(500, 300);
    // The pane starts with the notice, so the first ShowHtml replaces existing text.
    Pane.setPlainText(QStringLiteral("No Areas have been created yet."));
    for (const QString& Text : texts) {
        Pane.ShowHtml(Text);
        THtmlPane Fresh;
        Fresh.resize(500, 300);
        Fresh.setPlainText(Text);
        // Text, line count, colouring, selection and cursor must match a fresh pane after every
        // step, not only the last.
        QCOMPARE(Pane.toPlainText(), Fresh.toPlainText());
        QCOMPARE(Pane.document()->blockCount(), Fresh.document()->blockCount());
        QVERIFY(Shown(Pane) == Shown(Fresh));
        QVERIFY(!Pane.textCursor().hasSelection());
        QCOMPARE(Pane.textCursor().position(), 0);
    }
}

void tst_THtmlPane::sameHtmlAfterOtherChanges_data()
{
    QTest::addColumn<QString>("between"); // what happens to the pane between the two
    QTest::newRow("other text set directly") << "setPlainText";
    QTest::newRow("a line edited through a cursor") << "edit";
    QTest::newRow("text selected and the view scrolled") << "select";
}

// Showing the text the pane showed last is no change only while the pane still holds
// it; the cursor and the view go back to the top either way.
void tst_THtmlPane::sameHtmlAfterOtherChanges()
{
    QFETCH(QString, between);
    const QString Html = Map(60);
    THtmlPane Pane;
    Pane.resize(500, 300);
    Pane.show();
    Pane.ShowHtml(Html);
    if (between == "setPlainText") {
        // The pane no longer holds Html, so the second ShowHtml must put it back in full.
        Pane.setPlainText(Map(60, 30, QStringLiteral("<!-- other\r\n")));
    } else if (between == "edit") {
        QTextCursor Edit(Pane.document()->findBlockByNumber(10));
        // The text changes through a cursor, outside ShowHtml.
        Edit.insertText(QStringLiteral("<!-- "));
    } else {
        QTextCursor Selection(Pane.document()->findBlockByNumber(40));
        Selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Pane.setTextCursor(Selection);
        Pane.verticalScrollBar()->setValue(Pane.verticalScrollBar()->maximum());
    }
    Pane.ShowHtml(Html);

    THtmlPane Fresh;
    Fresh.resize(500, 300);
    Fresh.setPlainText(Html);
    QCOMPARE(Pane.toPlainText(), Fresh.toPlainText());
    QVERIFY(Shown(Pane) == Shown(Fresh));
    QVERIFY(!Pane.textCursor().hasSelection());
    QCOMPARE(Pane.textCursor().position(), 0);
    QCOMPARE(Pane.verticalScrollBar()->value(), 0);
}

void tst_THtmlPane::linesAsSetPlainTextMakesThem_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF") << QStringLiteral("\n");
    QTest::newRow("CR") << QStringLiteral("\r");
    QTest::newRow("CR LF") << QStringLiteral("\r\n");
    QTest::newRow("LF CR") << QStringLiteral("\n\r");
    QTest::newRow("paragraph separator") << QString(QChar::ParagraphSeparator);
    QTest::newRow("frame marks") << QStringLiteral(u"\uFDD0\uFDD1");
}

// Wherever a line ends in a long line of text, near the end or the start included.
void tst_THtmlPane::linesAsSetPlainTextMakesThem()
{
    QFETCH(QString, lineEnd);
    // Tags are mixed with non-ASCII characters, so a line end inserted next to each kind of
    // character is covered.
    const QString Line = QStringLiteral(u"<area href=\"caf\u00e9.html\"> \u2028\u2030 ");
    // At runs from 0 to 2 * Line.size(), so the line end goes before the first character, between
    // each pair and after the last.
    for (int At = 0; At <= 2 * Line.size(); ++At) {
        QString Text = Line + Line;
        Text.insert(At, lineEnd);
        QTextDocument Document;
        Document.setPlainText(Text);
        QStringList Blocks;
        for (QTextBlock B = Document.begin(); B.isValid(); B = B.next())
            Blocks << B.text();
        QStringList Lines;
        // PlainTextLines must give as many views as setPlainText makes blocks, each with the same
        // text as its block.
        for (QStringView View : THtmlPane::PlainTextLines(Text))
            Lines << View.toString();
        QCOMPARE(Lines, Blocks);
    }
}

QTEST_MAIN(tst_THtmlPane)
#include "tst_THtmlPane.moc"
