// The window's editing comforts: undo and redo commands, arrow-key nudging, the
// vertex and order entries of the pop-up menu, and the reminder of missing links and
// alt texts. Every question is answered by the scripted prompter.
#include "MainWindowFixture.h"
#include "app/TPropertyGrid.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"
#include "support/TScriptedPrompter.h"
#include "support/TargetChoices.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

// init gives each slot a new focused window and cleanup closes it. Most slots then build the same
// three-area map with OpenMapWithThreeAreas.
class tst_EditingCommands : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void undoAndRedoSitAtTheTopOfTheAreasMenu();
    void statusBarNamesWhatTheMapChecksFind();
    void gridEditIsUndoneEverywhere();
    void arrowKeysNudgeTheSelectedAreaInOneStep();
    void newMapStartsWithNothingToUndo();
    void popUpOffersVerticesOnlyForAPolygon();
    void orderCommandsFollowTheSelection();
    void statusBarNamesMissingLinksAndAltTexts();
    void areaPanelsFollowEveryChange_data();
    void areaPanelsFollowEveryChange();
    void keysDuringADragEndItFirst_data();
    void keysDuringADragEndItFirst();
    void ctrlLetGoFirstStillCounts_data();
    void ctrlLetGoFirstStillCounts();

private:
    // A new map on a 200 x 150 picture with a rectangle, a circle and a square polygon.
    void OpenMapWithThreeAreas();
    // Finds the area-grid row with this property tag. When no row matches, it returns row 0
    // instead of failing here.
    TPropertyRow& AreaRow(int Tag) const
    {
        TPropertyGrid& Grid = FWindow->Panels().AreaGrid();
        for (int I = 0; I < Grid.RowCount(); ++I) {
            if (Grid.Row(I).Tag() == Tag)
                return Grid.Row(I);
        }
        return Grid.Row(0);
    }
    // Holds the button on the picture point From long enough to grab what is there and
    // drags to To, keeping the button down.
    void Hold(QPoint From, QPoint To)
    {
        // Picture points are shifted by the panel's image margin to get widget coordinates;
        // Release and the right-click helper do the same.
        const QPoint Margin(THotzoniaPanel::ImageMargin, THotzoniaPanel::ImageMargin);
        // The 60 ms wait outlasts the 20 ms press delay set here, so the press has become a grab
        // before the move arrives.
        Editor().SetPressDelay(20);
        QTest::mousePress(&Editor(), Qt::LeftButton, {}, From + Margin);
        QTest::qWait(60);
        // Built by hand so that its buttons state holds LeftButton, which makes the move a drag
        // with the button still down. No release is sent, leaving the drag open for the caller.
        QMouseEvent Move(QEvent::MouseMove, QPointF(To + Margin),
                         Editor().mapToGlobal(QPointF(To + Margin)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&Editor(), &Move);
    }
    void Release(QPoint At)
    {
        const QPoint Margin(THotzoniaPanel::ImageMargin, THotzoniaPanel::ImageMargin);
        QTest::mouseRelease(&Editor(), Qt::LeftButton, {}, At + Margin);
    }
    QStringList AreaUrls() const
    {
        // The links of all areas in map order. Tests compare this list to see which areas survived
        // and in what order.
        QStringList Urls;
        for (int I = 0; I < Editor().Map().AreaCount(); ++I)
            Urls << Editor().Map().Area(I).URL;
        return Urls;
    }
};

void tst_EditingCommands::init()
{
    QVERIFY(OpenWindow());
}

void tst_EditingCommands::cleanup()
{
    CloseWindow();
}

void tst_EditingCommands::OpenMapWithThreeAreas()
{
    // Hall is a rectangle at 20,20-60,60 with a link and alt text. The circle at 100,20-140,60 has
    // a link but no alt text. The square polygon at 20,80-80,140 has no link.
    QVERIFY(FWindow->StartNewMap(Picture(QStringLiteral("plan.png"), 200, 150)));
    Editor().Map().AddArea(RectArea(20, 20, 60, 60,
                                    {.Name = QStringLiteral("hall"),
                                     .URL = QStringLiteral("hall.html"),
                                     .AltText = QStringLiteral("Hall")}));
    Editor().Map().AddArea(CircleArea(100, 20, 140, 60, {.URL = QStringLiteral("round.html")}));
    const TPolyPoints Square{{20, 80}, {80, 80}, {80, 140}, {20, 140}};
    Editor().Map().AddPolyArea(Square, 4, {}, {}, {}, QStringLiteral("Garden"), {}, false);
    // Starting the history after the areas are added makes them the base state, so there is
    // nothing to undo yet.
    Editor().History().Start();
    // rpAll refreshes every panel, because the areas were added straight to the map and not
    // through an editing command.
    FWindow->RefreshPanels(rpAll);
    // Select-arrow mode, so later presses on the picture pick and drag areas.
    FWindow->MenuClick(Command(cmSelectArrow));
}

