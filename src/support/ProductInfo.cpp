/*
 * Fixed product strings; Title and WebAddress are built from Name, Version and WebHost on each
 * call, so they follow any change to those.
 */
#include "support/ProductInfo.h"

namespace ProductInfo {

QString Name()
{
    return QStringLiteral("Quillfern Hotzonia");
}

QString Version()
{
    return QStringLiteral("4.0");
}

QString Title()
{
    return Name() + QLatin1Char(' ') + Version();
}

QString WebHost()
{
    return QStringLiteral("hotzonia.quillfern.org");
}

QString WebAddress()
{
    return QStringLiteral("https://") + WebHost() + QLatin1Char('/');
}

} // namespace ProductInfo
