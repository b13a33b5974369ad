// Testing the map outside the Preview page: temporary pages for the default and the
// favourite browser, where they go and when they go away, and copying the map code.
// No browser is started: the shell launcher records what would have been opened.
#include "MainWindowFixture.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"
#include "support/widgets/ShellHelpers.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as an empty string, so a missing page fails the later
// contains checks instead of the read itself.
QString ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

// What the program asked the desktop to do.
struct TLaunch
{
    QString Program; // empty for an opened document
    QStringList Arguments;
    // Set only for a document or address opened through the desktop; empty when a program was
    // started.
    QUrl Url;
};

} // namespace

// init and cleanup wrap every slot: they swap in the recording shell launcher and open a new
// window that only has to be exposed, not focused.
class tst_BrowserTesting : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pagesGoToThePageFolder_data();
    void pagesGoToThePageFolder();
    void noTemporaryNameOpensNothing();
    void favoriteBrowserIsAskedForOnce();
    void favoriteBrowserThatIsGoneIsAskedForAgain();
    void copyMapNeedsAreas();
    void copyMapPutsTheMapCodeOnTheClipboard();

private:
    QString NewMap(const QString& Folder);
    QString MakeProgram(const QString& Name);

    // Each address and program the window asked the shell to open, in order; cleared in init.
    QList<TLaunch> FLaunches;
    // The launcher in place before init. cleanup puts it back so it outlives this test's window.
    TShellLauncher FPreviousLauncher;
};

void tst_BrowserTesting::init()
{
    FLaunches.clear();
    // Both callbacks record the request and report success, so the window carries on as if a
    // browser had started. The first takes opened addresses, the second takes programs with their
    // arguments, and the third argument of the second is ignored.
    FPreviousLauncher = InstallShellLauncher(
        {[this](const QUrl& Url) {
             FLaunches.append({{}, {}, Url});
             return true;
         },
         [this](const QString& Program, const QStringList& Arguments, const QString&) {
             FLaunches.append({Program, Arguments, {}});
             return true;
         }});
    // Exposed is enough because these slots drive commands through MenuClick and send no keys.
    QVERIFY(OpenWindow(TWaitFor::Exposed));
}

void tst_BrowserTesting::cleanup()
{
    // The window closes before the launcher is restored, so any launch made while closing still
    // lands in FLaunches.
    CloseWindow();
    InstallShellLauncher(FPreviousLauncher);
}

// A map of a picture in Folder (made when missing) with one area.
QString tst_BrowserTesting::NewMap(const QString& Folder)
{
    // mkpath creates every missing parent, so a nested folder such as "my pics" needs no earlier
    // setup.
    QDir().mkpath(Folder);
    QString Path = PictureFiles::WriteImage(Folder, QStringLiteral("banner.png"),
                                            PictureFiles::Filled(200, 100, Qt::white), "png");
    // An empty result tells the caller the map could not be made, and each caller verifies it is
    // non-empty.
    if (!FWindow->NewMapFromPicture(Path))
        return QString();
    // The single area links to shop.html, which the preview checks look for in the written page.
    FWindow->Editor().Map().AddArea(RectArea(10, 10, 60, 40, {.URL = QStringLiteral("shop.html")}));
    return Path;
}

QString tst_BrowserTesting::MakeProgram(const QString& Name)
{
    // The script is never run, because the recording launcher only stores the path. Only the
    // file's name and execute bit matter.
    QString Path =
        PictureFiles::WriteBytes(FFolder->path(), Name, QByteArrayLiteral("#!/bin/sh\n"));
    // Owner read, write and execute, so an executable-only listing would offer the file.
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Path;
}

void tst_BrowserTesting::pagesGoToThePageFolder_data()
{
    QTest::addColumn<QString>("SavedPage"); // relative to the test folder; empty: unsaved
    QTest::addColumn<QString>("PageFolder");
    // With no saved page, temporary pages go beside the picture. Once the map has an HTML file
    // name, they go beside that file instead, as the next row checks.
    QTest::newRow("unsaved map: beside the picture") << QString() << QStringLiteral("my pics");
    QTest::newRow("saved map: beside the saved page")
        << QStringLiteral("site/map.html") << QStringLiteral("site");
}

