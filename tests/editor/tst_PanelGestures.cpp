// Drives the real editor panel with mouse events, as a user would: each drawing tool,
// clicking, holding, moving and resizing, and the area commands.
#include "PanelFixture.h"
#include "editor/TEditorCursors.h"
#include "editor/THotzoniaPanel.h"
#include "support/TScriptedPrompter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace PanelFixture;

namespace {

// The ends of the 32-bit range, used as coordinates of areas in shiftsAtTheEndsOfThirtyTwoBits.
constexpr qint32 Least32 = std::numeric_limits<qint32>::min();
constexpr qint32 Most32 = std::numeric_limits<qint32>::max();

// Rows for a gesture test at 100 %, 200 % and 50 %: how often the fixture zooms in
// (negative: out). Positions in such tests are picture pixels, shown with F.Shown.
void AddZoomRows()
{
    // Each row is a number of zoom steps; the fixture zooms in that many times, or out for a
    // negative count.
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 1;
    QTest::newRow("50 %") << -1;
}

// The area's coordinates as its HTML gives them, with its link in front.
QString Described(const TAreaRec& Area)
{
    // Polygons list their vertices as x,y pairs. Rectangles and circles list their box as left,
    // top, right, bottom, the circle's box coming from BoxOf.
    QStringList Numbers;
    if (Area.Style == asPolygon) {
        for (QPoint V : Area.Poly->Points)
            Numbers << QString::number(V.x()) << QString::number(V.y());
    } else {
        const QRect Box = BoxOf(Area);
        for (int N : {Box.left(), Box.top(), Box.right(), Box.bottom()})
            Numbers << QString::number(N);
    }
    // An area with no URL starts with the space, as in " 0,0,50,40".
    return Area.URL + u' ' + Numbers.join(u',');
}

// One line per area, in map order.
QStringList Described(const TMapDocument& Map)
{
    QStringList Result;
    for (int I = 0; I < Map.AreaCount(); ++I)
        Result << Described(Map.Area(I));
    return Result;
}

} // namespace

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
    void clicksReleasedBesideThePictureCountInside_data();
    void clicksReleasedBesideThePictureCountInside();
    void leavingThePictureHidesTheRubberBand_data();
    void leavingThePictureHidesTheRubberBand();
    void hoverDescribesTheArea_data();
    void hoverDescribesTheArea();
    void shortClickSelects();
    void heldPressOnEmptySpotChangesNothing();
    void heldPressWithoutMovingChangesNothing();
    void moveStopsAtThePictureEdge_data();
    void moveStopsAtThePictureEdge();
    void resizePastTheOppositeCornerIsOrdered_data();
    void resizePastTheOppositeCornerIsOrdered();
    void circleHandleUsesStraightDistance_data();
    void circleHandleUsesStraightDistance();
    void polygonVertexStaysInsideRightEdge_data();
    void polygonVertexStaysInsideRightEdge();
    void moveAndResizeKeepTheAreaInItsPlace_data();
    void moveAndResizeKeepTheAreaInItsPlace();
    void commandsEndAHeldGestureFirst_data();
    void commandsEndAHeldGestureFirst();
    void shiftsAtTheEndsOfThirtyTwoBits_data();
    void shiftsAtTheEndsOfThirtyTwoBits();
    void drawingToolsNeverMoveAreas();
    void pasteOffsets();
    void cutThenPaste();
    void deleteTheFirstOfThree();

private:
    // Shared by all test functions of this object for the pictures they write.
    QTemporaryDir FFolder;
};

void tst_PanelGestures::rectangleIsStoredInOrder()
{
    // No tool is chosen, so the panel starts with the rectangle tool (checked below).
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    // The first click is the bottom-right corner, so the stored box must be reordered.
    F.Click({150, 120});
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click bottom right corner"));
    F.Move({50, 40});
    F.Click({50, 40});

    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    // Stored ordered, from (50,40) to (150,120), whatever corner came first.
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(50, 40), QPoint(150, 120)));
    // The new area is announced after a deselect and the new HTML.
    QCOMPARE(F.Events, (QStringList{"AreaSelected(-1)", "NewHTML", "AreaCreated"}));
    QCOMPARE(F.Panel.Map().HotIndex(), 0);
    // The new area becomes hot but is not selected.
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
    // A raw press at the second corner; the pointer then leaves the 200 x 150 picture before the
    // release.
    QTest::mousePress(&F.Panel, Qt::LeftButton, {}, QPoint(50, 60) + Margin);
    F.Move({400, 300});
    QTest::mouseRelease(&F.Panel, Qt::LeftButton, {}, QPoint(400, 300) + Margin);
    // The release outside is ignored; (50,60), the last position inside, becomes the corner.
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(10, 10), QPoint(50, 60)));
}

