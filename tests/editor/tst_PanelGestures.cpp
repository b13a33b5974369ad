// Drives the real editor panel with mouse events, as a user would: each drawing tool,
// clicking, holding, moving and resizing, and the area commands.
#include "PanelFixture.h"
#include "editor/TEditorCursors.h"
#include "editor/THotzoniaPanel.h"
#include "support/TScriptedPrompter.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelFixture;

class tst_PanelGestures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rectangleIsStoredInOrder();
    void rectangleUsesTheLastPointInsideThePicture();
    void circleSizesBySumOfDistances();
    void circleNeverGrowsPastThePicture();
    void polygonAtDoubleZoom();
    void polygonEndsItselfAtTheHundredthVertex();
    void doubleClickWithTooFewVertices_data();
    void doubleClickWithTooFewVertices();
    void rightClick();
    void leavingThePictureHidesTheRubberBand();
    void hoverDescribesTheArea();
    void shortClickSelects();
    void heldPressOnEmptySpotChangesNothing();
    void heldPressWithoutMovingReAddsTheArea();
    void moveStopsAtThePictureEdge();
    void resizePastTheOppositeCornerIsOrdered();
    void circleHandleUsesStraightDistance();
    void polygonVertexStaysInsideRightEdge();
    void drawingToolsNeverMoveAreas();
    void pasteOffsets();
    void cutThenPaste();
    void deleteTheFirstOfThree();

private:
    QTemporaryDir FFolder;
};

void tst_PanelGestures::rectangleIsStoredInOrder()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Click({150, 120});
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click bottom right corner"));
    F.Move({50, 40});
    F.Click({50, 40});

    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(50, 40), QPoint(150, 120)));
    QCOMPARE(F.Events, (QStringList{"AreaSelected(-1)", "NewHTML", "AreaCreated"}));
    QCOMPARE(F.Panel.Map().HotIndex(), 0);
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);
    QCOMPARE(F.Panel.AreaMode(), asRectangle);
    QVERIFY(!F.Panel.Drawing());
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click upper left corner of new area ONCE to begin"));
}

void tst_PanelGestures::rectangleUsesTheLastPointInsideThePicture()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Click({10, 10});
    F.Move({50, 60});
    QTest::mousePress(&F.Panel, Qt::LeftButton, {}, QPoint(50, 60) + Margin);
    F.Move({400, 300});
    QTest::mouseRelease(&F.Panel, Qt::LeftButton, {}, QPoint(400, 300) + Margin);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(10, 10), QPoint(50, 60)));
}

void tst_PanelGestures::circleSizesBySumOfDistances()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.ChangeAreaMode(asCircle);
    F.Click({100, 100});
    F.Move({130, 140});
    QCOMPARE(*F.Panel.RubberBand().Ellipse, QRect(QPoint(30, 30), QPoint(170, 170)));
    F.Click({130, 140});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(30, 30), QPoint(170, 170)));
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click center of circle."));
}

void tst_PanelGestures::circleNeverGrowsPastThePicture()
{
    TPanelFixture F(FFolder.path(), QSize(160, 200));
    F.Panel.ChangeAreaMode(asCircle);
    F.Click({100, 100});
    F.Move({110, 110}); // radius 20 fits
    F.Move({130, 140}); // radius 70 would reach x = 170
    F.Click({130, 140});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(80, 80), QPoint(120, 120)));
}

void tst_PanelGestures::polygonAtDoubleZoom()
{
    TPanelFixture F(FFolder.path(), QSize(300, 200), 1);
    F.Panel.ChangeAreaMode(asPolygon);
    F.Click({201, 99});
    F.Move({301, 99});
    F.Click({301, 99});
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click point #3."));
    F.Move({251, 199});
    F.DoubleClick({251, 199});

    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(VerticesOf(F.Panel.Map().Area(0)), (QList<QPoint>{{100, 49}, {150, 49}, {125, 99}}));
    // The release that ends the double-click begins the next polygon there.
    QVERIFY(F.Panel.Drawing());
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click point #2."));
}

