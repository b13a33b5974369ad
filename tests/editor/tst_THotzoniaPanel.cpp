/*
 * Drives THotzoniaPanel the way an editor host would. Each test loads PNG or JPEG files written
 * into a temporary folder, then zooms, adds areas, selects, moves the pointer or clears, and
 * checks the panel's facts, its map and what it paints. THostLog hooks the panel's four host
 * callbacks and keeps what they report, so tests can check which messages the panel sends and in
 * what order. Painting tests grab the widget into an image and compare pixels, with the picture
 * drawn inside an 8-pixel margin. The hover test shows the panel and records its paint events to
 * check that every changed pixel was repainted.
 */
#include "PictureFiles.h"
#include "editor/TEditorCursors.h"
#include "editor/THotzoniaPanel.h"
#include "editor/TPictureLoader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything the panel tells its host, in order.
struct THostLog
{
    // Status texts in the order the panel sent them; tests clear it to count only from a chosen
    // point.
    QStringList Status;
    // Progress texts only; the percentage passed with each one is not kept.
    QStringList Progress;
    // Every HTML text the panel hands over; the loading and clearing tests expect none.
    QStringList Html;
    // Counts OnAreaSelected calls, including those for an index the map does not select.
    int Selected = 0;

    // Each lambda captures this, so the log has to live as long as the panel may call back; every
    // test declares it next to its panel in the same scope. Assigning replaces whatever handler
    // the panel had before.
    explicit THostLog(THotzoniaPanel& Panel)
    {
        Panel.OnStatusMessage = [this](QObject*, const QString& Text) { Status << Text; };
        Panel.OnImageProgress = [this](QObject*, const QString& Text, int) { Progress << Text; };
        Panel.OnNewHTML = [this](QObject*, const QString& Text) { Html << Text; };
        Panel.OnAreaSelected = [this](QObject*) { ++Selected; };
    }
};

} // namespace

// Each slot builds its own panel, so no zoom, map or tool state passes between tests; only the
// temporary folder is shared.
class tst_THotzoniaPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadingSetsUpTheEditor();
    void exifOrientationIsShownUpright();
    void zoomChain();
    void changingThePictureKeepsTheAreas();
    void progressTexts();
    void failedLoadsLeaveTheEditorAsItWas();
    void paintsThePictureNearestNeighbourWithAreasOnTop();
    void paintingPartsLooksAsPaintingAll_data();
    void paintingPartsLooksAsPaintingAll();
    void hoverRepaintsEveryPixelItChanges_data();
    void hoverRepaintsEveryPixelItChanges();
    void areasStayOffTheMargin_data();
    void areasStayOffTheMargin();
    void selectAreaAlwaysTellsTheHost();
    void clearMapEmptiesPictureAndMap();

private:
    // Writes a solid-colour PNG of the given size into FFolder and returns its path.
    QString Picture(const QString& Name, int Width, int Height, QColor Color = Qt::white);

    // Removed with everything in it when the test object is destroyed; fixture files from all
    // tests sit side by side in it.
    QTemporaryDir FFolder;
};

void tst_THotzoniaPanel::initTestCase()
{
    // Every fixture is written here, so a folder that could not be created stops the run before
    // any test.
    QVERIFY(FFolder.isValid());
}

QString tst_THotzoniaPanel::Picture(const QString& Name, int Width, int Height, QColor Color)
{
    return PictureFiles::WriteImage(FFolder.path(), Name,
                                    PictureFiles::Filled(Width, Height, Color), "png");
}

