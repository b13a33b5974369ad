/*
 * Tests for the property panels that drive them through real widgets, with clicks and typed keys
 * in the row editors. Each test then checks what reaches the editor's map, the HTML the editor
 * reports, and the panels' hint and area list. Each test builds its own TPanelsWindow, shows it,
 * and usually opens a map, so the panels refresh the way the main window refreshes them. The
 * callbacks wired in TPanelsWindow record HTML, hint captions, run commands and map edits in its
 * fields, and the tests compare those fields. The two picture files are written once in
 * initTestCase and shared by all tests.
 */
#include "../editor/PictureFiles.h"
#include "app/THotzoniaPropertyPanels.h"
#include "app/TPropertyGrid.h"
#include "editor/THotzoniaPanel.h"
#include "support/TargetChoices.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Row indexes of the map grid, as MapRow takes them; panelStates expects the four values
// {"NotNamed", "", "", ""} in this order.
enum TMapRow
{
    mrName,
    mrDefaultURL,
    mrDefaultTarget,
    mrPictureAltText
};

// Row indexes of the image grid; imageGridShowsThePictureFacts expects the file path, type, size
// and colour depth in this order.
enum TImageRow
{
    irFile,
    irType,
    irSize,
    irColorDepth
};

// An editor and its property panels in one active window, wired as the main window
// wires them, with a text box elsewhere to take the focus.
struct TPanelsWindow
{
    // Declared first, so it is destroyed last, after Panels; it deletes Editor and Elsewhere,
    // which the layout made its children.
    QWidget Window;
    // Has no parent until the constructor adds it to the layout; it must be declared before
    // Panels, which takes a reference to it during member initialisation.
    THotzoniaPanel* Editor = new THotzoniaPanel;
    THotzoniaPropertyPanels Panels{*Editor, &Window};
    QLineEdit* Elsewhere = new QLineEdit;
    // Every HTML text the editor reports, newest last; tests read Html.last().
    QStringList Html;
    // Hint captions in the order the panels report them; hintPanelExplainsTheEditedRow clears it
    // after opening the map.
    QStringList HintCaptions;
    QList<int> Commands;
    // What IsCommandEnabled answers for ChangeImageCommand; any other tag is reported as disabled.
    bool ChangeImageEnabled = false;
    // Counts OnMapEdited calls; one posted edit is expected to add exactly one.
    int MapEdits = 0;

    TPanelsWindow()
    {
        auto* Layout = new QVBoxLayout(&Window);
        // All panels sit in one layout of one window, so the focus can move between them and
        // Elsewhere inside one active window.
        for (QWidget* Panel : {static_cast<QWidget*>(Editor), Panels.AreaPanel(), Panels.MapPanel(),
                               Panels.ImagePanel(), Panels.HintPanel()})
            Layout->addWidget(Panel);
        Layout->addWidget(Elsewhere);

        Editor->OnNewHTML = [this](QObject*, const QString& Text) { Html << Text; };
        // Posts the edit pending in the area grid before the selection changes, so typed text
        // lands on the area it was typed for rather than on the newly selected one.
        Editor->OnBeforeSelectionChange = [this](QObject*) { Panels.PostPendingAreaEdit(); };
        // A selection refreshes only the area grid; the area list is left to catch up on its own,
        // which areaListCatchesUpWhenAskedFor checks.
        Editor->OnAreaSelected = [this](QObject*) { Panels.RefreshPanels(rpAreaGrid); };
        Panels.OnHintCaptionChanged = [this](QObject*, const QString& Caption) {
            HintCaptions << Caption;
        };
        Panels.OnMapEdited = [this](QObject*) { ++MapEdits; };
        // fileButtonRunsTheRightCommand uses this answer to steer the file button between
        // ChangeImageCommand and NewMapCommand.
        Panels.IsCommandEnabled = [this](int Tag) {
            return Tag == THotzoniaPropertyPanels::ChangeImageCommand && ChangeImageEnabled;
        };
        Panels.RunCommand = [this](int Tag) { Commands << Tag; };
    }

    // Shows the window and, as at the main window's first activation, refreshes all.
    bool Show()
    {
        Window.show();
        // Focus and key tests need an active window; returning false lets the caller's QVERIFY
        // fail instead of running without focus.
        if (!QTest::qWaitForWindowActive(&Window))
            return false;
        Panels.RefreshPanels(rpAll);
        return true;
    }