void tst_PanelGestures::polygonEndsItselfAtTheHundredthVertex()
{
    TPanelFixture F(FFolder.path(), QSize(250, 250));
    F.Panel.ChangeAreaMode(asPolygon);
    for (int I = 0; I < 99; ++I)
        F.Click({10 + I * 2, I % 2 ? 20 : 200});
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click last point."));
    QCOMPARE(F.Panel.Map().AreaCount(), 0);
    F.Click({240, 240});
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(F.Panel.Map().Area(0).Poly->Count(), 100);
    QVERIFY(!F.Panel.Drawing());
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click point #1."));
}

void tst_PanelGestures::doubleClickWithTooFewVertices_data()
{
    QTest::addColumn<int>("clicksBefore");
    QTest::addColumn<int>("areas");

    QTest::newRow("two vertices and a double-click make a triangle") << 2 << 1;
    QTest::newRow("one vertex and a double-click is refused") << 1 << 0;
}

void tst_PanelGestures::doubleClickWithTooFewVertices()
{
    QFETCH(int, clicksBefore);
    QFETCH(int, areas);

    TPanelFixture F(FFolder.path(), QSize(200, 200));
    TScriptedPrompter Prompter;
    F.Panel.ChangeAreaMode(asPolygon);
    for (int I = 0; I < clicksBefore; ++I)
        F.Click({20 + 60 * I, 20});
    if (areas == 0)
        Prompter.Answer(TPromptAnswer::Ok);
    F.DoubleClick({50, 150});
    QCOMPARE(F.Panel.Map().AreaCount(), areas);
    if (areas == 0) {
        QCOMPARE(
            Prompter.MessageTexts(),
            QStringList{"A polygon must have 3 points or more...\r\n\r\nPolygon creation aborted"});
        const int Refused = int(F.Prompts.indexOf(QStringLiteral("Not enough points")));
        QVERIFY(Refused > 0);
        QCOMPARE(F.Prompts[Refused - 1], QStringLiteral("Click on point #1."));
        QCOMPARE(F.Prompts[Refused + 1], QStringLiteral("Click point #1."));
    }
}

void tst_PanelGestures::rightClick()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Click({20, 20});
    F.Events.clear();
    F.Click({60, 60}, Qt::RightButton);
    QVERIFY(!F.Panel.Drawing());
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click upper left corner"));
    QVERIFY(!F.Events.contains(QStringLiteral("ContextMenu")));

    F.Click({60, 60}, Qt::RightButton);
    QCOMPARE(F.Events.last(), QStringLiteral("ContextMenu"));
    QCOMPARE(F.Panel.Map().AreaCount(), 0);
}

void tst_PanelGestures::leavingThePictureHidesTheRubberBand()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    QStringList Hints;
    F.Panel.OnMousePosHint = [&](QObject*, const QString& Text) { Hints << Text; };
    F.Click({20, 20});
    F.Move({180, 190});
    QCOMPARE(Hints.last(), QStringLiteral("X: 180  Y: 190"));
    // Following the mouse repaints strips along the band, not the box it spans.
    const QRegion Covered = F.Panel.RubberBand().Covered();
    qint64 CoveredPixels = 0;
    for (const QRect& Strip : Covered)
        CoveredPixels += qint64(Strip.width()) * Strip.height();
    QVERIFY(CoveredPixels < 160 * 170 / 5);
    F.Move({-5, 90});
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    QCOMPARE(Hints.last(), QString());
    F.Move({180, 190});
    QVERIFY(!F.Panel.RubberBand().IsEmpty());
}

void tst_PanelGestures::hoverDescribesTheArea()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.AddRectArea(20, 20, 120, 100, {}, QStringLiteral("a.html"), QStringLiteral("Go"), {},
                        {});
    F.UseArrow();

    F.Move({60, 60});
    QCOMPARE(F.Panel.PanelCursor(), int(crHandPoint));
    QCOMPARE(F.LastHint, QStringLiteral("Rectangle (20,20) (120,100)"));
    QCOMPARE(F.Prompts.last(), QStringLiteral("URL: a.html - MouseOver: Go"));
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.MouseOverGridColor());

    F.Move({115, 95});
    QCOMPARE(F.Panel.PanelCursor(), int(crSizeNWSE));
    QCOMPARE(F.LastHint, QStringLiteral("Rectangle (20,20) (120,100)  [3]"));

    F.Move({180, 180});
    QCOMPARE(F.Panel.PanelCursor(), int(crDefault));
    QCOMPARE(F.LastHint, QString());
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.RegularGridColor());
}

