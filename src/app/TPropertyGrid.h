#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

enum class TPropertyEditor
{
    Text,         // one line of text
    DropDownList, // editable: offers Choices and takes any typed text
    Label,        // read-only
    EllipsisText  // read-only text with a "…" button beside it
};

// What a row is made of; the grid builds its caption and editor from it.
struct TPropertyRowInfo
{
    int Tag = 0;
    QString Caption{};
    TPropertyEditor Editor = TPropertyEditor::Text;
    int MaxLength = 0; // characters the editor takes; 0 leaves the editor's own limit
    bool Bold = false; // caption in bold type
    QStringList Choices{};
    QString Hint{};
};

// One row of a TPropertyGrid: a caption and an editor that shows a string value.
// The grid owns its rows; a row lives as long as its grid.
class TPropertyRow
{
public:
    TPropertyRow(const TPropertyRow&) = delete;
    TPropertyRow& operator=(const TPropertyRow&) = delete;

    int Tag() const { return FInfo.Tag; }
    int Index() const { return FIndex; }
    QString Caption() const { return FInfo.Caption; }
    QString Hint() const { return FInfo.Hint; }

    // The last posted or set value; the editor may hold text not yet posted.
    QString Value() const { return FValue; }
    // Shows Value in the editor; text typed and not yet posted is dropped.
    void SetValue(const QString& Value);
    // The text in the editor right now.
    QString EditText() const;
    bool Modified() const { return EditText() != FValue; }

    QLabel* CaptionLabel() const { return FCaptionLabel; }
    // The widget that takes the keyboard focus for the row.
    QWidget* Editor() const;
    // The ellipsis button, or nullptr.
    QAbstractButton* EditButton() const { return FButton; }

private:
    friend class TPropertyGrid;
    TPropertyRow(const TPropertyRowInfo& Info, int Index) : FInfo(Info), FIndex(Index) {}

    TPropertyRowInfo FInfo;
    int FIndex;
    QString FValue;
    QLabel* FCaptionLabel = nullptr;
    // Exactly one of these is the editor, as FInfo.Editor says.
    QLineEdit* FLineEdit = nullptr; // Text and EllipsisText
    QComboBox* FComboBox = nullptr; // DropDownList
    QLabel* FLabel = nullptr;       // Label
    QAbstractButton* FButton = nullptr;
};

// A vertical property grid: one row per property, its caption in a column of
// at least CaptionWidth pixels on the left and its editor on the right, every editor shown.
//
// A row is edited while its editor has the keyboard focus. Enter posts the edit (the
// editor's text becomes the row's value and OnEdited tells the owner), Escape puts the
// value back, Tab and Shift+Tab move to the next and previous row. Moving to another
// row of the grid posts the edit; leaving the grid cancels it, or posts it when
// CancelOnExit is off. Drop-down lists and context menus do not count as leaving, nor
// does switching to another window for a while.
class TPropertyGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CaptionWidth = 110;

    using TRowEvent = std::function<void(TPropertyRow& Row)>;

    explicit TPropertyGrid(QWidget* Parent = nullptr);

    TPropertyRow& AddRow(const TPropertyRowInfo& Info);
    int RowCount() const { return int(FRows.size()); }
    // Index must be valid.
    TPropertyRow& Row(int Index) const { return *FRows.at(std::size_t(Index)); }

    bool CancelOnExit() const { return FCancelOnExit; }
    void SetCancelOnExit(bool Value) { FCancelOnExit = Value; }

    // The row being edited, or nullptr.
    TPropertyRow* FocusedRow() const { return FFocusedRow; }
    // Gives Row's editor the keyboard focus, posting the edit of the row focused
    // before. nullptr ends and posts the edit in progress and leaves no row focused.
    void SetFocusedRow(TPropertyRow* Row);
    // Posts the focused row's edit when its text differs from its value.
    void PostEdit();

    // Events, skipped when unassigned.
    TRowEvent OnEditing;     // a row's editor took the keyboard focus
    TRowEvent OnEdited;      // a row's changed text became its value
    TRowEvent OnCloseUp;     // a row's drop-down list closed
    TRowEvent OnButtonClick; // a row's ellipsis button was clicked

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* CreateEditor(TPropertyRow& Row);
    TPropertyRow* RowOfEditor(const QObject* Widget) const;
    void FocusRow(TPropertyRow& Row, Qt::FocusReason Reason);
    void EnterRow(TPropertyRow& Row);
    void Post(TPropertyRow& Row);
    void Cancel(TPropertyRow& Row);
    void EditorGotFocus(TPropertyRow& Row);
    void EditorLostFocus(TPropertyRow& Row, Qt::FocusReason Reason);
    bool EditorKeyPressed(TPropertyRow& Row, int Key);

    std::vector<std::unique_ptr<TPropertyRow>> FRows;
    QGridLayout* FLayout = nullptr;
    TPropertyRow* FFocusedRow = nullptr;
    bool FCancelOnExit = true;
};
