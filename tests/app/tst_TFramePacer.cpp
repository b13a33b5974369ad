#include "app/TFramePacer.h"

#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {

// A widget that notes what it was asked to paint.
class TPaintLog : public QWidget
{
public:
    using QWidget::QWidget;
    int Paints = 0;
    QRegion Painted;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        ++Paints;
        Painted += Event->region();
    }
};

} // namespace

class tst_TFramePacer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverPaintsWaitForTheFramesEnd();
    void otherPaintsHappenAtOnce_data();
    void otherPaintsHappenAtOnce();

private:
    // A window with a widget inside, paced by a clock the test sets.
    struct TWindow
    {
        qint64 Now = 1000;
        QWidget Window;
        TPaintLog* Canvas = new TPaintLog(&Window);
        TFramePacer* Pacer = new TFramePacer(Window, [this] { return Now; });

        TWindow()
        {
            Window.resize(200, 150);
            Canvas->setGeometry(10, 10, 180, 130);
        }
    };
};

// Within a frame of the last paint, while the pointer hovers, a request to paint waits
// for the frame's end; all asked for meanwhile is then painted together.
void tst_TFramePacer::hoverPaintsWaitForTheFramesEnd()
{
    TWindow W;
    W.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W.Window));
    QCoreApplication::processEvents();

    // Long after the last paint, a move's paint is not held back.
    W.Now += 100;
    QTest::mouseMove(W.Window.windowHandle(), QPoint(50, 50));
    W.Canvas->Paints = 0;
    W.Canvas->update(0, 0, 10, 10);
    QCoreApplication::processEvents();
    QCOMPARE(W.Canvas->Paints, 1);

    W.Now += 5;
    QTest::mouseMove(W.Window.windowHandle(), QPoint(60, 50));
    W.Canvas->Painted = QRegion();
    W.Canvas->update(20, 20, 10, 10);
    QCoreApplication::processEvents();
    W.Now += 5;
    QTest::mouseMove(W.Window.windowHandle(), QPoint(70, 50));
    W.Canvas->update(100, 100, 10, 10);
    QCoreApplication::processEvents();
    QCOMPARE(W.Canvas->Paints, 1);
    QCOMPARE(W.Pacer->DeferredPaints(), 1);

    W.Now += 6;
    QTRY_COMPARE(W.Canvas->Paints, 2);
    QCOMPARE(W.Canvas->Painted, QRegion(20, 20, 10, 10) + QRegion(100, 100, 10, 10));
}

void tst_TFramePacer::otherPaintsHappenAtOnce_data()
{
    QTest::addColumn<bool>("buttonHeld");
    QTest::addColumn<int>("sinceMove");
    QTest::addColumn<int>("sincePaint");
    QTest::newRow("long after the last paint") << false << 0 << 16;
    QTest::newRow("a frame after the last move") << false << 16 << 5;
    QTest::newRow("dragging with a button held") << true << 0 << 5;
}

void tst_TFramePacer::otherPaintsHappenAtOnce()
{
    QFETCH(bool, buttonHeld);
    QFETCH(int, sinceMove);
    QFETCH(int, sincePaint);
    TWindow W;
    W.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W.Window));
    QCoreApplication::processEvents();
    if (buttonHeld) {
        QTest::mouseMove(W.Window.windowHandle(), QPoint(40, 40));
        QTest::mousePress(W.Window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    }
    W.Now += 100;

    // A paint, then a move, then a request to paint.
    W.Canvas->update();
    QCoreApplication::processEvents();
    W.Now += std::max(0, sincePaint - sinceMove);
    QTest::mouseMove(W.Window.windowHandle(), QPoint(50, 50));
    W.Now += sinceMove;
    W.Canvas->Paints = 0;
    W.Canvas->update(0, 0, 10, 10);
    QCoreApplication::processEvents();
    QCOMPARE(W.Canvas->Paints, 1);
    QCOMPARE(W.Pacer->DeferredPaints(), 0);
    if (buttonHeld)
        QTest::mouseRelease(W.Window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
}

QTEST_MAIN(tst_TFramePacer)
#include "tst_TFramePacer.moc"