void tst_PanelGestures::circleSizesBySumOfDistances()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.ChangeAreaMode(asCircle);
    F.Click({100, 100});
    F.Move({130, 140});
    // The radius is 30 + 40 = 70, so the band's ellipse spans from 100 - 70 to 100 + 70 on both
    // axes.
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
    // The picture is only 160 wide, so the radius stays at the last fitting one, 20, and the box
    // is (80,80)-(120,120).
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(80, 80), QPoint(120, 120)));
}

void tst_PanelGestures::polygonAtDoubleZoom()
{
    // One zoom step in: the 300 x 200 picture is shown at 600 x 400, and display positions are
    // halved.
    TPanelFixture F(FFolder.path(), QSize(300, 200), 1);
    F.Panel.ChangeAreaMode(asPolygon);
    F.Click({201, 99});
    F.Move({301, 99});
    F.Click({301, 99});
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click point #3."));
    F.Move({251, 199});
    F.DoubleClick({251, 199});

    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    // Display (201,99) becomes picture (100,49), since the halving truncates.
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
    // DoubleClick adds one more vertex with its first click, so 2 clicks here make three vertices
    // and 1 click makes two.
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
        // Refused > 0 checks both that the prompt was found and that an earlier one exists.
        const int Refused = int(F.Prompts.indexOf(QStringLiteral("Not enough points")));
        QVERIFY(Refused > 0);
        QCOMPARE(F.Prompts[Refused - 1], QStringLiteral("Click on point #1."));
        QCOMPARE(F.Prompts[Refused + 1], QStringLiteral("Click point #1."));
    }
}

void tst_PanelGestures::rightClick()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    // Starts a rectangle.
    F.Click({20, 20});
    F.Events.clear();
    // A right-click while drawing drops the unfinished rectangle and opens no menu.
    F.Click({60, 60}, Qt::RightButton);
    QVERIFY(!F.Panel.Drawing());
    QCOMPARE(F.Prompts.last(), QStringLiteral("Click upper left corner"));
    QVERIFY(!F.Events.contains(QStringLiteral("ContextMenu")));

    // When nothing is being drawn, a right-click asks for the context menu and adds no area.
    F.Click({60, 60}, Qt::RightButton);
    QCOMPARE(F.Events.last(), QStringLiteral("ContextMenu"));
    QCOMPARE(F.Panel.Map().AreaCount(), 0);
}

void tst_PanelGestures::clicksReleasedBesideThePictureCountInside_data()
{
    // Each click is pressed on the picture (a rectangle tool click has been made
    // already where a first corner is wanted) and released where the row says.
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("pressedAt");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<QString>("stored");

    // The released corner is clamped: (-6,-6) counts as (0,0).
    QTest::newRow("rectangle corner released above and left of the picture")
        << int(asRectangle) << QPoint(5, 5) << QPoint(-6, -6) << " 0,0,50,40";
    // (200,150) is just past the 200 x 150 picture and counts as (199,149), the last pixel column
    // and row.
    QTest::newRow("rectangle corner released on the margin's first column and row")
        << int(asRectangle) << QPoint(190, 140) << QPoint(200, 150) << " 50,40,199,149";
    // A centre on the left edge leaves no room for any radius, so the box shrinks to the centre
    // point.
    QTest::newRow("circle centre released left of the picture")
        << int(asCircle) << QPoint(3, 100) << QPoint(-20, 100) << " 0,100,0,100";
    // The third vertex, released 30 rows below, counts as y = 149. The double-click adds (50,40)
    // as the fourth.
    QTest::newRow("polygon vertex released below the picture")
        << int(asPolygon) << QPoint(60, 100) << QPoint(60, 180) << " 20,20,100,20,60,149,50,40";
}

void tst_PanelGestures::clicksReleasedBesideThePictureCountInside()
{
    QFETCH(int, tool);
    QFETCH(QPoint, pressedAt);
    QFETCH(QPoint, releasedAt);
    QFETCH(QString, stored);

    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.ChangeAreaMode(TAreaStyle(tool));
    if (tool == asPolygon) {
        // Two vertices, so the press and release below add the third.
        F.Click({20, 20});
        F.Click({100, 20});
    }
    // A raw press and release, so the two can be at different places.
    QTest::mousePress(&F.Panel, Qt::LeftButton, {}, pressedAt + Margin);
    QTest::mouseRelease(&F.Panel, Qt::LeftButton, {}, releasedAt + Margin);
    F.Move({50, 40});
    if (tool == asPolygon)
        F.DoubleClick({50, 40});
    else
        F.Click({50, 40});

    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(Described(F.Panel.Map().Area(0)), stored);
}