void tst_EditingCommands::undoAndRedoSitAtTheTopOfTheAreasMenu()
{
    QMenu* Areas = nullptr;
    // Finds the Areas menu by its caption, ampersand included, since the menu bar holds actions
    // rather than named menus.
    for (QAction* Item : FWindow->menuBar()->actions()) {
        if (Item->text() == QStringLiteral("&Areas"))
            Areas = Item->menu();
    }
    QVERIFY(Areas);
    // Undo and Redo must be the menu's first two entries, in that order.
    QCOMPARE(Areas->actions().mid(0, 2), (QList<QAction*>{Command(cmUndo), Command(cmRedo)}));
    const auto* Design = FWindow->findChild<QToolBar*>(QStringLiteral("dbcDesign"));
    QVERIFY(Design->actions().contains(Command(cmUndo)));
    QVERIFY(Design->actions().contains(Command(cmRedo)));
    QCOMPARE(Command(cmUndo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Command(cmRedo)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    // No map is open yet, so there is nothing to undo.
    QVERIFY(!Command(cmUndo)->isEnabled());

    OpenMapWithThreeAreas();
    // Areas built before History().Start() record no step.
    QVERIFY(!Command(cmUndo)->isEnabled());
    Editor().SelectArea(0);
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::Yes); // the deletion is confirmed
    FWindow->MenuClick(Command(cmDelete));
    QVERIFY(Command(cmUndo)->isEnabled());
    QVERIFY(!Command(cmRedo)->isEnabled());
    // The tooltip names the last step and the shortcut.
    QCOMPARE(Command(cmUndo)->toolTip(), QStringLiteral("Undo Delete Area (Ctrl+Z)"));

    // Undo is a Design page command, like every area command.
    FWindow->MenuClick(Command(cmViewPreview));
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::gridEditIsUndoneEverywhere()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(1);
    // A snapshot of the HTML pane, compared again after the undo.
    const QString Before = HtmlPaneText();
    TPropertyGrid& Grid = FWindow->Panels().AreaGrid();
    TPropertyRow* Url = nullptr;
    for (int I = 0; I < Grid.RowCount(); ++I) {
        if (Grid.Row(I).Tag() == apURL)
            Url = &Grid.Row(I);
    }
    QVERIFY(Url);
    // Click, select all, type and Return replace the circle's link the way a user would in the
    // grid editor.
    QTest::mouseClick(Url->Editor(), Qt::LeftButton);
    QTest::keyClick(Url->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Url->Editor(), QStringLiteral("ring.html"));
    QTest::keyClick(Url->Editor(), Qt::Key_Return);
    const QString After = HtmlPaneText();
    QVERIFY(After.contains(QStringLiteral("ring.html")));
    QCOMPARE(Command(cmUndo)->toolTip(), QStringLiteral("Undo Edit Area Property (Ctrl+Z)"));

    // Undo must restore the pane text and the grid value, and must keep the circle selected.
    FWindow->MenuClick(Command(cmUndo));
    QCOMPARE(HtmlPaneText(), Before);
    QCOMPARE(Url->Value(), QStringLiteral("round.html"));
    QCOMPARE(Editor().Map().SelectedIndex(), 1);
    QVERIFY(Command(cmRedo)->isEnabled());

    FWindow->MenuClick(Command(cmRedo));
    QCOMPARE(HtmlPaneText(), After);
    QCOMPARE(Url->Value(), QStringLiteral("ring.html"));

    // Choosing "no target" for an area without one changes nothing: no step.
    TPropertyRow* Target = nullptr;
    for (int I = 0; I < Grid.RowCount(); ++I) {
        if (Grid.Row(I).Tag() == apTarget)
            Target = &Grid.Row(I);
    }
    QVERIFY(Target);
    auto* Choices = qobject_cast<QComboBox*>(Target->Editor());
    QVERIFY(Choices);
    QTest::mouseClick(Choices, Qt::LeftButton);
    // TargetChoices().first() is the no-target entry. The circle has no target already, so this
    // selection must add no history step.
    Choices->setCurrentText(TargetChoices().first());
    QTest::keyClick(Choices, Qt::Key_Return);
    QCOMPARE(Editor().Map().Area(1).Target, QString());
    // One step in all: the link edit, undone and redone without being counted twice.
    QCOMPARE(Editor().History().StepCount(), 1);
}

void tst_EditingCommands::arrowKeysNudgeTheSelectedAreaInOneStep()
{
    OpenMapWithThreeAreas();
    auto* Surface = FWindow->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    // The scroll box must hold focus for the arrow keys to reach the design surface.
    Surface->setFocus();
    QVERIFY(FWindow->DesignSurfaceFocused());
    const QString Before = HtmlPaneText();

    // Without a selection the arrows are left to the scroll box.
    QTest::keyClick(Surface, Qt::Key_Right);
    // The key went to the scroll box only: the map and its history are unchanged.
    QCOMPARE(HtmlPaneText(), Before);
    QVERIFY(!Command(cmUndo)->isEnabled());

    Editor().SelectArea(0);
    // Each plain Right moves the area 1 and Shift+Down moves it 10, so the hall at 20,20-60,60
    // becomes 23,30-63,70. Ctrl+Up moves nothing.
    for (int I = 0; I < 3; ++I)
        QTest::keyClick(Surface, Qt::Key_Right);
    QTest::keyClick(Surface, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Surface, Qt::Key_Up, Qt::ControlModifier); // not a nudge
    const TAreaBox& Box = *Editor().Map().Area(0).Box;
    QCOMPARE(QRect(QPoint(Box.Left, Box.Top), QPoint(Box.Right, Box.Bottom)),
             QRect(QPoint(23, 30), QPoint(63, 70)));
    QVERIFY(HtmlPaneText().contains(QStringLiteral("23,30,63,70")));
    // All four nudges merge into one undo step.
    QCOMPARE(Editor().History().StepCount(), 1);

    FWindow->MenuClick(Command(cmUndo));
    QCOMPARE(HtmlPaneText(), Before);
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::newMapStartsWithNothingToUndo()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(0);
    // Deleting records a real step, so undo is enabled before New is chosen.
    Editor().Edits().DeleteArea();
    QVERIFY(Command(cmUndo)->isEnabled());

    const QString Next = PictureFiles::WriteImage(FFolder->path(), QStringLiteral("next.png"),
                                                  PictureFiles::Filled(90, 60, Qt::blue), "png");
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::No); // do not save the old map
    // The file answer supplies the picture for the new map.
    Prompter.AnswerFile(Next);
    FWindow->MenuClick(Command(cmNew));
    QCOMPARE(Editor().Map().GraphicFilename(), Next);
    const QString NewMap = HtmlPaneText();

    QVERIFY(!Command(cmUndo)->isEnabled());
    // Undo called directly, with nothing recorded, must leave the new map's code unchanged.
    Editor().History().Undo();
    QCOMPARE(HtmlPaneText(), NewMap);
    // The panel holds the new 90-pixel-wide picture, not the earlier 200-pixel one.
    QCOMPARE(Editor().GraphicInfo().Width, 90);

    // A map opened from a page starts its own history too.
    Editor().Map().AddArea(RectArea(1, 1, 9, 9));
    // A recorded step, which opening the page must discard.
    Editor().History().Record(QStringLiteral("Add"));
    const QString Page = PictureFiles::WriteBytes(
        FFolder->path(), QStringLiteral("page.html"),
        "<img src=\"next.png\" usemap=\"#m\"><map name=\"m\">"
        "<area shape=\"rect\" coords=\"10,10,50,40\" href=\"in.html\"></map>");
    // Declines to save the changed map before the page replaces it.
    Prompter.Answer(TPromptAnswer::No);
    FWindow->OpenFromHtml(Page);
    QCOMPARE(Editor().Map().AreaCount(), 1);
    QCOMPARE(Editor().Map().Area(0).URL, QStringLiteral("in.html"));
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::popUpOffersVerticesOnlyForAPolygon()
{
    OpenMapWithThreeAreas();
    // Right-clicks a picture point, waits until the pop-up shows, then closes it so the command
    // under test can run through MenuClick.
    const auto RightClick = [this](QPoint Picture) {
        QTest::mouseClick(&Editor(), Qt::RightButton, {},
                          Picture +
                              QPoint(THotzoniaPanel::ImageMargin, THotzoniaPanel::ImageMargin));
        auto* PopUp = FWindow->findChild<QMenu*>(QStringLiteral("pumContext"));
        QTRY_VERIFY(PopUp->isVisible());
        PopUp->close();
    };

    Editor().SelectArea(0);
    RightClick({40, 40});
    // The rectangle shows neither vertex command.
    QVERIFY(!Command(cmInsertVertex)->isVisible());
    QVERIFY(!Command(cmDeleteVertex)->isVisible());

    Editor().SelectArea(2);
    // The click at 50,81 lies a pixel below the 20,80-80,80 edge. It hits no corner, so Insert
    // Vertex is enabled and Delete Vertex is not.
    RightClick({50, 81}); // on the top edge
    QVERIFY(Command(cmInsertVertex)->isVisible());
    QVERIFY(Command(cmInsertVertex)->isEnabled());
    QVERIFY(!Command(cmDeleteVertex)->isEnabled());
    FWindow->MenuClick(Command(cmInsertVertex));
    QCOMPARE(Editor().Map().Area(2).Poly->Count(), 5);
    // The new point 50,80 falls between the first two corners.
    QVERIFY(HtmlPaneText().contains(QStringLiteral("20,80,50,80,80,80")));

    // 80,140 is the square's bottom-right corner, so Delete Vertex becomes enabled there.
    RightClick({80, 140}); // on a corner
    QVERIFY(Command(cmDeleteVertex)->isEnabled());
    FWindow->MenuClick(Command(cmDeleteVertex));
    QCOMPARE(Editor().Map().Area(2).Poly->Count(), 4);
    // Two steps: the insertion and the deletion.
    QCOMPARE(Editor().History().StepCount(), 2);
}

void tst_EditingCommands::orderCommandsFollowTheSelection()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(0);
    // Area 0 is already at the front, so only Send to Back is enabled.
    QVERIFY(!Command(cmBringToFront)->isEnabled());
    QVERIFY(Command(cmSendToBack)->isEnabled());
    // Send to Back moves the hall to the last index, 2, and the selection follows it.
    FWindow->MenuClick(Command(cmSendToBack));
    QCOMPARE(Editor().Map().Area(2).Name, QStringLiteral("hall"));
    QCOMPARE(Editor().Map().SelectedIndex(), 2);
    // The HTML lists areas in map order, so round.html now comes before hall.html.
    QVERIFY(HtmlPaneText().indexOf(QStringLiteral("round.html")) <
            HtmlPaneText().indexOf(QStringLiteral("hall.html")));
    QVERIFY(Command(cmBringToFront)->isEnabled());
    QVERIFY(!Command(cmSendToBack)->isEnabled());

    FWindow->MenuClick(Command(cmBringToFront));
    QCOMPARE(Editor().Map().Area(0).Name, QStringLiteral("hall"));
}

