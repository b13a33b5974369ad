// Trace Region through the real editor panel, driven with the mouse as a user would.
#include "PanelFixture.h"
#include "editor/TRegionTracer.h"
#include "editor/tools/TTraceRegionTool.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelFixture;

namespace {

// Both points are picture pixels. The disc spans x 60 to 180 and y 30 to 150. SquareInside lies in
// the square that Plan paints from 10,10 with size 31, and is clear of the disc.
const QPoint DiscCentre(120, 90);
const QPoint SquareInside(25, 25);

// A dark disc and a dark square on light paper, 240 x 180.
QImage Plan()
{
    // The picture is RGB32 and filled with the paper colour first, so every pixel outside the two
    // shapes has that one light colour.
    QImage Image(240, 180, QImage::Format_RGB32);
    Image.fill(QColor(235, 228, 210));
    QPainter Painter(&Image);
    // Without a pen only the brush paints, so the shape edges are not widened by an outline
    // stroke.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(40, 70, 130));
    Painter.drawEllipse(DiscCentre, 60, 60);
    Painter.drawRect(10, 10, 31, 31);
    return Image;
}

// This is the expected outline, traced straight from the picture with the current tolerance
// setting. Comparing the panel against it tests how the tool is wired, not the tracer's geometry.
// The result is dereferenced unchecked, so the seed must lie in a region the tracer accepts.
TPolyPoints Traced(const QImage& Picture, QPoint Seed)
{
    return TRegionTracer(Picture).Trace(Seed, Settings().TraceTolerance())->Points;
}

// The closed outline the panel shows for a polygon of picture pixels.
QPolygon ShownOutline(const TPanelFixture& F, const TPolyPoints& Points)
{
    // Each picture point is mapped to panel coordinates with F.Shown. The first point is then
    // appended again, so the polygon is closed the way the rubber band draws it.
    QPolygon Outline;
    for (QPoint Point : Points)
        Outline << F.Shown(Point);
    Outline << Outline.first();
    return Outline;
}

QPolygon RubberLine(const THotzoniaPanel& Panel)
{
    const TRubberFigure& Figure = Panel.RubberBand();
    // Zero lines or more than one give an empty polygon, so a stray extra line fails the
    // comparison instead of being skipped over.
    return Figure.Lines.size() == 1 ? Figure.Lines.first() : QPolygon();
}

} // namespace

class tst_TTraceRegionTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void clickMakesOnePolygonArea_data();
    void clickMakesOnePolygonArea();
    void hoverShowsWhatAClickWouldMake();
    void regionCoveringThePictureAsksFirst_data();
    void regionCoveringThePictureAsksFirst();
    void shiftWheelChangesTheTolerance();

private:
    // One temporary folder serves the whole test object; each fixture is given its path.
    QTemporaryDir FFolder;
};

void tst_TTraceRegionTool::init()
{
    // Settings are shared by every test and shiftWheelChangesTheTolerance leaves the tolerance at
    // 255. Resetting them before each test makes every test start from the default of 32, which
    // the prompt and wheel checks expect.
    Settings() = THotzoniaSettings();
}

void tst_TTraceRegionTool::clickMakesOnePolygonArea_data()
{
    // Each row builds the panel at a different zoom, so the click must land at a shown position
    // and still trace picture pixels.
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("400 %") << 2;
    QTest::newRow("50 %") << -1;
}

