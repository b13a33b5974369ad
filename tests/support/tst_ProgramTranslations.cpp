/*
 * Checks how a translation language is chosen from an ordered list of UI languages against the
 * available ones, and that the built-in set is exactly German and French. TranslationLanguageFor
 * is fed lists by hand, so the choice does not depend on the system locale.
 */
#include "support/ProgramTranslations.h"

#include <QtTest>

class tst_ProgramTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void TheFirstLanguageSpokenDecides_data();
    void TheFirstLanguageSpokenDecides();
    void GermanAndFrenchAreBuiltIn();
};

// Only the language part counts: the region, encoding and modifier after '-', '_', '.' or '@' are
// dropped, and case is folded. English, C or POSIX ahead of a match stops the search with an empty
// result, which means no translation.
void tst_ProgramTranslations::TheFirstLanguageSpokenDecides_data()
{
    QTest::addColumn<QStringList>("UiLanguages");
    QTest::addColumn<QString>("Chosen");

    QTest::newRow("a country's variant") << QStringList{"de-DE"} << "de";
    QTest::newRow("as the environment spells it") << QStringList{"fr_CA.UTF-8"} << "fr";
    QTest::newRow("with a modifier") << QStringList{"de_AT@euro"} << "de";
    QTest::newRow("letter case") << QStringList{"FR-fr"} << "fr";
    QTest::newRow("past one not spoken") << QStringList{"it-IT", "pt", "fr-BE"} << "fr";
    QTest::newRow("English first ends the search") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("POSIX locale") << QStringList{"POSIX", "de"} << "";
    QTest::newRow("nothing spoken") << QStringList{"it", "ja-JP"} << "";
    QTest::newRow("no preference") << QStringList{} << "";
}

void tst_ProgramTranslations::TheFirstLanguageSpokenDecides()
{
    QFETCH(QStringList, UiLanguages);
    QFETCH(QString, Chosen);
    QCOMPARE(TranslationLanguageFor(UiLanguages, {"de", "fr"}), Chosen);
}

void tst_ProgramTranslations::GermanAndFrenchAreBuiltIn()
{
    QStringList Languages = TranslatedLanguages();
    Languages.sort();
    QCOMPARE(Languages, QStringList({"de", "fr"}));
}

QTEST_GUILESS_MAIN(tst_ProgramTranslations)
#include "tst_ProgramTranslations.moc"
