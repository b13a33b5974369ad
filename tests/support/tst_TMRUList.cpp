/*
 * Tests TMRUList, a list of recently used names. AddFile puts names on top, merges repeats, makes
 * relative names absolute and keeps at most twenty. Loading reads a line-based file and by default
 * drops names of missing files. Saving writes one UTF-8 name per line, each ending in CR LF. The
 * helpers create real files in temporary folders, because whether a name exists on disk changes
 * how entries are matched, loaded and pruned.
 */
#include "support/TMRUList.h"

#include <QtTest>

namespace {

// An existing file in Dir with the given name.
QString Touch(const QTemporaryDir& Dir, const QString& Name)
{
    QString Path = Dir.filePath(Name);
    QFile File(Path);
    // qFatal stops the whole run, since the tests cannot go on without the file.
    if (!File.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(Path));
    return Path;
}

QStringList Entries(const TMRUList& List)
{
    QStringList Result;
    // Copies the entries in list order, index 0 being the most recent.
    for (int Index = 0; Index < List.Count(); ++Index)
        Result.append(List.Items(Index));
    return Result;
}

void WriteFile(const QString& Name, const QByteArray& Bytes)
{
    QFile File(Name);
    // A failing QVERIFY here returns from this helper only; the failure is recorded, but the
    // calling test carries on.
    QVERIFY(File.open(QIODevice::WriteOnly));
    // The file is closed when File goes out of scope, so the bytes are on disk before the caller
    // reads them.
    File.write(Bytes);
}

} // namespace

class tst_TMRUList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addFilePutsNewNamesOnTop();
    void addFileMovesTheSameFileUpKeepingItsSpelling();
    void addFileKeepsFilesThatDifferOnlyInCase();
    void addFileTrimsToTwentyEntries();
    void addFileKeepsAbsoluteNames_data();
    void addFileKeepsAbsoluteNames();
    void loadReadsEveryLineEndAndDropsMissingFiles();
    void loadDoesNotTrim();
    void loadOfMissingFileKeepsTheEntries();
    void removeMissingJudgesFoldersAndFilesByTheirKind();
    void savesOneNamePerLineAndOnDestruction();
};

void tst_TMRUList::addFilePutsNewNamesOnTop()
{
    TMRUList List;
    List.AddFile(QStringLiteral("/maps/a.html"));
    List.AddFile(QStringLiteral("/maps/b.gif"));
    List.AddFile(QStringLiteral("/maps/b.gif")); // already on top: nothing moves
    QCOMPARE(Entries(List),
             (QStringList{QStringLiteral("/maps/b.gif"), QStringLiteral("/maps/a.html")}));
}

void tst_TMRUList::addFileMovesTheSameFileUpKeepingItsSpelling()
{
    TMRUList List;
    for (const char* Name : {"/maps/a.html", "/x/1.gif", "/x/2.gif", "/x/3.gif"})
        List.AddFile(QString::fromLatin1(Name));
    // The first name added is now the last, at index 3.
    QCOMPARE(List.Items(3), QStringLiteral("/maps/a.html"));

    // Neither path exists on disk, and a name that differs only in letter case still counts as the
    // same entry: it moves to the top and keeps its first spelling.
    List.AddFile(QStringLiteral("/Maps/A.html"));
    QCOMPARE(Entries(List), (QStringList{QStringLiteral("/maps/a.html"), QStringLiteral("/x/3.gif"),
                                         QStringLiteral("/x/2.gif"), QStringLiteral("/x/1.gif")}));
}

void tst_TMRUList::addFileKeepsFilesThatDifferOnlyInCase()
{
    // On a case-sensitive file system these are two files; merging them would make
    // the menu open the wrong one.
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Lower = Touch(Dir, QStringLiteral("map.html"));
    const QString Upper = Dir.filePath(QStringLiteral("MAP.html"));
    TMRUList List;
    List.AddFile(Lower);
    List.AddFile(Upper); // does not exist: a different file from the existing one
    QCOMPARE(Entries(List), (QStringList{Upper, Lower}));

    if (!QFile::exists(Upper)) { // a case-insensitive file system would say it does
        Touch(Dir, QStringLiteral("MAP.html"));
        // Once both files exist, adding Lower moves only Lower up; the two stay separate entries.
        List.AddFile(Lower);
        QCOMPARE(Entries(List), (QStringList{Lower, Upper}));
    }
}

void tst_TMRUList::addFileTrimsToTwentyEntries()
{
    TMRUList List;
    // The 21st name pushes the list past twenty, so the oldest, 1.html, is dropped.
    for (int Index = 1; Index <= 21; ++Index)
        List.AddFile(QStringLiteral("/maps/%1.html").arg(Index));
    QCOMPARE(List.Count(), 20);
    QCOMPARE(List.Items(0), QStringLiteral("/maps/21.html"));
    QCOMPARE(List.Items(19), QStringLiteral("/maps/2.html")); // the oldest went
}

void tst_TMRUList::addFileKeepsAbsoluteNames_data()
{
    QTest::addColumn<QString>("given"); // as typed, from the current folder "/work/site"
    QTest::addColumn<QString>("kept");
    QTest::newRow("a file in the current folder") << "map.html"
                                                  << "/work/site/map.html";
    QTest::newRow("a file below it") << "pics/a & b.png"
                                     << "/work/site/pics/a & b.png";
    // A trailing slash survives the conversion to an absolute name.
    QTest::newRow("a folder keeps its slash") << "pics/"
                                              << "/work/site/pics/";
    QTest::newRow("an absolute name stays") << "/maps/a.html"
                                            << "/maps/a.html";
}