void tst_PanelGestures::leavingThePictureHidesTheRubberBand_data()
{
    // Positions 200 are the margin's first column and row of a 200 x 200 picture.
    QTest::addColumn<QPoint>("outside"); // (-1, -1): the pointer leaves the panel
    QTest::newRow("moving left of the picture") << QPoint(-5, 90);
    QTest::newRow("moving onto the margin's first column") << QPoint(200, 90);
    QTest::newRow("moving onto the margin's first row") << QPoint(90, 200);
    QTest::newRow("leaving the panel") << QPoint(-1, -1);
}

void tst_PanelGestures::leavingThePictureHidesTheRubberBand()
{
    QFETCH(QPoint, outside);

    TPanelFixture F(FFolder.path(), QSize(200, 200));
    QStringList Hints;
    F.Panel.OnMousePosHint = [&](QObject*, const QString& Text) { Hints << Text; };
    // Starts a rectangle at (20,20); the move then stretches a band of 160 x 170.
    F.Click({20, 20});
    F.Move({180, 190});
    QCOMPARE(Hints.last(), QStringLiteral("X: 180  Y: 190"));
    // Following the mouse repaints strips along the band, not the box it spans.
    const QRegion Covered = F.Panel.RubberBand().Covered();
    qint64 CoveredPixels = 0;
    for (const QRect& Strip : Covered)
        CoveredPixels += qint64(Strip.width()) * Strip.height();
    // Less than a fifth of the box's 27 200 pixels, that is 5 440.
    QVERIFY(CoveredPixels < 160 * 170 / 5);

    if (outside == QPoint(-1, -1)) {
        QEvent Leave(QEvent::Leave);
        QCoreApplication::sendEvent(&F.Panel, &Leave);
    } else {
        F.Move(outside);
    }
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    // The position hint is cleared too.
    QCOMPARE(Hints.last(), QString());
    F.Move({180, 190});
    // The band comes back when the pointer returns to the picture.
    QVERIFY(!F.Panel.RubberBand().IsEmpty());
}

void tst_PanelGestures::hoverDescribesTheArea_data()
{
    AddZoomRows();
}

void tst_PanelGestures::hoverDescribesTheArea()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), QSize(200, 200), zoomSteps);
    F.Panel.Map().AddArea(
        RectArea(20, 20, 120, 100,
                 {.URL = QStringLiteral("a.html"), .MouseOverText = QStringLiteral("Go")}));
    F.Panel.Map().AddPolyArea(Points({{150, 150}, {190, 150}, {170, 190}}), 3, {}, {}, {}, {}, {},
                              false);
    F.UseArrow();

    // F.Shown turns picture pixels into display pixels, so every row tests the same picture spots.
    F.Move(F.Shown({60, 60}));
    QCOMPARE(F.Panel.PanelCursor(), int(crHandPoint));
    QCOMPARE(F.LastHint, QStringLiteral("Rectangle (20,20) (120,100)"));
    QCOMPARE(F.Prompts.last(), QStringLiteral("URL: a.html - MouseOver: Go"));
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.Map().MouseOverGridColor());

    // Six pixels in from the corner (120,100), which gives the resize cursor and a numbered suffix
    // on the hint.
    F.Move(F.Shown({114, 94}));
    QCOMPARE(F.Panel.PanelCursor(), int(crSizeNWSE));
    QCOMPARE(F.LastHint, QStringLiteral("Rectangle (20,20) (120,100)  [3]"));

    // A vertex is within reach 7 picture pixels away, whatever the zoom.
    F.Move(F.Shown({184, 156}));
    QCOMPARE(F.Panel.PanelCursor(), int(crSizeAll));
    QCOMPARE(F.LastHint, QStringLiteral("Polygon with 3 points  [2]"));

    // Outside both areas, the hover state ends and the rectangle's grid colour returns to regular.
    F.Move(F.Shown({180, 110}));
    QCOMPARE(F.Panel.PanelCursor(), int(crDefault));
    QCOMPARE(F.LastHint, QString());
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.Map().RegularGridColor());
}

