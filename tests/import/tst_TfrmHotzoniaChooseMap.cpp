/*
 * Tests the dialog that lets the user pick one of a page's usable maps. It is built from the
 * usable map names, the image references that lead to no map, and the maps no image uses.
 * SelectedIndex and the OK button follow the list's selection, and ChooseMap returns the chosen
 * line's index, or -1 when the dialog is left any other way. TScriptedPrompter takes the place of
 * the user: it receives the modal dialog, runs the given steps on it, records the dialog's name
 * and owner, and hands back its result. The other tests check the warning part of the dialog and
 * how its layout shrinks when that part is hidden.
 */
#include "import/widgets/TfrmHotzoniaChooseMap.h"
#include "support/DialogControls.h"
#include "support/TScriptedPrompter.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace DialogControls;

namespace {

// "nav" appears twice, so the chosen index, not the name, tells the lines apart.
const QStringList ThreeMaps{"nav", "footer", "nav"};

QListWidget* Maps(const QWidget& Dialog)
{
    return Control<QListWidget>(Dialog, "lstMaps");
}

} // namespace

class tst_TfrmHotzoniaChooseMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okNeedsASelectedMap();
    void closing_data();
    void closing();
    void doubleClickChoosesTheLine();
    void warningOnlyForUnusableReferences();
};

void tst_TfrmHotzoniaChooseMap::okNeedsASelectedMap()
{
    TfrmHotzoniaChooseMap Dialog(ThreeMaps, {}, {});
    Dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
    QPushButton* Ok = Control<QPushButton>(Dialog, "btnOk");
    QWidget* Viewport = Maps(Dialog)->viewport();

    QCOMPARE(Dialog.SelectedIndex(), 0); // the first line starts selected
    QVERIFY(Ok->isEnabled());
    // A control-click on the selected line deselects it, leaving no selection, and OK is disabled.
    QTest::mouseClick(Viewport, Qt::LeftButton, Qt::ControlModifier, LineCentre(Maps(Dialog), 0));
    QCOMPARE(Dialog.SelectedIndex(), -1);
    QVERIFY(!Ok->isEnabled());
    QTest::mouseClick(Viewport, Qt::LeftButton, {}, LineCentre(Maps(Dialog), 1));
    QCOMPARE(Dialog.SelectedIndex(), 1);
    QVERIFY(Ok->isEnabled());

    // With no maps there is nothing to select, so OK starts disabled even though the warning list
    // has an entry.
    TfrmHotzoniaChooseMap Empty({}, {"lost"}, {});
    QVERIFY(!Control<QPushButton>(Empty, "btnOk")->isEnabled());
}

void tst_TfrmHotzoniaChooseMap::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("chosen");
    QTest::newRow("OK on the third line gives its index, duplicate or not") << "OK" << 2;
    QTest::newRow("Enter is OK") << "Enter" << 2;
    QTest::newRow("Cancel gives -1") << "Cancel" << -1;
    QTest::newRow("Esc gives -1") << "Esc" << -1;
    QTest::newRow("closing the window gives -1") << "close" << -1;
}

void tst_TfrmHotzoniaChooseMap::closing()
{
    QFETCH(QString, action);
    QFETCH(int, chosen);
    QWidget Owner;
    TScriptedPrompter Prompts;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        // Row 2 is the second "nav", so a result of 2 shows the duplicate was not merged with the
        // first.
        Maps(Dialog)->setCurrentRow(2);
        if (action == "OK")
            Click(Dialog, "btnOk");
        else if (action == "Cancel")
            Click(Dialog, "btnCancel");
        else if (action == "Enter")
            QTest::keyClick(Maps(Dialog), Qt::Key_Return);
        else if (action == "Esc")
            QTest::keyClick(Maps(Dialog), Qt::Key_Escape);
        else
            Dialog.close();
        // The dialog's result is what ChooseMap turns into an index or -1.
        return Dialog.result();
    });
    QCOMPARE(ChooseMap(ThreeMaps, {}, {}, &Owner), chosen);
    // The prompter records which dialog was asked and with which owner, so the owner passed to
    // ChooseMap must reach the dialog.
    QCOMPARE(Prompts.Asked().constFirst().DialogName, "frmHotzoniaChooseMap");
    QCOMPARE(Prompts.Asked().constFirst().Owner, &Owner);
}

void tst_TfrmHotzoniaChooseMap::doubleClickChoosesTheLine()
{
    TScriptedPrompter Prompts;
    bool StillOpenAfterEmptyDoubleClick = false;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        QWidget* Viewport = Maps(Dialog)->viewport();
        // Below the last line nothing is selected, so nothing is chosen.
        Maps(Dialog)->clearSelection();
        // A double click three pixels above the viewport's bottom falls below the three lines, so
        // no line is hit and the dialog must stay open.
        DoubleClick(Viewport, QPoint(10, Viewport->height() - 3));
        StillOpenAfterEmptyDoubleClick = Dialog.isVisible();
        DoubleClick(Viewport, LineCentre(Maps(Dialog), 1));
        return Dialog.result();
    });
    // The double click on the second line closes the dialog with that line's index.
    QCOMPARE(ChooseMap(ThreeMaps, {}, {}), 1);
    QVERIFY(StillOpenAfterEmptyDoubleClick);
}

void tst_TfrmHotzoniaChooseMap::warningOnlyForUnusableReferences()
{
    // The bad references and the unused maps end up in one list, with the bad references first.
    TfrmHotzoniaChooseMap Warned(ThreeMaps, {"missing", "gone"}, {"unused"});
    TfrmHotzoniaChooseMap Clean(ThreeMaps, {}, {});
    for (TfrmHotzoniaChooseMap* Dialog : {&Warned, &Clean}) {
        Dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(Dialog));
        QCOMPARE(Dialog->windowTitle(), "Select Image Map To Edit");
        QCOMPARE(Control<QLabel>(*Dialog, "lblHeader")->text(), "Quillfern Hotzonia - Choose Map");
    }

    auto* Unusable = Control<QListWidget>(Warned, "lstBadImagesAndMaps");
    QCOMPARE(Lines(Unusable), QStringList({"missing", "gone", "unused"}));
    QVERIFY(!Unusable->isEnabled());
    // 456 by 320 is the dialog's size with the warning shown.
    QCOMPARE(Warned.size(), QSize(456, 320));

    for (const char* Name : {"imgBadMaps", "lblBadImagesAndMaps", "lstBadImagesAndMaps"}) {
        QVERIFY2(Control<QWidget>(Warned, Name)->isVisible(), Name);
        QVERIFY2(Control<QWidget>(Clean, Name)->isHidden(), Name);
    }
    // The clean dialog is shorter by the hidden list, and its map list has grown into
    // the room of the warning text: it ends where the hidden list would begin.
    QCOMPARE(Clean.height(), Warned.height() - Unusable->height());
    QVERIFY(Maps(Clean)->height() > Maps(Warned)->height());
    // bottom() is top plus height minus 1, so subtracting the list's height gives the pixel row
    // just above the hidden list's top: the map list ends directly above it.
    QCOMPARE(Maps(Clean)->geometry().bottom(), Unusable->geometry().bottom() - Unusable->height());
}

// The dialog needs a full widget application.
QTEST_MAIN(tst_TfrmHotzoniaChooseMap)
#include "tst_TfrmHotzoniaChooseMap.moc"
