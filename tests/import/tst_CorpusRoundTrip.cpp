// Every usable map of every real page, imported, written as a whole page and imported
// again, comes back unchanged: no area, coordinate or text is lost or altered.
#include "../document/MapDescription.h"
#include "document/TMapDocument.h"
#include "import/TMapPage.h"

#include <QDir>
#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

} // namespace

class tst_CorpusRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMapSurvivesSaveAndReopen_data();
    void everyMapSurvivesSaveAndReopen();
};

void tst_CorpusRoundTrip::everyMapSurvivesSaveAndReopen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mapName");

    // The corpus folder comes from the build definition. Without it the whole test is skipped, not
    // failed.
    const QDir Corpus(QStringLiteral(HOTZONIA_CORPUS_DIR));
    if (!Corpus.exists())
        QSKIP("The corpus of real pages is not there (see HOTZONIA_CORPUS_DIR).");
    // Pages are listed by name, so the rows come in a stable order.
    for (const QString& Page : Corpus.entryList({u"*.html"_s}, QDir::Files, QDir::Name)) {
        TMapPage Read;
        // Pages that cannot be read give no rows at all.
        if (Read.Read(Corpus.filePath(Page)) != TOpenProblem::None)
            continue;
        QStringList Names = Read.UsableMaps();
        // A map name may be listed more than once, so duplicates are removed to give one row per
        // name.
        Names.removeDuplicates();
        for (const QString& Name : std::as_const(Names))
            QTest::addRow("%s map %s", qPrintable(Page), qPrintable(Name))
                << Corpus.filePath(Page) << Name;
    }
}

void tst_CorpusRoundTrip::everyMapSurvivesSaveAndReopen()
{
    QFETCH(QString, page);
    QFETCH(QString, mapName);

    TMapPage Page;
    QCOMPARE(Page.Read(page), TOpenProblem::None);
    const TOpenedMap Opened = Page.OpenMap(mapName);
    // An image that names a map without areas gives nothing to round-trip, so that row is skipped.
    if (Opened.Problem == TOpenProblem::NoImageForMap)
        QSKIP("The page's image names a map that has no areas.");

    QString Saved;
    QVERIFY(Opened.Map.GenerateOwnHTML(u"map file"_s, true, Saved));
    TMapPage Reparsed;
    Reparsed.ReadHtml(Saved.toUtf8());
    // The saved page must hold exactly this one usable map, under the same name.
    QCOMPARE(Reparsed.UsableMaps(), QStringList{mapName});
    const TOpenedMap Reopened = Reparsed.OpenMap(mapName);
    QVERIFY(Reopened.Problem != TOpenProblem::NoImageForMap);
    // The map must come back as it was first imported, which checks its areas, coordinates and
    // texts.
    QCOMPARE(MapDescription(Reopened.Map), MapDescription(Opened.Map));
}

QTEST_GUILESS_MAIN(tst_CorpusRoundTrip)
#include "tst_CorpusRoundTrip.moc"
