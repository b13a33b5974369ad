// The map's life in the main window: new, save, change picture, close, drop, and
// opening maps from HTML pages. Every question is answered by the scripted prompter.
#include "../document/MapDescription.h"
#include "MainWindowFixture.h"
#include "app/TPropertyGrid.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"
#include "support/DialogControls.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Text the HTML pane shows while the map holds no areas; tests compare the whole pane against it
// after a new map, a close or a wizard-made map.
const QString NoAreas = QStringLiteral("No Areas have been created yet.");

// The title as the desktop shows it: "[*]" is a "*" while the map has unsaved changes.
QString ShownTitle(const QWidget& Window)
{
    // windowTitle returns its own QString, so replace edits only this copy. A title ending in
    // "[*]" then reads with a trailing "*" while the window is marked modified, and with nothing
    // otherwise. This is how the tests below see unsaved changes.
    QString Title = Window.windowTitle();
    return Title.replace(QStringLiteral("[*]"),
                         Window.isWindowModified() ? QStringLiteral("*") : QString());
}

// An area drawn as the user draws it: one undoable change of the map.
void DrawArea(THotzoniaPanel& Editor)
{
    // The area is added first and then recorded under the name "New Rectangle", so the history
    // holds it as one step. A single Undo removes it and, on a map that was otherwise unchanged,
    // takes the title mark away again.
    Editor.Map().AddArea(RectArea(1, 1, 50, 50, {.URL = QStringLiteral("x.html")}));
    Editor.History().Record(QStringLiteral("New Rectangle"));
}

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    // A file that cannot be opened reads as an empty array, so a missing page fails the startsWith
    // and contains checks instead of stopping the test.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after every one, and
// once for every row its _data slot adds; each test therefore meets a freshly opened window.
class tst_MapLifecycle : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newMapFromPicture();
    void closingAndAnsweringNoClearsTheMap();
    void closingWithAFailedOrCancelledSaveKeepsTheMap();
    void saveWritesThePageAndCopiesThePicture();
    void changePictureNeedsRoomForTheAreas();
    void openAnyFileRejectsOtherKinds();
    void openFromHtmlImportsTheOnlyMap();
    void openFromHtmlWithAMissingPictureSaysWhich();
    void droppedFilesOpenTheFirstOnly();
    void saveAsOverAnExistingPageHeedsTheWarning();
    void severalMapsAreChosenInTheDialog();
    void savedPageOpensWithTheSameAreas();
    void recentFilesMenu();
    void titleMarkAndSaveQuestionFollowChanges();
    void openSaveReopenKeepsEveryText();
    void theOpenedMapKeepsItsName();
    void areasLeftOutAreCounted();
    void pictureSourceIsAlsoReadAsAUrl_data();
    void pictureSourceIsAlsoReadAsAUrl();
    void recentFilesAreAbsoluteAndShowTheirAmpersands();
    void changePictureNamesWhatIsWrongWithThePicture_data();
    void changePictureNamesWhatIsWrongWithThePicture();
    void unreadablePageIsNamed();
    void dropsAreCopiesOrLinksNeverMoves_data();
    void dropsAreCopiesOrLinksNeverMoves();
    void fileDialogsStartAtTheMapThenTheLastFolderThenHome();
    void wizardMapsStartAsChosen();
};

void tst_MapLifecycle::init()
{
    // A window that fails to open fails the test here, before its body runs.
    QVERIFY(OpenWindow());
}

void tst_MapLifecycle::cleanup()
{
    // Closing after every test keeps one test's map and prompts from reaching the next.
    CloseWindow();
}

void tst_MapLifecycle::newMapFromPicture()
{
    // Picture writes an image file into the test folder and returns its path; the prompter then
    // hands that path to the file dialog that cmNew opens.
    const QString Path = Picture(QStringLiteral("banner.png"));
    TScriptedPrompter Prompter;
    Prompter.AnswerFile(Path);
    // The menu command goes the user's way, through the file question, while NewMapFromPicture
    // further down takes a path directly and asks for no file.
    FWindow->MenuClick(FWindow->Command(cmNew));

    THotzoniaPanel& Editor = FWindow->Editor();
    QCOMPARE(Editor.Map().GraphicFilename(), Path);
    QVERIFY(Editor.isVisible());
    QCOMPARE(Editor.AreaMode(), asRectangle);
    QVERIFY(FWindow->Command(cmRectangle)->isChecked());
    // A map fresh from its picture counts as unchanged, so the title carries no "*".
    QCOMPARE(ShownTitle(*FWindow), QStringLiteral("Quillfern Hotzonia 4.0 - banner.png"));
    QCOMPARE(HtmlPane()->toPlainText(), NoAreas); // a new map has no areas yet
    // The filter is written as a description and its patterns joined by "|", with each pattern
    // followed by ";".
    QCOMPARE(Prompter.Asked().first().File.Filter,
             QStringLiteral("Image Files (*.gif;*.jpg;*.jpeg;*.png;)|*.gif;*.jpg;*.jpeg;*.png;"));

    // A missing file is named; the map that was open, unchanged, closed without a question.
    Prompter.Answer(TPromptAnswer::Ok);
    // Only one answer is queued and only one message is expected. The previous map, still
    // unchanged, closes without the save question, and the Ok dismisses the "File Not Found"
    // message, which names the full path after a blank line.
    QVERIFY(!FWindow->NewMapFromPicture(FFolder->filePath(QStringLiteral("gone.png"))));
    QCOMPARE(Prompter.MessageTexts(),
             QStringList{u"File Not Found:\n\n"_s + FFolder->filePath(QStringLiteral("gone.png"))});
}

void tst_MapLifecycle::closingAndAnsweringNoClearsTheMap()
{
    TScriptedPrompter Prompter;
    // The drawn area makes the map changed, so the close below has to ask whether to save it.
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("a.png"))));
    DrawArea(FWindow->Editor());
    FWindow->Editor().SelectArea(0);

    // No discards the changes: the map is cleared, the editor is hidden and both grids are
    // disabled, while the title keeps the last picture's name without the mark.
    Prompter.Answer(TPromptAnswer::No);
    FWindow->MenuClick(FWindow->Command(cmClose));
    QCOMPARE(Prompter.Asked().first().Message.Caption, QStringLiteral("Save Changes?"));
    QVERIFY(FWindow->Editor().Map().GraphicFilename().isEmpty());
    QVERIFY(!FWindow->Editor().isVisible());
    QCOMPARE(HtmlPane()->toPlainText(), NoAreas);
    QVERIFY(!FWindow->Panels().AreaGrid().isEnabled());
    QVERIFY(!FWindow->Panels().MapGrid().isEnabled());
    QCOMPARE(ShownTitle(*FWindow), QStringLiteral("Quillfern Hotzonia 4.0 - a.png"));
}

