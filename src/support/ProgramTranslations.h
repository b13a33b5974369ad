#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program speaks the user's language when it has a translation for it, and English
// otherwise.

// The languages the program is translated into, such as "de" and "fr".
QStringList TranslatedLanguages();

// The translation to use for a user who prefers UiLanguages, most wanted first (as
// QLocale::uiLanguages() gives them: "de-DE", "fr", "C"). The first preference the
// program can speak decides, so English, the program's own language, ends the search
// ("en-GB", then "de" means English). An empty result means English.
QString TranslationLanguageFor(const QStringList& UiLanguages, const QStringList& Available);

// Loads the program's translation for the desktop's language and Qt's own for the same
// language (the standard dialogs and buttons) into App. Returns the language chosen;
// empty for English.
QString InstallTranslations(QCoreApplication& App);