void tst_THotzoniaPanel::loadingSetsUpTheEditor()
{
    THotzoniaPanel Panel;
    THostLog Log(Panel);
    QString Error;
    const QString Path = Picture(QStringLiteral("banner.png"), 101, 75);
    // A true second argument starts a new map; on failure Error receives the reason, which is
    // printed here.
    QVERIFY2(Panel.LoadGraphic(Path, true, Error), qPrintable(Error));

    QCOMPARE(Panel.GraphicInfo().Zoom, 1.0);
    QCOMPARE(Panel.GraphicInfo().FileType, gtPNG);
    QCOMPARE(Panel.AreaMode(), asRectangle);
    QCOMPARE(Panel.DisplaySize(), QSize(101, 75));
    // The widget is the display size plus an 8-pixel margin on each side: 101 + 16 = 117 and 75 +
    // 16 = 91.
    QCOMPARE(Panel.size(), QSize(117, 91));
    QCOMPARE(Panel.Map().GraphicFilename(), Path);
    QVERIFY(Panel.Map().HasAreaLists());
    // Rectangle mode shows the default cursor, and no busy cursor is left overriding the
    // application once loading ends.
    QCOMPARE(Panel.PanelCursor(), int(crDefault));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The loading message comes first; the rectangle tool's prompt follows among the later ones.
    QCOMPARE(Log.Status.first(), QStringLiteral("Loading graphic..."));
    QVERIFY(
        Log.Status.contains(QStringLiteral("Click upper left corner of new area ONCE to begin")));
    QVERIFY(Log.Html.isEmpty()); // the host regenerates when it is ready
}

void tst_THotzoniaPanel::exifOrientationIsShownUpright()
{
    // Stored 40 x 20, red on the left, blue on the right; the camera says it is seen
    // turned a quarter clockwise, so upright it is 20 x 40, red on top.
    QImage Stored = PictureFiles::Filled(40, 20, Qt::blue);
    // Fills the left 20 columns red, leaving the right half blue.
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 20; ++X)
            Stored.setPixelColor(X, Y, Qt::red);
    // Encoded in memory so the orientation tag can be put into the bytes before they reach the
    // file.
    QBuffer Jpeg;
    Jpeg.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&Jpeg, "jpeg").write(Stored));
    const QString Path =
        PictureFiles::WriteBytes(FFolder.path(), QStringLiteral("camera.jpg"),
                                 PictureFiles::WithExifOrientation(Jpeg.data(), 6));

    THotzoniaPanel Panel;
    QString Error;
    QVERIFY2(Panel.LoadGraphic(Path, true, Error), qPrintable(Error));
    QCOMPARE(QSize(Panel.GraphicInfo().Width, Panel.GraphicInfo().Height), QSize(20, 40));
    QCOMPARE(Panel.SourceImage().size(), QSize(20, 40));
    QCOMPARE(Panel.DisplaySize(), QSize(20, 40));
    // The loader's UprightPictureSize gives the same upright size for the file.
    QCOMPARE(UprightPictureSize(Path), QSize(20, 40));
    // Sample points in the middle column, 5 rows from the top and 5 from the bottom; thresholds
    // rather than exact colours leave room for JPEG's lossy coding.
    const QColor Top = Panel.SourceImage().pixelColor(10, 5);
    const QColor Bottom = Panel.SourceImage().pixelColor(10, 35);
    QVERIFY2(Top.red() > 200 && Top.blue() < 60, qPrintable(Top.name()));
    QVERIFY2(Bottom.blue() > 200 && Bottom.red() < 60, qPrintable(Bottom.name()));
}

