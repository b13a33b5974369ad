/*
 * Translates between colour values and the names the options file uses, in both directions, by a
 * linear search of one constant table. Values keep red in the low byte and blue in the high byte,
 * so clRed is 0x0000FF and clBlue is 0xFF0000. A value or name that is not in the table gives an
 * empty optional rather than a default.
 */
#include "support/ColorIdents.h"
#include "support/StringHelpers.h"

#include <array>

namespace {

// Name points at a string literal, so the whole table is a compile-time constant and needs no
// allocation.
struct TColorIdent
{
    TColor Color;
    const char* Name;
};

// System colours are 0xFF000000 plus the desktop's colour index.
constexpr TColor SystemColor(TColor Index)
{
    // For example, SystemColor(5) is 0xFF000005, the value stored for clWindow. The OR equals the
    // sum the comment above describes because every index used in the table is far below
    // 0x01000000.
    return 0xFF000000u | Index;
}

// No two entries share a value or a name, so the first match found by either search is the only
// one, and the order of the entries changes nothing but how far a search runs.
constexpr std::array ColorIdents{
    TColorIdent{0x000000, "clBlack"},
    TColorIdent{0x000080, "clMaroon"},
    TColorIdent{0x008000, "clGreen"},
    TColorIdent{0x008080, "clOlive"},
    TColorIdent{0x800000, "clNavy"},
    TColorIdent{0x800080, "clPurple"},
    TColorIdent{0x808000, "clTeal"},
    TColorIdent{0x808080, "clGray"},
    TColorIdent{0xC0C0C0, "clSilver"},
    TColorIdent{0x0000FF, "clRed"},
    TColorIdent{0x00FF00, "clLime"},
    TColorIdent{0x00FFFF, "clYellow"},
    TColorIdent{0xFF0000, "clBlue"},
    TColorIdent{0xFF00FF, "clFuchsia"},
    TColorIdent{0xFFFF00, "clAqua"},
    TColorIdent{0xFFFFFF, "clWhite"},
    TColorIdent{0xC0DCC0, "clMoneyGreen"},
    TColorIdent{0xF0CAA6, "clSkyBlue"},
    TColorIdent{0xF0FBFF, "clCream"},
    TColorIdent{0xA4A0A0, "clMedGray"},
    TColorIdent{SystemColor(0), "clScrollBar"},
    TColorIdent{SystemColor(1), "clBackground"},
    TColorIdent{SystemColor(2), "clActiveCaption"},
    TColorIdent{SystemColor(3), "clInactiveCaption"},
    TColorIdent{SystemColor(4), "clMenu"},
    TColorIdent{SystemColor(5), "clWindow"},
    TColorIdent{SystemColor(6), "clWindowFrame"},
    TColorIdent{SystemColor(7), "clMenuText"},
    TColorIdent{SystemColor(8), "clWindowText"},
    TColorIdent{SystemColor(9), "clCaptionText"},
    TColorIdent{SystemColor(10), "clActiveBorder"},
    TColorIdent{SystemColor(11), "clInactiveBorder"},
    TColorIdent{SystemColor(12), "clAppWorkSpace"},
    TColorIdent{SystemColor(13), "clHighlight"},
    TColorIdent{SystemColor(14), "clHighlightText"},
    TColorIdent{SystemColor(15), "clBtnFace"},
    TColorIdent{SystemColor(16), "clBtnShadow"},
    TColorIdent{SystemColor(17), "clGrayText"},
    TColorIdent{SystemColor(18), "clBtnText"},
    TColorIdent{SystemColor(19), "clInactiveCaptionText"},
    TColorIdent{SystemColor(20), "clBtnHighlight"},
    TColorIdent{SystemColor(21), "cl3DDkShadow"},
    TColorIdent{SystemColor(22), "cl3DLight"},
    TColorIdent{SystemColor(23), "clInfoText"},
    TColorIdent{SystemColor(24), "clInfoBk"},
    TColorIdent{SystemColor(26), "clHotLight"},
    TColorIdent{SystemColor(27), "clGradientActiveCaption"},
    TColorIdent{SystemColor(28), "clGradientInactiveCaption"},
    TColorIdent{SystemColor(29), "clMenuHighlight"},
    TColorIdent{SystemColor(30), "clMenuBar"},
    TColorIdent{0x1FFFFFFF, "clNone"},
    TColorIdent{0x20000000, "clDefault"},
};

} // namespace

std::optional<QByteArray> ColorToIdent(TColor Color)
{
    for (const TColorIdent& Entry : ColorIdents) {
        if (Entry.Color == Color)
            return QByteArray(Entry.Name);
    }
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const QString& Ident)
{
    for (const TColorIdent& Entry : ColorIdents) {
        // SameTextAscii ignores the case of ASCII letters only, so "CLRED", "clred" and "clRed"
        // all give 0x0000FF.
        if (SameTextAscii(Ident, QLatin1String(Entry.Name)))
            return Entry.Color;
    }
    return std::nullopt;
}