void tst_MapLifecycle::closingWithAFailedOrCancelledSaveKeepsTheMap()
{
    TScriptedPrompter Prompter;
    const QString Path = Picture(QStringLiteral("keep.png"));
    QVERIFY(FWindow->NewMapFromPicture(Path));
    DrawArea(FWindow->Editor());

    // Cancel keeps everything as it is.
    Prompter.Answer(TPromptAnswer::Cancel);
    // Cancel at the save question makes CloseMap return false and leaves the editor shown.
    QVERIFY(!FWindow->CloseMap());
    QVERIFY(FWindow->Editor().isVisible());

    // Yes, then the save dialog is cancelled: the program keeps running.
    Prompter.Answer(TPromptAnswer::Yes).CancelDialog();
    // Answers are consumed in the order they were queued: Yes to the question, then the save
    // dialog is cancelled, so close() returns false and the window and its map survive.
    QVERIFY(!FWindow->close());
    QVERIFY(FWindow->isVisible());
    QCOMPARE(FWindow->Editor().Map().GraphicFilename(), Path);

    // A page that cannot be written is reported and the map stays open.
    const QString Unwritable = FFolder->filePath(QStringLiteral("no-such-folder/map.html"));
    // Three answers serve one close: Yes, a path inside a folder that does not exist, and Ok for
    // the error message. The page cannot be created there, so CloseMap fails and the map stays
    // open.
    Prompter.Answer(TPromptAnswer::Yes).AnswerFile(Unwritable).Answer(TPromptAnswer::Ok);
    QVERIFY(!FWindow->CloseMap());
    QCOMPARE(FWindow->Editor().Map().GraphicFilename(), Path);
    QVERIFY(!QFileInfo::exists(Unwritable));
    // The failed name is not kept: the next Save asks for one again.
    QVERIFY(FWindow->Editor().Map().HTMLFilename().isEmpty());
    const QString Writable = FFolder->filePath(QStringLiteral("map.html"));
    Prompter.AnswerFile(Writable);
    // After the failed attempt the map still has no page name, so SaveMap opens a save dialog
    // again; the last prompt being SaveFile and the written "<html>" start prove it.
    QVERIFY(FWindow->SaveMap());
    QCOMPARE(Prompter.Asked().last().Kind, TPromptKind::SaveFile);
    QCOMPARE(FWindow->Editor().Map().HTMLFilename(), Writable);
    QVERIFY(ReadAll(Writable).startsWith("<html>"));
}

void tst_MapLifecycle::saveWritesThePageAndCopiesThePicture()
{
    TScriptedPrompter Prompter;
    // The picture lives in "pics" and the page goes to "site", so saving has to copy the picture
    // across.
    QDir Pictures(FFolder->path());
    Pictures.mkdir(QStringLiteral("pics"));
    Pictures.mkdir(QStringLiteral("site"));
    const QString Path = PictureFiles::WriteImage(Pictures.filePath(QStringLiteral("pics")),
                                                  QStringLiteral("logo.png"),
                                                  PictureFiles::Filled(100, 80, Qt::red), "png");
    QVERIFY(FWindow->NewMapFromPicture(Path));
    FWindow->Editor().Map().AddArea(
        RectArea(10, 20, 60, 70, {.URL = QStringLiteral("index.html")}));

    const QString PagePath = Pictures.filePath(QStringLiteral("site/map.html"));
    Prompter.AnswerFile(PagePath);
    QVERIFY(FWindow->SaveMap());
    // The save dialog adds "html" to a name typed without a suffix.
    QCOMPARE(Prompter.Asked().first().File.DefaultSuffix, QStringLiteral("html"));
    const QByteArray Written = ReadAll(PagePath);
    // The page begins with fixed lines, each ending in CRLF.
    QVERIFY(Written.startsWith("<html>\r\n<head>\r\n  <title>Quillfern Hotzonia map file</title>"));
    // The img refers to the copied picture by its bare file name, so it resolves beside the page.
    // A map that was never named is written as "NotNamed".
    QVERIFY(Written.contains("<img src=\"logo.png\" USEMAP=\"#NotNamed\" BORDER=0>\r\n"));
    QCOMPARE(ReadAll(Pictures.filePath(QStringLiteral("site/logo.png"))), ReadAll(Path));

    // Saved again with the same picture beside it: nothing to say.
    QVERIFY(FWindow->SaveMap());
    // A second save of a map that already has a page name asks nothing: there is still one prompt,
    // the first file dialog.
    QCOMPARE(Prompter.Asked().size(), 1);

    // A different file of the picture's name beside the page is never replaced, and
    // the user learns that the page shows that file.
    PictureFiles::WriteBytes(Pictures.filePath(QStringLiteral("site")), QStringLiteral("logo.png"),
                             "someone else's picture");
    // The Ok dismisses the report. The other file stays byte for byte as it was, and the message
    // names its full path.
    Prompter.Answer(TPromptAnswer::Ok);
    QVERIFY(FWindow->SaveMap()); // saved before: no file dialog this time
    QCOMPARE(ReadAll(Pictures.filePath(QStringLiteral("site/logo.png"))),
             QByteArray("someone else's picture"));
    QVERIFY(Prompter.MessageTexts().last().startsWith(
        u"The page was saved. A different file of the picture's name already stands beside it"_s));
    QVERIFY(Prompter.MessageTexts().last().contains(
        Pictures.filePath(QStringLiteral("site/logo.png"))));

    // A picture that cannot be copied: the page is saved all the same, and the user
    // is told why the picture is missing.
    QFile::remove(Pictures.filePath(QStringLiteral("site/logo.png")));
    // With the source picture removed, the copy cannot happen. The page is still written, and a
    // message explains why the picture is missing.
    QFile::remove(Path);
    QFile::remove(PagePath);
    Prompter.Answer(TPromptAnswer::Ok);
    QVERIFY(FWindow->SaveMap());
    QVERIFY(ReadAll(PagePath).startsWith("<html>"));
    QVERIFY(Prompter.MessageTexts().last().startsWith(
        u"The page was saved, but its picture could not be copied beside it"_s));
}

