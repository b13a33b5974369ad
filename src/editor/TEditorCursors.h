#pragma once

#include <QCursor>

// Cursor numbers the editor and its host use: the tools' own cursors, and the
// standard ones under their customary numbers.
enum TEditorCursor : int
{
    crDefault = 0,
    crSizeNESW = -6,
    crSizeNWSE = -8,
    crHourGlass = -11,
    crHandPoint = -21,
    crSizeAll = -22,
    crAreaRect = 100,
    crAreaCircle = 101,
    crAreaPoly = 102,
    crAreaMove = 103,
};

QCursor EditorCursor(int CursorId);
