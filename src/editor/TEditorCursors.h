#pragma once

#include <QCursor>

// Cursor numbers the editor and its host use.
enum TEditorCursor : int
{
    crDefault = 0,
    crHourGlass = -11,
    crAreaRect = 100,
    crAreaCircle = 101,
    crAreaPoly = 102,
    crAreaMove = 103,
};

QCursor EditorCursor(int CursorId);
