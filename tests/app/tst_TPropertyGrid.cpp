/*
 * Tests TPropertyGrid, a column of captioned rows with one editor each, through real focus, mouse
 * and key events in an active window. Typed text stays in the editor as EditText until it is
 * posted into Value with OnEdited. Enter, Tab, clicking another row, clearing the focused row, or
 * leaving the grid when exit does not cancel all post it. Escape, or leaving when exit cancels,
 * restores it. Entering a row raises OnEditing, choosing a list entry raises OnCloseUp, and the
 * ellipsis button raises OnButtonClick; TGridWindow logs each for comparison.
 */
#include "app/TPropertyGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Row indices, in the order TGridWindow adds the rows. Row() and Index() use these, not the Tags
// 10 to 13.
enum TRow
{
    rName,
    rTarget,
    rKind,
    rFile
};

// A grid with one row of each kind and a text box outside it, in an active window;
// every event the grid raises is logged.
struct TGridWindow
{
    QWidget Window;
    // Both widgets go into Window's layout, which makes Window their parent, so Window deletes
    // them.
    TPropertyGrid* Grid = new TPropertyGrid;
    QLineEdit* Elsewhere = new QLineEdit;
    // Editing and Clicked log row indices. ClosedUp logs the edit text at close-up.
    QList<int> Editing;
    QStringList Edited; // "row=value"
    QStringList ClosedUp;
    QList<int> Clicked;

    TGridWindow()
    {
        auto* Layout = new QVBoxLayout(&Window);
        Layout->addWidget(Grid);
        Layout->addWidget(Elsewhere);
        // Name takes at most 10 characters and has a bold caption. Target is a drop-down list,
        // Kind a read-only label, and File text with an ellipsis button.
        Grid->AddRow({.Tag = 10, .Caption = "Name", .MaxLength = 10, .Bold = true});
        Grid->AddRow({.Tag = 11,
                      .Caption = "Target",
                      .Editor = TPropertyEditor::DropDownList,
                      .Choices = {"Own Frame (_self)", "Other"}});
        Grid->AddRow({.Tag = 12, .Caption = "Kind", .Editor = TPropertyEditor::Label});
        Grid->AddRow({.Tag = 13, .Caption = "File", .Editor = TPropertyEditor::EllipsisText});
        Grid->Row(rName).SetValue("old");
        Grid->Row(rTarget).SetValue("Other");
        Grid->Row(rKind).SetValue("Circle");
        Grid->Row(rFile).SetValue("/pictures/map.png");

        Grid->OnEditing = [this](TPropertyRow& Row) { Editing << Row.Index(); };
        Grid->OnEdited = [this](TPropertyRow& Row) {
            Edited << QString::number(Row.Index()) + u'=' + Row.Value();
        };
        Grid->OnCloseUp = [this](TPropertyRow& Row) { ClosedUp << Row.EditText(); };
        Grid->OnButtonClick = [this](TPropertyRow& Row) { Clicked << Row.Index(); };
    }

    bool Show()
    {
        Window.show();
        // Focus and key tests need the window to be active, not only shown.
        return QTest::qWaitForWindowActive(&Window);
    }

    QWidget* Editor(int Row) const { return Grid->Row(Row).Editor(); }

    // Clicks into the row's editor and types Text at its end.
    void Type(int Row, const QString& Text)
    {
        QTest::mouseClick(Editor(Row), Qt::LeftButton);
        // End puts the caret after the existing value wherever the click landed, so the text is
        // appended.
        QTest::keyClick(Editor(Row), Qt::Key_End);
        QTest::keyClicks(Editor(Row), Text);
    }
};

} // namespace

class tst_TPropertyGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterPostsTheEdit();
    void escapeCancelsTheEdit();
    void tabMovesThroughTheRows();
    void leavingTheRow_data();
    void leavingTheRow();
    void clearingTheFocusedRowPostsTheEdit();
    void captionClickEditsTheRow();
    void dropDownListTakesTypedTextAsItIs();
    void choosingAnEntryReportsTheCloseUpWithTheEntry();
    void wheelLeavesTheListAlone();
    void ellipsisButtonReportsItsRow();
};

