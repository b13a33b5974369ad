/*
 * Keeps each map code style's key, caption and description in one constant table, so key lookups,
 * reverse lookups and captions all scan the same four rows. Captions and descriptions are stored
 * as untranslated source text marked with QT_TRANSLATE_NOOP and are translated on each call. The
 * context passed to translate must therefore stay the same as the one used when marking.
 */
#include "support/MapCodeStyle.h"

#include <QCoreApplication>

#include <utility>

namespace {

using namespace Qt::StringLiterals;

struct TStyleNames
{
    TMapCodeStyle Style;
    QLatin1StringView Key;
    const char* Caption;
    const char* Description;
};

constexpr TStyleNames StyleNames[] = {
    {TMapCodeStyle::Classic, "classic"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "Classic"),
     QT_TRANSLATE_NOOP("TMapCodeStyle", "The markup this program has always written, byte for "
                                        "byte.")},
    {TMapCodeStyle::Html5, "html5"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "HTML5"),
     QT_TRANSLATE_NOOP("TMapCodeStyle", "Valid HTML5 for today's browsers; the areas fit the "
                                        "picture at its own size.")},
    {TMapCodeStyle::Responsive, "responsive"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "Responsive"),
     QT_TRANSLATE_NOOP("TMapCodeStyle", "HTML5 whose picture scales with the page, with a small "
                                        "script that keeps the areas on it.")},
    {TMapCodeStyle::Svg, "svg"_L1, QT_TRANSLATE_NOOP("TMapCodeStyle", "SVG"),
     QT_TRANSLATE_NOOP("TMapCodeStyle", "An SVG picture with a link for each area; it scales "
                                        "with the page without a script.")},
};

// A value missing from the table gets the first row's names, so moving another row to the front
// changes that fallback.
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

std::optional<TMapCodeStyle> MapCodeStyleFromKey(QStringView Key)
{
    // An empty or unknown key finds no row; "HTML5" and "html5" both give Html5.
    for (const TStyleNames& Names : StyleNames)
        if (Key.compare(Names.Key, Qt::CaseInsensitive) == 0)
            return Names.Style;
    return std::nullopt;
}

QString MapCodeStyleCaption(TMapCodeStyle Style)
{
    return QCoreApplication::translate("TMapCodeStyle", NamesOf(Style).Caption);
}

QString MapCodeStyleDescription(TMapCodeStyle Style)
{
    return QCoreApplication::translate("TMapCodeStyle", NamesOf(Style).Description);
}