void tst_MapLifecycle::changePictureNeedsRoomForTheAreas()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("big.png"), 400, 300)));
    // The area reaches x 390 and y 290 on a 400 x 300 picture.
    FWindow->Editor().Map().AddArea(RectArea(10, 20, 390, 290));

    // 399 x 300 is one pixel narrower than 400 x 300, so the change is refused with a message
    // quoting the current size, and the map keeps big.png.
    Prompter.AnswerFile(Picture(QStringLiteral("narrow.png"), 399, 300)).Answer(TPromptAnswer::Ok);
    FWindow->MenuClick(FWindow->Command(cmChangeImage));
    QCOMPARE(Prompter.MessageTexts().last(),
             QStringLiteral("The new image must be at least as large as the current image.\n\n"
                            "The current image size is 400 x 300."));
    QVERIFY(FWindow->Editor().Map().GraphicFilename().endsWith(QStringLiteral("big.png")));

    // 500 x 300 passes. The area keeps its coordinates, right edge 390, and the picture change
    // marks the map as changed.
    Prompter.AnswerFile(Picture(QStringLiteral("bigger.png"), 500, 300));
    FWindow->MenuClick(FWindow->Command(cmChangeImage));
    QVERIFY(FWindow->Editor().Map().GraphicFilename().endsWith(QStringLiteral("bigger.png")));
    QCOMPARE(FWindow->Editor().Map().AreaCount(), 1);
    QCOMPARE(FWindow->Editor().Map().Area(0).Box->Right, 390);
    QCOMPARE(ShownTitle(*FWindow), QStringLiteral("Quillfern Hotzonia 4.0 - bigger.png*"));
}

void tst_MapLifecycle::openAnyFileRejectsOtherKinds()
{
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::Ok);
    // A name of another kind is refused with one message, which quotes the path after a blank
    // line.
    FWindow->OpenAnyFile(QStringLiteral("/tmp/notes.txt"));
    QCOMPARE(Prompter.MessageTexts(),
             QStringList{"The following file does not appear to be a supported file type:\n\n"
                         "/tmp/notes.txt"});
}

void tst_MapLifecycle::openFromHtmlImportsTheOnlyMap()
{
    TScriptedPrompter Prompter;
    QDir(FFolder->path()).mkdir(QStringLiteral("images"));
    PictureFiles::WriteImage(FFolder->filePath(QStringLiteral("images")), QStringLiteral("pic.png"),
                             PictureFiles::Filled(120, 90, Qt::blue), "png");
    // The img source uses a backslash, yet the picture is found at images/pic.png relative to the
    // page's folder. The status text inside onmouseover becomes the area's mouse-over text. The
    // "default" area sets the map's default link and target instead of adding an area, which
    // leaves one area.
    const QString Html = Page(QStringLiteral("page.html"),
                              "<html><body><img src=\"images\\pic.png\" usemap=\"#nav\">\n"
                              "<map name=\"nav\"><area shape=\"rect\" coords=\"1,2,30,40\" "
                              "href=\"a.html\" alt=\"A\" onmouseover=\"window.status='Go'; return "
                              "true\"><area shape=\"default\" href=\"home.html\" target=\"_top\">"
                              "</map></body></html>");
    // A name set beforehand is replaced by the page's own map name, "nav".
    FWindow->Editor().Map().SetMapName(QStringLiteral("Kept"));
    FWindow->OpenAnyFile(Html);

    const THotzoniaPanel& Editor = FWindow->Editor();
    QCOMPARE(Editor.Map().GraphicFilename(), FFolder->filePath(QStringLiteral("images/pic.png")));
    QCOMPARE(Editor.Map().AreaCount(), 1);
    QCOMPARE(Editor.Map().Area(0).MouseOverText, QStringLiteral("Go"));
    QCOMPARE(Editor.Map().DefaultURL(), QStringLiteral("home.html"));
    QCOMPARE(Editor.Map().DefaultTarget(), QStringLiteral("_top"));
    // The page's image refers to the map by its name, so the map keeps it.
    QCOMPARE(Editor.Map().MapName(), QStringLiteral("nav"));
    // An imported page is not taken as the map's own page: the name stays empty, so the first save
    // will ask where to write.
    QVERIFY(Editor.Map().HTMLFilename().isEmpty());
    // After an import the area mode is asNone, unlike the asRectangle of a new map.
    QCOMPARE(Editor.AreaMode(), asNone);
    QVERIFY(HtmlPane()->toPlainText().contains(QStringLiteral("coords=\"1,2,30,40\"")));
    QVERIFY(Prompter.Asked().isEmpty()); // one usable map: no choice to make
}

void tst_MapLifecycle::openFromHtmlWithAMissingPictureSaysWhich()
{
    TScriptedPrompter Prompter;
    const QString Html = Page(QStringLiteral("remote.html"),
                              "<img src=\"http://example.com/pic.gif\" usemap=\"#m\">"
                              "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\"></map>");
    Prompter.Answer(TPromptAnswer::Ok);
    // The picture's source is remote, so no local file is found. The message names the picture,
    // and the window stays without a map.
    FWindow->OpenFromHtml(Html);
    QVERIFY(Prompter.MessageTexts().first().contains(QStringLiteral("pic.gif")));
    QVERIFY(FWindow->Editor().Map().GraphicFilename().isEmpty());
    QVERIFY(!FWindow->Editor().isVisible());
    QCOMPARE(FWindow->Editor().Map().AreaCount(), 0);
}

void tst_MapLifecycle::droppedFilesOpenTheFirstOnly()
{
    TScriptedPrompter Prompter;
    const QString First = Picture(QStringLiteral("first.png"));
    // Three files are dropped, yet only the first becomes the map, and no prompt appears.
    FWindow->dftMainDrop({QUrl::fromLocalFile(First),
                          QUrl::fromLocalFile(Picture(QStringLiteral("second.png"))),
                          QUrl::fromLocalFile(Picture(QStringLiteral("third.png")))});
    // QTRY_COMPARE processes events and retries until the value matches or its timeout passes, so
    // the open may happen after dftMainDrop has returned.
    QTRY_COMPARE(FWindow->Editor().Map().GraphicFilename(), First);
    QVERIFY(Prompter.Asked().isEmpty());
}

void tst_MapLifecycle::recentFilesMenu()
{
    auto* Recent = FWindow->findChild<QMenu*>(QStringLiteral("miRecentItems"));
    QVERIFY(Recent);
    // The menu fills itself when it is about to show. Emitting the signal by hand triggers the
    // same rebuild without opening the menu.
    Q_EMIT Recent->aboutToShow();
    QCOMPARE(Recent->actions().size(), 1);
    QCOMPARE(Recent->actions().first()->text(), QStringLiteral("No Recent Files"));
    // With no recent files, one disabled placeholder entry stands in.
    QVERIFY(!Recent->actions().first()->isEnabled());

    TScriptedPrompter Prompter;
    const QString Path = Picture(QStringLiteral("recent.png"));
    QVERIFY(FWindow->NewMapFromPicture(Path));
    Q_EMIT Recent->aboutToShow();
    QCOMPARE(Recent->actions().size(), 1);
    // Each entry shows the full path and carries cmRecentFile as its data.
    QCOMPARE(Recent->actions().first()->text(), Path);
    QCOMPARE(Recent->actions().first()->data().toInt(), int(cmRecentFile));
}

