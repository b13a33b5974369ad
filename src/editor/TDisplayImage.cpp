#include "editor/TDisplayImage.h"

#include <QImage>
#include <QPainter>

#include <cmath>

void TDisplayImage::Paint(QPainter& Painter, const QImage& Source, const QRect& Exposed) const
{
    const QRect Visible = Exposed & QRect(QPoint(0, 0), FSize);
    if (Source.isNull() || Visible.isEmpty())
        return;
    if (FSize == Source.size()) {
        // At 100 % the visible part is copied as it is.
        Painter.drawImage(Visible.topLeft(), Source, Visible);
        return;
    }

    // Only the source pixels under the visible part are scaled. Handing the raster
    // engine the whole zoomed target instead makes it fall back, past its coordinate
    // limits, to scaling the entire picture in memory.
    const double ScaleX = double(FSize.width()) / Source.width();
    const double ScaleY = double(FSize.height()) / Source.height();
    const int SourceLeft = int(std::floor(Visible.left() / ScaleX));
    const int SourceTop = int(std::floor(Visible.top() / ScaleY));
    const int SourceRight =
        std::min(Source.width(), int(std::ceil((Visible.right() + 1) / ScaleX)));
    const int SourceBottom =
        std::min(Source.height(), int(std::ceil((Visible.bottom() + 1) / ScaleY)));
    const QRectF From(SourceLeft, SourceTop, SourceRight - SourceLeft, SourceBottom - SourceTop);
    const QRectF To(From.left() * ScaleX, From.top() * ScaleY, From.width() * ScaleX,
                    From.height() * ScaleY);

    Painter.save();
    // Without smoothing the engine samples the nearest source pixel and blends nothing.
    Painter.setClipRect(Visible);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(To, Source, From);
    Painter.restore();
}
