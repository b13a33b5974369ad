/*
 * Checks ShellOpen, ShowShellError and ShellOpenFile against a fake desktop installed for the
 * length of each test, so no real document or program is launched. TFakeDesktop swaps in its own
 * launcher, records each URL or program start, and answers with a chosen success flag.
 * TScriptedPrompter supplies the answers to message boxes and records what was asked. The cases
 * cover handing documents and addresses to the desktop, starting programs with an argument list,
 * mapping failures to result codes, refusing names over 255 characters, and the text shown for
 * each code.
 */
#include "support/TScriptedPrompter.h"
#include "support/widgets/ShellHelpers.h"

#include <QtTest>

namespace {

// Records what ShellOpen hands to the desktop, and answers with Succeeds.
class TFakeDesktop
{
public:
    // Installs the recording launcher and keeps the one it replaces, which the destructor puts
    // back. Copying is deleted because two copies would each restore the previous launcher.
    TFakeDesktop()
    {
        FPrevious = InstallShellLauncher(
            {.OpenUrl =
                 [this](const QUrl& Url) {
                     OpenedUrls.append(Url);
                     return Succeeds;
                 },
             .StartProgram =
                 [this](const QString& Program, const QStringList& Arguments,
                        const QString& WorkingFolder) {
                     // Recorded as program, then working folder, then the arguments, so one list
                     // compares a whole call.
                     Started.append(QStringList{Program, WorkingFolder} + Arguments);
                     return Succeeds;
                 }});
    }
    ~TFakeDesktop() { InstallShellLauncher(FPrevious); }
    TFakeDesktop(const TFakeDesktop&) = delete;
    TFakeDesktop& operator=(const TFakeDesktop&) = delete;

    // Both lambdas read this at call time, so setting it after construction changes the answer of
    // later calls.
    bool Succeeds = true;
    QList<QUrl> OpenedUrls;
    QList<QStringList> Started; // program, working folder, arguments...

private:
    TShellLauncher FPrevious;
};

// Creates an empty file with the given permissions and aborts the whole run if that fails, since
// later checks rely on the file existing and on its execute bit.
QString CreateFile(const QTemporaryDir& Dir, const QString& Name, QFile::Permissions Permissions)
{
    QString Path = Dir.filePath(Name);
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !File.setPermissions(Permissions))
        qFatal("cannot create %s", qPrintable(Path));
    return Path;
}

const QFile::Permissions Readable = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions Runnable = Readable | QFile::ExeOwner;
const QString TooLongText = QStringLiteral("The path to the file is too long, please ensure the "
                                           "path is less than 255 characters.");

} // namespace

class tst_ShellHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensDocumentsWithTheDesktop();
    void startsProgramsWithAnArgumentList();
    void resultCodes_data();
    void resultCodes();
    void refusesOverlongNames_data();
    void refusesOverlongNames();
    void shellErrorTexts_data();
    void shellErrorTexts();
    void shellOpenFileReportsFailure();
};

// A file name containing '~', '#' and a space must reach the desktop as a local-file URL rather
// than being parsed as a URL itself, while an address is passed on as a URL. Neither call starts a
// program.
void tst_ShellHelpers::opensDocumentsWithTheDesktop()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Page = CreateFile(Dir, QStringLiteral("~mp1A2 #x.html"), Readable);
    TFakeDesktop Desktop;
    QCOMPARE(ShellOpen(Page), ShellResult::Success);
    QCOMPARE(ShellOpen(QStringLiteral("https://hotzonia.quillfern.org/help/")),
             ShellResult::Success);
    QCOMPARE(Desktop.OpenedUrls,
             (QList<QUrl>{QUrl::fromLocalFile(Page),
                          QUrl(QStringLiteral("https://hotzonia.quillfern.org/help/"))}));
    QVERIFY(Desktop.Started.isEmpty());
}

// With parameters, the file is started as a program. The argument with quotes, a semicolon and
// spaces must arrive as one untouched list entry, and the working folder stays empty when none is
// given.
void tst_ShellHelpers::startsProgramsWithAnArgumentList()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Browser = CreateFile(Dir, QStringLiteral("my browser"), Runnable);
    const QString Page = Dir.filePath(QStringLiteral("page \"1\"; rm -rf x.html"));
    TFakeDesktop Desktop;
    QCOMPARE(ShellOpen(Browser, {Page}), ShellResult::Success);
    QCOMPARE(Desktop.Started, QList<QStringList>{(QStringList{Browser, QString(), Page})});
    QVERIFY(Desktop.OpenedUrls.isEmpty());
}

// Without parameters the target is opened as a document or address; with parameters it is run as a
// program. A missing target gives FileNotFound and a missing parent folder gives PathNotFound. A
// desktop failure gives NoAssociation for documents but OutOfResources for programs. A
// non-executable file or a folder given as a program gives AccessDenied.
void tst_ShellHelpers::resultCodes_data()
{
    QTest::addColumn<QString>("file"); // relative to a temporary folder
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("desktopSucceeds");
    QTest::addColumn<quint32>("expected");

    const QStringList Page{QStringLiteral("page.html")};
    QTest::newRow("document without a program for it")
        << "doc.html" << QStringList() << false << ShellResult::NoAssociation;
    QTest::newRow("missing document")
        << "gone.html" << QStringList() << true << ShellResult::FileNotFound;
    QTest::newRow("document in a missing folder")
        << "gone/doc.html" << QStringList() << true << ShellResult::PathNotFound;
    QTest::newRow("address without a program for it")
        << "mailto:a@b.example" << QStringList() << false << ShellResult::NoAssociation;
    QTest::newRow("program that cannot start")
        << "browser" << Page << false << ShellResult::OutOfResources;
    QTest::newRow("missing program") << "gone" << Page << true << ShellResult::FileNotFound;
    QTest::newRow("program in a missing folder")
        << "gone/browser" << Page << true << ShellResult::PathNotFound;
    QTest::newRow("document given as a program")
        << "doc.html" << Page << true << ShellResult::AccessDenied;
    QTest::newRow("folder given as a program")
        << "folder" << Page << true << ShellResult::AccessDenied;
}

