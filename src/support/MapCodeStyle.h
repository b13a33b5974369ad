#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

// How a map's code is written.
// - Classic: the program's long-standing markup, byte for byte; the default.
// - Html5: valid HTML5 (lower-case markup, escaped ampersands, title for the mouse-over
//   text, alt on the picture).
// - Responsive: Html5 whose picture scales with its container, with a small script
//   that keeps the areas on the parts of the picture they were drawn on.
// - Svg: an inline SVG picture with one link per area; it scales without a script.
enum class TMapCodeStyle : quint8
{
    Classic,
    Html5,
    Responsive,
    Svg
};

inline constexpr TMapCodeStyle MapCodeStyles[] = {TMapCodeStyle::Classic, TMapCodeStyle::Html5,
                                                  TMapCodeStyle::Responsive, TMapCodeStyle::Svg};

// The style's name on the command line and in the options file: "classic", "html5",
// "responsive" or "svg".
QLatin1StringView MapCodeStyleKey(TMapCodeStyle Style);
// The style of that name, in any letter case; nothing for any other text.
std::optional<TMapCodeStyle> MapCodeStyleFromKey(QStringView Key);
// The style's name as users read it, translated.
QString MapCodeStyleCaption(TMapCodeStyle Style);
// One sentence on what the style writes, translated, for tips and the options.
QString MapCodeStyleDescription(TMapCodeStyle Style);