void tst_EditingCommands::statusBarNamesMissingLinksAndAltTexts()
{
    OpenMapWithThreeAreas();
    auto* Gaps = FWindow->findChild<QLabel*>(QStringLiteral("spMapGaps"));
    // The reminder is brought up to date once the program is idle.
    QTRY_COMPARE(Gaps->text(), QStringLiteral("1 area without a link, 1 without alt text"));
    // The reminder numbers areas from 1: area 2 is the circle and area 3 is the polygon.
    QCOMPARE(Gaps->toolTip(), QStringLiteral("Area 2: no alt text\nArea 3: no link"));

    // A named area with neither text adds one to each count, and the tooltip names it in quotes.
    Editor().Map().AddArea(RectArea(150, 100, 190, 140, {.Name = QStringLiteral("shed")}));
    QTRY_COMPARE(Gaps->text(), QStringLiteral("2 areas without a link, 2 without alt text"));
    QVERIFY(Gaps->toolTip().endsWith(QStringLiteral("Area 4 \"shed\": no link, no alt text")));

    // Filling in what is missing clears the reminder.
    for (int I = 1; I < 4; ++I) {
        // Indices 1 to 3 are the circle, the polygon and the shed. The hall at index 0 already has
        // both texts.
        Editor().SelectArea(I);
        Editor().Map().SetAreaProperty(apURL, QStringLiteral("x.html"));
        Editor().Map().SetAreaProperty(apAltText, QStringLiteral("X"));
    }
    QTRY_COMPARE(Gaps->text(), QString());
}