void tst_PanelGestures::shortClickSelects()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.AddRectArea(20, 20, 80, 80, {}, {}, {}, {}, {});
    F.UseArrow();
    F.Events.clear();
    F.Click({50, 50});
    QCOMPARE(F.Events, (QStringList{"Before", "AreaSelected(-1)", "AreaSelected(0)"}));
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.SelectedGridColor());

    F.Events.clear();
    F.Click({150, 150});
    QCOMPARE(F.Events, (QStringList{"Before", "AreaSelected(-1)"}));

    // A right click keeps the selection and asks for the context menu.
    F.Click({50, 50});
    F.Events.clear();
    F.Click({50, 50}, Qt::RightButton);
    QCOMPARE(F.Events, (QStringList{"AreaSelected(0)", "ContextMenu"}));
}

void tst_PanelGestures::heldPressOnEmptySpotChangesNothing()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.AddRectArea(20, 20, 80, 80, {}, {}, {}, {}, {});
    F.UseArrow();
    F.Click({50, 50});
    F.Events.clear();
    F.Drag({150, 150}, {});
    QVERIFY(F.Events.isEmpty());
    QCOMPARE(F.Panel.Map().SelectedIndex(), 0);
}

void tst_PanelGestures::heldPressWithoutMovingReAddsTheArea()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.AddRectArea(20, 20, 80, 80, {}, QStringLiteral("first.html"), {}, {}, {});
    F.Panel.AddRectArea(120, 120, 180, 180, {}, QStringLiteral("second.html"), {}, {}, {});
    F.UseArrow();
    F.Events.clear();
    F.Drag({50, 50}, {});
    QCOMPARE(F.Panel.Map().Area(1).URL, QStringLiteral("first.html"));
    QCOMPARE(BoxOf(F.Panel.Map().Area(1)), QRect(QPoint(20, 20), QPoint(80, 80)));
    QCOMPARE(F.Events, (QStringList{"NewHTML", "UpdateAreas", "AreaSelected(-1)"}));
}

void tst_PanelGestures::moveStopsAtThePictureEdge()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.AddRectArea(20, 20, 60, 60, {}, {}, {}, {}, {});
    F.Panel.AddPolyArea(Points({{100, 20}, {140, 20}, {120, 60}}), 3, {}, {}, {}, {}, {}, false);
    F.UseArrow();

    F.Drag({40, 40}, {{30, 40}, {0, 40}});
    QCOMPARE(BoxOf(F.Panel.Map().Area(1)), QRect(QPoint(10, 20), QPoint(50, 60)));

    // The polygon is now area 0; it stops as soon as one vertex would cross x = 0.
    F.Drag({120, 30}, {{30, 30}, {10, 30}});
    QCOMPARE(VerticesOf(F.Panel.Map().Area(1)), (QList<QPoint>{{10, 20}, {50, 20}, {30, 60}}));
}

void tst_PanelGestures::resizePastTheOppositeCornerIsOrdered()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.AddRectArea(20, 20, 60, 60, {}, QStringLiteral("a.html"), {}, {}, {});
    F.UseArrow();
    F.Events.clear();
    F.Drag({22, 22}, {{100, 90}});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(60, 60), QPoint(98, 88)));
    QCOMPARE(F.Panel.Map().Area(0).URL, QStringLiteral("a.html"));
    QCOMPARE(F.Events, QStringList{"NewHTML"}); // no selection or list events after a resize
}

void tst_PanelGestures::circleHandleUsesStraightDistance()
{
    TPanelFixture F(FFolder.path(), QSize(300, 300));
    F.Panel.AddCircleArea(70, 70, 130, 130, {}, {}, {}, {}, {});
    F.UseArrow();
    F.Drag({115, 115}, {{130, 140}});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(50, 50), QPoint(150, 150)));
}

