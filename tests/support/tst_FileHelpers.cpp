/*
 * Tests the file helpers: path and string helpers in table-driven pairs, the choice between a
 * portable and a per-user configuration folder, the start folder of file dialogs, temporary files,
 * quiet deletion and WriteTextFile. Most tests work inside a QTemporaryDir so nothing is left
 * behind. TFileSizeLimit lowers the process's file-size limit for one scope so a write fails
 * partway, which lets a test check that WriteTextFile keeps the previous file intact.
 */
#include "support/FileHelpers.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray ReadAll(const QString& FileName)
{
    QFile File(FileName);
    // An unreadable file gives a marker instead of an empty array, so a comparison fails with a
    // telling value rather than matching an empty expectation.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& FileName, const QByteArray& Bytes)
{
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

// Makes every write of this process beyond Limit bytes fail with EFBIG, as a full
// disk would, until it goes.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Limit)
    {
        // The current soft and hard limits are saved for the destructor.
        getrlimit(RLIMIT_FSIZE, &FSaved);
        // Exceeding the limit raises SIGXFSZ, whose default action ends the process; while it is
        // ignored, the write fails with EFBIG instead.
        FSavedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft one back.
        const rlimit Lowered{Limit, FSaved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &Lowered);
    }
    ~TFileSizeLimit()
    {
        // Limit and handler are restored at the end of the scope, so later writes and reads in the
        // test run normally.
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSavedHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FSaved{};
    void (*FSavedHandler)(int) = nullptr;
};

} // namespace

class tst_FileHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addBackslash_data();
    void addBackslash();
    void fileNameNoExt_data();
    void fileNameNoExt();
    void copyLeft_data();
    void copyLeft();
    void extInList_data();
    void extInList();
    void appFolderIsTheProgramsFolder();
    void configFolderIsTheProgramFolderOnlyWhenPortable_data();
    void configFolderIsTheProgramFolderOnlyWhenPortable();
    void configFolderOfThisRun();
    void dialogsStartAtTheMapThenTheLastFolderThenHome();
    void makeTempFileCreatesNewEmptyFiles();
    void makeTempFileFailsWithoutFolder();
    void deleteFileQuietIgnoresMissingFiles();
    void writeTextFileWritesExactBytes();
    void failedWriteKeepsThePreviousFile();
    void writeIntoMissingFolderReportsError();
};

void tst_FileHelpers::addBackslash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder gets a separator") << "/home/x"
                                             << "/home/x/";
    QTest::newRow("folder with separator stays") << "/home/x/"
                                                 << "/home/x/";
    // An empty folder is not turned into the root "/".
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_FileHelpers::addBackslash()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(AddBackslash(folder), expected);
}

void tst_FileHelpers::fileNameNoExt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension cut") << "/pics/Banner.GIF"
                                   << "Banner";
    QTest::newRow("dot in the folder is not an extension") << "/a.b/readme"
                                                           << "readme";
    QTest::newRow("only the last extension is cut") << "/x/archive.tar.gz"
                                                    << "archive.tar";
    // A name beginning with a dot is all extension, so nothing is left.
    QTest::newRow("name that is only an extension") << "/x/.profile"
                                                    << "";
    QTest::newRow("trailing dot") << "/x/file."
                                  << "file";
    QTest::newRow("folder only") << "/x/"
                                 << "";
    QTest::newRow("bare name") << "map.html"
                               << "map";
}

void tst_FileHelpers::fileNameNoExt()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FileNameNoExt(path), expected);
}

void tst_FileHelpers::copyLeft_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::newRow("shorter source stays whole") << "abc" << 10 << "abc";
    QTest::newRow("longer source is cut") << "abcdef" << 2 << "ab";
    QTest::newRow("negative length gives empty") << "abc" << -1 << "";
    // The result ends at the first NUL even when maxLength would reach past it: ab, NUL, cd with 4
    // gives "ab".
    QTest::newRow("cut at the first NUL")
        << QStringLiteral("ab") + QChar(u'\0') + "cd" << 4 << "ab";
}

void tst_FileHelpers::copyLeft()
{
    QFETCH(QString, source);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QCOMPARE(CopyLeft(source, maxLength), expected);
}

