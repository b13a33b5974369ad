// The window's editing comforts: undo and redo commands, arrow-key nudging, the
// vertex and order entries of the pop-up menu, and the reminder of missing links and
// alt texts. Every question is answered by the scripted prompter.
#include "../editor/PictureFiles.h"
#include "StoredOptions.h"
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

class tst_EditingCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void undoAndRedoSitAtTheTopOfTheAreasMenu();
    void gridEditIsUndoneEverywhere();
    void arrowKeysNudgeTheSelectedAreaInOneStep();
    void newMapStartsWithNothingToUndo();
    void popUpOffersVerticesOnlyForAPolygon();
    void orderCommandsFollowTheSelection();
    void statusBarNamesMissingLinksAndAltTexts();

private:
    // A new map on a 200 x 150 picture with a rectangle, a circle and a square polygon.
    void OpenMapWithThreeAreas();
    QString HtmlPaneText() const
    {
        return FWindow->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"))->toPlainText();
    }
    QAction* Command(int Tag) const { return FWindow->Command(Tag); }
    THotzoniaPanel& Editor() const { return FWindow->Editor(); }

    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TfrmHotzoniaMain> FWindow;
};

void tst_EditingCommands::init()
{
    StoredOptions::Reset();
    FFolder = std::make_unique<QTemporaryDir>();
    FWindow = std::make_unique<TfrmHotzoniaMain>();
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void tst_EditingCommands::cleanup()
{
    Editor().ClearMap();
    FWindow.reset();
}

void tst_EditingCommands::OpenMapWithThreeAreas()
{
    const QString Path = PictureFiles::WriteImage(FFolder->path(), QStringLiteral("plan.png"),
                                                  PictureFiles::Filled(200, 150, Qt::white), "png");
    QVERIFY(FWindow->StartNewMap(Path));
    Editor().AddRectArea(20, 20, 60, 60, QStringLiteral("hall"), QStringLiteral("hall.html"), {},
                         QStringLiteral("Hall"), {});
    Editor().AddCircleArea(100, 20, 140, 60, {}, QStringLiteral("round.html"), {}, {}, {});
    const TPolyPoints Square{{20, 80}, {80, 80}, {80, 140}, {20, 140}};
    Editor().AddPolyArea(Square, 4, {}, {}, {}, QStringLiteral("Garden"), {}, false);
    Editor().StartHistory();
    FWindow->MenuClick(Command(cmSelectArrow));
}

void tst_EditingCommands::undoAndRedoSitAtTheTopOfTheAreasMenu()
{
    QMenu* Areas = nullptr;
    for (QAction* Item : FWindow->menuBar()->actions()) {
        if (Item->text() == QStringLiteral("&Areas"))
            Areas = Item->menu();
    }
    QVERIFY(Areas);
    QCOMPARE(Areas->actions().mid(0, 2), (QList<QAction*>{Command(cmUndo), Command(cmRedo)}));
    const auto* Design = FWindow->findChild<QToolBar*>(QStringLiteral("dbcDesign"));
    QVERIFY(Design->actions().contains(Command(cmUndo)));
    QVERIFY(Design->actions().contains(Command(cmRedo)));
    QCOMPARE(Command(cmUndo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Command(cmRedo)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QVERIFY(!Command(cmUndo)->isEnabled());

    OpenMapWithThreeAreas();
    QVERIFY(!Command(cmUndo)->isEnabled());
    Editor().SelectArea(0);
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::Yes); // the deletion is confirmed
    FWindow->MenuClick(Command(cmDelete));
    QVERIFY(Command(cmUndo)->isEnabled());
    QVERIFY(!Command(cmRedo)->isEnabled());
    QCOMPARE(Command(cmUndo)->toolTip(), QStringLiteral("Undo Delete Area (Ctrl+Z)"));

    // Undo is a Design page command, like every area command.
    FWindow->MenuClick(Command(cmViewPreview));
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::gridEditIsUndoneEverywhere()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(1);
    const QString Before = HtmlPaneText();
    TPropertyGrid& Grid = FWindow->Panels().AreaGrid();
    TPropertyRow* Url = nullptr;
    for (int I = 0; I < Grid.RowCount(); ++I) {
        if (Grid.Row(I).Tag() == apURL)
            Url = &Grid.Row(I);
    }
    QVERIFY(Url);
    QTest::mouseClick(Url->Editor(), Qt::LeftButton);
    QTest::keyClick(Url->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Url->Editor(), QStringLiteral("ring.html"));
    QTest::keyClick(Url->Editor(), Qt::Key_Return);
    const QString After = HtmlPaneText();
    QVERIFY(After.contains(QStringLiteral("ring.html")));
    QCOMPARE(Command(cmUndo)->toolTip(), QStringLiteral("Undo Edit Area Property (Ctrl+Z)"));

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
    Choices->setCurrentText(TargetChoices().first());
    QTest::keyClick(Choices, Qt::Key_Return);
    QCOMPARE(Editor().Map().Area(1).Target, QString());
    QCOMPARE(Editor().UndoStepCount(), 1);
}

void tst_EditingCommands::arrowKeysNudgeTheSelectedAreaInOneStep()
{
    OpenMapWithThreeAreas();
    auto* Surface = FWindow->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    Surface->setFocus();
    QVERIFY(FWindow->DesignSurfaceFocused());
    const QString Before = HtmlPaneText();

    // Without a selection the arrows are left to the scroll box.
    QTest::keyClick(Surface, Qt::Key_Right);
    QCOMPARE(HtmlPaneText(), Before);
    QVERIFY(!Command(cmUndo)->isEnabled());

    Editor().SelectArea(0);
    for (int I = 0; I < 3; ++I)
        QTest::keyClick(Surface, Qt::Key_Right);
    QTest::keyClick(Surface, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Surface, Qt::Key_Up, Qt::ControlModifier); // not a nudge
    const TAreaBox& Box = *Editor().Map().Area(0).Box;
    QCOMPARE(QRect(QPoint(Box.Left, Box.Top), QPoint(Box.Right, Box.Bottom)),
             QRect(QPoint(23, 30), QPoint(63, 70)));
    QVERIFY(HtmlPaneText().contains(QStringLiteral("23,30,63,70")));
    QCOMPARE(Editor().UndoStepCount(), 1);

    FWindow->MenuClick(Command(cmUndo));
    QCOMPARE(HtmlPaneText(), Before);
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::newMapStartsWithNothingToUndo()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(0);
    Editor().DeleteArea();
    QVERIFY(Command(cmUndo)->isEnabled());

    const QString Next = PictureFiles::WriteImage(FFolder->path(), QStringLiteral("next.png"),
                                                  PictureFiles::Filled(90, 60, Qt::blue), "png");
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::No); // do not save the old map
    Prompter.AnswerFile(Next);
    FWindow->MenuClick(Command(cmNew));
    QCOMPARE(Editor().GraphicFilename(), Next);
    const QString NewMap = HtmlPaneText();

    QVERIFY(!Command(cmUndo)->isEnabled());
    Editor().Undo();
    QCOMPARE(HtmlPaneText(), NewMap);
    QCOMPARE(Editor().GraphicInfo().Width, 90);

    // A map opened from a page starts its own history too.
    Editor().AddRectArea(1, 1, 9, 9, {}, {}, {}, {}, {});
    Editor().CommitChange(QStringLiteral("Add"));
    const QString Page = PictureFiles::WriteBytes(
        FFolder->path(), QStringLiteral("page.html"),
        "<img src=\"next.png\" usemap=\"#m\"><map name=\"m\">"
        "<area shape=\"rect\" coords=\"10,10,50,40\" href=\"in.html\"></map>");
    Prompter.Answer(TPromptAnswer::No);
    FWindow->OpenFromHtml(Page);
    QCOMPARE(Editor().Map().AreaCount(), 1);
    QCOMPARE(Editor().Map().Area(0).URL, QStringLiteral("in.html"));
    QVERIFY(!Command(cmUndo)->isEnabled());
}

void tst_EditingCommands::popUpOffersVerticesOnlyForAPolygon()
{
    OpenMapWithThreeAreas();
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
    QVERIFY(!Command(cmInsertVertex)->isVisible());
    QVERIFY(!Command(cmDeleteVertex)->isVisible());

    Editor().SelectArea(2);
    RightClick({50, 81}); // on the top edge
    QVERIFY(Command(cmInsertVertex)->isVisible());
    QVERIFY(Command(cmInsertVertex)->isEnabled());
    QVERIFY(!Command(cmDeleteVertex)->isEnabled());
    FWindow->MenuClick(Command(cmInsertVertex));
    QCOMPARE(Editor().Map().Area(2).Poly->Count(), 5);
    QVERIFY(HtmlPaneText().contains(QStringLiteral("20,80,50,80,80,80")));

    RightClick({80, 140}); // on a corner
    QVERIFY(Command(cmDeleteVertex)->isEnabled());
    FWindow->MenuClick(Command(cmDeleteVertex));
    QCOMPARE(Editor().Map().Area(2).Poly->Count(), 4);
    QCOMPARE(Editor().UndoStepCount(), 2);
}

void tst_EditingCommands::orderCommandsFollowTheSelection()
{
    OpenMapWithThreeAreas();
    Editor().SelectArea(0);
    QVERIFY(!Command(cmBringToFront)->isEnabled());
    QVERIFY(Command(cmSendToBack)->isEnabled());
    FWindow->MenuClick(Command(cmSendToBack));
    QCOMPARE(Editor().Map().Area(2).Name, QStringLiteral("hall"));
    QCOMPARE(Editor().Map().SelectedIndex(), 2);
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
    QCOMPARE(Gaps->text(), QStringLiteral("1 area without a link, 1 without alt text"));
    QCOMPARE(Gaps->toolTip(), QStringLiteral("Area 2: no alt text\nArea 3: no link"));

    Editor().AddRectArea(150, 100, 190, 140, QStringLiteral("shed"), {}, {}, {}, {});
    QCOMPARE(Gaps->text(), QStringLiteral("2 areas without a link, 2 without alt text"));
    QVERIFY(Gaps->toolTip().endsWith(QStringLiteral("Area 4 \"shed\": no link, no alt text")));

    // Filling in what is missing clears the reminder.
    for (int I = 1; I < 4; ++I) {
        Editor().SelectArea(I);
        Editor().SetAreaProperty(apURL, QStringLiteral("x.html"));
        Editor().SetAreaProperty(apAltText, QStringLiteral("X"));
    }
    QCOMPARE(Gaps->text(), QString());
}

QTEST_MAIN(tst_EditingCommands)
#include "tst_EditingCommands.moc"