    // Loads Picture as a new map with a rectangle at (10,10)-(30,30) and, to its right,
    // a circle in the box (40,10)-(60,30); selects Selected (-1: none).
    bool OpenMap(const QString& Picture, int Selected = -1)
    {
        QString Error;
        // The error text is dropped; the caller sees only false.
        if (!Editor->LoadGraphic(Picture, true, Error))
            return false;
        Editor->ChangeAreaMode(asNone);
        // With the 100x50 picture, the point (50,20) lies in the circle's box and (90,45) lies
        // outside both areas; typedUrlStaysWithTheAreaItWasTypedFor clicks at these points.
        Editor->Map().AddArea(RectArea(10, 10, 30, 30, {.URL = "first.html"}));
        Editor->Map().AddArea(CircleArea(40, 10, 60, 30, {.URL = "second.html"}));
        // The panels are refreshed after both areas exist and before the selection, so the
        // selection reaches grids that already know both areas.
        Panels.RefreshPanels(rpAll);
        Editor->SelectArea(Selected);
        return true;
    }

    TPropertyRow& AreaRow(int Tag) const { return Panels.AreaGrid().Row(Tag); }
    TPropertyRow& MapRow(int Row) const { return Panels.MapGrid().Row(Row); }
    TPropertyRow& ImageRow(int Row) const { return Panels.ImageGrid().Row(Row); }
    const TAreaRec& Area(int Index) const { return Editor->Map().Area(Index); }

    // Clicks into the row's editor, replaces its text and, with Enter, posts it.
    static void Type(TPropertyRow& Row, const QString& Text, bool Enter)
    {
        // The click focuses the row, which also reports its hint caption; Ctrl+A then Delete clear
        // the old value, so Text replaces it instead of being inserted into it.
        QTest::mouseClick(Row.Editor(), Qt::LeftButton);
        QTest::keyClick(Row.Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Row.Editor(), Qt::Key_Delete);
        QTest::keyClicks(Row.Editor(), Text);
        // Without Enter the text stays unposted, for the tests that post by leaving the row or by
        // changing the selection.
        if (Enter)
            QTest::keyClick(Row.Editor(), Qt::Key_Return);
    }

    // Values in row order, for example {"NotNamed", "", "", ""} for the map grid of a freshly
    // opened map.
    static QStringList Values(const TPropertyGrid& Grid)
    {
        QStringList Result;
        for (int I = 0; I < Grid.RowCount(); ++I)
            Result << Grid.Row(I).Value();
        return Result;
    }

    // Also true for a grid with no rows, since std::all_of holds on an empty range.
    static bool AllEmpty(const TPropertyGrid& Grid)
    {
        const QStringList Texts = Values(Grid);
        return std::all_of(Texts.begin(), Texts.end(),
                           [](const QString& Text) { return Text.isEmpty(); });
    }

    // Labels in the combo box's own order, which is not area index order: in
    // areaListLabelsAndChoosesAreas entry 1 belongs to area 2.
    QStringList ListLabels() const
    {
        QStringList Labels;
        for (int I = 0; I < Panels.AreaList().count(); ++I)
            Labels << Panels.AreaList().itemText(I);
        return Labels;
    }
};

} // namespace

class tst_THotzoniaPropertyPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void targetFromChoice_data();
    void targetFromChoice();
    void choosingATargetStoresItAtOnce_data();
    void choosingATargetStoresItAtOnce();
    void typedTargetIsStoredOnEnter_data();
    void typedTargetIsStoredOnEnter();
    void longMouseOverTextIsCutTo2048();
    void typedUrlStaysWithTheAreaItWasTypedFor();
    void leavingTheGrid_data();
    void leavingTheGrid();
    void mapEditsReachTheMapAndItsHtml();
    void commitPropertyEditsPostsEditsInProgress();
    void panelStates_data();
    void panelStates();
    void imageGridShowsThePictureFacts();
    void areaListLabelsAndChoosesAreas();
    void areaListCatchesUpWhenAskedFor_data();
    void areaListCatchesUpWhenAskedFor();
    void fileButtonRunsTheRightCommand_data();
    void fileButtonRunsTheRightCommand();
    void hintPanelExplainsTheEditedRow();
    void focusPropertyGridSkipsDisabledGrids();
    void widgetsGoneBeforeThePanelsAreLeftAlone();

