// Undo and redo in the editor, and the in-place edits they cover: every kind of change
// taken back and done again, nudging, polygon vertices and the map order.
#include "PanelFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace PanelFixture;

namespace {

// A rectangle, a circle and a square polygon on a 200 x 200 picture.
void AddThreeAreas(THotzoniaPanel& Panel)
{
    // Indices matter to the change table below: 0 is the rectangle (20,20)-(60,60), 1 the circle
    // boxed by (100,20)-(140,60), 2 the square polygon (20,100)-(80,160). The positions the table
    // clicks and drags at are chosen against these shapes.
    Panel.Map().AddArea(RectArea(
        20, 20, 60, 60, {.URL = QStringLiteral("r.html"), .AltText = QStringLiteral("R")}));
    Panel.Map().AddArea(CircleArea(100, 20, 140, 60, {.URL = QStringLiteral("c.html")}));
    // The count passed equals the number of points given, here and in every other call in these
    // tests; "p.html" sits in the URL place of the string arguments, as cutThenPaste shows by
    // reading them back.
    Panel.Map().AddPolyArea(Points({{20, 100}, {80, 100}, {80, 160}, {20, 160}}), 4, {},
                            QStringLiteral("p.html"), {}, {}, {}, false);
}

// Maps are compared by their HTML text, so any change that reaches the HTML counts. The fixture's
// OnNewHTML handler stores what the regeneration produces in LastHtml.
QString MapHtml(TPanelFixture& F)
{
    F.Panel.Map().RegenerateHTML();
    return F.LastHtml;
}

// One row of the undo/redo test: Name becomes the row's tag, and Make applies one user-level
// change to a panel set up by AddThreeAreas. Folder is where a change can write extra pictures.
struct TChange
{
    const char* Name;
    std::function<void(TPanelFixture& F, const QDir& Folder)> Make;
};

// Built once and shared by the _data function and the test itself, which find a row by its index.
// Every entry must change the HTML and leave exactly one history step, even when it makes several
// calls.
const QList<TChange>& Changes()
{
    static const QList<TChange> Table = {
        {"draw a rectangle",
         [](TPanelFixture& F, const QDir&) {
             // Two clicks give opposite corners. As in the gesture tests, the pointer is moved
             // onto the second corner before that click.
             F.Panel.ChangeAreaMode(asRectangle);
             F.Click({150, 150});
             F.Move({190, 190});
             F.Click({190, 190});
         }},
        {"draw a circle",
         [](TPanelFixture& F, const QDir&) {
             // The radius is the sum of the horizontal and vertical distances from the centre, 10
             // + 5 = 15, so the box is (145,145)-(175,175), well inside the 200 x 200 picture.
             F.Panel.ChangeAreaMode(asCircle);
             F.Click({160, 160});
             F.Move({170, 165});
             F.Click({170, 165});
         }},
        {"draw a polygon",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.ChangeAreaMode(asPolygon);
             F.Click({150, 150});
             F.Move({190, 150});
             F.Click({190, 150});
             F.Move({170, 190});
             // The double-click adds the third vertex and ends the polygon.
             F.DoubleClick({170, 190});
         }},
        {"move",
         [](TPanelFixture& F, const QDir&) {
             F.UseArrow();
             // The drag starts inside the rectangle, so it moves the whole area 10 right and 5
             // down.
             F.Drag({40, 40}, {{50, 45}});
         }},
        {"resize",
         [](TPanelFixture& F, const QDir&) {
             F.UseArrow();
             // The drag grabs 2 pixels in from the rectangle's top-left corner, so that corner
             // follows the pointer and lands at (8,10).
             F.Drag({22, 22}, {{10, 12}});
         }},
        {"cut",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(1);
             // Cuts the circle.
             F.Panel.Edits().CutArea();
         }},
        {"paste",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(2);
             F.Panel.Edits().CopyArea();
             // Copying records no step, so the paste alone is the one step. The pasted copy is
             // offset by 8 pixels, as pasteOffsets shows.
             F.Panel.Edits().PasteArea(Qt::NoModifier);
         }},
        {"delete",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(0);
             F.Panel.Edits().DeleteArea();
         }},
        {"area property",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(0);
             // Setting a property records nothing by itself; the explicit Record turns it into a
             // step with that label.
             F.Panel.Map().SetAreaProperty(apURL, QStringLiteral("new.html"));
             F.Panel.History().Record(QStringLiteral("Edit Area"));
         }},
        {"map property",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.Map().SetMapName(QStringLiteral("Renamed"));
             F.Panel.Map().RegenerateHTML();
             F.Panel.History().Record(QStringLiteral("Edit Map"));
         }},
        {"insert a vertex",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(2);
             // The right-click lands one pixel below the polygon's top edge, which marks where
             // InsertVertex adds the vertex.
             F.Click({50, 101}, Qt::RightButton);
             F.Panel.Edits().InsertVertex();
         }},
        {"delete a vertex",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(2);
             // The right-click is 2 pixels from the corner (80,160). Deleting it leaves three
             // vertices, the fewest a polygon may keep.
             F.Click({78, 158}, Qt::RightButton);
             F.Panel.Edits().DeleteVertex();
         }},
        {"bring to front",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(2);
             // The first area in the map is the one in front, so the polygon moves from index 2 to
             // index 0. The map's order appears in its HTML.
             F.Panel.Edits().BringToFront();
         }},
        {"send to back",
         [](TPanelFixture& F, const QDir&) {
             F.Panel.SelectArea(0);
             F.Panel.Edits().SendToBack();
         }},
        {"nudge",
         [](TPanelFixture& F, const QDir&) {
             // Both nudges hit the same area, so they merge into a single history step.
             F.Panel.SelectArea(1);
             F.Panel.Edits().NudgeSelectedArea(1, 0);
             F.Panel.Edits().NudgeSelectedArea(0, 10);
         }},
        {"change the picture",
         [](TPanelFixture& F, const QDir& Folder) {
             const QString Other =
                 PictureFiles::WriteImage(Folder, QStringLiteral("other.png"),
                                          PictureFiles::Filled(300, 250, Qt::red), "png");
             QString Error;
             // This load passes false, as in undoBringsBackSelectionAndPicture, where such a load
             // becomes a "Change Picture" step.
             QVERIFY2(F.Panel.LoadGraphic(Other, false, Error), qPrintable(Error));
         }},
    };
    return Table;
}

} // namespace