void tst_PanelGestures::shortClickSelects()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.Map().AddArea(RectArea(20, 20, 80, 80));
    F.UseArrow();
    F.Events.clear();
    F.Click({50, 50});
    // A selection change is announced first, then the deselect, then the new index.
    QCOMPARE(F.Events, (QStringList{"Before", "AreaSelected(-1)", "AreaSelected(0)"}));
    QCOMPARE(F.Panel.Map().Area(0).GridColor(), F.Panel.Map().SelectedGridColor());

    F.Events.clear();
    F.Click({150, 150});
    // A short click on empty space deselects.
    QCOMPARE(F.Events, (QStringList{"Before", "AreaSelected(-1)"}));

    // A right click keeps the selection and asks for the context menu.
    F.Click({50, 50});
    F.Events.clear();
    F.Click({50, 50}, Qt::RightButton);
    // No "Before" here: the right-click does not change the selection.
    QCOMPARE(F.Events, (QStringList{"AreaSelected(0)", "ContextMenu"}));
}

void tst_PanelGestures::heldPressOnEmptySpotChangesNothing()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.Map().AddArea(RectArea(20, 20, 80, 80));
    F.UseArrow();
    F.Click({50, 50});
    F.Events.clear();
    // No points to drag through: the press is held long enough to count as held, then released in
    // place.
    F.Drag({150, 150}, {});
    QVERIFY(F.Events.isEmpty());
    // Unlike a short click on empty space, the held press keeps the selection.
    QCOMPARE(F.Panel.Map().SelectedIndex(), 0);
}

void tst_PanelGestures::heldPressWithoutMovingChangesNothing()
{
    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.Map().AddArea(RectArea(20, 20, 80, 80, {.URL = QStringLiteral("first.html")}));
    F.Panel.Map().AddArea(RectArea(120, 120, 180, 180, {.URL = QStringLiteral("second.html")}));
    F.UseArrow();
    F.Panel.History().Start();
    F.Events.clear();
    F.Drag({50, 50}, {});
    QCOMPARE(Described(F.Panel.Map()),
             (QStringList{"first.html 20,20,80,80", "second.html 120,120,180,180"}));
    QCOMPARE(F.Events, QStringList());
    // No history step either.
    QVERIFY(!F.Panel.History().CanUndo());
}

void tst_PanelGestures::moveStopsAtThePictureEdge_data()
{
    AddZoomRows();
}

void tst_PanelGestures::moveStopsAtThePictureEdge()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), QSize(200, 150), zoomSteps);
    F.Panel.Map().AddArea(RectArea(20, 20, 60, 60));
    F.Panel.Map().AddPolyArea(Points({{100, 20}, {140, 20}, {120, 60}}), 3, {}, {}, {}, {}, {},
                              false);
    F.UseArrow();

    // The first move is 10 left, to (10,20)-(50,60). The next would push the left edge to -30, so
    // the area stays where it was instead of being clamped to 0.
    F.Drag(F.Shown({40, 40}), {F.Shown({30, 40}), F.Shown({0, 40})});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(10, 20), QPoint(50, 60)));

    // The polygon stops as soon as one vertex would cross x = 0.
    F.Drag(F.Shown({120, 30}), {F.Shown({30, 30}), F.Shown({10, 30})});
    QCOMPARE(VerticesOf(F.Panel.Map().Area(1)), (QList<QPoint>{{10, 20}, {50, 20}, {30, 60}}));
}

void tst_PanelGestures::resizePastTheOppositeCornerIsOrdered_data()
{
    AddZoomRows();
}

void tst_PanelGestures::resizePastTheOppositeCornerIsOrdered()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), QSize(200, 150), zoomSteps);
    F.Panel.Map().AddArea(RectArea(20, 20, 60, 60, {.URL = QStringLiteral("a.html")}));
    F.UseArrow();
    F.Events.clear();
    // Grabbed 2 pixels in from the top-left corner, so the corner goes to (98,88), past the
    // opposite corner (60,60).
    F.Drag(F.Shown({22, 22}), {F.Shown({100, 90})});
    // The corners are swapped into order.
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(60, 60), QPoint(98, 88)));
    QCOMPARE(F.Panel.Map().Area(0).URL, QStringLiteral("a.html"));
    QCOMPARE(F.Events, QStringList{"NewHTML"}); // no selection or list events after a resize
}

void tst_PanelGestures::circleHandleUsesStraightDistance_data()
{
    AddZoomRows();
}

