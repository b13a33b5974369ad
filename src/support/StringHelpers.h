#pragma once

#include <QString>

// Small string tools shared by the import, the property panels and the file helpers.
// Positions count from 1, as everywhere in the program; 0 means "not found".

// Lowers the ASCII letters A to Z and nothing else, so that markup, extensions and
// identifiers compare the same way whatever the user's locale.
QString AsciiLower(const QString& Text);
// Equal apart from the case of ASCII letters.
bool SameTextAscii(const QString& A, const QString& B);

// The text between the first StartMarker and the first EndMarker, both searched from
// the start of Source; empty when a marker is missing or the end marker comes before
// the text would begin. IgnoreCase compares ASCII letters without case; the result
// keeps Source's own spelling.
QString TextBetween(const QString& Source, const QString& StartMarker, const QString& EndMarker,
                    bool IgnoreCase);

// Position of SubString in the tail of Source that begins at StartPos (below 1 counts
// as 1), counted within that tail; 0 when absent. An empty SubString is never found.
int PosFrom(const QString& Source, const QString& SubString, int StartPos);

// Count characters from StartPos, or empty when any of them would lie outside Source
// (StartPos below 1, a negative Count, or a range past the end).
QString SafeCopy(const QString& Source, int StartPos, int Count);

// Cuts Text at its first NUL character.
void TruncateAtNull(QString& Text);