class tst_EditorHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChangeUndoesAndRedoesExactly_data();
    void everyChangeUndoesAndRedoesExactly();
    void undoBringsBackSelectionAndPicture();
    void nudgesOfOneAreaAreOneStep();
    void nudgeStopsAtThePictureEdge();
    void newMapForgetsTheHistory();
    void anUnsavedStartStaysUnsavedUntilSaved();
    void vertexCommandsKeepThreeToHundred();
    void frontAndBackDecideWhatAClickSelects();

private:
    // Every picture written by a fixture or a test goes here. The fixture reuses the name
    // picture-WxH.png, so pictures of the same size overwrite one another.
    QTemporaryDir FFolder;
};

void tst_EditorHistory::everyChangeUndoesAndRedoesExactly_data()
{
    QTest::addColumn<int>("Row");
    // Each row only carries its index into Changes(); the name is the row's tag.
    for (int Row = 0; Row < Changes().size(); ++Row)
        QTest::newRow(Changes().at(Row).Name) << Row;
}

void tst_EditorHistory::everyChangeUndoesAndRedoesExactly()
{
    QFETCH(int, Row);
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    // These areas are added before Start, so they form the starting state and are not a step that
    // can be undone.
    AddThreeAreas(F.Panel);
    F.Panel.History().Start();
    const QString Before = MapHtml(F);

    Changes().at(Row).Make(F, QDir(FFolder.path()));
    const QString After = MapHtml(F);
    QVERIFY(After != Before);
    // Exactly one step per change, however many calls Make used.
    QCOMPARE(F.Panel.History().StepCount(), 1);
    QVERIFY(F.Panel.History().CanUndo());

    F.Panel.History().Undo();
    QCOMPARE(MapHtml(F), Before);
    // The history held only the one step.
    QVERIFY(!F.Panel.History().CanUndo());
    F.Panel.History().Redo();
    QCOMPARE(MapHtml(F), After);
    // A second undo after the redo shows that the redone state can be taken back again.
    F.Panel.History().Undo();
    QCOMPARE(MapHtml(F), Before);
}