void tst_TTraceRegionTool::clickMakesOnePolygonArea()
{
    QFETCH(int, zoomSteps);
    TPanelFixture F(FFolder.path(), Plan(), zoomSteps);
    F.Panel.ChangeAreaMode(asTraceRegion);
    QVERIFY(F.Prompts.last().contains(QStringLiteral("Tolerance: 32")));
    // Old events from building the panel and switching tools are dropped, so the AreaCreated check
    // below sees only what the click caused.
    F.Events.clear();

    F.Click(F.Shown(DiscCentre));
    QCOMPARE(F.Panel.Map().AreaCount(), 1);
    const TAreaRec& Area = F.Panel.Map().Area(0);
    QCOMPARE(Area.Style, asPolygon);
    // Traced on the picture's own pixels, whatever the zoom.
    QCOMPARE(VerticesOf(Area), Traced(F.Panel.SourceImage(), DiscCentre));
    // A traced polygon must not exceed the number of points a polygon area may hold.
    QVERIFY(Area.Poly->Count() <= MaxPolyPoints);
    QVERIFY(F.Events.contains(QStringLiteral("AreaCreated")));
    QVERIFY(F.LastHtml.contains(QStringLiteral("shape=\"poly\"")));
    // The click adds exactly one undo step with this name. The tool stays Trace Region and no
    // drawing gesture is left open.
    QCOMPARE(F.Panel.History().UndoText(), QStringLiteral("Trace Region"));
    QCOMPARE(F.Panel.AreaMode(), asTraceRegion);
    QVERIFY(!F.Panel.Drawing());

    // Undoing that single step empties the map and leaves nothing more to undo.
    F.Panel.History().Undo();
    QCOMPARE(F.Panel.Map().AreaCount(), 0);
    QVERIFY(!F.Panel.History().CanUndo());
}

void tst_TTraceRegionTool::hoverShowsWhatAClickWouldMake()
{
    // One zoom step makes panel and picture coordinates differ, so ShownOutline's mapping is
    // really exercised.
    TPanelFixture F(FFolder.path(), Plan(), 1);
    F.Panel.ChangeAreaMode(asTraceRegion);
    const QPolygon Disc = ShownOutline(F, Traced(F.Panel.SourceImage(), DiscCentre));
    const QPolygon Square = ShownOutline(F, Traced(F.Panel.SourceImage(), SquareInside));

    // The first hover is traced at once, so a plain QCOMPARE suffices here.
    F.Move(F.Shown(DiscCentre));
    QCOMPARE(RubberLine(F.Panel), Disc);
    // Moves come faster than the outline is traced; the last one is traced soon after.
    F.Move(F.Shown(SquareInside));
    // The second move comes within the throttle, so the check polls until the delayed trace shows
    // up.
    QTRY_COMPARE(RubberLine(F.Panel), Square);
    QCOMPARE(F.Panel.Map().AreaCount(), 0);

    // Leaving the picture, Escape (which ends every gesture) and another tool each take
    // the outline away, and one still to be traced never comes.
    F.Move(QPoint(-4, -4));
    // Leaving the picture clears the outline immediately, with no wait.
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    F.Move(F.Shown(SquareInside));
    QTRY_COMPARE(RubberLine(F.Panel), Square);
    F.Move(F.Shown(DiscCentre));
    // The move to the disc is still waiting to be traced when gestures are cancelled. Waiting two
    // preview intervals shows that this pending trace is dropped, not drawn late.
    F.Panel.CancelGestures();
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    QTest::qWait(2 * TTraceRegionTool::PreviewInterval);
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    F.Move(F.Shown(DiscCentre));
    QTRY_COMPARE(RubberLine(F.Panel), Disc);
    // Switching to another tool clears the outline, and hovering never created an area.
    F.Panel.ChangeAreaMode(asRectangle);
    QVERIFY(F.Panel.RubberBand().IsEmpty());
    QCOMPARE(F.Panel.Map().AreaCount(), 0);
}

void tst_TTraceRegionTool::regionCoveringThePictureAsksFirst_data()
{
    QTest::addColumn<TPromptAnswer>("answer");
    // An empty expected list marks the row in which no area may be made.
    QTest::addColumn<TPolyPoints>("expected");
    QTest::newRow("No leaves the map unchanged") << TPromptAnswer::No << TPolyPoints();
    QTest::newRow("Yes makes a picture-sized area")
        << TPromptAnswer::Yes << TPolyPoints({{0, 0}, {199, 0}, {199, 149}, {0, 149}});
}