void tst_THotzoniaPanel::zoomChain()
{
    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("zoom.png"), 101, 75), true, Error));

    // Each step halves the zoom, and display sizes drop their fraction: 101 × 0.5 = 50.5 gives 50,
    // and 75 × 0.5 = 37.5 gives 37.
    Panel.ZoomOut();
    QCOMPARE(Panel.GraphicInfo().Zoom, 0.5);
    QCOMPARE(Panel.DisplaySize(), QSize(50, 37));
    // The scale follows the displayed height, 37 / 75, not the zoom of 0.5.
    QCOMPARE(Panel.DisplayScale(), 37.0 / 75.0);
    Panel.ZoomOut();
    QCOMPARE(Panel.GraphicInfo().Zoom, 0.25);
    // At 0.25, 25.25 and 18.75 become 25 and 18.
    QCOMPARE(Panel.DisplaySize(), QSize(25, 18));

    Panel.ZoomNormal();
    // From 1.0, three steps double to 2, 4 and 8.
    for (int I = 0; I < 3; ++I)
        Panel.ZoomIn();
    QCOMPARE(Panel.GraphicInfo().Zoom, 8.0);
    QCOMPARE(Panel.DisplaySize(), QSize(808, 600));
    // The widget size is read after LayoutPanel, which adds the margin: 808 + 16 = 824 and 600 +
    // 16 = 616.
    Panel.LayoutPanel();
    QCOMPARE(Panel.size(), QSize(824, 616));
    // The last displayed pixel maps back to the last picture pixel: 807 / 8 = 100.875 and 599 / 8
    // = 74.875 round down to 100 and 74.
    QCOMPARE(Panel.DisplayToPicture(QPoint(807, 599)), QPoint(100, 74));

    // One call returns to 100 % from any zoom.
    Panel.ZoomNormal();
    QCOMPARE(Panel.GraphicInfo().Zoom, 1.0);
    QCOMPARE(Panel.DisplaySize(), QSize(101, 75));
}

void tst_THotzoniaPanel::changingThePictureKeepsTheAreas()
{
    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("first.png"), 200, 100), true, Error));
    // The rectangle reaches beyond the 50 x 50 picture loaded next, so the check on its right edge
    // shows areas are kept unclipped.
    Panel.Map().AddArea(RectArea(10, 20, 150, 90, {.URL = QStringLiteral("a.html")}));
    Panel.Map().AddArea(CircleArea(0, 0, 21, 21));
    Panel.SelectArea(1);

    // False keeps the map's areas but drops the selection, as the -1 below shows.
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("second.png"), 50, 50), false, Error));
    QCOMPARE(Panel.Map().AreaCount(), 2);
    QCOMPARE(Panel.Map().Area(0).Box->Right, 150);
    QCOMPARE(Panel.Map().SelectedIndex(), -1);
    QCOMPARE(Panel.DisplaySize(), QSize(50, 50));

    // True starts an empty map even though the picture size is unchanged.
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("third.png"), 50, 50), true, Error));
    QCOMPARE(Panel.Map().AreaCount(), 0);
}

void tst_THotzoniaPanel::progressTexts()
{
    THotzoniaPanel Panel;
    THostLog Log(Panel);
    // Changing the tool sends its prompt; clearing the log afterwards keeps only what the progress
    // calls send.
    Panel.ChangeAreaMode(asCircle);
    Log.Status.clear();

    // Each running step reports its percent as a progress text; the ending step clears it with an
    // empty text.
    for (int Percent : {0, 40, 100})
        Panel.ImageProgress(psRunning, Percent);
    Panel.ImageProgress(psEnding, 100);
    QCOMPARE(Log.Progress,
             (QStringList{"Loading... 0%", "Loading... 40%", "Loading... 100%", QString()}));
    // The end puts the tool's prompt back.
    QCOMPARE(Log.Status, QStringList{"Click center of circle"});
}