private:
    // A 100x50 white PNG, large enough to hold both areas that OpenMap adds.
    QString FPicture;
    QString FGif;
    // Removes the folder and both pictures when the test object is destroyed.
    QTemporaryDir FFolder;
};

void tst_THotzoniaPropertyPanels::initTestCase()
{
    QVERIFY(FFolder.isValid());
    FPicture = PictureFiles::WriteImage(FFolder.path(), "map.png",
                                        PictureFiles::Filled(100, 50, Qt::white), "png");
    FGif = PictureFiles::WriteBytes(FFolder.path(), "tiny.gif", PictureFiles::TinyGif());
    QVERIFY(!FPicture.isEmpty() && !FGif.isEmpty());
}

void tst_THotzoniaPropertyPanels::targetFromChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("target");

    // QCOMPARE inside a _data function stops the data rows if TargetChoices does not have five
    // entries, so Targets can pair with Choices by index.
    const QStringList Choices = TargetChoices();
    QCOMPARE(Choices.size(), 5);
    // The first choice maps to no target; the other four map to the named frame targets in list
    // order.
    const QStringList Targets{"", "_self", "_top", "_blank", "_parent"};
    for (int I = 0; I < Choices.size(); ++I)
        QTest::newRow(qPrintable("entry " + Choices[I])) << Choices[I] << Targets[I];
    QTest::newRow("typed name is the target") << "main"
                                              << "main";
    // target= without quotes is read as empty, not as the bare name after it.
    QTest::newRow("typed target= without quotes is empty") << "target=main"
                                                           << "";
    QTest::newRow("target= in any case") << "Frame (TARGET=\"content\")"
                                         << "content";
    // Here the closing marker comes before target=, so no value is enclosed and the result is
    // empty.
    QTest::newRow("end marker before the start marker is empty") << "\") target=\"main"
                                                                 << "";
    QTest::newRow("a quoted page default is still the default") << "target=\"Page Default (none)\")"
                                                                << "";
    // Only the exact spelling of the default entry means no target; other casings are kept as a
    // frame name.
    QTest::newRow("page default spelled otherwise is a target") << "page default (none)"
                                                                << "page default (none)";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_THotzoniaPropertyPanels::targetFromChoice()
{
    QFETCH(QString, choice);
    QFETCH(QString, target);
    QCOMPARE(TargetFromChoice(choice), target);
}

void tst_THotzoniaPropertyPanels::choosingATargetStoresItAtOnce_data()
{
    QTest::addColumn<bool>("areaGrid");
    QTest::newRow("area target") << true;
    QTest::newRow("map default target") << false;
}

void tst_THotzoniaPropertyPanels::choosingATargetStoresItAtOnce()
{
    QFETCH(bool, areaGrid);

    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 1));
    W.Editor->Map().SetDefaultURL("home.html");
    TPropertyRow& Row = areaGrid ? W.AreaRow(apTarget) : W.MapRow(mrDefaultTarget);
    auto* List = qobject_cast<QComboBox*>(Row.Editor());
    QVERIFY(List);

    QTest::mouseClick(List, Qt::LeftButton);
    // Alt+Down opens the drop-down list without choosing anything yet.
    QTest::keyClick(List, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* View = List->view();
    QTRY_VERIFY(View->isVisible());
    // Row 3 of the list is "_blank", by the pairing in targetFromChoice_data.
    const QRect Blank = View->visualRect(View->model()->index(3, 0));
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Blank.center());

    const auto Stored = [&] {
        return areaGrid ? W.Area(1).Target : W.Editor->Map().DefaultTarget();
    };
    // QTRY_COMPARE waits because the choice is stored once the pop-up has closed and its events
    // have run.
    QTRY_COMPARE(Stored(), "_blank");
    QCOMPARE(Row.EditText(), "_blank");
    // Choosing from the list posts exactly one map edit, without Enter being pressed.
    QCOMPARE(W.MapEdits, 1);
    QVERIFY(W.Html.last().contains("target=\"_blank\""));
    // The row goes on being edited after the choice.
    QCOMPARE(W.Window.focusWidget(), List);
}

void tst_THotzoniaPropertyPanels::typedTargetIsStoredOnEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a frame name") << "main"
                                  << "main";
    QTest::newRow("target=main removes the target") << "target=main"
                                                    << "";
    QTest::newRow("the page default entry removes the target") << "Page Default (none)"
                                                               << "";
}