void tst_TTraceRegionTool::regionCoveringThePictureAsksFirst()
{
    QFETCH(TPromptAnswer, answer);
    QFETCH(TPolyPoints, expected);
    // The click at the middle of this picture traces a region covering all of it, which makes the
    // tool ask before creating the area.
    TPanelFixture F(FFolder.path(), QSize(200, 150));
    F.Panel.ChangeAreaMode(asTraceRegion);
    // The prompter records each question and replies with the scripted answer.
    TScriptedPrompter Prompts;
    Prompts.Answer(answer);

    F.Click(QPoint(100, 75));
    QCOMPARE(Prompts.Asked().size(), 1);
    // There is exactly one question, Yes or No, with No as its default answer.
    QCOMPARE(Prompts.Asked().first().Message.Buttons, TMessageButtons::YesNo);
    QCOMPARE(Prompts.Asked().first().Message.DefaultAnswer, TPromptAnswer::No);
    // Answering No must leave no area, no undo step and no AreaCreated event.
    if (expected.isEmpty()) {
        QCOMPARE(F.Panel.Map().AreaCount(), 0);
        QVERIFY(!F.Panel.History().CanUndo());
        QVERIFY(!F.Events.contains(QStringLiteral("AreaCreated")));
    } else {
        QCOMPARE(F.Panel.Map().AreaCount(), 1);
        QCOMPARE(VerticesOf(F.Panel.Map().Area(0)), expected);
    }
}

void tst_TTraceRegionTool::shiftWheelChangesTheTolerance()
{
    TPanelFixture F(FFolder.path(), Plan());
    F.Panel.ChangeAreaMode(asTraceRegion);

    // The return value tells whether the tool took the wheel. Without Shift it does not, and the
    // tolerance stays at 32.
    QVERIFY(!F.Panel.ImageWheel(Qt::NoModifier, 120));
    QCOMPARE(Settings().TraceTolerance(), 32);
    // 120 is one wheel notch in Qt's units, so one notch with Shift raises the tolerance by
    // WheelStep, and the prompt shows the new value.
    QVERIFY(F.Panel.ImageWheel(Qt::ShiftModifier, 120));
    QCOMPARE(Settings().TraceTolerance(), 32 + TTraceRegionTool::WheelStep);
    QVERIFY(F.Prompts.last().contains(
        QStringLiteral("Tolerance: %1").arg(32 + TTraceRegionTool::WheelStep)));
    // -240 is two notches down: from 32 + WheelStep to 32 - WheelStep.
    QVERIFY(F.Panel.ImageWheel(Qt::ShiftModifier, -240));
    QCOMPARE(Settings().TraceTolerance(), 32 - TTraceRegionTool::WheelStep);
    // A fine wheel's small steps add up to notches.
    QVERIFY(F.Panel.ImageWheel(Qt::ShiftModifier, 60));
    QCOMPARE(Settings().TraceTolerance(), 32 - TTraceRegionTool::WheelStep);
    QVERIFY(F.Panel.ImageWheel(Qt::ShiftModifier, 60));
    QCOMPARE(Settings().TraceTolerance(), 32);

    Settings().SetTraceTolerance(254);
    // From 254 one notch would pass the top of the range, so the tolerance stops at 255.
    QVERIFY(F.Panel.ImageWheel(Qt::ShiftModifier, 120));
    QCOMPARE(Settings().TraceTolerance(), 255);

    // Other tools leave the wheel to scrolling and zooming.
    F.Panel.ChangeAreaMode(asRectangle);
    // Once the tool is no longer Trace Region, a Shift wheel is not taken and the tolerance keeps
    // its value.
    QVERIFY(!F.Panel.ImageWheel(Qt::ShiftModifier, 120));
    QCOMPARE(Settings().TraceTolerance(), 255);
}

// A full application object is used, since the panel is a widget.
QTEST_MAIN(tst_TTraceRegionTool)
#include "tst_TTraceRegionTool.moc"