void tst_FileHelpers::extInList_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("expected");
    const QString Html = HtmlFileExtensions;
    const QString Pictures = PictureFileExtensions;
    QTest::newRow("upper-case PHP4 is an HTML file") << "/maps/MAP.PHP4" << Html << true;
    QTest::newRow("phtml is not in the HTML list") << "page.phtml" << Html << false;
    // Matching ignores case and takes whole entries, so .ph is not read as the start of a longer
    // extension such as .php4.
    QTest::newRow(".HTM matches *.htm;") << "INDEX.HTM" << Html << true;
    QTest::newRow(".ph matches no entry") << "x.ph" << Html << false;
    QTest::newRow("no extension is never listed") << "/x/readme" << Html << false;
    QTest::newRow("jpeg is a picture") << "photo.jpeg" << Pictures << true;
    QTest::newRow("html is not a picture") << "page.html" << Pictures << false;
    // A dot in the folder part does not count: /x.gif/readme has no extension.
    QTest::newRow("extension of the name, not of the folder")
        << "/x.gif/readme" << Pictures << false;
    QTest::newRow("any list takes both kinds") << "a.png" << QString(AnyFileExtensions) << true;
}

void tst_FileHelpers::extInList()
{
    QFETCH(QString, fileName);
    QFETCH(QString, list);
    QFETCH(bool, expected);
    QCOMPARE(ExtInList(fileName, list), expected);
}

void tst_FileHelpers::appFolderIsTheProgramsFolder()
{
    // Both folders carry a trailing separator.
    QCOMPARE(AppFolder(), QCoreApplication::applicationDirPath() + u'/');
    QCOMPARE(ModuleFolder(), AppFolder());
}

void tst_FileHelpers::configFolderIsTheProgramFolderOnlyWhenPortable_data()
{
    QTest::addColumn<QStringList>("programFiles"); // files put beside the program first
    QTest::addColumn<bool>("portable");

    QTest::newRow("writable folder alone keeps files in the user folder") << QStringList() << false;
    QTest::newRow("other files make no portable install")
        << QStringList{"hotzonia", "mapforms.ini", "mapper.mru"} << false;
    QTest::newRow("options file beside the program") << QStringList{"hotzonia.dat"} << true;
    QTest::newRow("portable marker beside the program") << QStringList{"portable"} << true;
}

void tst_FileHelpers::configFolderIsTheProgramFolderOnlyWhenPortable()
{
    QFETCH(QStringList, programFiles);
    QFETCH(bool, portable);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Program = Dir.filePath(QStringLiteral("program"));
    const QString User = Dir.filePath(QStringLiteral("user"));
    // The user folder is never created; ChooseConfigFolder gets only its path.
    QVERIFY(QDir().mkpath(Program));
    for (const QString& Name : std::as_const(programFiles))
        WriteAll(QDir(Program).filePath(Name), "x");
    QCOMPARE(IsPortableFolder(Program), portable);
    QCOMPARE(ChooseConfigFolder(Program, User), (portable ? Program : User) + u'/');
    // Hidden files are listed too, so a probe file left by the writability check would show as an
    // extra entry; the default name sort matches the order of the rows.
    QCOMPARE(QDir(Program).entryList(QDir::Files | QDir::Hidden), programFiles); // probe gone
}

void tst_FileHelpers::configFolderOfThisRun()
{
    // No file can be created below a regular file, whoever runs the test: a marked
    // folder that cannot be written is no use as a portable install.
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    WriteAll(Dir.filePath(QStringLiteral("plain")), "x");
    const QString Unwritable = Dir.filePath(QStringLiteral("plain/program"));
    QVERIFY(!IsFolderWritable(Unwritable));
    // An empty path is neither writable nor portable.
    QVERIFY(!IsFolderWritable(QString()));
    QVERIFY(!IsPortableFolder(QString()));
    // An unwritable program folder gives way to the user folder, returned with a trailing
    // separator.
    QCOMPARE(ChooseConfigFolder(Unwritable, Dir.path()), Dir.path() + u'/');

    // The build tree is no portable install, so this run keeps its files in the
    // per-user folder, which exists once asked for.
    const QString User = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // A leftover options file beside the test program would make ConfigFolder pick the program
    // folder, so the check below is skipped.
    if (IsPortableFolder(AppFolder()))
        QSKIP("an options file of an earlier run sits beside the test program");
    QCOMPARE(ConfigFolder(), User + u'/');
    QVERIFY(QFileInfo(ConfigFolder()).isDir());
}