void tst_BrowserTesting::pagesGoToThePageFolder()
{
    QFETCH(QString, SavedPage);
    QFETCH(QString, PageFolder);
    // No answer is scripted, so both previews must run without asking anything.
    TScriptedPrompter Prompter;
    // A folder name with a space shows that the picture's address is encoded.
    const QString PicturePath = NewMap(FFolder->filePath(QStringLiteral("my pics")));
    QVERIFY(!PicturePath.isEmpty());
    if (!SavedPage.isEmpty()) {
        // The saved page's folder has to exist for a temporary page to be made in it;
        // noTemporaryNameOpensNothing covers a folder that is missing.
        QVERIFY(QDir().mkpath(QFileInfo(FFolder->filePath(SavedPage)).absolutePath()));
        FWindow->Editor().Map().SetHTMLFilename(FFolder->filePath(SavedPage));
    }

    // Two runs must give two different pages, each opened once, rather than one page written
    // twice.
    for (int Test = 0; Test < 2; ++Test)
        FWindow->MenuClick(FWindow->Command(cmTestDefault));

    QCOMPARE(FLaunches.size(), 2);
    const QStringList Pages = FWindow->TempFiles();
    QCOMPARE(Pages.size(), 2);
    QVERIFY(Pages.at(0) != Pages.at(1));
    // canonicalPath resolves links in the temporary folder's path, so both sides of the comparison
    // use the same real path.
    const QString Expected = QDir(FFolder->filePath(PageFolder)).canonicalPath();
    for (int Index = 0; Index < 2; ++Index) {
        const QString& Page = Pages.at(Index);
        QCOMPARE(FLaunches.at(Index).Url, QUrl::fromLocalFile(Page));
        QCOMPARE(QFileInfo(Page).canonicalPath(), Expected);
        // Temporary pages take the "~mp" prefix and the .html suffix. The entryList glob after the
        // loop counts files by that prefix.
        QVERIFY2(QFileInfo(Page).fileName().startsWith(QLatin1String("~mp")), qPrintable(Page));
        QCOMPARE(QFileInfo(Page).suffix(), QStringLiteral("html"));
        const QString Html = ReadAll(Page);
        QVERIFY(Html.contains(QLatin1String("Test Preview Page")));
        QVERIFY(Html.contains(QLatin1String("shop.html")));
        // The picture is referenced by its fully encoded file address, so the space in "my pics"
        // shows as %20, which the next check looks for on its own.
        QVERIFY2(Html.contains(QUrl::fromLocalFile(PicturePath).toString(QUrl::FullyEncoded)),
                 qPrintable(Html));
        QVERIFY(Html.contains(QLatin1String("%20pics")));
    }
    // Only the pages are left: the empty names made for them are gone.
    QCOMPARE(QDir(Expected).entryList({QStringLiteral("~mp*")}, QDir::Files).size(), 2);

    // Testing changes nothing in the map: closing it asks no question.
    QVERIFY(FWindow->CloseMap());
    // Closing the map deletes its temporary pages from disk and empties TempFiles.
    for (const QString& Page : Pages)
        QVERIFY2(!QFileInfo::exists(Page), qPrintable(Page));
    QVERIFY(FWindow->TempFiles().isEmpty());
}

void tst_BrowserTesting::noTemporaryNameOpensNothing()
{
    TScriptedPrompter Prompter;
    QVERIFY(!NewMap(FFolder->path()).isEmpty());
    // The page's folder has gone since the map was saved there.
    FWindow->Editor().Map().SetHTMLFilename(FFolder->filePath(QStringLiteral("gone/map.html")));
    // One OK is scripted for the error box. The check below requires that this box is the only
    // question asked.
    Prompter.Answer(TPromptAnswer::Ok);
    FWindow->MenuClick(FWindow->Command(cmTestDefault));
    QCOMPARE(
        Prompter.MessageTexts(),
        QStringList{QStringLiteral("Unable to preview in browser, temp file creation failed.")});
    // A failed name leaves nothing behind: no launch and no recorded temporary file.
    QVERIFY(FLaunches.isEmpty());
    QVERIFY(FWindow->TempFiles().isEmpty());
}

void tst_BrowserTesting::favoriteBrowserIsAskedForOnce()
{
    TScriptedPrompter Prompter;
    QVERIFY(!NewMap(FFolder->path()).isEmpty());
    // The space in the name checks that the whole path reaches the launcher as Program.
    const QString Browser = MakeProgram(QStringLiteral("my browser"));

    // Cancelled: nothing written, nothing started, still no favourite.
    Prompter.CancelDialog();
    // With no favourite stored, the command first asks for a program, and the scripted cancel
    // answers that question.
    FWindow->MenuClick(FWindow->Command(cmTestFavorite));
    QCOMPARE(Prompter.Asked().size(), 1);
    const TAskedPrompt Question = Prompter.Asked().first();
    // The question comes through ExecutableFileName, whose chooser takes no filter, which is why
    // Filter must be empty.
    QCOMPARE(Question.Kind, TPromptKind::Executable);
    QCOMPARE(Question.File.Caption, QStringLiteral("Select an Application"));
    QVERIFY(Question.File.Filter.isEmpty());
    QVERIFY(FLaunches.isEmpty());
    QVERIFY(FWindow->TempFiles().isEmpty());
    QVERIFY(Settings().FavoriteBrowser().isEmpty());

    // Chosen: started with the page as its one argument, and remembered.
    Prompter.AnswerFile(Browser);
    // This run takes the scripted file, starts it with a new page and stores it as the favourite.
    FWindow->MenuClick(FWindow->Command(cmTestFavorite));
    QCOMPARE(Settings().FavoriteBrowser(), Browser);
    // The next test asks nothing (an unexpected question fails the test).
    FWindow->MenuClick(FWindow->Command(cmTestFavorite));
    // Still two questions, the cancelled one and the answered one, so the third run asked nothing.
    QCOMPARE(Prompter.Asked().size(), 2);

    // Two launches, not three, because the cancelled run wrote and started nothing.
    QCOMPARE(FLaunches.size(), 2);
    QCOMPARE(FWindow->TempFiles().size(), 2);
    for (int Index = 0; Index < 2; ++Index) {
        QCOMPARE(FLaunches.at(Index).Program, Browser);
        // The page path is the only argument, and the launch at each index matches the temporary
        // page at that index.
        QCOMPARE(FLaunches.at(Index).Arguments, QStringList{FWindow->TempFiles().at(Index)});
        // The pages stay on disk while the map is open.
        QVERIFY(QFileInfo::exists(FWindow->TempFiles().at(Index)));
    }
}