void tst_THotzoniaPropertyPanels::typedTargetIsStoredOnEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));
    // The row starts as "_top", so each typed value has to replace an existing target.
    W.Editor->Map().SetAreaProperty(apTarget, "_top");
    W.Panels.RefreshPanels(rpAreaGrid);

    TPanelsWindow::Type(W.AreaRow(apTarget), typed, true);
    QCOMPARE(W.Area(0).Target, stored);
    QCOMPARE(W.AreaRow(apTarget).EditText(), stored);
    // An empty target leaves no target= attribute in the HTML at all.
    QCOMPARE(W.Html.last().contains("target="), !stored.isEmpty());
}

void tst_THotzoniaPropertyPanels::longMouseOverTextIsCutTo2048()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));
    QString Text;
    // Ten characters each time ("status N, "), repeated 210 times, give 2100 characters, 52 over
    // the limit.
    for (int I = 0; I < 210; ++I)
        Text += QStringLiteral("status %1, ").arg(I % 10);
    QCOMPARE(Text.size(), 2100);

    TPanelsWindow::Type(W.AreaRow(apMouseOverText), Text, true);
    QCOMPARE(W.Area(0).MouseOverText, Text.left(2048));
    // The row shows what the area kept.
    QCOMPARE(W.AreaRow(apMouseOverText).EditText(), Text.left(2048));
}

void tst_THotzoniaPropertyPanels::typedUrlStaysWithTheAreaItWasTypedFor()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));

    // Typed without Enter, then the other area is clicked on the picture.
    TPanelsWindow::Type(W.AreaRow(apURL), "typed.html", false);
    // The click at (50,20) selects the circle (area 1); OnBeforeSelectionChange first posts
    // "typed.html" to area 0.
    W.Editor->ImageMouseDown(Qt::LeftButton, {}, 50, 20);
    W.Editor->ImageMouseUp(Qt::LeftButton, 50, 20);
    QCOMPARE(W.Editor->Map().SelectedIndex(), 1);
    QCOMPARE(W.Area(0).URL, "typed.html");
    QCOMPARE(W.Area(1).URL, "second.html");
    // After the selection the URL row shows the new area's value, not the unposted text.
    QCOMPARE(W.AreaRow(apURL).EditText(), "second.html");

    // Typed for the second area, then a click beside every area drops the selection.
    TPanelsWindow::Type(W.AreaRow(apURL), "other.html", false);
    // The point (90,45) lies outside both areas, so the selection is dropped after "other.html"
    // has been posted to area 1.
    W.Editor->ImageMouseDown(Qt::LeftButton, {}, 90, 45);
    W.Editor->ImageMouseUp(Qt::LeftButton, 90, 45);
    QCOMPARE(W.Editor->Map().SelectedIndex(), -1);
    QCOMPARE(W.Area(1).URL, "other.html");
    QVERIFY(!W.Panels.AreaGrid().isEnabled());
    // The focus does not wander into the map grid, where typing would rename the map.
    QWidget* Focused = QApplication::focusWidget();
    QVERIFY(!Focused || !W.Panels.MapGrid().isAncestorOf(Focused));
}

void tst_THotzoniaPropertyPanels::leavingTheGrid_data()
{
    QTest::addColumn<bool>("areaGrid");
    QTest::addColumn<bool>("posted");
    QTest::newRow("area grid posts") << true << true;
    QTest::newRow("map grid posts") << false << true;
}

void tst_THotzoniaPropertyPanels::leavingTheGrid()
{
    QFETCH(bool, areaGrid);
    QFETCH(bool, posted);

    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));
    TPropertyRow& Row = areaGrid ? W.AreaRow(apName) : W.MapRow(mrName);
    // Before is compared only when posted is false.
    const QString Before = Row.Value();
    TPanelsWindow::Type(Row, "Typed", false);
    // Clicking the other text box moves the focus out of the grid, and leaving the row is what
    // posts the typed text.
    QTest::mouseClick(W.Elsewhere, Qt::LeftButton);

    const QString Stored = areaGrid ? W.Area(0).Name : W.Editor->Map().MapName();
    QCOMPARE(Stored, posted ? "Typed" : Before);
    QCOMPARE(Row.EditText(), Stored);
    QCOMPARE(W.MapEdits, posted ? 1 : 0);
}