// The status bar reminds of what the command line's --check reports for one map.
void tst_EditingCommands::statusBarNamesWhatTheMapChecksFind()
{
    OpenMapWithThreeAreas();
    auto* Gaps = FWindow->findChild<QLabel*>(QStringLiteral("spMapGaps"));
    const TAreaTexts Texts{.URL = QStringLiteral("x.html"), .AltText = QStringLiteral("X")};
    TAreaTexts Closet = Texts;
    Closet.Name = QStringLiteral("closet");
    // The closet at 30,30-50,50 lies wholly inside the hall at 20,20-60,60, so the checks find it
    // hidden under an earlier area.
    Editor().Map().AddArea(RectArea(30, 30, 50, 50, Closet));
    // Reaches to 210,160, past the 200 x 150 picture.
    Editor().Map().AddArea(RectArea(180, 140, 210, 160, Texts));
    QTRY_COMPARE(Gaps->text(),
                 QStringLiteral("1 area without a link, 1 without alt text, 2 other findings"));
    QCOMPARE(Gaps->toolTip(), QStringLiteral("Area 2: no alt text\nArea 3: no link\n"
                                             "Area 4 \"closet\": hidden under earlier areas\n"
                                             "Area 5: reaches past the picture"));

    // A closed map leaves nothing to remind of.
    Editor().History().MarkSaved();
    // Marking the map saved lets CloseMap close it without asking.
    QVERIFY(FWindow->CloseMap());
    QCOMPARE(Gaps->text(), QString());
    QCOMPARE(Gaps->toolTip(), QString());
}