void tst_PanelGestures::circleHandleUsesStraightDistance()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), QSize(300, 300), zoomSteps);
    F.Panel.Map().AddArea(CircleArea(70, 70, 130, 130));
    F.UseArrow();
    // From the centre (100,100), the pointer at (130,140) is sqrt(30² + 40²) = 50 away, so the
    // radius becomes 50, unlike the 70 a sum of distances would give when drawing.
    F.Drag(F.Shown({114, 114}), {F.Shown({130, 140})});
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(50, 50), QPoint(150, 150)));
}

void tst_PanelGestures::polygonVertexStaysInsideRightEdge_data()
{
    AddZoomRows();
}

void tst_PanelGestures::polygonVertexStaysInsideRightEdge()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), QSize(200, 150), zoomSteps);
    F.Panel.Map().AddPolyArea(Points({{50, 50}, {20, 100}, {80, 100}}), 3, {}, {}, {}, {}, {},
                              false);
    F.UseArrow();
    // Grabbed 2 pixels left of the vertex, so the pointer at x = 198 would put it at 200.
    F.Drag(F.Shown({48, 50}), {F.Shown({196, 50}), F.Shown({198, 50})});
    // The pointer at 198 would put the vertex at x = 200, the picture width. The vertex keeps its
    // last allowed place, 198, instead of being clamped to 199.
    QCOMPARE(VerticesOf(F.Panel.Map().Area(0)), (QList<QPoint>{{198, 50}, {20, 100}, {80, 100}}));
}

void tst_PanelGestures::moveAndResizeKeepTheAreaInItsPlace_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("areas");
    // What the status bar then says of the area, at its new place.
    QTest::addColumn<QString>("hint");

    // The circle is described by its box, the square by its four vertices.
    const QString Circle = QStringLiteral("b.html 100,20,140,60");
    const QString Square = QStringLiteral("c.html 20,100,80,100,80,160,20,160");
    QTest::newRow("moving the first area")
        << QPoint(40, 40) << QPoint(50, 45) << QStringList{"a.html 30,25,70,65", Circle, Square}
        << "Rectangle (30,25) (70,65)";
    QTest::newRow("resizing the first area")
        << QPoint(22, 22) << QPoint(10, 12) << QStringList{"a.html 8,10,60,60", Circle, Square}
        << "Rectangle (8,10) (60,60)";
    // Dragging from the circle's centre by (10,-10) moves its box to (110,10)-(150,50). The hint
    // gives the new centre and the radius.
    QTest::newRow("moving the middle area")
        << QPoint(120, 40) << QPoint(130, 30)
        << QStringList{"a.html 20,20,60,60", "b.html 110,10,150,50", Square}
        << "Circle (130,30) Radius: 20";
    QTest::newRow("dragging a vertex of the last area")
        << QPoint(80, 160) << QPoint(90, 170)
        << QStringList{"a.html 20,20,60,60", Circle, "c.html 20,100,80,100,90,170,20,160"}
        << "Polygon with 4 points";
}

void tst_PanelGestures::moveAndResizeKeepTheAreaInItsPlace()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, areas);
    QFETCH(QString, hint);

    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.Map().AddArea(RectArea(20, 20, 60, 60, {.URL = QStringLiteral("a.html")}));
    F.Panel.Map().AddArea(CircleArea(100, 20, 140, 60, {.URL = QStringLiteral("b.html")}));
    F.Panel.Map().AddPolyArea(Points({{20, 100}, {80, 100}, {80, 160}, {20, 160}}), 4, {},
                              QStringLiteral("c.html"), {}, {}, {}, false);
    F.UseArrow();
    // The circle is selected while other areas are dragged; the selection must stay on it.
    F.Panel.SelectArea(1);
    F.Panel.History().Start();
    const QStringList Before = Described(F.Panel.Map());

    F.Drag(from, {to});
    QCOMPARE(Described(F.Panel.Map()), areas);
    QCOMPARE(F.LastHint, hint);
    QCOMPARE(F.Panel.Map().SelectedIndex(), 1);
    // One drag makes one step, which the undo takes back.
    QCOMPARE(F.Panel.History().StepCount(), 1);
    F.Panel.History().Undo();
    QCOMPARE(Described(F.Panel.Map()), Before);
}

