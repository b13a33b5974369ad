#pragma once

#include <QString>

// Where the user manual's first page is, seen from the program's folder.

// The manual's index page for a program in ProgramFolder: beside the program (the
// build tree, a portable copy) or in the shared data folder of an install under a
// prefix, whichever exists first. When neither does, the installed place, so that
// opening it reports which file is missing.
QString FindManual(const QString& ProgramFolder);
// FindManual for the running program.
QString ManualFile();