void tst_BrowserTesting::favoriteBrowserThatIsGoneIsAskedForAgain()
{
    TScriptedPrompter Prompter;
    QVERIFY(!NewMap(FFolder->path()).isEmpty());
    const QString Gone = FFolder->filePath(QStringLiteral("uninstalled"));
    // A stored favourite that names no existing file, so the command must ask again instead of
    // launching it.
    Settings().SetFavoriteBrowser(Gone);

    // Cancelling keeps the old choice.
    Prompter.CancelDialog();
    FWindow->MenuClick(FWindow->Command(cmTestFavorite));
    // The cancelled question leaves the stale favourite as it was.
    QCOMPARE(Settings().FavoriteBrowser(), Gone);
    QVERIFY(FLaunches.isEmpty());

    const QString Browser = MakeProgram(QStringLiteral("browser"));
    Prompter.AnswerFile(Browser);
    FWindow->MenuClick(FWindow->Command(cmTestFavorite));
    QCOMPARE(Settings().FavoriteBrowser(), Browser);
    // Exactly one launch, because the cancelled run started nothing even though a favourite was
    // stored.
    QCOMPARE(FLaunches.size(), 1);
    QCOMPARE(FLaunches.first().Program, Browser);
}

void tst_BrowserTesting::copyMapNeedsAreas()
{
    TScriptedPrompter Prompter;
    // A new 50 x 50 picture, so the map starts with no areas.
    const QString Path = Picture(QStringLiteral("empty.png"), 50, 50);
    QVERIFY(FWindow->NewMapFromPicture(Path));
    // Known text is put on the clipboard to show that the refused copy leaves it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("left alone"));

    Prompter.Answer(TPromptAnswer::Ok);
    FWindow->MenuClick(FWindow->Command(cmCopyMap));
    QCOMPARE(
        Prompter.MessageTexts(),
        QStringList{QStringLiteral("Before copying you must define areas for the image map.")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("left alone"));
}

void tst_BrowserTesting::copyMapPutsTheMapCodeOnTheClipboard()
{
    TScriptedPrompter Prompter;
    QVERIFY(!NewMap(FFolder->filePath(QStringLiteral("pics"))).isEmpty());
    FWindow->Editor().Map().SetMapName(QStringLiteral("banner_map"));
    // Cleared, so any text read later can only come from the copy.
    QGuiApplication::clipboard()->clear();

    Prompter.Answer(TPromptAnswer::Ok);
    FWindow->MenuClick(FWindow->Command(cmCopyMap));
    QCOMPARE(Prompter.MessageTexts(),
             QStringList{QStringLiteral(
                 "Your map has been copied to the clipboard.\n\nYou can now paste it into the "
                 "Quillfern HTML Editor\nor any other HTML editor or HTML file.")});

    const QString Copied = QGuiApplication::clipboard()->text();
    // The HTML pane shows the same code; the clipboard keeps its CR LF line ends.
    const auto* Pane = FWindow->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"));
    // The clipboard holds CR LF line ends while the pane holds LF only, so the two are compared
    // after the replacement.
    QVERIFY(Copied.contains(QLatin1String("\r\n")));
    QCOMPARE(QString(Copied).replace(QLatin1String("\r\n"), QLatin1String("\n")),
             Pane->toPlainText());
    // The map code only, naming the picture without its folder.
    QVERIFY2(Copied.contains(QLatin1String("src=\"banner.png\"")), qPrintable(Copied));
    // The map name set above appears in the copied code.
    QVERIFY(Copied.contains(QLatin1String("banner_map")));
    QVERIFY(Copied.contains(QLatin1String("href=\"shop.html\"")));
    QVERIFY(!Copied.contains(QLatin1String("not used")));
    // The picture sits in the "pics" folder, yet the copy names it without that folder.
    QVERIFY(!Copied.contains(QLatin1String("pics/")));
    // A fragment, not a whole page: no <html tag in any letter case.
    QVERIFY(!Copied.contains(QLatin1String("<html"), Qt::CaseInsensitive));
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    // Plain text is the only format offered.
    QCOMPARE(Data->formats(), QStringList{QStringLiteral("text/plain")});
}

QTEST_MAIN(tst_BrowserTesting)
#include "tst_BrowserTesting.moc"
