#include "app/THtmlHighlighter.h"
#include "app/THtmlPane.h"

#include <QScrollBar>
#include <QTextBlock>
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
};

void tst_THtmlPane::marginLineStandsAfterColumn80()
{
    THtmlPane Pane;
    Pane.resize(900, 200);
    Pane.setPlainText(QString(100, u'x'));
    Pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Pane));

    QTextCursor Column80(Pane.document());
    Column80.setPosition(THtmlPane::MarginColumn);
    const int X = Pane.cursorRect(Column80).x();
    QVERIFY(qAbs(Pane.MarginX() - X) <= 1);

    // Below the text only the line itself differs from the page.
    const QImage Page = Pane.viewport()->grab().toImage();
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
    QCoreApplication::processEvents(); // the first highlighting is queued
    const QList<QTextLayout::FormatRange> Formats =
        Pane.document()->firstBlock().layout()->formats();
    QVERIFY(!Formats.isEmpty());
    QCOMPARE(Formats.first().format, Pane.Highlighter().Format(htTag));
}

QTEST_MAIN(tst_THtmlPane)
#include "tst_THtmlPane.moc"