void tst_THotzoniaPanel::failedLoadsLeaveTheEditorAsItWas()
{
    THotzoniaPanel Fresh;
    QString Error;
    // A panel that never loaded stays without a graphic name or area lists after a failed load.
    QVERIFY(!Fresh.LoadGraphic(FFolder.filePath(QStringLiteral("none.png")), true, Error));
    QVERIFY(Fresh.Map().GraphicFilename().isEmpty());
    QVERIFY(!Fresh.Map().HasAreaLists());

    THotzoniaPanel Panel;
    const QString Good = Picture(QStringLiteral("good.png"), 60, 40);
    QVERIFY(Panel.LoadGraphic(Good, true, Error));
    Panel.Map().AddArea(RectArea(1, 1, 20, 20));
    // Polygon mode and one area make up the state that every failed load below must leave
    // untouched.
    Panel.ChangeAreaMode(asPolygon);

    // The file starts with the PNG signature but holds no valid picture data after it.
    const QString Damaged = PictureFiles::WriteBytes(FFolder.path(), QStringLiteral("bad.png"),
                                                     QByteArray("\x89PNG\r\n\x1a\nbroken"));
    const QString Text = PictureFiles::WriteBytes(FFolder.path(), QStringLiteral("bad.txt"), "x");
    // Three ways to fail: undecodable data, a file that is no picture at all, and a path that does
    // not exist, each tried with and without a new map.
    for (const QString& Path : {Damaged, Text, FFolder.filePath(QStringLiteral("gone.gif"))}) {
        for (bool NewMap : {true, false}) {
            Error.clear();
            QVERIFY(!Panel.LoadGraphic(Path, NewMap, Error));
            // Every message names the file it failed on.
            QVERIFY2(Error.contains(Path), qPrintable(Error));
            QCOMPARE(Panel.Map().GraphicFilename(), Good);
            QCOMPARE(Panel.Map().AreaCount(), 1);
            QCOMPARE(Panel.DisplaySize(), QSize(60, 40));
            QCOMPARE(Panel.AreaMode(), asPolygon);
            // The polygon tool's cursor stays, and no override cursor is left after the failure.
            QCOMPARE(Panel.PanelCursor(), int(crAreaPoly));
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        }
    }
}

void tst_THotzoniaPanel::paintsThePictureNearestNeighbourWithAreasOnTop()
{
    // Four distinct colours, so any blending between neighbours at 4x zoom would show as a colour
    // missing from the list.
    QImage Checker(2, 2, QImage::Format_RGB32);
    Checker.setPixel(0, 0, qRgb(255, 0, 0));
    Checker.setPixel(1, 0, qRgb(0, 255, 0));
    Checker.setPixel(0, 1, qRgb(0, 0, 255));
    Checker.setPixel(1, 1, qRgb(255, 255, 255));
    const QString Path =
        PictureFiles::WriteImage(FFolder.path(), QStringLiteral("checker.png"), Checker, "png");

    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Path, true, Error));
    // Two steps from 100 % give 400 %, so each source pixel covers 4 x 4 display pixels.
    Panel.ZoomIn();
    Panel.ZoomIn();
    Panel.LayoutPanel();
    // grab renders the whole widget, margin included, into a pixmap.
    const QImage Shot = Panel.grab().toImage();
    // Each source pixel becomes a sharp 4 x 4 block, starting at the 8-pixel margin.
    const QList<std::pair<QPoint, QRgb>> Expected = {
        {{8, 8}, qRgb(255, 0, 0)},       {{11, 11}, qRgb(255, 0, 0)},
        {{12, 8}, qRgb(0, 255, 0)},      {{15, 11}, qRgb(0, 255, 0)},
        {{8, 12}, qRgb(0, 0, 255)},      {{11, 15}, qRgb(0, 0, 255)},
        {{12, 12}, qRgb(255, 255, 255)}, {{15, 15}, qRgb(255, 255, 255)}};
    for (const auto& [Where, Color] : Expected)
        QCOMPARE(Shot.pixel(Where), Color);

    // Areas are painted over the picture at the display scale.
    const QString White = Picture(QStringLiteral("white.png"), 150, 100);
    // A new load starts again at 100 %, so the single ZoomIn below gives 200 % and the area's top
    // left, 10,20, shows at 20,40 inside the margin.
    QVERIFY(Panel.LoadGraphic(White, true, Error));
    Panel.Map().AddArea(RectArea(10, 20, 110, 70));
    Panel.ZoomIn();
    Panel.LayoutPanel();
    const QImage Zoomed = Panel.grab().toImage();
    const QPoint Margin(8, 8);
    for (QPoint Handle : {QPoint(20, 40), QPoint(210, 40), QPoint(210, 130), QPoint(20, 130)}) {
        // Each point must be black with a white pixel diagonally inside it.
        QCOMPARE(Zoomed.pixel(Handle + Margin), qRgb(0, 0, 0));
        QCOMPARE(Zoomed.pixel(Handle + Margin + QPoint(1, 1)), qRgb(255, 255, 255));
    }
}

