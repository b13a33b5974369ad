#pragma once

#include <QString>
#include <QStringList>

// The fixed entries of every target list, and the target value a list's text stands
// for. Lists offer the entries and also take typed text.

// "Page Default (none)", then the self, top, blank and parent frames, in that order.
QStringList TargetChoices();

// The target attribute value a list's text stands for. A text containing "target="
// (any case) stands for what lies between its first =" and its first ") (nothing when
// either is missing or they are out of order), so an entry gives the frame it names;
// "Page Default (none)" stands for the empty value (no attribute); any other text is
// the value itself.
QString TargetFromChoice(const QString& Choice);
