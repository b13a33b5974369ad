#include "app/THtmlPane.h"

#include "app/THtmlHighlighter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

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

int THtmlPane::MarginX() const
{
    const qreal Column = QFontMetricsF(font()).horizontalAdvance(u'x') * MarginColumn;
    return qRound(contentOffset().x() + document()->documentMargin() + Column);
}

void THtmlPane::paintEvent(QPaintEvent* Event)
{
    // Under the text, so a long line stays readable where it crosses the margin.
    QPainter(viewport()).fillRect(MarginX(), 0, 1, viewport()->height(), MarginColor);
    QPlainTextEdit::paintEvent(Event);
}
