#pragma once

#include <QtGlobal>

// A colour as 0x00BBGGRR: red in the low byte. The same alias the map document uses.
using TColor = quint32;