void tst_PanelGestures::commandsEndAHeldGestureFirst_data()
{
    // Area 1 ("b") is held and dragged 10 pixels right when the command comes; the
    // command acts on the selected area, which is the held one or the one before it.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("areas");

    // A and B are rectangles, C is the circle's box.
    const QString A = QStringLiteral("a 10,10,50,50"), B = QStringLiteral("b 80,80,120,120"),
                  C = QStringLiteral("c 140,20,180,60");
    // Held is expected when area 1 is selected, Before when area 0 is. In every row b is back at
    // 80,80 or gone, since the held drag is abandoned. Paste adds the selection's copy offset by
    // 8.
    const struct
    {
        const char* Name;
        QStringList Held, Before;
    } Rows[] = {
        {"cut", {A, C}, {B, C}},
        {"delete", {A, C}, {B, C}},
        {"paste", {A, B, C, "b 88,88,128,128"}, {A, B, C, "a 18,18,58,58"}},
        {"zoom", {A, B, C}, {A, B, C}},
        {"tool change", {A, B, C}, {A, B, C}},
        {"undo", {A, B, C}, {A, B, C}},
    };
    for (const auto& Row : Rows) {
        QTest::addRow("%s with the held area selected", Row.Name) << Row.Name << 1 << Row.Held;
        QTest::addRow("%s with the area before it selected", Row.Name)
            << Row.Name << 0 << Row.Before;
    }
}

void tst_PanelGestures::commandsEndAHeldGestureFirst()
{
    QFETCH(QString, command);
    QFETCH(int, selected);
    QFETCH(QStringList, areas);

    TPanelFixture F(FFolder.path(), QSize(200, 200));
    F.Panel.Map().AddArea(RectArea(10, 10, 50, 50, {.URL = QStringLiteral("a")}));
    F.Panel.Map().AddArea(RectArea(80, 80, 120, 120, {.URL = QStringLiteral("b")}));
    F.Panel.Map().AddArea(CircleArea(140, 20, 180, 60, {.URL = QStringLiteral("c")}));
    F.UseArrow();
    F.Panel.SelectArea(selected);
    // The clipboard holds the selected area before the drag starts.
    F.Panel.Edits().CopyArea();
    F.Panel.History().Start();
    // The two nudges cancel out but make one step, so the "undo" row leaves the map as it was.
    F.Panel.Edits().NudgeSelectedArea(0, 1); // something for undo to take back
    F.Panel.Edits().NudgeSelectedArea(0, -1);

    // Pressed on b, held and dragged 10 pixels right. The button stays down while the command
    // comes.
    const QPoint Held = F.Hold({100, 100}, {{110, 100}});
    QVERIFY(F.Panel.Moving());
    if (command == "cut")
        F.Panel.Edits().CutArea();
    else if (command == "delete")
        F.Panel.Edits().DeleteArea();
    else if (command == "paste")
        F.Panel.Edits().PasteArea(Qt::NoModifier);
    else if (command == "zoom")
        F.Panel.ZoomIn();
    else if (command == "tool change")
        F.Panel.ChangeAreaMode(asRectangle);
    else if (command == "undo")
        F.Panel.History().Undo();
    QVERIFY(!F.Panel.Moving());
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    QCOMPARE(Described(F.Panel.Map()), areas);

    // The rest of the press is no click, and later clicks bring nothing back.
    F.Release(Held);
    QVERIFY(!F.Panel.Drawing());
    QCOMPARE(Described(F.Panel.Map()), areas);
    F.Panel.ChangeAreaMode(asNone);
    // Shown keeps these positions on the same picture pixels after the "zoom" row's ZoomIn.
    F.Click(F.Shown({190, 190}));
    F.Click(F.Shown({100, 100}));
    F.Drag(F.Shown({190, 190}), {F.Shown({195, 195})});
    QCOMPARE(Described(F.Panel.Map()), areas);
}