void tst_EditingCommands::areaPanelsFollowEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // One row per kind of change; the body runs the commands named by the row.
    for (const char* Change : {"cut", "paste", "delete", "move", "resize", "undo", "redo"})
        QTest::newRow(Change) << QString::fromLatin1(Change);
}

void tst_EditingCommands::areaPanelsFollowEveryChange()
{
    QFETCH(QString, change);
    OpenMapWithThreeAreas();
    Editor().SelectArea(1);
    TScriptedPrompter Prompter;

    // The undo and redo rows start with a cut, so there is a step to undo.
    if (change == "cut" || change == "undo" || change == "redo")
        FWindow->MenuClick(Command(cmCut));
    if (change == "undo" || change == "redo")
        FWindow->MenuClick(Command(cmUndo));
    if (change == "redo")
        FWindow->MenuClick(Command(cmRedo));
    if (change == "paste") {
        FWindow->MenuClick(Command(cmCopy));
        FWindow->MenuClick(Command(cmPaste));
    }
    if (change == "delete") {
        Prompter.Answer(TPromptAnswer::Yes);
        FWindow->MenuClick(Command(cmDelete));
    }
    if (change == "move") {
        // Grabs inside the circle at 100,20-140,60 and moves it by 10,5.
        Hold({120, 40}, {130, 45});
        Release({130, 45});
    }
    if (change == "resize") {
        // Grabs at 108,28, just inside the circle's top-left corner at 100,20, and drags it out to
        // 100,20.
        Hold({108, 28}, {100, 20});
        Release({100, 20});
    }

    // The grid, the area list and the selection agree.
    const TMapDocument& Map = Editor().Map();
    const int Selected = Map.SelectedIndex();
    const QComboBox& List = FWindow->Panels().AreaList();
    QCOMPARE(List.count(), Map.AreaCount());
    // With nothing selected, as after a cut or delete, the grid and Cut are disabled, the list
    // shows no current item and the link row is empty.
    QCOMPARE(FWindow->Panels().AreaGrid().isEnabled(), Selected != -1);
    QCOMPARE(Command(cmCut)->isEnabled(), Selected != -1);
    if (Selected == -1) {
        QCOMPARE(List.currentIndex(), -1);
        QCOMPARE(AreaRow(apURL).Value(), QString());
        return;
    }
    // The list item carries the area's index as its data, so after a paste or reorder it must
    // still match the map's selection.
    QCOMPARE(List.currentData().toInt(), Selected);
    QCOMPARE(AreaRow(apURL).Value(), Map.Area(Selected).URL);

    // A link typed now is the selected area's.
    QTest::mouseClick(AreaRow(apURL).Editor(), Qt::LeftButton);
    QTest::keyClick(AreaRow(apURL).Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AreaRow(apURL).Editor(), QStringLiteral("typed.html"));
    QTest::keyClick(AreaRow(apURL).Editor(), Qt::Key_Return);
    // The typed link lands on the area the map has selected, not on one the grid showed earlier.
    QCOMPARE(Map.SelectedArea()->URL, QStringLiteral("typed.html"));
    QVERIFY(HtmlPaneText().contains(QStringLiteral("typed.html")));
}