void tst_MapLifecycle::recentFilesAreAbsoluteAndShowTheirAmpersands()
{
    TScriptedPrompter Prompter;
    QDir Folder(FFolder->path());
    QVERIFY(Folder.mkdir(QStringLiteral("Tom & Jerry")));
    const QString Path = PictureFiles::WriteImage(Folder.filePath(QStringLiteral("Tom & Jerry")),
                                                  QStringLiteral("cat.png"),
                                                  PictureFiles::Filled(50, 40, Qt::white), "png");
    const QString StartFolder = QDir::currentPath();
    // qScopeGuard runs its lambda when Restore leaves scope, even when a failed QVERIFY returns
    // early, so the changed current folder does not outlast this test.
    const auto Restore = qScopeGuard([&] { QDir::setCurrent(StartFolder); });
    QVERIFY(QDir::setCurrent(FFolder->path()));
    // The relative path is resolved against the current folder and stored as the absolute Path.
    QVERIFY(FWindow->NewMapFromPicture(QStringLiteral("Tom & Jerry/cat.png")));
    QCOMPARE(FWindow->Editor().Map().GraphicFilename(), Path);

    auto* Recent = FWindow->findChild<QMenu*>(QStringLiteral("miRecentItems"));
    Q_EMIT Recent->aboutToShow();
    QCOMPARE(Recent->actions().size(), 1);
    const QAction* Entry = Recent->actions().first();
    // "&&" is how a menu shows one "&"; a single one would underline the next letter.
    QCOMPARE(Entry->text(), QString(Path).replace(u'&', QStringLiteral("&&")));
    // The tooltip shows the path unescaped, with each "&" single.
    QCOMPARE(Entry->toolTip(), Path);
}

void tst_MapLifecycle::changePictureNamesWhatIsWrongWithThePicture_data()
{
    // Each row's bytes are written under a ".png" name and offered as the new picture.
    QTest::addColumn<QByteArray>("bytes");
    // A PNG whose header promises 400 x 300 pixels and whose pixel data is cut off.
    const QString Whole = Picture(QStringLiteral("whole.png"), 400, 300);
    QTest::newRow("not a picture at all") << QByteArray("no picture here, only text");
    // A PNG file starts with an 8-byte signature and a 25-byte header chunk holding its width and
    // height, so 60 bytes keep the size while cutting off the pixel data.
    QTest::newRow("picture cut off after its header") << ReadAll(Whole).left(60);
}

void tst_MapLifecycle::changePictureNamesWhatIsWrongWithThePicture()
{
    QFETCH(QByteArray, bytes);
    TScriptedPrompter Prompter;
    const QString Kept = Picture(QStringLiteral("kept.png"), 100, 80);
    QVERIFY(FWindow->NewMapFromPicture(Kept));
    // Page writes the given bytes as a file in the test folder and returns its path, used here as
    // a picture.
    const QString Damaged = Page(QStringLiteral("damaged.png"), bytes);
    Prompter.AnswerFile(Damaged).Answer(TPromptAnswer::Ok);
    FWindow->MenuClick(FWindow->Command(cmChangeImage));
    const QString Message = Prompter.MessageTexts().last();
    // The message must name the damaged file and must not be the size refusal, so an unreadable
    // picture is reported as unreadable rather than as too small. QVERIFY2 prints the message on
    // failure.
    QVERIFY2(Message.contains(Damaged), qPrintable(Message));
    QVERIFY2(!Message.contains(QStringLiteral("at least as large")), qPrintable(Message));
    // After the refusal the map keeps its earlier picture.
    QCOMPARE(FWindow->Editor().Map().GraphicFilename(), Kept);
}

void tst_MapLifecycle::unreadablePageIsNamed()
{
    TScriptedPrompter Prompter;
    // A folder of a page's name exists but can never be read as a page.
    const QString Unreadable = FFolder->filePath(QStringLiteral("folder.html"));
    // A directory that carries a page's name.
    QVERIFY(QDir().mkdir(Unreadable));
    Prompter.Answer(TPromptAnswer::Ok);
    // OpenFromHtml cannot read it as a page, and its message names the path.
    FWindow->OpenFromHtml(Unreadable);
    QVERIFY2(Prompter.MessageTexts().first().contains(Unreadable),
             qPrintable(Prompter.MessageTexts().first()));
}

void tst_MapLifecycle::dropsAreCopiesOrLinksNeverMoves_data()
{
    // The columns hold the actions the source allows, the action it proposes, and the one the
    // window ends up taking.
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::addColumn<Qt::DropAction>("taken"); // IgnoreAction: refused

    // A move is never taken. With a copy or a link also offered, the window switches to that one;
    // offered alone, the move is refused.
    QTest::newRow("a move offered with a copy is taken as the copy")
        << (Qt::MoveAction | Qt::CopyAction) << Qt::MoveAction << Qt::CopyAction;
    QTest::newRow("a move offered with a link is taken as the link")
        << (Qt::MoveAction | Qt::LinkAction) << Qt::MoveAction << Qt::LinkAction;
    QTest::newRow("a copy is taken")
        << Qt::DropActions(Qt::CopyAction) << Qt::CopyAction << Qt::CopyAction;
    QTest::newRow("a move alone is refused")
        << Qt::DropActions(Qt::MoveAction) << Qt::MoveAction << Qt::IgnoreAction;
}

void tst_MapLifecycle::dropsAreCopiesOrLinksNeverMoves()
{
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, proposed);
    QFETCH(Qt::DropAction, taken);
    TScriptedPrompter Prompter;
    QMimeData Files;
    const QString Path = Picture(QStringLiteral("dropped.png"));
    Files.setUrls({QUrl::fromLocalFile(Path)});
    // The centre of the window's own rect is a point inside it.
    const QPoint Centre = FWindow->rect().center();

    // The events are sent straight to the window instead of through a real drag, so their
    // acceptance and chosen action can be read back afterwards.
    QDragEnterEvent Enter(Centre, offered, &Files, Qt::LeftButton, Qt::NoModifier);
    Enter.setDropAction(proposed);
    QApplication::sendEvent(FWindow.get(), &Enter);
    // The enter event decides whether the drop is allowed at all, and the drop event must agree
    // with it.
    QCOMPARE(Enter.isAccepted(), taken != Qt::IgnoreAction);
    QDropEvent Drop(Centre, offered, &Files, Qt::LeftButton, Qt::NoModifier);
    Drop.setDropAction(proposed);
    QApplication::sendEvent(FWindow.get(), &Drop);
    QCOMPARE(Drop.isAccepted(), taken != Qt::IgnoreAction);
    // A refused drop opens nothing, so nothing more is checked.
    if (taken == Qt::IgnoreAction)
        return;
    QCOMPARE(Enter.dropAction(), taken);
    QCOMPARE(Drop.dropAction(), taken);
    // An accepted drop opens the picture, possibly only after events have been processed.
    QTRY_COMPARE(FWindow->Editor().Map().GraphicFilename(), Path);
}