void tst_PanelGestures::shiftsAtTheEndsOfThirtyTwoBits_data()
{
    // An area read from a page may lie anywhere in the 32-bit range; the picture is
    // 200 x 200. A shift that would leave the range leaves the area where it was.
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result"); // the area last in the map afterwards
    QTest::addColumn<QString>("message");

    const QString Most = QString::number(Most32), Least = QString::number(Least32);
    const QString NoMessage;
    const QString InPlace = TAreaEdits::PastedInPlaceText();
    // Pasting normally adds 8, which would pass the top of the range; the copy keeps the same
    // coordinates and the in-place message is shown.
    QTest::newRow("paste a rectangle ending at the top of the range")
        << "rect 100,100," + Most + ',' + Most << "paste"
        << " 100,100," + Most + ',' + Most << InPlace;
    QTest::newRow("paste a polygon reaching the top of the range")
        << "poly 10,10," + Most + ",10,10,50"
        << "paste"
        << " 10,10," + Most + ",10,10,50" << InPlace;
    // Moving 8 up from the bottom of the range stays inside it, so the offset applies.
    QTest::newRow("paste a circle from the bottom of the range")
        << "circle " + Least + ',' + Least + ",20,20"
        << "paste" << QStringLiteral(" %1,%1,28,28").arg(qint64(Least32) + 8) << NoMessage;
    // A Shift paste goes in place by request and shows no message.
    QTest::newRow("paste exactly over a rectangle at the top of the range")
        << "rect 100,100," + Most + ',' + Most << "paste in place"
        << " 100,100," + Most + ',' + Most << NoMessage;
    QTest::newRow("nudge right at the top of the range") << "rect 100,10," + Most + ",50"
                                                         << "nudge right"
                                                         << " 100,10," + Most + ",50" << NoMessage;
    QTest::newRow("nudge left at the bottom of the range")
        << "rect " + Least + ",10,50,50"
        << "nudge left" << ' ' + Least + ",10,50,50" << NoMessage;
    // Moving inward, away from the end of the range, is allowed.
    QTest::newRow("nudge back from the top of the range")
        << "rect 100,10," + Most + ",50"
        << "nudge left" << QStringLiteral(" 99,10,%1,50").arg(Most32 - 1) << NoMessage;
    // Any horizontal move would overflow one edge, so neither drag step moves it.
    QTest::newRow("move an area spanning the whole range")
        << "rect " + Least + ",10," + Most + ",50"
        << "move" << ' ' + Least + ",10," + Most + ",50" << NoMessage;
    QTest::newRow("resize a rectangle from the bottom of the range")
        << "rect " + Least + ",20,60,60"
        << "resize" << ' ' + Least + ",20,60,60" << NoMessage;
    QTest::newRow("drag a vertex of a polygon reaching both ends")
        << "poly 30,30," + Most + ",30," + Least + ",80"
        << "resize"
        << " 40,40," + Most + ",30," + Least + ",80" << NoMessage;
}

void tst_PanelGestures::shiftsAtTheEndsOfThirtyTwoBits()
{
    QFETCH(QString, area);
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(QString, message);

    TPanelFixture F(FFolder.path(), QSize(200, 200));
    // The area comes as "kind n,n,...": the kind first, then comma-separated coordinates.
    const QStringList Parts = area.split(u' ');
    QList<qint32> N;
    for (const QString& Number : Parts.at(1).split(u','))
        N << Number.toInt();
    if (Parts.at(0) == "rect") {
        F.Panel.Map().AddArea(RectArea(N[0], N[1], N[2], N[3]));
    } else if (Parts.at(0) == "circle") {
        F.Panel.Map().AddArea(CircleArea(N[0], N[1], N[2], N[3]));
    } else {
        TPolyPoints Vertices;
        // Polygon numbers are taken in x,y pairs.
        for (int I = 0; I + 1 < N.size(); I += 2)
            Vertices << QPoint(N[I], N[I + 1]);
        F.Panel.Map().AddArea(PolyArea(Vertices));
    }
    F.UseArrow();
    F.Panel.SelectArea(0);
    // Only prompts from the action itself are checked.
    F.Prompts.clear();

    if (action.startsWith("paste")) {
        F.Panel.Edits().CopyArea();
        F.Panel.Edits().PasteArea(action == "paste" ? Qt::NoModifier : Qt::ShiftModifier);
        // Both kinds of paste add an area, even one placed in place.
        QCOMPARE(F.Panel.Map().AreaCount(), 2);
    } else if (action == "nudge right") {
        F.Panel.Edits().NudgeSelectedArea(1, 0);
    } else if (action == "nudge left") {
        F.Panel.Edits().NudgeSelectedArea(-1, 0);
    } else if (action == "move") {
        F.Drag({100, 30}, {{110, 30}, {90, 40}});
    } else if (action == "resize") {
        // The first drag grabs 5 pixels from the rectangle's top-right corner (60,20). The second
        // grabs the polygon's vertex (30,30). Every "resize" row makes both drags.
        F.Drag({55, 25}, {{80, 40}});
        F.Drag({30, 30}, {{40, 40}});
    }
    const TMapDocument& Map = F.Panel.Map();
    // The last area is the pasted copy when there is one; otherwise it is the only area.
    QCOMPARE(Described(Map.Area(Map.AreaCount() - 1)), result);
    if (message.isEmpty())
        QVERIFY(!F.Prompts.contains(TAreaEdits::PastedInPlaceText()));
    else
        QVERIFY(F.Prompts.contains(message));
}

