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

QString WebHost()
{
    return QStringLiteral("hotzonia.quillfern.org");
}

QString WebAddress()
{
    return QStringLiteral("https://") + WebHost() + QLatin1Char('/');
}

} // namespace ProductInfo
