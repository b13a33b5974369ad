#include "app/THtmlPane.h"

#include "app/THtmlHighlighter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

const QColor MarginColor(0xDD, 0xDD, 0xDD);

} // namespace

THtmlPane::THtmlPane(QWidget* Parent)
    : QPlainTextEdit(Parent), FHighlighter(new THtmlHighlighter(document()))
{
    setReadOnly(true);
    // Read-only still lets the author select with the keyboard, to copy a few lines.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The text is replaced on every change of the map; nobody undoes in a viewer.
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long addresses have no spaces: break them anywhere rather than run off the pane.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QFont Code = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Code.setPointSize(FontPointSize);
    setFont(Code);

    // The colours are chosen for a light page, whatever the desktop's theme.
    QPalette Colors = palette();
    Colors.setColor(QPalette::Base, Qt::white);
    Colors.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    setPalette(Colors);
}

QList<QStringView> THtmlPane::PlainTextLines(QStringView Text)
{
    QList<QStringView> Lines;
    qsizetype Start = 0;
    const char16_t* Chars = Text.utf16();
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const char16_t C = Chars[I];
        // One comparison passes nearly every character of a page.
        if (C > u'\r' && C < QChar::ParagraphSeparator)
            continue;
        if (C != u'\n' && C != u'\r' && C != QChar::ParagraphSeparator && C != 0xFDD0 &&
            C != 0xFDD1)
            continue;
        Lines << Text.mid(Start, I - Start);
        if (C == u'\r' && I + 1 < Text.size() && Text.at(I + 1) == u'\n')
            ++I;
        Start = I + 1;
    }
    Lines << Text.mid(Start);
    return Lines;
}

void THtmlPane::ShowHtml(const QString& Html)
{
    // Views into Html: the lines of a large map are compared, not copied.
    const QList<QStringView> New = PlainTextLines(Html);
    QTextDocument& Doc = *document();
    const int Old = Doc.blockCount();
    const int Fresh = int(New.size());
    // The lines both texts begin and end with stay as they are.
    int Prefix = 0;
    for (QTextBlock B = Doc.begin(); Prefix < std::min(Old, Fresh) && B.text() == New[Prefix];
         B = B.next())
        ++Prefix;
    int Suffix = 0;
    for (QTextBlock B = Doc.lastBlock();
         Suffix < std::min(Old, Fresh) - Prefix && B.text() == New[Fresh - 1 - Suffix];
         B = B.previous())
        ++Suffix;

    if (Prefix < Old || Prefix < Fresh) {
        const auto Start = [&Doc](int Block) { return Doc.findBlockByNumber(Block).position(); };
        const auto End = [&Doc](int Block) {
            const QTextBlock B = Doc.findBlockByNumber(Block);
            return B.position() + B.length() - 1;
        };
        QString Middle;
        qsizetype Length = 0;
        for (int I = Prefix; I < Fresh - Suffix; ++I)
            Length += New[I].size() + 1;
        Middle.reserve(Length);
        for (int I = Prefix; I < Fresh - Suffix; ++I) {
            if (I > Prefix)
                Middle += u'\n';
            Middle += New[I];
        }
        QTextCursor Edit(&Doc);
        if (Prefix == Old - Suffix) {
            // Only new lines: before the first common last line, or after the end.
            if (Suffix > 0) {
                Edit.setPosition(Start(Prefix));
                Edit.insertText(Middle + u'\n');
            } else {
                Edit.setPosition(End(Old - 1));
                Edit.insertText(u'\n' + Middle);
            }
        } else if (Prefix == Fresh - Suffix) {
            // Only lines gone: with the line end before them when nothing follows.
            if (Suffix > 0) {
                Edit.setPosition(Start(Prefix));
                Edit.setPosition(Start(Old - Suffix), QTextCursor::KeepAnchor);
            } else {
                Edit.setPosition(End(Prefix - 1));
                Edit.setPosition(End(Old - 1), QTextCursor::KeepAnchor);
            }
            Edit.removeSelectedText();
        } else {
            Edit.setPosition(Start(Prefix));
            Edit.setPosition(End(Old - Suffix - 1), QTextCursor::KeepAnchor);
            Edit.insertText(Middle);
        }
    }
    // As after setPlainText: no selection, the cursor and the view at the top.
    setTextCursor(QTextCursor(&Doc));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

int THtmlPane::MarginX() const
{
    const qreal Column = QFontMetricsF(font()).horizontalAdvance(u'x') * MarginColumn;
    return qRound(contentOffset().x() + document()->documentMargin() + Column);
}

void THtmlPane::ColourVisibleLines()
{
    const int Bottom = viewport()->height();
    qreal Top = contentOffset().y();
    for (QTextBlock Block = firstVisibleBlock(); Block.isValid() && Top <= Bottom;
         Block = Block.next()) {
        // Coloured before it is measured: a comment's italics can wrap a line differently.
        FHighlighter->ColourThrough(Block);
        Top += blockBoundingRect(Block).height();
    }
}

void THtmlPane::paintEvent(QPaintEvent* Event)
{
    ColourVisibleLines();
    // Under the text, so a long line stays readable where it crosses the margin.
    QPainter(viewport()).fillRect(MarginX(), 0, 1, viewport()->height(), MarginColor);
    QPlainTextEdit::paintEvent(Event);
}
