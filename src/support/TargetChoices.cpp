/*
 * Keeps the fixed target-list entries and their attribute values in two parallel arrays, so an
 * entry's position in the translated list picks its value. TargetChoices translates each entry on
 * every call. TargetFromChoice rebuilds that list to look the text up, and parses typed text when
 * no entry matches.
 */
#include "support/TargetChoices.h"

#include "support/StringHelpers.h"

#include <QCoreApplication>

#include <iterator>

namespace {

const char* const PageDefault = QT_TRANSLATE_NOOP("TargetChoices", "Page Default (none)");

//: The frame in the text's target="..." stays as it is
const char* const FrameChoices[] = {
    PageDefault, QT_TRANSLATE_NOOP("TargetChoices", "Same Frame (target=\"_self\")"),
    QT_TRANSLATE_NOOP("TargetChoices", "Whole Page (target=\"_top\")"),
    QT_TRANSLATE_NOOP("TargetChoices", "New Browser Window (target=\"_blank\")"),
    QT_TRANSLATE_NOOP("TargetChoices", "Parent Frame (target=\"_parent\")")};
// What each entry stands for, whatever language it is shown in.
const char* const FrameTargets[] = {"", "_self", "_top", "_blank", "_parent"};
// The arrays must keep the same length and order, because TargetFromChoice indexes FrameTargets by
// a position in FrameChoices.
static_assert(std::size(FrameChoices) == std::size(FrameTargets));

} // namespace

QStringList TargetChoices()
{
    QStringList Choices;
    for (const char* Choice : FrameChoices)
        Choices << QCoreApplication::translate("TargetChoices", Choice);
    return Choices;
}

QString TargetFromChoice(const QString& Choice)
{
    // Matching against the translated entries lets a text shown in any language give its value;
    // for example the fourth entry, index 3, gives "_blank".
    if (const qsizetype Entry = TargetChoices().indexOf(Choice); Entry >= 0)
        return QString::fromLatin1(FrameTargets[Entry]);
    QString Target = Choice;
    if (Target.contains(QStringLiteral("target="), Qt::CaseInsensitive))
        Target = TextBetween(Target, QStringLiteral("=\""), QStringLiteral("\")"), false);
    // Compared with the untranslated English text, so a typed English "Page Default (none)" also
    // gives no attribute.
    if (Target == QLatin1String(PageDefault))
        Target.clear();
    return Target;
}