void tst_THotzoniaPanel::paintingPartsLooksAsPaintingAll_data()
{
    // In panel pixels, so coordinates below 8 fall in the margin.
    QTest::addColumn<QList<QRect>>("parts"); // in panel pixels
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("two corners far apart")
        << QList<QRect>{{10, 10, 30, 30}, {170, 120, 40, 30}} << 0;
    QTest::newRow("two parts far apart across crowded areas")
        << QList<QRect>{{40, 20, 25, 25}, {40, 130, 25, 25}} << 0;
    QTest::newRow("three parts far apart at 200 %")
        << QList<QRect>{{20, 20, 30, 30}, {300, 40, 30, 30}, {150, 250, 30, 30}} << 1;
    // Overlapping rectangles merge into one region, and its pixels are compared once.
    QTest::newRow("neighbouring parts, painted as one")
        << QList<QRect>{{50, 50, 40, 40}, {70, 70, 40, 40}} << 0;
    // The second part runs past the 216 x 166 widget, whose picture ends at 208,158.
    QTest::newRow("a part reaching past the picture")
        << QList<QRect>{{0, 0, 20, 20}, {195, 145, 30, 30}} << 0;
    // One-pixel strips end inside handles and on outlines, which are drawn or left out
    // each on their own.
    QTest::newRow("one-pixel columns through the crowd")
        << QList<QRect>{{37, 8, 1, 150}, {121, 8, 1, 150}} << 0;
    QTest::newRow("one-pixel rows through the crowd at 200 %")
        << QList<QRect>{{8, 45, 400, 1}, {8, 230, 400, 1}} << 1;
}

// A paint of a few parts far apart, as the pointer passing from one area to another
// asks for, gives each part the pixels a paint of everything gives it.
void tst_THotzoniaPanel::paintingPartsLooksAsPaintingAll()
{
    QFETCH(QList<QRect>, parts);
    QFETCH(int, zoomSteps);
    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("parts.png"), 200, 150), true, Error));
    // Overlapping shapes of every kind over one that crosses the parts: drawn again for
    // a later part, it would cover what the earlier part drew over it.
    Panel.Map().AddArea(RectArea(5, 5, 195, 140));
    // Cells every 22 pixels across and 18 down, 10 columns by 9 rows, each with a rectangle, a
    // circle and a polygon that overlap the next cell's: 1 + 270 areas in all.
    for (int Y = 0; Y < 150; Y += 18) {
        for (int X = 0; X < 200; X += 22) {
            Panel.Map().AddArea(RectArea(X, Y, X + 30, Y + 25));
            Panel.Map().AddArea(CircleArea(X + 5, Y + 5, X + 20, Y + 20));
            Panel.Map().AddArea(PolyArea({{X, Y + 20}, {X + 15, Y}, {X + 28, Y + 24}}));
        }
    }
    // Index 0 is the large rectangle and each cell adds three, so 7 is the rectangle of the third
    // cell in the top row, painted in the selected colour.
    Panel.SelectArea(7);
    for (int I = 0; I < zoomSteps; ++I)
        Panel.ZoomIn();
    Panel.LayoutPanel();
    // Converted to the format of Painted so pixel values compare directly.
    const QImage Whole = Panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRegion Region;
    for (const QRect& Part : parts)
        Region += Part;
    QImage Painted(Panel.size(), QImage::Format_RGB32);
    // Pixels outside the parts keep this fill and are never compared.
    Painted.fill(Qt::transparent);
    // The region's corner lands on the offset given.
    Panel.render(&Painted, Region.boundingRect().topLeft(), Region);
    // A QRegion iterates as non-overlapping rectangles, so each pixel of merged parts is checked
    // once.
    for (const QRect& Part : Region) {
        for (int Y = Part.top(); Y <= Part.bottom(); ++Y) {
            for (int X = Part.left(); X <= Part.right(); ++X) {
                if (Painted.pixel(X, Y) != Whole.pixel(X, Y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(X).arg(Y)));
            }
        }
    }
}

