#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <limits>

class QWidget;

// Paints a window at most once a frame while the pointer hovers over it. A mouse
// reports a move every few milliseconds, more often than a screen shows a picture, and
// every paint of the window costs much the same whatever changed: the status texts are
// laid out and drawn again, the parts asked for are painted, the result goes to the
// screen. So while the pointer moves with no button held, a paint asked for within a
// frame of the last one waits for the frame's end and takes along whatever else was
// asked for meanwhile. Every other paint happens at once, and what the widgets hold
// changes at once either way: only the picture on the screen waits.
class TFramePacer : public QObject
{
public:
    static constexpr int FrameMilliseconds = 16;

    // Now gives milliseconds since any fixed moment; tests pass a clock of their own.
    explicit TFramePacer(QWidget& Window, std::function<qint64()> Now = {});

    int DeferredPaints() const { return FDeferredPaints; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PaintNow();

    static constexpr qint64 Never = std::numeric_limits<qint64>::min() / 2;

    QWidget& FWindow;
    QElapsedTimer FClock;
    std::function<qint64()> FNow;
    qint64 FLastPaint = Never;
    qint64 FLastHover = Never;
    // The next paint request is the deferred one and goes through.
    bool FDue = false;
    int FDeferredPaints = 0;
    QTimer FFrameEnd;
};
