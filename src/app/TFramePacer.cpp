#include "app/TFramePacer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TFramePacer::TFramePacer(QWidget& Window, std::function<qint64()> Now)
    : QObject(&Window), FWindow(Window), FNow(std::move(Now))
{
    FClock.start();
    if (!FNow)
        FNow = [this] { return FClock.elapsed(); };
    FFrameEnd.setSingleShot(true);
    FFrameEnd.setTimerType(Qt::PreciseTimer);
    connect(&FFrameEnd, &QTimer::timeout, this, &TFramePacer::PaintNow);
    // The window's own native window hears of the pointer first, whichever widget
    // gets the move; only the application sees both that and the window's requests.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TFramePacer::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseMove) {
        if (Watched == FWindow.windowHandle() &&
            static_cast<QMouseEvent*>(Event)->buttons() == Qt::NoButton)
            FLastHover = FNow();
        return false;
    }
    if (Event->type() != QEvent::UpdateRequest || Watched != &FWindow)
        return false;
    const qint64 Now = FNow();
    const bool Hovering = Now - FLastHover < FrameMilliseconds;
    const qint64 SincePaint = Now - FLastPaint;
    if (!std::exchange(FDue, false) && Hovering && SincePaint < FrameMilliseconds) {
        // The widgets keep what they have to paint; the request comes again at the
        // frame's end.
        if (!FFrameEnd.isActive()) {
            ++FDeferredPaints;
            FFrameEnd.start(int(FrameMilliseconds - SincePaint));
        }
        return true;
    }
    FFrameEnd.stop();
    FLastPaint = Now;
    return false;
}

void TFramePacer::PaintNow()
{
    FDue = true;
    QCoreApplication::postEvent(&FWindow, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