void tst_ShellHelpers::resultCodes()
{
    QFETCH(QString, file);
    QFETCH(QStringList, parameters);
    QFETCH(bool, desktopSucceeds);
    QFETCH(quint32, expected);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    CreateFile(Dir, QStringLiteral("doc.html"), Readable);
    CreateFile(Dir, QStringLiteral("browser"), Runnable);
    QVERIFY(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    // A value with a colon is an address and is passed as it is; anything else is placed in the
    // temporary folder.
    const QString Target = file.contains(u':') ? file : Dir.filePath(file);

    TFakeDesktop Desktop;
    Desktop.Succeeds = desktopSucceeds;
    QCOMPARE(ShellOpen(Target, parameters), expected);
}

void tst_ShellHelpers::refusesOverlongNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("folder");
    // A slash plus 255 letters makes 256 characters, one over the limit.
    const QString Long = u'/' + QString(255, u'a');
    QTest::newRow("file of 256 characters") << Long << QStringList() << QString();
    QTest::newRow("argument of 256 characters")
        << "/usr/bin/true" << QStringList{Long} << QString();
    QTest::newRow("working folder of 256 characters")
        << "/usr/bin/true" << QStringList{"x"} << Long;
}

// Any over-long file, argument or folder must make ShellOpen show the information message and
// return FileNotFound without reaching the desktop. The single scripted Ok answers that one
// message.
void tst_ShellHelpers::refusesOverlongNames()
{
    QFETCH(QString, file);
    QFETCH(QStringList, parameters);
    QFETCH(QString, folder);
    TFakeDesktop Desktop;
    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::Ok);
    QCOMPARE(ShellOpen(file, parameters, folder), ShellResult::FileNotFound);
    QCOMPARE(Prompts.MessageTexts(), QStringList{TooLongText});
    QCOMPARE(Prompts.Asked().constFirst().Message.Icon, TMessageIcon::Information);
    QVERIFY(Desktop.OpenedUrls.isEmpty() && Desktop.Started.isEmpty());
}

// The codes follow the row names. 33 is success and shows nothing, and a code without its own
// text, such as 4, gets the unknown-error text.
void tst_ShellHelpers::shellErrorTexts_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text"); // empty: no message
    QTest::newRow("33 is success") << 33u << "";
    QTest::newRow("0 out of resources")
        << 0u << "The operating system is out of memory or resources.";
    QTest::newRow("2 file not found") << 2u << "The specified file was not found.";
    QTest::newRow("3 path not found") << 3u << "The specified path was not found.";
    QTest::newRow("5 access denied")
        << 5u << "The operating system denied access to the specified file.";
    QTest::newRow("30 DDE busy") << 30u
                                 << "The DDE transaction could not be completed because "
                                    "other DDE transactions were being processed.";
    QTest::newRow("31 no association")
        << 31u << "There is no application associated with the given filename extension.";
    QTest::newRow("32 library not found")
        << 32u << "The specified dynamic-link library was not found.";
    QTest::newRow("4 unknown") << 4u
                               << "An unknown error occurred when trying to load file in "
                                  "associated application.";
}

void tst_ShellHelpers::shellErrorTexts()
{
    QFETCH(quint32, code);
    QFETCH(QString, text);
    TScriptedPrompter Prompts;
    // An answer is scripted only when a message is expected, so in the success case the prompter
    // has none to hand out.
    if (!text.isEmpty())
        Prompts.Answer(TPromptAnswer::Ok);
    QWidget Owner;
    ShowShellError(code, &Owner);
    if (text.isEmpty()) {
        QVERIFY(Prompts.Asked().isEmpty());
        return;
    }
    QCOMPARE(Prompts.Asked().size(), 1);
    const TAskedPrompt& Asked = Prompts.Asked().constFirst();
    QCOMPARE(Asked.Message.Caption, QStringLiteral("Error"));
    QCOMPARE(Asked.Message.Text, QStringLiteral("Unable to execute file:\n\n") + text);
    QCOMPARE(Asked.Message.Icon, TMessageIcon::Warning);
    QCOMPARE(Asked.Message.Buttons, TMessageButtons::Ok);
    // The message must be owned by the widget that was passed in.
    QCOMPARE(Asked.Owner, &Owner);
}

// A 305-character name produces two messages in turn: the length refusal, then the error box for
// the FileNotFound code that ShellOpen returned. That is why two Ok answers are scripted.
void tst_ShellHelpers::shellOpenFileReportsFailure()
{
    TFakeDesktop Desktop;
    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::Ok).Answer(TPromptAnswer::Ok);
    ShellOpenFile(u'/' + QString(300, u'h') + QStringLiteral(".chm"), nullptr);
    QCOMPARE(Prompts.MessageTexts(),
             (QStringList{TooLongText, QStringLiteral("Unable to execute file:\n\nThe specified "
                                                      "file was not found.")}));
}

QTEST_MAIN(tst_ShellHelpers)
#include "tst_ShellHelpers.moc"
