#pragma once

#include "support/TColor.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The named colours of the options file: "clRed" for 0x0000FF and so on, plus the
// system colours and the special values "clNone" and "clDefault" that older files may
// hold. Names compare without regard to the case of ASCII letters.
std::optional<QByteArray> ColorToIdent(TColor Color);
std::optional<TColor> IdentToColor(const QString& Ident);