void tst_THotzoniaPropertyPanels::mapEditsReachTheMapAndItsHtml()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture));
    // Each Enter posts one edit, so the two rows give MapEdits == 2.
    TPanelsWindow::Type(W.MapRow(mrName), "Floor plan", true);
    TPanelsWindow::Type(W.MapRow(mrDefaultURL), "index.html", true);

    QCOMPARE(W.Editor->Map().MapName(), "Floor plan");
    QCOMPARE(W.Editor->Map().DefaultURL(), "index.html");
    QCOMPARE(W.MapEdits, 2);
    QVERIFY(W.Html.last().contains("<map name=\"Floor plan\">"));
    QVERIFY(W.Html.last().contains("<area shape=\"default\" href=\"index.html\""));

    // Only the newer styles have a place for the picture's alt text.
    W.Editor->Map().SetCodeStyle(TMapCodeStyle::Html5);
    TPanelsWindow::Type(W.MapRow(mrPictureAltText), "Ground floor & garden", true);
    QCOMPARE(W.Editor->Map().PictureAltText(), "Ground floor & garden");
    QCOMPARE(W.MapEdits, 3);
    QVERIFY(W.Html.last().contains("usemap=\"#Floor plan\" alt=\"Ground floor &amp; garden\""));
}

void tst_THotzoniaPropertyPanels::commitPropertyEditsPostsEditsInProgress()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));

    // Edits in progress are posted before the map is saved, the focus staying put.
    TPanelsWindow::Type(W.MapRow(mrDefaultURL), "start.html", false);
    // Posts the unposted default URL without Enter being pressed.
    W.Panels.CommitPropertyEdits();
    QCOMPARE(W.Editor->Map().DefaultURL(), "start.html");

    TPanelsWindow::Type(W.AreaRow(apAltText), "Entrance", false);
    W.Panels.CommitPropertyEdits();
    QCOMPARE(W.Area(0).AltText, "Entrance");
    // After the commit the area grid has no focused row, and both posts count as map edits.
    QCOMPARE(W.Panels.AreaGrid().FocusedRow(), nullptr);
    QCOMPARE(W.MapEdits, 2);
}

void tst_THotzoniaPropertyPanels::panelStates_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("areaEnabled");
    QTest::addColumn<bool>("mapEnabled");

    // Columns: picture loaded, map closed afterwards, area selected, then whether the area grid
    // and the map grid are enabled.
    QTest::newRow("no picture") << false << false << -1 << false << false;
    QTest::newRow("map closed") << true << true << 1 << false << false;
    QTest::newRow("picture, no area selected") << true << false << -1 << false << true;
    QTest::newRow("picture, area selected") << true << false << 1 << true << true;
}

void tst_THotzoniaPropertyPanels::panelStates()
{
    QFETCH(bool, loaded);
    QFETCH(bool, closed);
    QFETCH(int, selected);
    QFETCH(bool, areaEnabled);
    QFETCH(bool, mapEnabled);

    TPanelsWindow W;
    QVERIFY(W.Show());
    if (loaded)
        QVERIFY(W.OpenMap(FPicture, selected));
    if (closed) {
        // Clearing the map needs an explicit refresh before the panels show the empty state.
        W.Editor->ClearMap();
        W.Panels.RefreshPanels(rpAll);
    }

    // The image grid is enabled in every row, but it is empty unless a picture is still open.
    const bool Picture = loaded && !closed;
    QCOMPARE(W.Panels.AreaGrid().isEnabled(), areaEnabled);
    QCOMPARE(W.Panels.MapGrid().isEnabled(), mapEnabled);
    QVERIFY(W.Panels.ImageGrid().isEnabled());
    if (areaEnabled) {
        QCOMPARE(TPanelsWindow::Values(W.Panels.AreaGrid()),
                 (QStringList{"", "second.html", "", "", "", "Circle"}));
    } else {
        QVERIFY(TPanelsWindow::AllEmpty(W.Panels.AreaGrid()));
        // With no area shown, the hint returns to its default caption and text, and the area list
        // shows its placeholder.
        QCOMPARE(W.Panels.HintCaption(), "Property Description");
        QCOMPARE(W.Panels.HintText(), "");
        QCOMPARE(W.Panels.AreaList().placeholderText(), "(No Area Selected)");
        QCOMPARE(W.Panels.AreaList().currentIndex(), -1);
    }
    if (mapEnabled)
        QCOMPARE(TPanelsWindow::Values(W.Panels.MapGrid()), (QStringList{"NotNamed", "", "", ""}));
    else
        QVERIFY(TPanelsWindow::AllEmpty(W.Panels.MapGrid()));
    QCOMPARE(TPanelsWindow::AllEmpty(W.Panels.ImageGrid()), !Picture);
}