void tst_TPropertyGrid::enterPostsTheEdit()
{
    TGridWindow W;
    QVERIFY(W.Show());
    W.Type(rName, "-and-new");
    QVERIFY(W.Edited.isEmpty());
    // Typing alone posts nothing but marks the row modified.
    QVERIFY(W.Grid->Row(rName).Modified());

    QTest::keyClick(W.Editor(rName), Qt::Key_Return);
    // The editor takes at most 10 characters.
    QCOMPARE(W.Edited, QStringList{"0=old-and-ne"});
    QCOMPARE(W.Grid->Row(rName).Value(), "old-and-ne");
    // After posting, the row and its editor keep the focus.
    QCOMPARE(W.Grid->FocusedRow(), &W.Grid->Row(rName));
    QCOMPARE(QApplication::focusWidget(), W.Editor(rName));

    // Nothing changed since: nothing to post.
    QTest::keyClick(W.Editor(rName), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(W.Edited.size(), 1);
}

void tst_TPropertyGrid::escapeCancelsTheEdit()
{
    TGridWindow W;
    QVERIFY(W.Show());
    W.Type(rName, "xyz");
    // Escape puts the value back. Return then finds nothing changed and posts nothing.
    QTest::keyClick(W.Editor(rName), Qt::Key_Escape);
    QCOMPARE(W.Grid->Row(rName).EditText(), "old");
    QTest::keyClick(W.Editor(rName), Qt::Key_Return);
    QVERIFY(W.Edited.isEmpty());
}

void tst_TPropertyGrid::tabMovesThroughTheRows()
{
    TGridWindow W;
    QVERIFY(W.Show());
    W.Type(rName, "1");
    // Tab posts the pending "1" and moves to the next row.
    QTest::keyClick(W.Editor(rName), Qt::Key_Tab);
    QCOMPARE(W.Edited, QStringList{"0=old1"});
    QCOMPARE(QApplication::focusWidget(), W.Editor(rTarget));
    QTest::keyClick(W.Editor(rTarget), Qt::Key_Tab);
    QTest::keyClick(W.Editor(rKind), Qt::Key_Tab);
    QCOMPARE(W.Grid->FocusedRow(), &W.Grid->Row(rFile));
    QTest::keyClick(W.Editor(rFile), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), W.Editor(rKind));
    // Read-only rows are entered too, so that they can explain themselves.
    QCOMPARE(W.Editing, (QList<int>{rName, rTarget, rKind, rFile, rKind}));

    // From the last row Tab leaves the grid.
    W.Grid->SetFocusedRow(&W.Grid->Row(rFile));
    QTest::keyClick(W.Editor(rFile), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W.Elsewhere);
    QCOMPARE(W.Grid->FocusedRow(), nullptr);
}

void tst_TPropertyGrid::leavingTheRow_data()
{
    QTest::addColumn<bool>("cancelOnExit");
    QTest::addColumn<bool>("toAnotherRow");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("shown");

    // Columns: whether exit cancels, whether the click lands on another row, the expected Edited
    // log, and the text expected in both EditText and Value afterwards.
    QTest::newRow("leaving the grid cancels") << true << false << QStringList() << "old";
    QTest::newRow("leaving the grid posts when exit does not cancel")
        << false << false << QStringList{"0=old!"} << "old!";
    QTest::newRow("another row posts even when exit cancels")
        << true << true << QStringList{"0=old!"} << "old!";
}

void tst_TPropertyGrid::leavingTheRow()
{
    QFETCH(bool, cancelOnExit);
    QFETCH(bool, toAnotherRow);
    QFETCH(QStringList, edited);
    QFETCH(QString, shown);

    TGridWindow W;
    W.Grid->SetCancelOnExit(cancelOnExit);
    QVERIFY(W.Show());
    W.Type(rName, "!");
    // Clicking File's editor moves to another row; clicking Elsewhere leaves the grid.
    QTest::mouseClick(toAnotherRow ? W.Editor(rFile) : W.Elsewhere, Qt::LeftButton);

    QCOMPARE(W.Edited, edited);
    QCOMPARE(W.Grid->Row(rName).EditText(), shown);
    QCOMPARE(W.Grid->Row(rName).Value(), shown);
}

