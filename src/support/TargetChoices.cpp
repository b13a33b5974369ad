#include "support/TargetChoices.h"

#include "support/StringHelpers.h"

namespace {

const QString PageDefault = QStringLiteral("Page Default (none)");

} // namespace

QStringList TargetChoices()
{
    return {PageDefault, QStringLiteral("Same Frame (target=\"_self\")"),
            QStringLiteral("Whole Page (target=\"_top\")"),
            QStringLiteral("New Browser Window (target=\"_blank\")"),
            QStringLiteral("Parent Frame (target=\"_parent\")")};
}

QString TargetFromChoice(const QString& Choice)
{
    QString Target = Choice;
    if (Target.contains(QStringLiteral("target="), Qt::CaseInsensitive))
        Target = TextBetween(Target, QStringLiteral("=\""), QStringLiteral("\")"), false);
    if (Target == PageDefault)
        Target.clear();
    return Target;
}
