#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Remembers where a window was: its state and normal-state bounds go to an INI file
// (one section per window, named by its objectName() followed by "Position", keys
// State, Top, Left, Right, Bottom) and come back kept inside a screen's work area.
// Right and Bottom are Left + width and Top + height.

// The layout file's name without folder; "forminfo.ini" until set.
QString IniFileName();
void SetIniFileName(const QString& Name);
// ConfigFolder() + IniFileName().
QString LayoutFileName();

// The value, or Default when the file, section or key is missing or the value is no
// integer. Each call opens the file for this one read.
int ReadIniInteger(const QString& FileName, const QString& Section, const QString& Key,
                   int Default);
// False when the file could not be written.
bool WriteIniInteger(const QString& FileName, const QString& Section, const QString& Key,
                     int Value);

// The available area of the screen that shows the main window, or of the primary
// screen while there is none. The main window is the application's QMainWindow.
QRect DefaultWorkArea();
// Moves Rect, keeping its size, into Bounds: right and bottom edges first, then left
// and top, so a rectangle larger than Bounds ends at Bounds' left and top edges.
void FitRectInto(const QRect& Bounds, QRect& Rect);
// Centres Form in DefaultWorkArea().
void CenterForm(QWidget* Form);

// Puts Form where the layout file says: the stored rectangle is fitted into the work
// area of the screen it was on (for the main window; others, and rectangles on a
// screen that is gone, use DefaultWorkArea()); a stored width or height of 10 or
// less keeps the form's own; State 0, 1, 2 makes it normal, maximized, minimized.
// False, changing nothing, when no layout is stored (Left missing or -1).
bool RestoreFormLayout(QWidget* Form);
bool RestoreFormLayout(QWidget* Form, const QString& FileName);
// Writes Form's state and its normal-state bounds; write errors are ignored.
void SaveFormLayout(QWidget* Form);
void SaveFormLayout(QWidget* Form, const QString& FileName);