void tst_MapLifecycle::fileDialogsStartAtTheMapThenTheLastFolderThenHome()
{
    TScriptedPrompter Prompter;
    // Clearing the remembered folder makes the first dialog fall back to the home folder.
    RememberDialogFolder(QString());
    QDir Folder(FFolder->path());
    QVERIFY(Folder.mkdir(QStringLiteral("pics")));
    QVERIFY(Folder.mkdir(QStringLiteral("site")));
    const QString Pics = Folder.filePath(QStringLiteral("pics"));
    const QString Site = Folder.filePath(QStringLiteral("site"));
    const QString Path = PictureFiles::WriteImage(Pics, QStringLiteral("plan.png"),
                                                  PictureFiles::Filled(60, 40, Qt::white), "png");
    const QString Other = PictureFiles::WriteImage(Pics, QStringLiteral("other.png"),
                                                   PictureFiles::Filled(60, 40, Qt::white), "png");
    const QString PagePath = Folder.filePath(QStringLiteral("site/plan.html"));

    Prompter.AnswerFile(Path);
    // Expected start folders, in order: home for cmNew with no map, and pics for the picture
    // change, since the map's picture lives there. The first Save As starts in pics with no name;
    // the second, once the map has a page, starts in site with "plan.html". The open with no map
    // starts in site, the last folder used.
    FWindow->MenuClick(FWindow->Command(cmNew)); // no map, nothing chosen yet
    Prompter.AnswerFile(Other);
    FWindow->MenuClick(FWindow->Command(cmChangeImage)); // the map's folder
    Prompter.AnswerFile(PagePath);
    FWindow->MenuClick(FWindow->Command(cmSaveAs)); // the picture's folder, no name yet
    Prompter.CancelDialog();
    FWindow->MenuClick(FWindow->Command(cmSaveAs)); // the page's folder and name
    Prompter.CancelDialog();
    // The first Save As wrote the page and the cancelled second one changed nothing, so closing
    // asks no question.
    FWindow->MenuClick(FWindow->Command(cmClose));        // just saved: no question
    FWindow->MenuClick(FWindow->Command(cmOpenFromHTML)); // no map: the last folder used

    QStringList Folders;
    QStringList Names;
    // Message prompts are skipped, so that only the file dialogs are compared.
    for (const TAskedPrompt& Asked : Prompter.Asked()) {
        if (Asked.Kind == TPromptKind::Message)
            continue;
        Folders << Asked.File.Folder;
        Names << Asked.File.FileName;
    }
    QCOMPARE(Folders, (QStringList{QDir::homePath(), Pics, Pics, Site, Site}));
    QCOMPARE(Names, (QStringList{"", "", "", "plan.html", ""}));
    // The application's folder, less its last character, is never offered as a start folder.
    QVERIFY(!Folders.contains(AppFolder().chopped(1)));
}

void tst_MapLifecycle::saveAsOverAnExistingPageHeedsTheWarning()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("w.png"))));
    const QString Existing = Page(QStringLiteral("existing.html"), "keep me");

    // Ticked "Do not show this warning again", then Cancel: nothing is written.
    Prompter.AnswerFile(Existing).AnswerDialog([](QDialog& Warning) {
        // The dialog callback ticks the "do not show again" box and then rejects. Both take
        // effect: nothing is written, and the setting turns off.
        Warning.findChild<QCheckBox*>(QStringLiteral("chkWarning"))->setChecked(true);
        return int(QDialog::Rejected);
    });
    QVERIFY(!FWindow->SaveMapAs());
    QCOMPARE(ReadAll(Existing), QByteArray("keep me"));
    QVERIFY(!Settings().ShowWarningAboutSave());
    // A declined Save As leaves the map without a page name.
    QVERIFY(FWindow->Editor().Map().HTMLFilename().isEmpty());

    // The declined page is not the map's page: Save asks for a name instead.
    const QString Other = FFolder->filePath(QStringLiteral("other.html"));
    Prompter.AnswerFile(Other);
    QVERIFY(FWindow->SaveMap());
    // There are three prompts in all: the first file dialog, the warning, and this save's file
    // dialog.
    QCOMPARE(Prompter.Asked().size(), 3);
    QCOMPARE(ReadAll(Existing), QByteArray("keep me"));
    QVERIFY(ReadAll(Other).startsWith("<html>"));

    // A map saved before keeps its page when Save As onto another is declined.
    Settings().SetShowWarningAboutSave(true);
    // With the warning back on, declining it after choosing Existing leaves the map's page as
    // Other, and a plain Save then writes to Other.
    Prompter.AnswerFile(Existing).AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
    QVERIFY(!FWindow->SaveMapAs());
    QCOMPARE(FWindow->Editor().Map().HTMLFilename(), Other);
    QVERIFY(FWindow->SaveMap());
    QCOMPARE(ReadAll(Existing), QByteArray("keep me"));
}

void tst_MapLifecycle::severalMapsAreChosenInTheDialog()
{
    TScriptedPrompter Prompter;
    // The picture is written only so that the page's bare "m.png" sources can find it.
    Picture(QStringLiteral("m.png"));
    const QString Html =
        Page(QStringLiteral("maps.html"),
             "<img src=\"m.png\" usemap=\"#a\"><img src=\"m.png\" usemap=\"#a\">"
             "<img src=\"m.png\" usemap=\"#gone\"><img src=\"m.png\" usemap=\"#b\">"
             "<map name=\"a\"><area shape=\"rect\" coords=\"0,0,9,9\" href=\"a\"></map>"
             "<map name=\"b\"><area shape=\"rect\" coords=\"0,0,5,5\" href=\"b\"></map>"
             "<map name=\"unused\"></map>");
    QStringList Listed;
    QStringList Unusable;
    // The dialog callback reads both lists, then chooses row 2, the third listed map, which is
    // "b".
    Prompter.AnswerDialog([&](QDialog& Choose) {
        const auto Lines = [](const QListWidget* List) {
            QStringList Texts;
            for (int I = 0; I < List->count(); ++I)
                Texts << List->item(I)->text();
            return Texts;
        };
        Listed = Lines(Choose.findChild<QListWidget*>(QStringLiteral("lstMaps")));
        Unusable = Lines(Choose.findChild<QListWidget*>(QStringLiteral("lstBadImagesAndMaps")));
        Choose.findChild<QListWidget*>(QStringLiteral("lstMaps"))->setCurrentRow(2);
        return int(QDialog::Accepted);
    });
    FWindow->OpenFromHtml(Html);
    // There is one entry per img whose map exists, with duplicates kept: a, a, b. The img pointing
    // at "gone" and the map "unused", which no img uses, land in the list of unusable ones.
    QCOMPARE(Listed, (QStringList{"a", "a", "b"}));
    QCOMPARE(Unusable, (QStringList{"gone", "unused"}));
    QCOMPARE(FWindow->Editor().Map().AreaCount(), 1);
    QCOMPARE(FWindow->Editor().Map().Area(0).URL, QStringLiteral("b"));
}