void tst_THotzoniaPanel::hoverRepaintsEveryPixelItChanges_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 1;
    // -1 means one ZoomOut; the test body runs its loops for both positive and negative counts.
    QTest::newRow("50 %") << -1;
}

// The pointer passing from area to area repaints only the boxes of the outlines whose
// colours change; every pixel that looks different afterwards lies in what it repaints.
void tst_THotzoniaPanel::hoverRepaintsEveryPixelItChanges()
{
    QFETCH(int, zoomSteps);
    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("hover.png"), 200, 150), true, Error));
    // Neighbours whose handles and outlines reach into each other's boxes, a shape of
    // each kind, and a polygon with its handles crowding past its box.
    for (int Y = 4; Y < 140; Y += 24) {
        for (int X = 4; X < 190; X += 27) {
            Panel.Map().AddArea(RectArea(X, Y, X + 22, Y + 18));
            Panel.Map().AddArea(CircleArea(X + 12, Y + 10, X + 30, Y + 28));
            Panel.Map().AddArea(PolyArea({{X + 3, Y + 20}, {X + 14, Y + 2}, {X + 25, Y + 21}}));
        }
    }
    // The area under the pointer gets an outline colour of its own, so its outline
    // changes with its hatch.
    Panel.Map().SetMouseOverBoxColor(0x0000C000);
    Panel.ChangeAreaMode(asNone);
    for (int I = 0; I < zoomSteps; ++I)
        Panel.ZoomIn();
    // Only one of the two loops runs, depending on the sign of zoomSteps.
    for (int I = 0; I > zoomSteps; --I)
        Panel.ZoomOut();
    Panel.LayoutPanel();
    // Shown and exposed so the repaints a pointer move asks for arrive as paint events.
    Panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Panel));

    // Collects the union of the regions of all paint events the panel receives.
    struct TPaintLog : QObject
    {
        QRegion Painted;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (Event->type() == QEvent::Paint)
                Painted += static_cast<QPaintEvent*>(Event)->region();
            // Returning false lets the panel paint as usual.
            return false;
        }
    } Log;
    Panel.installEventFilter(&Log);
    // Lets paints pending from showing the panel run before the steps begin.
    QCoreApplication::processEvents();

    const double Scale = Panel.DisplayScale();
    int Changes = 0;
    for (int Step = 0; Step < 60; ++Step) {
        // Steps of 37 and 23, wrapped at the picture's size, scatter 60 positions; step 3, for
        // instance, is at 111,69.
        const QPoint Picture((Step * 37) % 200, (Step * 23) % 150);
        const QImage Before = Panel.grab().toImage();
        // Reset after the grab above, because grabbing also paints and would fill the log with the
        // whole widget.
        Log.Painted = QRegion();
        // Picture positions are scaled to displayed pixels before being passed: at 200 % the point
        // 111,69 becomes 222,138.
        Panel.ImageMouseMove(int(Picture.x() * Scale), int(Picture.y() * Scale));
        // Lets the repaints the move scheduled arrive before the log is read.
        QCoreApplication::processEvents();
        // Grabbing paints everything again.
        const QRegion Painted = Log.Painted;
        const QImage After = Panel.grab().toImage();
        for (int Y = 0; Y < After.height(); ++Y) {
            for (int X = 0; X < After.width(); ++X) {
                if (Before.pixel(X, Y) == After.pixel(X, Y))
                    continue;
                ++Changes;
                // A changed pixel outside every repainted region would stay on screen unpainted
                // until some later paint.
                if (!Painted.contains(QPoint(X, Y)))
                    QFAIL(qPrintable(QStringLiteral("step %1 changed %2,%3 without repainting it")
                                         .arg(Step)
                                         .arg(X)
                                         .arg(Y)));
            }
        }
    }
    // The pointer did pass from area to area.
    QVERIFY(Changes > 0);
}

