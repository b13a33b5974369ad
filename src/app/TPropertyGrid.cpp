/*
 * Builds a vertical grid of rows, each a caption label and one editor: a line edit, an editable
 * drop-down, a selectable label, or a read-only line edit with an ellipsis button. The grid
 * watches each editor's focus and key events through its event filter. FFocusedRow tracks the row
 * being edited, and a row counts as modified while its editor's text differs from its stored
 * value. EnterRow raises OnEditing. Post copies the text into the value and raises OnEdited, and
 * Cancel puts the stored value back into the editor.
 */
#include "app/TPropertyGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// An editable list that behaves like a text box with suggestions: nothing completes
// or filters the typed text, entering it selects nothing, and the wheel scrolls the
// panel instead of changing the text behind the user's back. Closing the list is
// reported once the chosen entry has become the text.
class TDropDownEditor : public QComboBox
{
public:
    explicit TDropDownEditor(QWidget* Parent) : QComboBox(Parent)
    {
        setEditable(true);
        // No completer, so typed text is never completed from the choices.
        setCompleter(nullptr);
        // NoInsert keeps Enter from adding the typed text to the list.
        setInsertPolicy(QComboBox::NoInsert);
        // The long choices must not make the whole panel wide: the list pops up as
        // wide as it needs.
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(6);
    }

    std::function<void()> OnCloseUp;

    void hidePopup() override
    {
        // The queued call runs after the current event returns, so by the time OnCloseUp fires,
        // currentText already holds the chosen entry.
        QComboBox::hidePopup();
        // The list hides before it hands over the chosen entry.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (OnCloseUp)
                    OnCloseUp();
            },
            Qt::QueuedConnection);
    }

protected:
    void focusInEvent(QFocusEvent* Event) override
    {
        QComboBox::focusInEvent(Event);
        // Drops any selection the focus change made, so typing adds to the text instead of
        // replacing all of it.
        lineEdit()->deselect();
    }

    // Ignoring the event passes the wheel on to the parent, which can then scroll.
    void wheelEvent(QWheelEvent* Event) override { Event->ignore(); }
};

} // namespace

// TPropertyRow -------------------------------------------------------------------------

void TPropertyRow::SetValue(const QString& Value)
{
    FValue = Value;
    if (FLineEdit) {
        FLineEdit->setText(Value);
    } else if (FComboBox) {
        // Clearing the index first means no choice stays selected, whether or not Value matches
        // one. setEditText then shows Value as typed text.
        FComboBox->setCurrentIndex(-1);
        FComboBox->setEditText(Value);
    } else if (FLabel) {
        FLabel->setText(Value);
    }
}

QString TPropertyRow::EditText() const
{
    if (FLineEdit)
        return FLineEdit->text();
    if (FComboBox)
        return FComboBox->currentText();
    return FLabel ? FLabel->text() : QString();
}

// For EllipsisText this is the line edit, not its host widget, so focus tracking and the event
// filter work on the line edit.
QWidget* TPropertyRow::Editor() const
{
    if (FLineEdit)
        return FLineEdit;
    if (FComboBox)
        return FComboBox;
    return FLabel;
}

// TPropertyGrid ------------------------------------------------------------------------

TPropertyGrid::TPropertyGrid(QWidget* Parent) : QWidget(Parent)
{
    // Clicking between the rows takes the focus off the editors, as leaving a row does.
    setFocusPolicy(Qt::ClickFocus);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(2, 2, 2, 2);
    FLayout = new QGridLayout;
    FLayout->setHorizontalSpacing(4);
    FLayout->setVerticalSpacing(2);
    FLayout->setColumnStretch(1, 1);
    Outer->addLayout(FLayout);
    // The stretch keeps the rows at the top, and column 1's stretch gives the editors all spare
    // width.
    Outer->addStretch(1);
}