void tst_TMRUList::addFileKeepsAbsoluteNames()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QVERIFY(QDir(Dir.path()).mkpath(QStringLiteral("work/site")));
    const QString StartFolder = QDir::currentPath();
    // The guard restores the start folder even when a QVERIFY below returns early, so later tests
    // do not run inside the deleted temporary folder.
    const auto Restore = qScopeGuard([&] { QDir::setCurrent(StartFolder); });
    QVERIFY(QDir::setCurrent(Dir.filePath(QStringLiteral("work/site"))));
    // The rows spell the current folder as "/work/site"; the temporary folder's path is put in
    // front at run time, and absolute rows stay as written.
    if (kept.startsWith(QStringLiteral("/work/")))
        kept.prepend(Dir.path());
    TMRUList List;
    List.AddFile(given);
    QCOMPARE(Entries(List), QStringList{kept});
}

void tst_TMRUList::loadReadsEveryLineEndAndDropsMissingFiles()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString A = Touch(Dir, QStringLiteral("a.html"));
    const QString B = Touch(Dir, QStringLiteral("b.gif"));
    const QString C = Touch(Dir, QStringLiteral("c d.png"));
    const QString D = Touch(Dir, QStringLiteral("ä.html"));
    const QString Missing = Dir.filePath(QStringLiteral("gone.html"));
    const QString MruFile = Dir.filePath(QStringLiteral("mapper.mru"));
    // The file mixes CR LF, LF and lone CR line ends, holds one missing file and one empty line,
    // and has no line end after the last name.
    WriteFile(MruFile, (A + "\r\n" + Missing + "\r\n\r\n" + B + "\n" + C + "\r" + D).toUtf8());

    TMRUList List;
    QVERIFY(List.LoadFromFile(MruFile));
    // With removal of missing files on, as a new list has it, both the blank line and gone.html
    // go; LoadFromFile also remembers the file name.
    QCOMPARE(Entries(List), (QStringList{A, B, C, D}));
    QCOMPARE(List.FileName(), MruFile);

    List.SetRemoveMissingFiles(false);
    QVERIFY(List.LoadFromFile(MruFile));
    // With removal off, every line is kept, the empty one too; CR LF counts as one line end, so
    // "\r\n\r\n" yields exactly one empty entry.
    QCOMPARE(Entries(List), (QStringList{A, Missing, QString(), B, C, D}));
}

void tst_TMRUList::loadDoesNotTrim()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QStringList Names;
    for (int Index = 0; Index < 25; ++Index)
        Names.append(Touch(Dir, QStringLiteral("%1.gif").arg(Index)));
    const QString MruFile = Dir.filePath(QStringLiteral("mapper.mru"));
    WriteFile(MruFile, (Names.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());

    TMRUList List;
    // SetFileName loads the file at once, and all 25 names arrive since loading does not trim;
    // only the next AddFile cuts the list to twenty.
    List.SetFileName(MruFile);
    QCOMPARE(List.Count(), 25);
    List.AddFile(Names.at(24));
    QCOMPARE(List.Count(), 20);
    QCOMPARE(List.Items(0), Names.at(24));
}

void tst_TMRUList::loadOfMissingFileKeepsTheEntries()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    TMRUList List;
    List.AddFile(QStringLiteral("/maps/a.html"));
    // A missing file makes LoadFromFile return false and leaves the entries as they were.
    QVERIFY(!List.LoadFromFile(Dir.filePath(QStringLiteral("mapper.mru"))));
    QCOMPARE(Entries(List), QStringList{QStringLiteral("/maps/a.html")});
}

void tst_TMRUList::removeMissingJudgesFoldersAndFilesByTheirKind()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("site")));
    const QString Picture = Touch(Dir, QStringLiteral("a.gif"));
    // A trailing slash marks a folder: RemoveMissing keeps such a name only if a folder is there,
    // and a name without one only if a file is there, so the folder without its slash and the file
    // with one both go.
    const QString Folder = Dir.filePath(QStringLiteral("site/"));
    const QString FolderNamedAsFile = Dir.filePath(QStringLiteral("site"));
    const QString FileNamedAsFolder = Picture + u'/';
    const QString MissingFolder = Dir.filePath(QStringLiteral("gone/"));

    TMRUList List;
    for (const QString& Name :
         {MissingFolder, FileNamedAsFolder, FolderNamedAsFile, Folder, Picture})
        List.AddFile(Name);
    List.RemoveMissing();
    // Survivors keep their list order, and Picture was added last, so it stays on top.
    QCOMPARE(Entries(List), (QStringList{Picture, Folder}));
}

void tst_TMRUList::savesOneNamePerLineAndOnDestruction()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString A = Touch(Dir, QStringLiteral("a.html"));
    const QString B = Touch(Dir, QStringLiteral("b.gif"));
    const QString MruFile = Dir.filePath(QStringLiteral("mapper.mru"));
    {
        TMRUList List;
        List.SetFileName(MruFile);
        List.AddFile(A);
        List.AddFile(Dir.filePath(QStringLiteral("gone.html")));
        List.AddFile(B);
    }
    QFile File(MruFile);
    QVERIFY(File.open(QIODevice::ReadOnly));
    // Newest first, each name followed by CR LF, and gone.html, which never existed, is not
    // written.
    QCOMPARE(File.readAll(), (B + "\r\n" + A + "\r\n").toUtf8());

    TMRUList Unsaveable;
    Unsaveable.AddFile(A);
    // Saving into a folder that does not exist returns false.
    QVERIFY(!Unsaveable.SaveToFile(Dir.filePath(QStringLiteral("no/mapper.mru"))));
}

// Runs the tests with a console application object; the moc include builds the meta-object code
// for the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(tst_TMRUList)
#include "tst_TMRUList.moc"
