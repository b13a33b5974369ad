#pragma once

#include <QSize>

class QImage;
class QPainter;
class QRect;

// The displayed picture: the full-size picture shown at the zoomed size Wd x Hd. It is
// never rendered whole (at 800 % a large photo would need gigabytes); each paint scales
// just the exposed part straight from the full-size picture, nearest neighbour, so
// memory stays in proportion to the picture plus the window.
class TDisplayImage
{
public:
    QSize Size() const { return FSize; }
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    void SetSize(QSize Size) { FSize = Size; }

    // Paints the part of the picture inside Exposed (display pixels, picture at 0,0).
    void Paint(QPainter& Painter, const QImage& Source, const QRect& Exposed) const;

private:
    QSize FSize;
};