void tst_MapLifecycle::savedPageOpensWithTheSameAreas()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("round.png"), 300, 200)));
    THotzoniaPanel& Editor = FWindow->Editor();
    // Three points, matching the count of 3 passed to AddPolyArea.
    const TPolyPoints Triangle{QPoint(10, 10), QPoint(90, 15), QPoint(40, 80)};
    Editor.Map().AddArea(RectArea(100, 20, 180, 60,
                                  {.Name = QStringLiteral("shop"),
                                   .URL = QStringLiteral("shop.html"),
                                   .MouseOverText = QStringLiteral("To the shop"),
                                   .AltText = QStringLiteral("Shop"),
                                   .Target = QStringLiteral("_blank")}));
    // The circle's link holds "&" and its alt text holds a non-ASCII letter; both must come back
    // unchanged.
    Editor.Map().AddArea(
        CircleArea(200, 100, 260, 160,
                   {.URL = QStringLiteral("c.html?a=1&b=2"), .AltText = QStringLiteral("Café")}));
    Editor.Map().AddPolyArea(Triangle, 3, {}, QStringLiteral("tri.html"), {}, {}, {}, false);
    Editor.Map().SetMapName(QStringLiteral("plan"));
    Editor.Map().SetDefaultURL(QStringLiteral("elsewhere.html"));
    Editor.Map().SetDefaultTarget(QStringLiteral("_top"));
    // A copy of the map before saving, kept to compare with after reopening.
    const TMapDocument Before = Editor.Map();

    const QString Saved = FFolder->filePath(QStringLiteral("saved/plan.html"));
    // The "saved" folder must exist before the page can be written into it.
    QDir(FFolder->path()).mkdir(QStringLiteral("saved"));
    Prompter.AnswerFile(Saved);
    QVERIFY(FWindow->SaveMap());

    // Just saved: opening another map asks nothing.
    FWindow->OpenFromHtml(Saved);
    // After is a reference to the live map, so it shows the reopened page, while Before holds the
    // copy.
    const TMapDocument& After = Editor.Map();
    // The picture was copied beside the page, and the reopened map uses that copy.
    QCOMPARE(Editor.Map().GraphicFilename(), FFolder->filePath(QStringLiteral("saved/round.png")));
    QCOMPARE(After.AreaCount(), Before.AreaCount());
    // Style and every text field must match area by area, in the same order.
    for (int I = 0; I < Before.AreaCount(); ++I) {
        const TAreaRec& A = Before.Area(I);
        const TAreaRec& B = After.Area(I);
        QCOMPARE(B.Style, A.Style);
        QCOMPARE((QStringList{B.Name, B.URL, B.MouseOverText, B.AltText, B.Target}),
                 (QStringList{A.Name, A.URL, A.MouseOverText, A.AltText, A.Target}));
    }
    QCOMPARE(After.Area(0).Box->Right, 180);
    QCOMPARE(After.Area(1).Circle->Left, 200);
    QCOMPARE(After.Area(2).Poly->Points[2], QPoint(40, 80));
    QCOMPARE(After.DefaultURL(), QStringLiteral("elsewhere.html"));
    QCOMPARE(After.DefaultTarget(), QStringLiteral("_top"));

    // Every file opened or saved is offered again.
    auto* Recent = FWindow->findChild<QMenu*>(QStringLiteral("miRecentItems"));
    Q_EMIT Recent->aboutToShow();
    QStringList Offered;
    for (const QAction* Entry : Recent->actions())
        Offered << Entry->text();
    // Newest first: the saved page, then the picture the map was made from.
    QCOMPARE(Offered, (QStringList{Saved, FFolder->filePath(QStringLiteral("round.png"))}));
}

void tst_MapLifecycle::titleMarkAndSaveQuestionFollowChanges()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("pic.png"))));
    THotzoniaPanel& Editor = FWindow->Editor();
    // The expected title while nothing is unsaved.
    const QString Clean = QStringLiteral("Quillfern Hotzonia 4.0 - pic.png");
    QCOMPARE(ShownTitle(*FWindow), Clean);

    DrawArea(Editor);
    QCOMPARE(ShownTitle(*FWindow), Clean + u'*');
    // Undoing the only change returns to the state the map started in, so the mark goes and
    // closing asks nothing.
    FWindow->MenuClick(FWindow->Command(cmUndo));
    QCOMPARE(ShownTitle(*FWindow), Clean); // back where the map started
    QVERIFY(FWindow->CloseMap());          // nothing changed: no question
    QVERIFY(Prompter.Asked().isEmpty());

    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("pic.png"))));
    DrawArea(Editor);
    const QString Saved = FFolder->filePath(QStringLiteral("pic.html"));
    Prompter.AnswerFile(Saved);
    // After saving, the saved state counts as unchanged.
    QVERIFY(FWindow->SaveMap());
    QCOMPARE(ShownTitle(*FWindow), Clean);

    // A change after the save, then undone: the map is as saved again.
    Editor.SelectArea(0);
    // Nudging moves the selected area by 1 in x and 0 in y.
    Editor.Edits().NudgeSelectedArea(1, 0);
    QCOMPARE(ShownTitle(*FWindow), Clean + u'*');
    Editor.History().Undo();
    QCOMPARE(ShownTitle(*FWindow), Clean);
    // Undone past the save: a change again, and closing asks.
    Editor.History().Undo();
    // Undoing beyond the saved step removes the drawn area, which also differs from the saved
    // page. The mark comes back, and Cancel keeps the map open.
    QCOMPARE(ShownTitle(*FWindow), Clean + u'*');
    Prompter.Answer(TPromptAnswer::Cancel);
    QVERIFY(!FWindow->CloseMap());
    QCOMPARE(Prompter.Asked().last().Message.Caption, u"Save Changes?"_s);

    // Nudges merge into one step, but not into the step that was saved.
    Editor.History().Redo();
    // Redo returns to the saved map, and the fresh save makes it the unchanged state.
    QVERIFY(FWindow->SaveMap());
    Editor.SelectArea(0);
    Editor.Edits().NudgeSelectedArea(1, 0);
    // The nudge after this save starts a new step instead of joining the saved one, so one Undo
    // goes back exactly to what was saved.
    QVERIFY(FWindow->SaveMap());
    Editor.Edits().NudgeSelectedArea(1, 0);
    QCOMPARE(ShownTitle(*FWindow), Clean + u'*');
    Editor.History().Undo();
    QCOMPARE(ShownTitle(*FWindow), Clean);

    // A value typed into a grid and not yet posted is a change too.
    Editor.SelectArea(0);
    // The URL row's editor receives real clicks and keystrokes, which leaves text typed but not
    // posted.
    QWidget* UrlEditor = FWindow->Panels().AreaGrid().Row(apURL).Editor();
    QTest::mouseClick(UrlEditor, Qt::LeftButton);
    QTest::keyClicks(UrlEditor, QStringLiteral("typed"));
    // Unposted text does not mark the title, yet CloseMap still asks, and No lets the map close.
    QCOMPARE(ShownTitle(*FWindow), Clean);
    Prompter.Answer(TPromptAnswer::No);
    QVERIFY(FWindow->CloseMap());
    QCOMPARE(Prompter.Asked().last().Message.Caption, u"Save Changes?"_s);
}