void tst_PanelGestures::drawingToolsNeverMoveAreas()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.Map().AddArea(RectArea(20, 20, 60, 60));
    // The rectangle tool is active, and the drag starts inside the area.
    F.Drag({40, 40}, {{100, 100}});
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    QCOMPARE(BoxOf(F.Panel.Map().Area(0)), QRect(QPoint(20, 20), QPoint(60, 60)));
    // The area is neither moved nor selected, and no area is added.
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);
}

void tst_PanelGestures::pasteOffsets()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.Map().AddArea(RectArea(
        20, 20, 60, 60, {.URL = QStringLiteral("a.html"), .Target = QStringLiteral("_top")}));
    // Nothing has been copied yet, so the paste below does nothing.
    QVERIFY(!F.Panel.Edits().CanPasteArea());
    F.Panel.Edits().PasteArea(Qt::NoModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 1);

    F.Panel.SelectArea(0);
    F.Panel.Edits().CopyArea();
    QVERIFY(F.Panel.Edits().CanPasteArea());
    F.Panel.Edits().PasteArea(Qt::NoModifier);
    F.Panel.Edits().PasteArea(Qt::ShiftModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 3);
    // A plain paste is offset by 8 on both axes.
    QCOMPARE(BoxOf(F.Panel.Map().Area(1)), QRect(QPoint(28, 28), QPoint(68, 68)));
    // A Shift paste lands exactly on the original.
    QCOMPARE(BoxOf(F.Panel.Map().Area(2)), QRect(QPoint(20, 20), QPoint(60, 60)));
    QCOMPARE(F.Panel.Map().Area(2).Target, QStringLiteral("_top"));
    // The last paste is selected.
    QCOMPARE(F.Panel.Map().SelectedIndex(), 2);

    // The area clipboard outlives the map.
    F.Panel.ClearMap();
    F.Panel.Edits().PasteArea(Qt::NoModifier);
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
}

void tst_PanelGestures::cutThenPaste()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    TPolyPoints Triangle = Points({{10, 10}, {50, 10}, {10, 50}});
    // Name, URL, mouse-over text, alt text and target, in that order, as the comparison below
    // reads them back.
    F.Panel.Map().AddPolyArea(Triangle, 3, QStringLiteral("n"), QStringLiteral("u"),
                              QStringLiteral("m"), QStringLiteral("a"), QStringLiteral("t"), false);
    F.Panel.Map().AddArea(RectArea(100, 100, 150, 140));
    F.Panel.SelectArea(0);
    F.Panel.Edits().CutArea();
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    // Cutting clears the selection.
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);

    F.Panel.Edits().PasteArea(Qt::NoModifier);
    // Appended after the rectangle and offset by 8.
    const TAreaRec& Pasted = F.Panel.Map().Area(1);
    QCOMPARE(VerticesOf(Pasted), (QList<QPoint>{{18, 18}, {58, 18}, {18, 58}}));
    QCOMPARE(
        (QStringList{Pasted.Name, Pasted.URL, Pasted.MouseOverText, Pasted.AltText, Pasted.Target}),
        (QStringList{"n", "u", "m", "a", "t"}));
    QCOMPARE(F.Panel.Map().SelectedIndex(), 1);
    // A click where only the pasted polygon reaches finds it.
    QCOMPARE(F.Panel.Map().RegionIndexAt({40, 30}), 1);
}

void tst_PanelGestures::deleteTheFirstOfThree()
{
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    // URLs "0", "1", "2" at x = 10, 60 and 110.
    for (int I = 0; I < 3; ++I)
        F.Panel.Map().AddArea(
            RectArea(10 + 50 * I, 10, 40 + 50 * I, 40, {.URL = QString::number(I)}));
    F.Panel.SelectArea(0);
    QString Html;
    // Replaces the fixture's handler, so Html holds only what the delete produces.
    F.Panel.OnNewHTML = [&](QObject*, const QString& Text) { Html = Text; };
    F.Panel.Edits().DeleteArea();
    QCOMPARE(F.Panel.Map().AreaCount(), 2);
    // The later areas move down one index.
    QCOMPARE(F.Panel.Map().Area(0).URL, QStringLiteral("1"));
    QCOMPARE(F.Panel.Map().SelectedIndex(), -1);
    QCOMPARE(Html.count(QStringLiteral("<area")), 2);
}

QTEST_MAIN(tst_PanelGestures)
#include "tst_PanelGestures.moc"