void tst_FileHelpers::dialogsStartAtTheMapThenTheLastFolderThenHome()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Site = Dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(Site));
    // The remembered folder is shared state, so it is cleared first; with nothing remembered the
    // dialogs start at home.
    RememberDialogFolder(QString());
    QCOMPARE(DialogStartFolder(), QDir::homePath());

    // The folder of the remembered file is kept, without the file name and without a trailing
    // separator.
    RememberDialogFolder(Site + QStringLiteral("/page.html"));
    QCOMPARE(DialogStartFolder(), Site);
    // A file passed in wins over the remembered folder, and its folder is used although pics is
    // never created.
    QCOMPARE(DialogStartFolder(Dir.filePath(QStringLiteral("pics/map.png"))),
             Dir.filePath(QStringLiteral("pics")));

    // A remembered folder that went away is not offered.
    QVERIFY(QDir(Site).removeRecursively());
    QCOMPARE(DialogStartFolder(), QDir::homePath());
    RememberDialogFolder(QString());
    // chopped(1) drops AppFolder's trailing separator so it compares against a start folder, which
    // has none.
    QVERIFY(DialogStartFolder() != AppFolder().chopped(1));
}

void tst_FileHelpers::makeTempFileCreatesNewEmptyFiles()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QSet<QString> Names;
    for (int Index = 0; Index < 50; ++Index) {
        // The prefix comes out cut to its first three characters: names start with ~mp but never
        // with ~mpe.
        const QString Name = MakeTempFile(Dir.path(), QStringLiteral("~mpextra"));
        QVERIFY(!Name.isEmpty());
        const QFileInfo Info(Name);
        QCOMPARE(Info.absolutePath(), Dir.path());
        QVERIFY2(Info.fileName().startsWith(QStringLiteral("~mp")), qPrintable(Name));
        QVERIFY(!Info.fileName().startsWith(QStringLiteral("~mpe")));
        QCOMPARE(Info.suffix(), QStringLiteral("tmp"));
        QCOMPARE(Info.size(), 0);
        Names.insert(Name);
    }
    QCOMPARE(Names.size(), 50); // never the same file twice
}

void tst_FileHelpers::makeTempFileFailsWithoutFolder()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    // A missing folder gives an empty name.
    QCOMPARE(MakeTempFile(Dir.filePath(QStringLiteral("missing")), QStringLiteral("~mp")),
             QString());
}

void tst_FileHelpers::deleteFileQuietIgnoresMissingFiles()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("page.html"));
    WriteAll(Name, "x");
    DeleteFileQuiet(Name);
    QVERIFY(!QFile::exists(Name));
    // Deleting the now missing file again, and an empty name, must pass without failing the test.
    DeleteFileQuiet(Name);
    DeleteFileQuiet(QString());
}

void tst_FileHelpers::writeTextFileWritesExactBytes()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("page.html"));
    // The old content is longer than the new text, so any tail surviving the write would show in
    // the comparison.
    WriteAll(Name, "an older and much longer page that must disappear entirely");
    // The text holds non-ASCII letters, CRLF and no final line end, which must all pass through as
    // plain UTF-8.
    const QString Text = QStringLiteral("<p>Grüße</p>\r\nno line end");
    QVERIFY(WriteTextFile(Text, Name));
    QCOMPARE(ReadAll(Name), Text.toUtf8()); // no byte-order mark, nothing added
    QCOMPARE(QDir(Dir.path()).entryList(QDir::Files).size(), 1); // no temporary left
}

void tst_FileHelpers::failedWriteKeepsThePreviousFile()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("page.html"));
    const QByteArray Previous = "<html>the author's page</html>";
    WriteAll(Name, Previous);

    QString Error;
    bool Written = true;
    {
        // The new text is written partly, then the disk is "full".
        const TFileSizeLimit Limit(4096);
        // 100000 x characters are 100000 UTF-8 bytes, far past the 4096-byte limit, so the write
        // stops partway; the limit is lifted when the block ends, before the checks.
        Written = WriteTextFile(QString(100000, u'x'), Name, &Error);
    }
    QVERIFY(!Written);
    // The error message names the file that could not be written.
    QVERIFY2(Error.contains(QStringLiteral("page.html")), qPrintable(Error));
    QCOMPARE(ReadAll(Name), Previous);
    // Only the original file remains: no partial or temporary file is left next to it.
    QCOMPARE(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

void tst_FileHelpers::writeIntoMissingFolderReportsError()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    QString Error;
    // A path inside a missing folder fails and fills Error.
    QVERIFY(
        !WriteTextFile(QStringLiteral("x"), Dir.filePath(QStringLiteral("no/page.html")), &Error));
    QVERIFY(!Error.isEmpty());
}

// The tests need no widgets, so the application runs without a GUI.
QTEST_GUILESS_MAIN(tst_FileHelpers)
#include "tst_FileHelpers.moc"
