/*
 * Pairs each code style with a fixed key and a translatable caption in one table that lookups in
 * both directions search.
 */
#include "document/MapCodeStyle.h"

#include <QCoreApplication>

#include <utility>

namespace {

using namespace Qt::StringLiterals;

struct TStyleNames
{
    TMapCodeStyle Style;
    QLatin1StringView Key;
    const char* Caption;
};

constexpr TStyleNames StyleNames[] = {
    {TMapCodeStyle::Classic, "classic"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "Classic")},
    {TMapCodeStyle::Html5, "html5"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "HTML5")},
    {TMapCodeStyle::Responsive, "responsive"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "Responsive")},
    {TMapCodeStyle::Svg, "svg"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "SVG")},
};

// A style missing from the table falls back to the first entry, so a key and caption are always
// returned.
const TStyleNames& NamesOf(TMapCodeStyle Style)
{
    for (const TStyleNames& Names : StyleNames)
        if (Names.Style == Style)
            return Names;
    return StyleNames[0];
}

} // namespace

QLatin1StringView MapCodeStyleKey(TMapCodeStyle Style)
{
    return NamesOf(Style).Key;
}

// Matching ignores case, so "HTML5" gives Html5; an unknown or empty key gives nullopt.
std::optional<TMapCodeStyle> MapCodeStyleFromKey(QStringView Key)
{
    for (const TStyleNames& Names : StyleNames)
        if (Key.compare(Names.Key, Qt::CaseInsensitive) == 0)
            return Names.Style;
    return std::nullopt;
}

QString MapCodeStyleCaption(TMapCodeStyle Style)
{
    // The caption is translated on each call, in the "TMapCodeStyle" context it was marked in.
    return QCoreApplication::translate("TMapCodeStyle", NamesOf(Style).Caption);
}