void tst_EditingCommands::keysDuringADragEndItFirst_data()
{
    // The circle (area 1) is held and dragged when the key comes.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("urls");
    // The circle is selected and deleted, leaving the hall and the polygon with its empty link.
    QTest::newRow("Delete with the held area selected")
        << 1 << int(Qt::Key_Delete) << QStringList{"hall.html", ""};
    // Ctrl+X cuts the selected hall, not the held circle, leaving the circle and the polygon.
    QTest::newRow("Ctrl+X with the area before it selected")
        << 0 << int(Qt::Key_X) << QStringList{"round.html", ""};
    // The paste adds a copy of the circle at the end, and the original circle keeps its place.
    QTest::newRow("Ctrl+V with the held area selected")
        << 1 << int(Qt::Key_V) << QStringList{"hall.html", "round.html", "", "round.html"};
}

void tst_EditingCommands::keysDuringADragEndItFirst()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(QStringList, urls);

    OpenMapWithThreeAreas();
    auto* Surface = FWindow->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    Surface->setFocus();
    Editor().SelectArea(selected);
    // Copy first, so Ctrl+V has something to paste.
    if (key == Qt::Key_V)
        FWindow->MenuClick(Command(cmCopy));
    TScriptedPrompter Prompter;
    if (key == Qt::Key_Delete)
        Prompter.Answer(TPromptAnswer::Yes); // the deletion is confirmed

    // Holds the circle at 120,40 and drags it by 10,10 without letting go.
    Hold({120, 40}, {130, 50});
    QVERIFY(Editor().Moving());
    // Delete is sent without a modifier; X and V are sent with Ctrl.
    QTest::keyClick(Surface, Qt::Key(key),
                    key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
    Release({130, 50});
    // A plain click after the release. It must not restore or move anything.
    QTest::mouseClick(&Editor(), Qt::LeftButton, {}, QPoint(190, 140));

    QCOMPARE(AreaUrls(), urls);
    const int Circle = int(urls.indexOf(QStringLiteral("round.html")));
    // A remaining circle must be back at 100,20-140,60, because the key ended the drag before the
    // 10,10 move was applied.
    if (Circle >= 0) {
        const TAreaBox& Box = *Editor().Map().Area(Circle).Circle;
        QCOMPARE(QRect(QPoint(Box.Left, Box.Top), QPoint(Box.Right, Box.Bottom)),
                 QRect(QPoint(100, 20), QPoint(140, 60)));
    }
    // The area list has one entry per remaining area.
    QCOMPARE(FWindow->Panels().AreaList().count(), urls.size());
}

void tst_EditingCommands::ctrlLetGoFirstStillCounts_data()
{
    QTest::addColumn<bool>("ctrlFirst");
    // The usual order: X goes up while Ctrl is still held.
    QTest::newRow("X let go, then Ctrl") << false;
    // Typed quickly, or sent by a tool such as xdotool: the letter's release comes
    // without the Ctrl that was held when it went down.
    QTest::newRow("Ctrl let go, then X") << true;
}

void tst_EditingCommands::ctrlLetGoFirstStillCounts()
{
    QFETCH(bool, ctrlFirst);
    OpenMapWithThreeAreas();
    auto* Surface = FWindow->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    Surface->setFocus();
    Editor().SelectArea(1);

    // Ctrl goes down, then X with Ctrl held. The cut must count whichever key is released first.
    QTest::keyPress(Surface, Qt::Key_Control);
    QTest::keyPress(Surface, Qt::Key_X, Qt::ControlModifier);
    if (ctrlFirst) {
        QTest::keyRelease(Surface, Qt::Key_Control);
        QTest::keyRelease(Surface, Qt::Key_X, Qt::NoModifier);
    } else {
        QTest::keyRelease(Surface, Qt::Key_X, Qt::ControlModifier);
        QTest::keyRelease(Surface, Qt::Key_Control);
    }
    // The circle is cut in both orders, leaving the hall and the polygon.
    QCOMPARE(AreaUrls(), (QStringList{"hall.html", ""}));

    // A plain X afterwards is no command.
    QTest::keyClick(Surface, Qt::Key_X);
    // Still two areas, so a bare X did not cut again.
    QCOMPARE(Editor().Map().AreaCount(), 2);
}

QTEST_MAIN(tst_EditingCommands)
#include "tst_EditingCommands.moc"