void tst_THotzoniaPanel::areasStayOffTheMargin_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("100 %") << 0;
    QTest::newRow("200 %") << 1;
    QTest::newRow("50 %") << -1;
}

void tst_THotzoniaPanel::areasStayOffTheMargin()
{
    QFETCH(int, zoomSteps);
    THotzoniaPanel Panel;
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("margin.png"), 120, 80), true, Error));
    for (int I = 0; I < zoomSteps; ++I)
        Panel.ZoomIn();
    for (int I = 0; I > zoomSteps; --I)
        Panel.ZoomOut();
    Panel.LayoutPanel();
    const QImage Bare = Panel.grab().toImage();

    // One area reaches past every edge, as a page may give it; a polygon's handles at
    // the picture's corners would reach into the margin.
    Panel.Map().AddArea(RectArea(-30, -30, 150, 110));
    Panel.Map().AddPolyArea({{0, 0}, {119, 0}, {119, 79}, {0, 79}}, 4, {}, {}, {}, {}, {}, false);
    const QImage Painted = Panel.grab().toImage();

    // The picture as displayed in panel pixels, after the 8-pixel margin; at 50 % it is 60 x 40.
    const QRect Picture(QPoint(8, 8), Panel.DisplaySize());
    // Proves the areas did paint inside the picture, so the margin check below cannot pass with
    // nothing drawn.
    QVERIFY(Painted.pixel(Picture.topLeft() + QPoint(2, 2)) != Bare.pixel(8 + 2, 8 + 2));
    for (int Y = 0; Y < Painted.height(); ++Y) {
        for (int X = 0; X < Painted.width(); ++X) {
            // Outside the picture every pixel must match the grab taken before any area existed.
            if (!Picture.contains(X, Y) && Painted.pixel(X, Y) != Bare.pixel(X, Y))
                QFAIL(
                    qPrintable(QStringLiteral("area paint in the margin at %1,%2").arg(X).arg(Y)));
        }
    }
}

void tst_THotzoniaPanel::selectAreaAlwaysTellsTheHost()
{
    THotzoniaPanel Panel;
    THostLog Log(Panel);
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("select.png"), 40, 40), true, Error));
    Panel.Map().AddArea(RectArea(1, 1, 20, 20));
    // Index 5 does not exist with one area; the call still tells the host, but the selection stays
    // on area 0.
    Panel.SelectArea(0);
    Panel.SelectArea(5);
    QCOMPARE(Log.Selected, 2);
    QCOMPARE(Panel.Map().SelectedIndex(), 0);
    // The selected area's grid is drawn in the map's selected colour.
    QCOMPARE(Panel.Map().Area(0).GridColor(), Panel.Map().SelectedGridColor());
}

void tst_THotzoniaPanel::clearMapEmptiesPictureAndMap()
{
    THotzoniaPanel Panel;
    THostLog Log(Panel);
    QString Error;
    QVERIFY(Panel.LoadGraphic(Picture(QStringLiteral("clear.png"), 40, 40), true, Error));
    Panel.Map().AddArea(RectArea(1, 1, 20, 20));
    Panel.Map().SetMapName(QStringLiteral("Menu"));
    Panel.Map().SetDefaultURL(QStringLiteral("home.html"));
    // Earlier HTML is cleared so only what ClearMap sends is counted.
    Log.Html.clear();

    // Empties the picture, file name, default URL and areas but keeps the map's name, and hands
    // the host no new HTML.
    Panel.ClearMap();
    QVERIFY(Panel.SourceImage().isNull());
    QVERIFY(Panel.Map().GraphicFilename().isEmpty());
    QVERIFY(Panel.Map().DefaultURL().isEmpty());
    QCOMPARE(Panel.Map().MapName(), QStringLiteral("Menu"));
    QCOMPARE(Panel.Map().AreaCount(), 0);
    QVERIFY(Log.Html.isEmpty());
}

// Creates the application object the widget tests need and runs every private slot in order.
QTEST_MAIN(tst_THotzoniaPanel)
#include "tst_THotzoniaPanel.moc"
