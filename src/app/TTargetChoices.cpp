/*
 * Turns an entry of the target lists into its target attribute value: the quoted value after
 * target=, empty text for the page default, and typed frame names unchanged.
 */
#include "app/TTargetChoices.h"

#include "support/StringHelpers.h"

namespace {

const QString NoTargetChoice = QStringLiteral("Page Default (none)");

} // namespace

QStringList TargetChoices()
{
    return {NoTargetChoice, QStringLiteral("Same Frame (target=\"_self\")"),
            QStringLiteral("Whole Page (target=\"_top\")"),
            QStringLiteral("New Browser Window (target=\"_blank\")"),
            QStringLiteral("Parent Frame (target=\"_parent\")")};
}

QString TargetFromChoice(const QString& Choice)
{
    // The test ignores ASCII case; for example, "Same Frame (target="_self")" yields _self.
    if (AsciiLower(Choice).contains(QStringLiteral("target=")))
        return TextBetween(Choice, QStringLiteral("=\""), QStringLiteral("\")"), false);
    if (Choice == NoTargetChoice)
        return QString();
    return Choice;
}
