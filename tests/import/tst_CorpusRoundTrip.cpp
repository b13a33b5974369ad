// Every usable map of every real page, imported, written as a whole page and imported
// again, comes back unchanged: no area, coordinate or text is lost or altered.
#include "../document/MapDescription.h"
#include "document/TMapDocument.h"
#include "import/ImportMap.h"
#include "import/THotzoniaParser.h"

#include <QDir>
#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

// Imports the map as the editor opens it; false when the page gives no areas for it.
bool Imported(const THotzoniaParser& Parser, const QString& MapName, TMapDocument& Map)
{
    QString ImageSource;
    qint32 MapSeq = 0;
    if (!Parser.GetMapInfo(MapName, ImageSource, MapSeq))
        return false;
    Map.SetMapName(MapName);
    Map.SetGraphicFilename(ImageSource);
    ImportMap(Map, Parser, MapSeq);
    return true;
}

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

    const QDir Corpus(QStringLiteral(HOTZONIA_CORPUS_DIR));
    if (!Corpus.exists())
        QSKIP("The corpus of real pages is not there (see HOTZONIA_CORPUS_DIR).");
    for (const QString& Page : Corpus.entryList({u"*.html"_s}, QDir::Files, QDir::Name)) {
        THotzoniaParser Parser;
        if (!Parser.ParseFile(Corpus.filePath(Page)))
            continue;
        QStringList Names = Parser.UsableMaps();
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

    THotzoniaParser Parser;
    QVERIFY(Parser.ParseFile(page));
    TMapDocument Opened;
    if (!Imported(Parser, mapName, Opened))
        QSKIP("The page's image names a map that has no areas.");

    QString Saved;
    QVERIFY(Opened.GenerateHTML(u"map file"_s, Opened.GraphicFileNameOnly(), Opened.MapName(),
                                Opened.DefaultURL(), 0, true, Saved));
    THotzoniaParser Reparsed;
    Reparsed.ParseHtml(Saved.toUtf8());
    QCOMPARE(Reparsed.UsableMaps(), QStringList{mapName});
    TMapDocument Reopened;
    QVERIFY(Imported(Reparsed, mapName, Reopened));
    QCOMPARE(MapDescription(Reopened), MapDescription(Opened));
}

QTEST_GUILESS_MAIN(tst_CorpusRoundTrip)
#include "tst_CorpusRoundTrip.moc"
