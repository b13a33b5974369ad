#include "editor/TEditorCursors.h"

QCursor EditorCursor(int CursorId)
{
    switch (CursorId) {
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crAreaRect:
    case crAreaCircle:
    case crAreaPoly:
        return QCursor(Qt::CrossCursor);
    case crAreaMove:
        return QCursor(Qt::SizeAllCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