void tst_THotzoniaPropertyPanels::imageGridShowsThePictureFacts()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FGif));
    QCOMPARE(TPanelsWindow::Values(W.Panels.ImageGrid()),
             (QStringList{QFileInfo(FGif).absoluteFilePath(), "GIF", "3 x 2", "4"}));
}

void tst_THotzoniaPropertyPanels::areaListLabelsAndChoosesAreas()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));
    W.Editor->Map().SetAreaProperty(apName, "home");
    W.Editor->SelectArea(1);
    W.Editor->Map().SetAreaProperty(apName, "1st floor");
    // A third area with no name is labelled by its index, "[Unnamed Area 2]".
    W.Editor->Map().AddArea(RectArea(70, 10, 90, 30));
    W.Editor->SelectArea(-1);
    // A single refresh call can combine flags, here for both the list and the grid.
    W.Panels.RefreshPanels(rpAreaList | rpAreaGrid);

    QCOMPARE(W.ListLabels(), (QStringList{"1st floor (Circle)", "[Unnamed Area 2] (Rectangle)",
                                          "home (Rectangle)"}));
    // Emitting activated stands in for the user picking entry 1, which holds area 2 in the list's
    // order.
    Q_EMIT W.Panels.AreaList().activated(1);
    QCOMPARE(W.Editor->Map().SelectedIndex(), 2);
    QCOMPARE(W.Panels.AreaList().currentIndex(), 1);
    QCOMPARE(W.AreaRow(AreaShapeTag).Value(), "Rectangle");

    // Naming the area renames its entry, which stays chosen.
    TPanelsWindow::Type(W.AreaRow(apName), "annex", true);
    QCOMPARE(W.Panels.AreaList().currentText(), "annex (Rectangle)");
    QCOMPARE(W.ListLabels().last(), "home (Rectangle)");
}

void tst_THotzoniaPropertyPanels::areaListCatchesUpWhenAskedFor_data()
{
    QTest::addColumn<bool>("lookedBefore"); // the list was read before the changes
    QTest::addColumn<int>("selected");      // chosen after the changes; -1: none
    QTest::newRow("selected while the list waits") << false << 2;
    QTest::newRow("selected after the list was read") << true << 2;
    QTest::newRow("nothing selected while the list waits") << false << -1;
}

// Changes and selections that come while nobody reads the list all show once it is
// read, with the selected area's entry chosen.
void tst_THotzoniaPropertyPanels::areaListCatchesUpWhenAskedFor()
{
    QFETCH(bool, lookedBefore);
    QFETCH(int, selected);

    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 1));
    if (lookedBefore)
        QCOMPARE(W.Panels.AreaList().currentText(), "[Unnamed Area 1] (Circle)");
    W.Editor->Map().AddArea(RectArea(70, 10, 90, 30, {.Name = "annex"}));
    // Each refresh asks the list to update, but it only has to be correct once it is read again.
    W.Panels.RefreshPanels(rpAreaList);
    W.Editor->SelectArea(0);
    W.Editor->Map().SetAreaProperty(apName, "Zenith");
    W.Panels.RefreshPanels(rpAreaList);
    W.Editor->SelectArea(selected);

    QCOMPARE(W.ListLabels(),
             (QStringList{"[Unnamed Area 1] (Circle)", "annex (Rectangle)", "Zenith (Rectangle)"}));
    // Entry 1 is "annex", which is area 2, so selecting area 2 must make entry 1 current; the
    // current item's data holds the area index.
    QCOMPARE(W.Panels.AreaList().currentIndex(), selected == -1 ? -1 : 1);
    if (selected == -1)
        QCOMPARE(W.Panels.AreaList().placeholderText(), "(No Area Selected)");
    else
        QCOMPARE(W.Panels.AreaList().currentData().toInt(), selected);
}