void tst_EditorHistory::undoBringsBackSelectionAndPicture()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    AddThreeAreas(F.Panel);
    F.Panel.History().Start();
    int Restored = 0;
    // Counts the restores; the two undos below must fire it twice.
    F.Panel.OnMapRestored = [&Restored](QObject*) { ++Restored; };

    F.Panel.SelectArea(1);
    F.Panel.Map().SetAreaProperty(apAltText, QStringLiteral("Circle"));
    F.Panel.History().Record(QStringLiteral("Edit Area"));
    // Clearing the selection here means the selection of area 1 after the second undo can only
    // come from the recorded step.
    F.Panel.SelectArea(-1);
    const QString Other = PictureFiles::WriteImage(FFolder.path(), QStringLiteral("wider.png"),
                                                   PictureFiles::Filled(400, 300, Qt::red), "png");
    QString Error;
    QVERIFY(F.Panel.LoadGraphic(Other, false, Error));
    // The zoom makes no step: the next line still sees the picture change as the newest step.
    F.Panel.ZoomIn();
    QCOMPARE(F.Panel.History().UndoText(), QStringLiteral("Change Picture"));

    F.Panel.History().Undo();
    QCOMPARE(F.Panel.GraphicInfo().Width, 200);
    QCOMPARE(F.Panel.SourceImage().size(), QSize(200, 200));
    // The zoom is a view, not part of the map.
    QCOMPARE(F.Panel.DisplaySize(), QSize(400, 400));
    QVERIFY(F.Panel.Map().GraphicFilename().endsWith(QStringLiteral("picture-200x200.png")));
    QCOMPARE(F.Panel.History().UndoText(), QStringLiteral("Edit Area"));

    // Undoing the edit selects the area it was made to, as it was then.
    F.Panel.History().Undo();
    QCOMPARE(F.Panel.Map().SelectedIndex(), 1);
    // The alt text was empty before the edit.
    QCOMPARE(F.Panel.Map().Area(1).AltText, QString());
    QCOMPARE(Restored, 2);
    // Both redos bring back the wider picture and the edited alt text.
    F.Panel.History().Redo();
    F.Panel.History().Redo();
    QCOMPARE(F.Panel.GraphicInfo().Width, 400);
    QCOMPARE(F.Panel.Map().Area(1).AltText, QStringLiteral("Circle"));
}

void tst_EditorHistory::nudgesOfOneAreaAreOneStep()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    AddThreeAreas(F.Panel);
    F.Panel.History().Start();
    const QString Start = MapHtml(F);

    F.Panel.SelectArea(0);
    // Five nudges right and one of 10 up move the rectangle from (20,20)-(60,60) to
    // (25,10)-(65,50), all in one step.
    for (int I = 0; I < 5; ++I)
        F.Panel.Edits().NudgeSelectedArea(1, 0);
    F.Panel.Edits().NudgeSelectedArea(0, -10);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(25, 10), QPoint(65, 50)));
    const QString Nudged = MapHtml(F);
    QCOMPARE(F.Panel.History().StepCount(), 1);

    // Another area starts another run.
    F.Panel.SelectArea(1);
    F.Panel.Edits().NudgeSelectedArea(-1, 0);
    // Switching the area ends the first run.
    QCOMPARE(F.Panel.History().StepCount(), 2);

    F.Panel.History().Undo();
    QCOMPARE(MapHtml(F), Nudged);
    F.Panel.History().Undo();
    QCOMPARE(MapHtml(F), Start);
    // The selection goes back to the area of the first run.
    QCOMPARE(F.Panel.Map().SelectedIndex(), 0);
}