void tst_MapLifecycle::openSaveReopenKeepsEveryText()
{
    TScriptedPrompter Prompter;
    Picture(QStringLiteral("floor.png"), 400, 300);
    QStringList Outline;
    // 150 points lie around (200, 150), 150 pixels out across and 140 down. For example, I = 0
    // gives x 350 and y 150, and the int conversion truncates the other points to whole pixels.
    for (int I = 0; I < 150; ++I)
        Outline << QString::number(200 + int(150 * std::cos(I * 2 * M_PI / 150)))
                << QString::number(150 + int(140 * std::sin(I * 2 * M_PI / 150)));
    // 26 characters of prefix plus 974 "q"s make a link of exactly 1000 characters.
    const QString LongLink = u"https://example.com/track?"_s + QString(974, u'q');
    // Entities, single-quoted attribute values and an escape written as \x27 inside onmouseover
    // must all come through as plain text. The default area again adds no area, which leaves two.
    const QString Html =
        Page(QStringLiteral("floor.html"),
             (u"<img src=\"floor.png\" usemap=\"#floor\">\n<map name=\"floor\">\n"
              u"<area shape=\"poly\" coords=\"%1\" href=\"%2\" alt=\"O'Neil &quot;Reading&quot; "
              u"Room\" title=\"x\">\n"
              u"<area shape=\"rect\" coords=\"1,2,30,40\" name='say \"hi\"' "
              u"href=\"javascript:alert('Hi')\" alt=\"\" target=\"_blank\" "
              u"onmouseover=\"window.status='It\\x27s &quot;here&quot;'; return true\">\n"
              u"<area shape=\"default\" href=\"index.html?a=1&b=2\" target=\"_top\"></map>"_s)
                 .arg(Outline.join(u','), LongLink)
                 .toUtf8());
    FWindow->OpenAnyFile(Html);
    const THotzoniaPanel& Editor = FWindow->Editor();
    QCOMPARE(Editor.Map().AreaCount(), 2);
    QCOMPARE(Editor.Map().Area(0).Poly->Count(), 150);
    QCOMPARE(Editor.Map().Area(0).URL, LongLink);
    QCOMPARE(Editor.Map().Area(0).AltText, u"O'Neil \"Reading\" Room"_s);
    QCOMPARE(Editor.Map().Area(1).Name, u"say \"hi\""_s);
    QCOMPARE(Editor.Map().Area(1).MouseOverText, u"It's \"here\""_s);
    // MapDescription turns the map into a list of texts, the snapshot compared after a save and
    // reopen.
    const QStringList Opened = MapDescription(Editor.Map());

    const QString Saved = FFolder->filePath(QStringLiteral("saved.html"));
    Prompter.AnswerFile(Saved);
    QVERIFY(FWindow->SaveMapAs());
    FWindow->OpenAnyFile(Saved);
    QCOMPARE(MapDescription(Editor.Map()), Opened);
    // Only the Save As dialog asked anything; reopening the saved page and replacing the map asked
    // nothing.
    QVERIFY(Prompter.Asked().size() == 1);
}

void tst_MapLifecycle::theOpenedMapKeepsItsName()
{
    TScriptedPrompter Prompter;
    Picture(QStringLiteral("site.png"));
    const QString Html = Page(QStringLiteral("site.html"),
                              "<img src=\"site.png\" usemap=\"#plan\">"
                              "<map name=\"plan\"><area coords=\"0,0,9,9\" href=\"p\"></map>"
                              "<img src=\"site.png\" usemap=\"#nav\">"
                              "<map name=\"nav\"><area coords=\"0,0,5,5\" href=\"n\"></map>");
    // The page holds two maps, so each open shows the choice dialog. Row 0 picks "plan" and row 1
    // picks "nav", and the second open replaces an unchanged map without a question.
    for (const int Row : {0, 1}) {
        Prompter.AnswerDialog([Row](QDialog& Choose) {
            Choose.findChild<QListWidget*>(QStringLiteral("lstMaps"))->setCurrentRow(Row);
            return int(QDialog::Accepted);
        });
        FWindow->OpenAnyFile(Html);
    }
    QCOMPARE(FWindow->Editor().Map().MapName(), u"nav"_s);
    // Row 0 of the map grid shows the map's name.
    QCOMPARE(FWindow->Panels().MapGrid().Row(0).EditText(), u"nav"_s);

    const QString Saved = FFolder->filePath(QStringLiteral("nav.html"));
    Prompter.AnswerFile(Saved);
    QVERIFY(FWindow->SaveMap());
    const QByteArray Written = ReadAll(Saved);
    // The saved page keeps "nav" both where the img uses the map and where the map is defined.
    QVERIFY(Written.contains("USEMAP=\"#nav\""));
    QVERIFY(Written.contains("<map name=\"nav\">"));
}

void tst_MapLifecycle::areasLeftOutAreCounted()
{
    TScriptedPrompter Prompter;
    Picture(QStringLiteral("few.png"));
    // The first area has 3 coordinates for a rectangle and the second has 2 for a circle; only the
    // third, with 4, is kept.
    const QString Html =
        Page(QStringLiteral("few.html"),
             "<img src=\"few.png\" usemap=\"#rooms\"><map name=\"rooms\">"
             "<area shape=\"rect\" coords=\"1,2,3\"><area shape=\"circle\" coords=\"5,5\">"
             "<area shape=\"rect\" coords=\"0,0,9,9\"></map>");
    Prompter.Answer(TPromptAnswer::Ok);
    FWindow->OpenAnyFile(Html);
    QCOMPARE(FWindow->Editor().Map().AreaCount(), 1);
    // One message counts both left-out areas and names their map.
    QCOMPARE(Prompter.MessageTexts(),
             QStringList{u"2 areas of the map \"rooms\" were left out: they have too few "
                         u"coordinates to be areas."_s});
}