TPropertyRow& TPropertyGrid::AddRow(const TPropertyRowInfo& Info)
{
    // The index is the row count before the push, so rows are numbered 0, 1, 2 in the order they
    // are added, which Tab relies on. unique_ptr keeps each row at a fixed address as the vector
    // grows, since lambdas capture rows by reference.
    FRows.push_back(std::unique_ptr<TPropertyRow>(new TPropertyRow(Info, RowCount())));
    TPropertyRow& Row = *FRows.back();

    auto* Caption = new QLabel(Info.Caption, this);
    if (Info.Bold) {
        QFont Bold = Caption->font();
        Bold.setBold(true);
        Caption->setFont(Bold);
    }
    // Wider where a language's caption needs it, so that no caption is cut.
    Caption->setFixedWidth(std::max(CaptionWidth, Caption->sizeHint().width()));
    Row.FCaptionLabel = Caption;

    QWidget* Editor = CreateEditor(Row);
    // A click on the caption edits the row, as in any property grid.
    Caption->setFocusPolicy(Qt::ClickFocus);
    // The proxy sends the caption's click focus to the row's editor.
    Caption->setFocusProxy(Row.Editor());
    Row.Editor()->installEventFilter(this);

    FLayout->addWidget(Caption, Row.Index(), 0);
    FLayout->addWidget(Editor, Row.Index(), 1);
    return Row;
}

QWidget* TPropertyGrid::CreateEditor(TPropertyRow& Row)
{
    const TPropertyRowInfo& Info = Row.FInfo;
    switch (Info.Editor) {
    case TPropertyEditor::Text:
        Row.FLineEdit = new QLineEdit(this);
        // A MaxLength of 0 or below keeps the editor's default limit.
        if (Info.MaxLength > 0)
            Row.FLineEdit->setMaxLength(Info.MaxLength);
        return Row.FLineEdit;
    case TPropertyEditor::DropDownList: {
        auto* List = new TDropDownEditor(this);
        List->addItems(Info.Choices);
        // Shows no choice until SetValue gives the row a value.
        List->setCurrentIndex(-1);
        if (Info.MaxLength > 0)
            List->lineEdit()->setMaxLength(Info.MaxLength);
        List->OnCloseUp = [this, &Row] {
            if (OnCloseUp)
                OnCloseUp(Row);
        };
        Row.FComboBox = List;
        return List;
    }
    case TPropertyEditor::Label:
        Row.FLabel = new QLabel(this);
        // Focusable, so that the row can show its hint and be tabbed through.
        Row.FLabel->setFocusPolicy(Qt::StrongFocus);
        Row.FLabel->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        return Row.FLabel;
    case TPropertyEditor::EllipsisText:
        break;
    }

    // The editor for EllipsisText: a zero-margin host so the line edit and button sit flush. The
    // line edit is read-only, so its text changes only through SetValue.
    auto* Host = new QWidget(this);
    auto* Layout = new QHBoxLayout(Host);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Row.FLineEdit = new QLineEdit(Host);
    Row.FLineEdit->setReadOnly(true);
    auto* Button = new QToolButton(Host);
    Button->setText(QString(QChar(0x2026)));
    // NoFocus means a click leaves the focus where it is, so pressing the button neither posts nor
    // cancels the edit.
    Button->setFocusPolicy(Qt::NoFocus);
    connect(Button, &QToolButton::clicked, this, [this, &Row] {
        if (OnButtonClick)
            OnButtonClick(Row);
    });
    Row.FButton = Button;
    Layout->addWidget(Row.FLineEdit, 1);
    Layout->addWidget(Button);
    return Host;
}

void TPropertyGrid::SetFocusedRow(TPropertyRow* Row)
{
    if (!Row) {
        // The focused row is cleared before posting, so OnEdited sees no focused row. When
        // setFocus then moves the focus to the grid, EditorLostFocus posts again, but the text now
        // equals the value, so nothing is raised twice.
        if (TPropertyRow* Old = std::exchange(FFocusedRow, nullptr))
            Post(*Old);
        // No editor keeps the focus without a row to edit.
        QWidget* Current = window()->focusWidget();
        if (Current && Current != this && isAncestorOf(Current))
            setFocus(Qt::OtherFocusReason);
        return;
    }
    FocusRow(*Row, Qt::OtherFocusReason);
}