void tst_EditorHistory::nudgeStopsAtThePictureEdge()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    // The rectangle's bottom is 2 pixels above the 200-pixel edge.
    F.Panel.Map().AddArea(RectArea(5, 190, 45, 198));
    F.Panel.Map().AddArea(RectArea(-20, 10, 10, 20)); // imported half outside
    F.Panel.History().Start();

    F.Panel.SelectArea(0);
    // Each axis is clamped on its own: the left edge can move only 5 of the 10, and the bottom
    // only 2. This gives (0,192)-(40,200), so a bottom of 200, the picture height, is allowed.
    F.Panel.Edits().NudgeSelectedArea(-10, 10);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(0, 192), QPoint(40, 200)));
    // A nudge that changes nothing adds no step.
    F.Panel.Edits().NudgeSelectedArea(0, 1);
    QCOMPARE(F.Panel.History().StepCount(), 1);

    // An area already outside may come back in, never go further out.
    F.Panel.SelectArea(1);
    F.Panel.Edits().NudgeSelectedArea(-1, 0);
    // The left edge stays at -20; nothing moved.
    QCOMPARE(F.Panel.Map().Area(1).Box->Left, -20);
    F.Panel.Edits().NudgeSelectedArea(10, 0);
    // Ten to the right is allowed because it moves the area inward.
    QCOMPARE(F.Panel.Map().Area(1).Box->Left, -10);
}

void tst_EditorHistory::newMapForgetsTheHistory()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    AddThreeAreas(F.Panel);
    F.Panel.SelectArea(0);
    // This is undoable even though Start was never called.
    F.Panel.Edits().DeleteArea();
    QVERIFY(F.Panel.History().CanUndo());

    F.Panel.ClearMap();
    QVERIFY(!F.Panel.History().CanUndo());
    const QString Path = PictureFiles::WriteImage(FFolder.path(), QStringLiteral("next.png"),
                                                  PictureFiles::Filled(120, 90, Qt::blue), "png");
    QString Error;
    // Loaded with true, as the fixture does; the undo below shows that this load makes no step.
    QVERIFY(F.Panel.LoadGraphic(Path, true, Error));
    F.Panel.Map().AddArea(RectArea(1, 1, 9, 9, {.URL = QStringLiteral("new.html")}));
    F.Panel.History().Start();
    const QString NewMap = MapHtml(F);

    // With nothing to undo, Undo changes neither the map nor the picture and makes nothing to
    // redo.
    F.Panel.History().Undo();
    QCOMPARE(MapHtml(F), NewMap);
    QCOMPARE(F.Panel.GraphicInfo().Width, 120);
    QVERIFY(!F.Panel.History().CanRedo());
}

void tst_EditorHistory::anUnsavedStartStaysUnsavedUntilSaved()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    AddThreeAreas(F.Panel);
    F.Panel.History().Start();
    QVERIFY(!F.Panel.History().IsModified());
    // This marks the document modified without adding a step.
    F.Panel.History().MarkUnsaved();
    QVERIFY(F.Panel.History().IsModified());
    QVERIFY(!F.Panel.History().CanUndo());

    // Changing it and taking the change back leaves it unsaved: no page holds it.
    F.Panel.SelectArea(0);
    F.Panel.Edits().DeleteArea();
    F.Panel.History().Undo();
    // Undo returns to the starting state, but the state it returns to is still marked unsaved.
    QVERIFY(F.Panel.History().IsModified());
    F.Panel.History().MarkSaved();
    QVERIFY(!F.Panel.History().IsModified());
}