void tst_MapLifecycle::pictureSourceIsAlsoReadAsAUrl_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("source");

    // Each row gives the file on disk and the img source that must lead to it.
    QTest::newRow("percent-encoded blank") << u"my photo.png"_s << u"my%20photo.png"_s;
    QTest::newRow("a query") << u"pic.png"_s << u"pic.png?v=2"_s;
    QTest::newRow("a fragment") << u"pic.png"_s << u"pic.png#top"_s;
    // The source uses UTF-8 percent escapes for the quote, the blank and the non-ASCII letter of
    // the file name.
    QTest::newRow("a name with a quote and non-ASCII letters")
        << u"Bob's B\u00fcro.png"_s << u"Bob%27s%20B%C3%BCro.png"_s;
    // Here the "?" belongs to the file name, so the source must also be tried as a plain path and
    // not only read as a URL.
    QTest::newRow("a name holding what looks like a query")
        << u"odd?name.png"_s << u"odd?name.png"_s;
}

void tst_MapLifecycle::pictureSourceIsAlsoReadAsAUrl()
{
    QFETCH(QString, fileName);
    QFETCH(QString, source);
    TScriptedPrompter Prompter;
    const QString Path = Picture(fileName);
    const QString Html =
        Page(QStringLiteral("url.html"), (u"<img src=\"%1\" usemap=\"#m\"><map name=\"m\">"
                                          u"<area coords=\"0,0,9,9\"></map>"_s)
                                             .arg(source)
                                             .toUtf8());
    FWindow->OpenAnyFile(Html);
    // Every form of source leads to the same file and raises no prompt.
    QCOMPARE(FWindow->Editor().Map().GraphicFilename(), Path);
    QVERIFY(Prompter.Asked().isEmpty());
    // The imported map is cleared before the row ends.
    FWindow->Editor().ClearMap();
}

// A map the wizard made and one it opened each arrive whole: the window shows them
// as their own, and undo starts with them.
void tst_MapLifecycle::wizardMapsStartAsChosen()
{
    using namespace DialogControls;
    TScriptedPrompter Prompter;
    const QString Made = Picture(u"tour.png"_s);
    Picture(u"footer.png"_s);
    const QString Html =
        Page(u"site.html"_s, "<img src=\"tour.png\" usemap=\"#nav\">"
                             "<img src=\"footer.png\" usemap=\"#footer\">"
                             "<map name=\"nav\"><area coords=\"0,0,5,5\" href=\"n\"></map>"
                             "<map name=\"footer\"><area coords=\"1,1,9,9\" href=\"f\"></map>");
    THotzoniaPanel& Editor = FWindow->Editor();

    // Each Next click advances the wizard one page; the fourth Next on this path is Finish, and
    // result() then tells the prompter how the wizard closed.
    Prompter.AnswerDialog([&](QDialog& Wizard) {
        Click(Wizard, "btnNext"); // a new map
        Control<QLineEdit>(Wizard, "editFileName")->setText(Made);
        Click(Wizard, "btnNext");
        Control<QLineEdit>(Wizard, "editMapName")->setText(u"tour"_s);
        Control<QLineEdit>(Wizard, "editDefaultURL")->setText(u"start.html"_s);
        Control<QComboBox>(Wizard, "cboFrame")->setCurrentText(u"_top"_s);
        Click(Wizard, "btnNext");
        Click(Wizard, "btnNext"); // Finish
        return Wizard.result();
    });
    FWindow->MenuClick(FWindow->Command(cmWizard));
    QCOMPARE(Editor.Map().GraphicFilename(), Made);
    QCOMPARE((QStringList{Editor.Map().MapName(), Editor.Map().DefaultURL(),
                          Editor.Map().DefaultTarget()}),
             (QStringList{u"tour"_s, u"start.html"_s, u"_top"_s}));
    // A wizard-made map starts in rectangle mode, like one from cmNew.
    QCOMPARE(Editor.AreaMode(), asRectangle);
    QCOMPARE(ShownTitle(*FWindow), u"Quillfern Hotzonia 4.0 - tour.png"_s);
    QCOMPARE(FWindow->Panels().MapGrid().Row(0).EditText(), u"tour"_s);
    QCOMPARE(HtmlPane()->toPlainText(), NoAreas);
    // Undo is disabled: the map the wizard delivers is the start of the history, not a step in it.
    QVERIFY(!FWindow->Command(cmUndo)->isEnabled());

    Prompter.AnswerDialog([&](QDialog& Wizard) {
        // rbOpen chooses to open a page, and row 1 of its maps is "footer".
        Click(Wizard, "rbOpen");
        Click(Wizard, "btnNext");
        Control<QLineEdit>(Wizard, "editFileName")->setText(Html);
        Click(Wizard, "btnNext");
        Control<QListWidget>(Wizard, "lstMaps")->setCurrentRow(1);
        Click(Wizard, "btnNext");
        Click(Wizard, "btnNext"); // Finish
        return Wizard.result();
    });
    FWindow->MenuClick(FWindow->Command(cmWizard));
    QCOMPARE(Editor.Map().GraphicFilename(), FFolder->filePath(u"footer.png"_s));
    QCOMPARE(Editor.Map().MapName(), u"footer"_s);
    QCOMPARE(Editor.Map().AreaCount(), 1);
    QCOMPARE(Editor.Map().Area(0).URL, u"f"_s);
    // An opened map starts with area mode asNone, as imports do.
    QCOMPARE(Editor.AreaMode(), asNone);
    QCOMPARE(ShownTitle(*FWindow), u"Quillfern Hotzonia 4.0 - footer.png"_s);
    QCOMPARE(FWindow->Panels().MapGrid().Row(0).EditText(), u"footer"_s);
    QVERIFY(HtmlPane()->toPlainText().contains(u"<map name=\"footer\">"_s));
    QVERIFY(!FWindow->Command(cmUndo)->isEnabled());

    // Undo brings back the map as the wizard opened it, and everything shown follows.
    DrawArea(Editor);
    QCOMPARE(ShownTitle(*FWindow), u"Quillfern Hotzonia 4.0 - footer.png*"_s);
    // One Undo removes the drawn area and returns to the map as it was opened: one area, no mark,
    // an HTML pane without "x.html", and Undo disabled again.
    FWindow->MenuClick(FWindow->Command(cmUndo));
    QCOMPARE(Editor.Map().AreaCount(), 1);
    QCOMPARE(ShownTitle(*FWindow), u"Quillfern Hotzonia 4.0 - footer.png"_s);
    QVERIFY(!HtmlPane()->toPlainText().contains(u"x.html"_s));
    QVERIFY(!FWindow->Command(cmUndo)->isEnabled());
    // No message came up during either wizard run.
    QVERIFY(Prompter.MessageTexts().isEmpty());
}

// QTEST_MAIN supplies main, which creates the application object and runs the tests. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_MapLifecycle)
#include "tst_MapLifecycle.moc"