void tst_PanelGestures::polygonVertexStaysInsideRightEdge()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.AddPolyArea(Points({{50, 50}, {20, 100}, {80, 100}}), 3, {}, {}, {}, {}, {}, false);
    F.UseArrow();
    F.Drag({50, 50}, {{199, 50}, {200, 50}});
    QCOMPARE(VerticesOf(F.Panel.Map().Area(0)), (QList<QPoint>{{199, 50}, {20, 100}, {80, 100}}));
}

void tst_PanelGestures::drawingToolsNeverMoveAreas()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.AddRectArea(20, 20, 60, 60, {}, {}, {}, {}, {});
    F.Drag({40, 40}, {{100, 100}});
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(20, 20), QPoint(60, 60)));
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);
}

void tst_PanelGestures::pasteOffsets()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.AddRectArea(20, 20, 60, 60, {}, QStringLiteral("a.html"), {}, {},
                        QStringLiteral("_top"));
    QVERIFY(!F.Panel.CanPasteArea());
    F.Panel.PasteArea(Qt::NoModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 1);

    F.Panel.SelectArea(0);
    F.Panel.CopyArea();
    QVERIFY(F.Panel.CanPasteArea());
    F.Panel.PasteArea(Qt::NoModifier);
    F.Panel.PasteArea(Qt::ShiftModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 3);
    QCOMPARE(BoxOf(F.Panel.Map().Area(1)), QRect(QPoint(28, 28), QPoint(68, 68)));
    QCOMPARE(BoxOf(F.Panel.Map().Area(2)), QRect(QPoint(20, 20), QPoint(60, 60)));
    QCOMPARE(F.Panel.Map().Area(2).Target, QStringLiteral("_top"));
    QCOMPARE(F.Panel.Map().SelectedIndex(), 2);

    // The area clipboard outlives the map.
    F.Panel.ClearMap();
    F.Panel.PasteArea(Qt::NoModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
}

void tst_PanelGestures::cutThenPaste()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    TPolyPoints Triangle = Points({{10, 10}, {50, 10}, {10, 50}});
    F.Panel.AddPolyArea(Triangle, 3, QStringLiteral("n"), QStringLiteral("u"), QStringLiteral("m"),
                        QStringLiteral("a"), QStringLiteral("t"), false);
    F.Panel.AddRectArea(100, 100, 150, 140, {}, {}, {}, {}, {});
    F.Panel.SelectArea(0);
    F.Panel.CutArea();
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);

    F.Panel.PasteArea(Qt::NoModifier);
    const TAreaRec& Pasted = F.Panel.Map().Area(1);
    QCOMPARE(VerticesOf(Pasted), (QList<QPoint>{{18, 18}, {58, 18}, {18, 58}}));
    QCOMPARE(
        (QStringList{Pasted.Name, Pasted.URL, Pasted.MouseOverText, Pasted.AltText, Pasted.Target}),
        (QStringList{"n", "u", "m", "a", "t"}));
    QCOMPARE(F.Panel.Map().SelectedIndex(), 1);
    // A click where only the pasted polygon reaches finds it.
    QCOMPARE(F.Panel.RegionIndexAt(40, 30), 1);
}

void tst_PanelGestures::deleteTheFirstOfThree()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    for (int I = 0; I < 3; ++I)
        F.Panel.AddRectArea(10 + 50 * I, 10, 40 + 50 * I, 40, {}, QString::number(I), {}, {}, {});
    F.Panel.SelectArea(0);
    QString Html;
    F.Panel.OnNewHTML = [&](QObject*, const QString& Text) { Html = Text; };
    F.Panel.DeleteArea();
    QCOMPARE(F.Panel.Map().AreaCount(), 2);
    QCOMPARE(F.Panel.Map().Area(0).URL, QStringLiteral("1"));
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);
    QCOMPARE(Html.count(QStringLiteral("<area")), 2);
}

QTEST_MAIN(tst_PanelGestures)
#include "tst_PanelGestures.moc"