void tst_THotzoniaPropertyPanels::fileButtonRunsTheRightCommand_data()
{
    QTest::addColumn<bool>("changeImageEnabled");
    QTest::addColumn<int>("command");
    QTest::newRow("change the picture while a map is open")
        << true << THotzoniaPropertyPanels::ChangeImageCommand;
    QTest::newRow("a new map otherwise") << false << THotzoniaPropertyPanels::NewMapCommand;
}

void tst_THotzoniaPropertyPanels::fileButtonRunsTheRightCommand()
{
    QFETCH(bool, changeImageEnabled);
    QFETCH(int, command);

    TPanelsWindow W;
    // Set before Show, so IsCommandEnabled already answers with this value when the panels are
    // refreshed.
    W.ChangeImageEnabled = changeImageEnabled;
    QVERIFY(W.Show());
    // The edit button runs one command, focuses its row and sets the hint to that row's caption.
    QTest::mouseClick(W.ImageRow(irFile).EditButton(), Qt::LeftButton);
    QCOMPARE(W.Commands, QList<int>{command});
    QCOMPARE(W.Panels.ImageGrid().FocusedRow(), &W.ImageRow(irFile));
    QCOMPARE(W.Panels.HintCaption(), "File");
}

void tst_THotzoniaPropertyPanels::hintPanelExplainsTheEditedRow()
{
    TPanelsWindow W;
    // The default hint is already there before the window is shown or refreshed.
    QCOMPARE(W.Panels.HintText(), "When a property is selected above, a \n"
                                  "description of the property is displayed \nhere.");
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, 0));
    // Captions reported while showing and opening the map are dropped, so only the clicks below
    // count.
    W.HintCaptions.clear();

    QTest::mouseClick(W.AreaRow(apURL).Editor(), Qt::LeftButton);
    QCOMPARE(W.HintCaptions, QStringList{"URL"});
    QCOMPARE(W.Panels.HintText(), "(Required) This is the URL (address) which the user will be "
                                  "sent to when they click the area. Press ENTER to commit "
                                  "change.");

    // Tab moves on to the Alt Text row, which reports its caption before the click on the image
    // grid's Size row.
    QTest::keyClick(W.AreaRow(apURL).Editor(), Qt::Key_Tab);
    QTest::mouseClick(W.ImageRow(irSize).Editor(), Qt::LeftButton);
    QCOMPARE(W.HintCaptions, (QStringList{"URL", "Alt Text", "Size"}));
    QVERIFY(W.Panels.HintText().startsWith("(Read-Only) This is the size"));
}

void tst_THotzoniaPropertyPanels::focusPropertyGridSkipsDisabledGrids()
{
    TPanelsWindow W;
    QVERIFY(W.Show());
    QVERIFY(W.OpenMap(FPicture, -1));
    W.Elsewhere->setFocus();

    // With no area selected the area grid is disabled, so the focus stays in Elsewhere.
    W.Panels.FocusPropertyGrid(W.Panels.AreaGrid());
    QCOMPARE(QApplication::focusWidget(), W.Elsewhere);

    W.Panels.FocusPropertyGrid(W.Panels.MapGrid());
    // In the enabled map grid the focus lands on the Name row, whose caption then fills the hint.
    QCOMPARE(QApplication::focusWidget(), W.MapRow(mrName).Editor());
    QCOMPARE(W.Panels.HintCaption(), "Name");
}

void tst_THotzoniaPropertyPanels::widgetsGoneBeforeThePanelsAreLeftAlone()
{
    QWidget Host;
    // Declared after Host, so it is destroyed first; it is not a child of Host.
    THotzoniaPanel Editor;
    {
        THotzoniaPropertyPanels Panels(Editor, &Host);
        QPointer<QWidget> Hint = Panels.HintPanel();
        // As a dock would when it goes first.
        delete Panels.MapPanel();
        delete Panels.AreaPanel();
        QCOMPARE(Panels.MapPanel(), nullptr);
        QVERIFY(Hint);
    }
    // After the panels object is destroyed, Host has no widget children left, including the hint
    // panel that survived the deletions above.
    QVERIFY(Host.findChildren<QWidget*>().isEmpty());
}

QTEST_MAIN(tst_THotzoniaPropertyPanels)
#include "tst_THotzoniaPropertyPanels.moc"