void TPropertyGrid::FocusRow(TPropertyRow& Row, Qt::FocusReason Reason)
{
    // Refocusing the current row neither posts nor raises OnEditing again. The FocusIn that
    // setFocus causes finds the same row and does nothing.
    if (&Row != FFocusedRow) {
        if (FFocusedRow)
            Post(*FFocusedRow);
        EnterRow(Row);
    }
    Row.Editor()->setFocus(Reason);
}

void TPropertyGrid::PostEdit()
{
    if (FFocusedRow)
        Post(*FFocusedRow);
}

TPropertyRow* TPropertyGrid::RowOfEditor(const QObject* Widget) const
{
    for (const auto& Row : FRows) {
        if (Row->Editor() == Widget)
            return Row.get();
    }
    return nullptr;
}

void TPropertyGrid::EnterRow(TPropertyRow& Row)
{
    FFocusedRow = &Row;
    if (OnEditing)
        OnEditing(Row);
}

void TPropertyGrid::Post(TPropertyRow& Row)
{
    // Repeated posts are harmless: unchanged text raises no OnEdited.
    if (!Row.Modified())
        return;
    Row.FValue = Row.EditText();
    if (OnEdited)
        OnEdited(Row);
}

void TPropertyGrid::Cancel(TPropertyRow& Row)
{
    if (Row.Modified())
        Row.SetValue(Row.Value());
}

bool TPropertyGrid::eventFilter(QObject* Watched, QEvent* Event)
{
    TPropertyRow* Row = nullptr;
    // Only focus and key events pay for the search for the row; every other event passes straight
    // on.
    switch (Event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyPress:
        Row = RowOfEditor(Watched);
        break;
    default:
        break;
    }
    if (!Row)
        return QWidget::eventFilter(Watched, Event);

    if (Event->type() == QEvent::FocusIn) {
        EditorGotFocus(*Row);
    } else if (Event->type() == QEvent::FocusOut) {
        EditorLostFocus(*Row, static_cast<QFocusEvent*>(Event)->reason());
    } else {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        const Qt::KeyboardModifiers Modifiers =
            Key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (Modifiers == Qt::NoModifier && EditorKeyPressed(*Row, Key->key()))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TPropertyGrid::EditorGotFocus(TPropertyRow& Row)
{
    // Coming back from a drop-down list or another window goes on with the same edit.
    if (&Row != FFocusedRow)
        EnterRow(Row);
}

void TPropertyGrid::EditorLostFocus(TPropertyRow& Row, Qt::FocusReason Reason)
{
    // Focus lost to a drop-down, a context menu or another window keeps FFocusedRow, so coming
    // back raises no second OnEditing.
    if (Reason == Qt::PopupFocusReason || Reason == Qt::ActiveWindowFocusReason ||
        QApplication::activePopupWidget())
        return;
    QWidget* Next = QApplication::focusWidget();
    // The grid itself counts as staying: a click between rows gives it the focus and posts the
    // edit.
    const bool StaysInGrid = Next && (Next == this || isAncestorOf(Next));
    if (StaysInGrid || !FCancelOnExit)
        Post(Row);
    else
        Cancel(Row);
    // When FocusRow moves to another row, EnterRow has already set FFocusedRow to the new row
    // before this FocusOut arrives. The check keeps that new row from being cleared.
    if (FFocusedRow == &Row)
        FFocusedRow = nullptr;
}

bool TPropertyGrid::EditorKeyPressed(TPropertyRow& Row, int Key)
{
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Post(Row);
        return true;
    case Qt::Key_Escape:
        // With nothing to undo, Escape goes on to the editor and its parents.
        if (!Row.Modified())
            return false;
        Cancel(Row);
        return true;
    case Qt::Key_Tab:
        // Tab on the last row, and Backtab on row 0, go to the normal focus chain, which leaves
        // the grid.
        if (Row.Index() + 1 >= RowCount())
            return false;
        FocusRow(this->Row(Row.Index() + 1), Qt::TabFocusReason);
        return true;
    case Qt::Key_Backtab:
        if (Row.Index() == 0)
            return false;
        FocusRow(this->Row(Row.Index() - 1), Qt::BacktabFocusReason);
        return true;
    default:
        return false;
    }
}