void tst_EditorHistory::vertexCommandsKeepThreeToHundred()
{
    TPanelFixture F(FFolder.path(), QSize(250, 250));
    // A saw of 98 teeth points, closed by a long edge from (240,240) back to (10,100).
    TPolyPoints Saw;
    for (int I = 0; I < 98; ++I)
        Saw << QPoint(10 + I * 2, I % 2 ? 20 : 100);
    Saw << QPoint(240, 240);
    F.Panel.Map().AddPolyArea(Saw, 99, {}, {}, {}, {}, {}, false);
    F.Panel.Map().AddPolyArea(Points({{10, 10}, {60, 10}, {10, 60}}), 3, {}, {}, {}, {}, {}, false);
    // A rectangle offers no vertex commands; it is used for the last checks.
    F.Panel.Map().AddArea(RectArea(100, 220, 140, 240));
    F.Panel.History().Start();
    // A copy of the saw as it starts, kept for comparing after the undos.
    const TAreaRec Before = F.Panel.Map().Area(0);

    // The saw takes a 100th vertex on its closing edge, then no more.
    F.Panel.SelectArea(0);
    // (125,170) is exactly the midpoint of the closing edge from (240,240) to (10,100), and it is
    // not near any vertex.
    F.Click({125, 170}, Qt::RightButton);
    QVERIFY(F.Panel.Edits().CanInsertVertex());
    QVERIFY(!F.Panel.Edits().CanDeleteVertex());
    F.Panel.Edits().InsertVertex();
    QCOMPARE(F.Panel.Map().Area(0).Poly->Count(), 100);
    // The new vertex goes last, between (240,240) and the first vertex.
    QCOMPARE(F.Panel.Map().Area(0).Poly->Points[99], QPoint(125, 170));
    // Now (182,205) lies near the midpoint of the new edge from (240,240) to (125,170), but the
    // saw is full at 100.
    F.Click({182, 205}, Qt::RightButton);
    QVERIFY(!F.Panel.Edits().CanInsertVertex());
    F.Click({10, 100}, Qt::RightButton);
    QVERIFY(F.Panel.Edits().CanDeleteVertex());
    F.Panel.Edits().DeleteVertex();
    QCOMPARE(F.Panel.Map().Area(0).Poly->Count(), 99);
    // Deleting the first vertex (10,100) leaves (12,20) first.
    QCOMPARE(VerticesOf(F.Panel.Map().Area(0)).first(), QPoint(12, 20));

    // A triangle keeps its three vertices; the right-click must be on the selection.
    F.Panel.SelectArea(1);
    F.Click({60, 10}, Qt::RightButton);
    QVERIFY(!F.Panel.Edits().CanDeleteVertex());
    // When CanDeleteVertex is false, calling DeleteVertex anyway changes nothing.
    F.Panel.Edits().DeleteVertex();
    QCOMPARE(F.Panel.Map().Area(1).Poly->Count(), 3);
    // One pixel below the top edge from (10,10) to (60,10).
    F.Click({35, 11}, Qt::RightButton);
    QVERIFY(F.Panel.Edits().CanInsertVertex());
    F.Panel.SelectArea(2);
    QVERIFY(!F.Panel.Edits().CanInsertVertex());
    QVERIFY(!F.Panel.Edits().CanDeleteVertex());

    // Only the insert and the delete on the saw count; the refused or empty calls leave no step.
    QCOMPARE(F.Panel.History().StepCount(), 2);
    F.Panel.History().Undo();
    F.Panel.History().Undo();
    QCOMPARE(F.Panel.Map().Area(0).Poly->Count(), 99);
    QCOMPARE(VerticesOf(F.Panel.Map().Area(0)), VerticesOf(Before));
}

void tst_EditorHistory::frontAndBackDecideWhatAClickSelects()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    // The two rectangles overlap at (75,75), where ClickedUrl clicks.
    F.Panel.Map().AddArea(RectArea(10, 10, 100, 100, {.URL = QStringLiteral("under.html")}));
    F.Panel.Map().AddArea(RectArea(50, 50, 150, 150, {.URL = QStringLiteral("over.html")}));
    F.Panel.History().Start();
    // Switches to the arrow tool before every click, so each call selects whatever wins the click
    // at (75,75).
    const auto ClickedUrl = [&F] {
        F.UseArrow();
        F.Click({75, 75});
        return F.Panel.Map().SelectedArea()->URL;
    };
    // The area earlier in the map wins the click.
    QCOMPARE(ClickedUrl(), QStringLiteral("under.html"));
    QVERIFY(!F.Panel.Edits().CanBringToFront());
    QVERIFY(F.Panel.Edits().CanSendToBack());

    // Acts on "under", which the click just selected.
    F.Panel.Edits().SendToBack();
    QVERIFY(MapHtml(F).indexOf(QStringLiteral("over.html")) <
            MapHtml(F).indexOf(QStringLiteral("under.html")));
    QCOMPARE(F.Panel.Map().SelectedIndex(), 1); // the selection went along
    QCOMPARE(ClickedUrl(), QStringLiteral("over.html"));

    // After the send to back, index 1 is "under".
    F.Panel.SelectArea(1);
    F.Panel.Edits().BringToFront();
    QCOMPARE(ClickedUrl(), QStringLiteral("under.html"));
    // This takes back only the bring to front; the clicks made since were not steps.
    F.Panel.History().Undo();
    QCOMPARE(ClickedUrl(), QStringLiteral("over.html"));
}

QTEST_MAIN(tst_EditorHistory)
#include "tst_EditorHistory.moc"
