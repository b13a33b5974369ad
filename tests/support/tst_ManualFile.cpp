#include "support/ManualFile.h"

#include <QtTest>

// The install layout as the build configured it, relative to the prefix.
const QString BinDir = QStringLiteral(HOTZONIA_INSTALL_BINDIR);
const QString InstalledManual = QStringLiteral(HOTZONIA_MANUAL_INSTALL_DIR "/index.html");
const QString BesideProgram = BinDir + QStringLiteral("/manual/index.html");

class tst_ManualFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findManual_data();
    void findManual();
};

void tst_ManualFile::findManual_data()
{
    // Files to create under a temporary prefix (a trailing '/' makes a folder), and the
    // page FindManual should name for the program in its bin folder.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree: beside the program") << QStringList{BesideProgram} << BesideProgram;
    QTest::newRow("installed under the prefix") << QStringList{InstalledManual} << InstalledManual;
    QTest::newRow("beside the program comes first")
        << QStringList{InstalledManual, BesideProgram} << BesideProgram;
    QTest::newRow("missing: the installed place") << QStringList{} << InstalledManual;
    QTest::newRow("manual folder without its index page")
        << QStringList{BinDir + QStringLiteral("/manual/commands.html")} << InstalledManual;
    QTest::newRow("index page that is a folder")
        << QStringList{BesideProgram + u'/'} << InstalledManual;
}

void tst_ManualFile::findManual()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, expected);

    QTemporaryDir Prefix;
    QVERIFY(Prefix.isValid());
    const QDir Root(Prefix.path());
    QVERIFY(Root.mkpath(BinDir));
    for (const QString& Entry : layout) {
        if (Entry.endsWith(u'/')) {
            QVERIFY(Root.mkpath(Entry));
            continue;
        }
        QVERIFY(Root.mkpath(QFileInfo(Entry).path()));
        QFile Page(Root.filePath(Entry));
        QVERIFY(Page.open(QIODevice::WriteOnly));
    }

    // The program's folder comes with a trailing '/', as AppFolder gives it.
    QCOMPARE(FindManual(Root.filePath(BinDir) + u'/'), QDir::cleanPath(Root.filePath(expected)));
}

QTEST_GUILESS_MAIN(tst_ManualFile)
#include "tst_ManualFile.moc"