void tst_TPropertyGrid::clearingTheFocusedRowPostsTheEdit()
{
    TGridWindow W;
    QVERIFY(W.Show());
    W.Type(rName, "2");
    // Clearing the focused row from code posts the pending edit.
    W.Grid->SetFocusedRow(nullptr);

    QCOMPARE(W.Edited, QStringList{"0=old2"});
    QCOMPARE(W.Grid->FocusedRow(), nullptr);
    // No editor is left with the focus and no row to edit.
    QCOMPARE(QApplication::focusWidget(), W.Grid);
}

void tst_TPropertyGrid::captionClickEditsTheRow()
{
    TGridWindow W;
    QVERIFY(W.Show());
    // Clicking a caption enters its row. Only Name's caption is bold, from its Bold setting.
    QTest::mouseClick(W.Grid->Row(rFile).CaptionLabel(), Qt::LeftButton);
    QCOMPARE(W.Grid->FocusedRow(), &W.Grid->Row(rFile));
    QCOMPARE(W.Editing, QList<int>{rFile});
    QVERIFY(W.Grid->Row(rName).CaptionLabel()->font().bold());
    QVERIFY(!W.Grid->Row(rFile).CaptionLabel()->font().bold());
}

void tst_TPropertyGrid::dropDownListTakesTypedTextAsItIs()
{
    TGridWindow W;
    QVERIFY(W.Show());
    auto* List = qobject_cast<QComboBox*>(W.Editor(rTarget));
    QVERIFY(List);
    W.Grid->SetFocusedRow(&W.Grid->Row(rName));
    // Tab from Name enters the list as a keyboard user would.
    QTest::keyClick(W.Editor(rName), Qt::Key_Tab);
    // Entering the list selects nothing, so typing adds to the text.
    QCOMPARE(List->lineEdit()->selectedText(), QString());
    QTest::keyClicks(List, " (_s");
    // Nothing completes "Other (_s" from the entries.
    QCOMPARE(List->currentText(), "Other (_s");
    QVERIFY(!List->view()->isVisible());

    // Return posts the typed text without adding it to the list, which keeps its two entries.
    QTest::keyClick(List, Qt::Key_Return);
    QCOMPARE(W.Edited, QStringList{"1=Other (_s"});
    QCOMPARE(List->count(), 2);
}

void tst_TPropertyGrid::choosingAnEntryReportsTheCloseUpWithTheEntry()
{
    TGridWindow W;
    QVERIFY(W.Show());
    auto* List = qobject_cast<QComboBox*>(W.Editor(rTarget));
    W.Grid->SetFocusedRow(&W.Grid->Row(rTarget));
    List->showPopup();
    QAbstractItemView* View = List->view();
    QTRY_VERIFY(View->isVisible());
    // The list taking the focus is no exit, even for a grid that cancels on exit.
    QCOMPARE(W.Grid->FocusedRow(), &W.Grid->Row(rTarget));

    // The centre of entry 0, "Own Frame (_self)".
    const QRect Entry = View->visualRect(View->model()->index(0, 0));
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Entry.center());
    QTRY_COMPARE(W.ClosedUp, QStringList{"Own Frame (_self)"});
    QCOMPARE(W.Grid->FocusedRow(), &W.Grid->Row(rTarget));
    // Choosing an entry reports the close-up but posts nothing by itself.
    QVERIFY(W.Edited.isEmpty());
}

void tst_TPropertyGrid::wheelLeavesTheListAlone()
{
    TGridWindow W;
    QVERIFY(W.Show());
    QWidget* List = W.Editor(rTarget);
    const QPointF Centre = List->rect().center();
    // One notch of the wheel over the list's centre. The row's text must stay "Other".
    QWheelEvent Wheel(Centre, List->mapToGlobal(Centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(List, &Wheel);
    QCOMPARE(W.Grid->Row(rTarget).EditText(), "Other");
}

void tst_TPropertyGrid::ellipsisButtonReportsItsRow()
{
    TGridWindow W;
    QVERIFY(W.Show());
    // Name, a plain text row, has no button.
    QVERIFY(!W.Grid->Row(rName).EditButton());
    QTest::mouseClick(W.Grid->Row(rFile).EditButton(), Qt::LeftButton);
    QCOMPARE(W.Clicked, QList<int>{rFile});

    // The text beside the button is read-only.
    W.Type(rFile, "x");
    QCOMPARE(W.Grid->Row(rFile).EditText(), "/pictures/map.png");
}

QTEST_MAIN(tst_TPropertyGrid)
#include "tst_TPropertyGrid.moc"
