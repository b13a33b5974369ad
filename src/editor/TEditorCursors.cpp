/*
 * Turns the editor's cursor numbers into Qt cursors. The standard numbers map to Qt's own shapes,
 * while the four tool numbers get a 32 x 32 pixmap drawn here, with its hot spot at (7, 7). Any
 * other number, crDefault included, gives the plain arrow.
 */
#include "editor/TEditorCursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

constexpr int CursorSize = 32;
// The crosshair's arms run from 1 to 4 and from 10 to 13 on each axis, leaving a gap of pixels 5
// to 9 around the hot spot, so the pixel being pointed at stays visible.
constexpr int HotSpot = 7;

// A crosshair whose centre is the hot spot, with the tool's shape beside it, drawn
// white over black so it shows on any picture.
QCursor ToolCursor(int CursorId)
{
    QPixmap Image(CursorSize, CursorSize);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The white pass, 3 pixels wide, is drawn first and the black 1-pixel pass goes over it, which
    // leaves every stroke black with a white border.
    for (const auto& [Color, Width] :
         {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        Painter.setPen(QPen(Color, Width, Qt::SolidLine, Qt::SquareCap));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawLine(HotSpot, 1, HotSpot, HotSpot - 3);
        Painter.drawLine(HotSpot, HotSpot + 3, HotSpot, 2 * HotSpot - 1);
        Painter.drawLine(1, HotSpot, HotSpot - 3, HotSpot);
        Painter.drawLine(HotSpot + 3, HotSpot, 2 * HotSpot - 1, HotSpot);
        switch (CursorId) {
        case crAreaRect:
            Painter.drawRect(16, 16, 12, 9);
            break;
        case crAreaCircle:
            Painter.drawEllipse(16, 16, 11, 11);
            break;
        case crAreaPoly:
            Painter.drawPolygon(
                QPolygon({QPoint(16, 26), QPoint(20, 16), QPoint(28, 19), QPoint(26, 27)}));
            break;
        // EditorCursor sends only the four tool numbers here, so this branch draws crAreaMove.
        default: // moving: arrows in four directions
            Painter.drawLine(22, 14, 22, 30);
            Painter.drawLine(14, 22, 30, 22);
            Painter.drawPolyline(QPolygon({QPoint(19, 17), QPoint(22, 14), QPoint(25, 17)}));
            Painter.drawPolyline(QPolygon({QPoint(19, 27), QPoint(22, 30), QPoint(25, 27)}));
            Painter.drawPolyline(QPolygon({QPoint(17, 19), QPoint(14, 22), QPoint(17, 25)}));
            Painter.drawPolyline(QPolygon({QPoint(27, 19), QPoint(30, 22), QPoint(27, 25)}));
            break;
        }
    }
    return QCursor(Image, HotSpot, HotSpot);
}

} // namespace

QCursor EditorCursor(int CursorId)
{
    switch (CursorId) {
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crHandPoint:
        return QCursor(Qt::PointingHandCursor);
    case crSizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case crSizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case crSizeAll:
        return QCursor(Qt::SizeAllCursor);
    case crAreaRect:
    case crAreaCircle:
    case crAreaPoly:
    case crAreaMove:
        return ToolCursor(CursorId);
    // crDefault and any unlisted number, such as 0 or 42, get the arrow.
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
