#pragma once

#include <QString>
#include <QStringList>

// The fixed entries of the target lists and the target attribute value each stands
// for. The lists also take typed text, which is a frame name as it stands.

// "Page Default (none)", then the same frame, the whole page, a new browser window and
// the parent frame, each naming its value as target="...".
QStringList TargetChoices();

// The target value of an entry or of typed text: the quoted value of any text with
// target=" ... ") in it, empty when that text is malformed or for "Page Default (none)",
// any other text unchanged.
QString TargetFromChoice(const QString& Choice);
