#include "support/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the program's compiled translations, hotzonia_de.qm and so on.
const QString TranslationFolder = QStringLiteral(":/i18n");
const QString TranslationPrefix = QStringLiteral("hotzonia_");

bool Install(QCoreApplication& App, const QString& File, const QString& Folder)
{
    auto* Translator = new QTranslator(&App);
    if (Translator->load(File, Folder) && QCoreApplication::installTranslator(Translator))
        return true;
    delete Translator;
    return false;
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList Languages;
    const QStringList Files =
        QDir(TranslationFolder)
            .entryList({TranslationPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& File : Files)
        Languages << File.mid(TranslationPrefix.size()).chopped(3);
    return Languages;
}

QString TranslationLanguageFor(const QStringList& UiLanguages, const QStringList& Available)
{
    for (const QString& Wanted : UiLanguages) {
        // "de-DE", "de_DE.UTF-8" and "de" all ask for German; a country-specific
        // translation, should there be one, comes first.
        QString Name = Wanted;
        Name.replace(u'-', u'_');
        Name = Name.section(u'.', 0, 0).section(u'@', 0, 0);
        QString Language = Name.section(u'_', 0, 0).toLower();
        if (Language == u"en" || Language == u"c" || Language == u"posix")
            return QString();
        if (Available.contains(Name))
            return Name;
        if (Available.contains(Language))
            return Language;
    }
    return QString();
}

QString InstallTranslations(QCoreApplication& App)
{
    QString Language =
        TranslationLanguageFor(QLocale::system().uiLanguages(), TranslatedLanguages());
    if (Language.isEmpty() || !Install(App, TranslationPrefix + Language, TranslationFolder))
        return QString();
    // Qt's own texts are a nicety: a missing file leaves the standard dialogs in English.
    const QString QtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Install(App, QStringLiteral("qtbase_") + Language, QtFolder);
    return Language;
}
