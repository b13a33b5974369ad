/*
 * Drives the main window end to end through the fixture: its command table and toolbar order, how
 * commands enable with the editor's state, zooming by keys, menu and wheel, drawing and selecting
 * areas with the mouse, focus-dependent copy and delete, the files written on close, dialog icons,
 * help links, code style and the options dialog. Prompts and dialogs are answered in queued order
 * by TScriptedPrompter, and desktop launches are recorded by TRecordingLauncher, so no test waits
 * on a person or starts another program. init resets the fixture before each test, and
 * WindowWithPicture gives most tests a shown window with a picture loaded and the arrow tool
 * active.
 */
#include "MainWindowFixture.h"
#include "app/TCommandIcons.h"
#include "app/TPropertyGrid.h"
#include "app/TRuler.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TMRUList.h"
#include "support/TScriptedPrompter.h"
#include "support/widgets/FormLayout.h"
#include "support/widgets/ShellHelpers.h"

#include <QClipboard>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Editor widget coordinates are picture coordinates shifted by ImageMargin on both axes, so a
// picture point plus Margin is where the mouse must click.
const QPoint Margin(THotzoniaPanel::ImageMargin, THotzoniaPanel::ImageMargin);

// Stands in for the desktop while it lives: every address it is asked to open is
// recorded, and no program starts.
class TRecordingLauncher
{
public:
    // InstallShellLauncher hands back the launcher it replaces, which is kept in FPrevious and put
    // back by the destructor, so the swap lasts exactly as long as this object; copying is deleted
    // so that no second object restores it again.
    TRecordingLauncher()
        : FPrevious(InstallShellLauncher(
              {[this](const QUrl& Url) {
                   // The URL callback records the address and reports success; the second
                   // callback, which takes a name, arguments and a folder, returns false and
                   // records nothing.
                   Opened.append(Url);
                   return true;
               },
               [](const QString&, const QStringList&, const QString&) { return false; }}))
    {}
    ~TRecordingLauncher() { InstallShellLauncher(FPrevious); }
    TRecordingLauncher(const TRecordingLauncher&) = delete;
    TRecordingLauncher& operator=(const TRecordingLauncher&) = delete;

    QList<QUrl> Opened;

private:
    TShellLauncher FPrevious;
};

// Every run starts without options, layout or recent files of an earlier one.
void ForgetStoredState()
{
    StoredOptions::Reset();
}

// The set holds only tags from this list whose action is enabled, so commands outside it never
// show up in the compared sets.
QSet<int> EnabledTags(TfrmHotzoniaMain& Window)
{
    QSet<int> Enabled;
    for (int Tag :
         {cmSave,    cmSaveAs,      cmClose,        cmViewPreview,    cmImageInfo,  cmMapProperties,
          cmCopyMap, cmTestDefault, cmTestFavorite, cmChangeImage,    cmZoomNormal, cmRectangle,
          cmCircle,  cmPolygon,     cmTraceRegion,  cmSelectArrow,    cmZoomIn,     cmZoomOut,
          cmCut,     cmCopy,        cmDelete,       cmAreaProperties, cmPaste})
        if (Window.Command(Tag)->isEnabled())
            Enabled << Tag;
    return Enabled;
}

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    // A missing or unreadable file reads as an empty array, so a compare against expected contents
    // fails rather than throwing.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QImage IconImage(const QIcon& Icon)
{
    // Icons are compared as 32 by 32 ARGB images, so two icons count as equal when they draw the
    // same at that size.
    return Icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The fixture base is inherited privately (the default for class) and supplies the window, picture
// and settings helpers used below.
class tst_TfrmHotzoniaMain : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void codeStyleIsOfferedWhereCodeIsMadeAndShownAtOnce();
    void commandTable_data();
    void commandTable();
    void zoomKeys_data();
    void zoomKeys();
    void mainToolbarSeparatesRecentFilesFromSaving();
    void startWithARelativeFileThenCloseWritesEverything();
    void everyDialogShowsTheProgramIcon();
    void enablingFollowsTheEditorState();
    void createdAreaSelectsUnlessShiftIsHeld();
    void copyKeyFollowsTheFocus();
    void zoomStepsKeepTheView();
    void changingThePictureWhileZoomedKeepsLabelRulersAndView();
    void wheelScrollsOrZooms();
    void traceRegionTakesShiftWheelAndEscape();
    void sidewaysWheelScrollsSideways_data();
    void sidewaysWheelScrollsSideways();
    void htmlViewSizeBelowSixIsIgnored();
    void aboutBoxSaysCool();
    void helpOpensTheManualAndTheWebSite();
    void typedUrlGoesToTheAreaItWasTypedFor();
    void optionsApplyTheirColoursOnlyOnOk();

private:
    // A shown main window with a picture of the given size loaded.
    std::unique_ptr<TfrmHotzoniaMain> WindowWithPicture(QSize Size = QSize(300, 200));
};

void tst_TfrmHotzoniaMain::init()
{
    // QtTest calls init before every test function, so each one starts from the fixture's fresh
    // state.
    StartAfresh();
}

std::unique_ptr<TfrmHotzoniaMain> tst_TfrmHotzoniaMain::WindowWithPicture(QSize Size)
{
    // Each failing step returns null, and callers QVERIFY the pointer, so a setup failure fails
    // the test instead of crashing it.
    auto Window = ShowWindow();
    if (!Window)
        return nullptr;
    // The file is named after the size, for example p300x200.png for the default picture.
    const QString Path = Picture(QStringLiteral("p%1x%2.png").arg(Size.width()).arg(Size.height()),
                                 Size.width(), Size.height());
    QString Error;
    if (!Window->Editor().LoadGraphic(Path, true, Error))
        return nullptr;
    // The HTML is rebuilt so the code pane matches the loaded picture before any test reads
    // memoHtml.
    Window->Editor().Map().RegenerateHTML();
    // Tests start with the arrow tool, so no drawing tool is active until a test picks one.
    Window->MenuClick(Window->Command(cmSelectArrow));
    return Window;
}

void tst_TfrmHotzoniaMain::commandTable_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");

    // The row is named by the action's object name, so a failing row points straight at the menu
    // item.
    const auto Row = [](int Tag, const char* Item, const char* Caption, const char* Shortcut) {
        QTest::newRow(Item) << Tag << QString::fromLatin1(Item) << QString::fromLatin1(Caption)
                            << QString::fromLatin1(Shortcut);
    };
    Row(10100, "miNew", "Open Image for &New Map...", "Ctrl+N");
    Row(10101, "miWizard", "&Map Wizard...", "Ctrl+Shift+N");
    Row(10103, "miOpenFromHTML", "Open Map From &HTML File...", "Ctrl+O");
    Row(10104, "miSave", "&Save Map", "Ctrl+S");
    Row(10105, "miSaveAs", "Save Map &As...", "Ctrl+Shift+S");
    Row(10106, "miChangeImage", "C&hange Map Image...", "");
    Row(10108, "miClose", "&Close...", "");
    Row(10199, "miExit", "E&xit", "");
    Row(10200, "miZoomIn", "Zoom &In", "Ctrl+=");
    Row(10201, "miZoomOut", "Zoom &Out", "Ctrl+-");
    Row(10202, "miZoomNormal", "&Normal View", "Ctrl+K");
    Row(10203, "miRuler", "&Rulers", "Ctrl+L");
    Row(10204, "miViewDesign", "Design Tab", "");
    Row(10205, "miViewPreview", "Preview Tab", "");
    Row(10206, "miPreviewBack", "Back", "Alt+Left");
    Row(10207, "miPreviewForward", "Forward", "Alt+Right");
    Row(10208, "miPreviewStop", "Stop", "");
    Row(10209, "miPreviewRefresh", "Refresh", "F5");
    Row(10300, "miRectangle", "&Rectangle", "Ctrl+R");
    Row(10301, "miCircle", "&Circle", "Ctrl+I");
    Row(10302, "miPolygon", "&Polygon", "Ctrl+P");
    Row(10303, "miSelectArrow", "Selection &Arrow", "Ctrl+A");
    Row(10304, "miTraceRegion", "&Trace Region", "Ctrl+T");
    Row(10400, "miCut", "Cu&t Area", "Ctrl+X");
    Row(10401, "miCopy", "&Copy Area", "Ctrl+C");
    Row(10402, "miPaste", "&Paste Area", "Ctrl+V");
    Row(10403, "miDelete", "&Delete Area", "Del");
    Row(10404, "miAreaProperties", "&Area Properties", "");
    Row(10500, "miImageInfo", "Image &Information", "");
    Row(10501, "miMapProperties", "&Map Properties", "");
    Row(10502, "miCopyMap", "&Copy Map to Clipboard...", "");
    Row(10503, "miTestDefault", "Test in &Default Browser...", "Ctrl+F9");
    Row(10504, "miTestFavorite", "Test In &Favorite Browser...", "Ctrl+F5");
    Row(10699, "miOptions", "&Options...", "");
    Row(10701, "miHelpContents", "&Help Contents...", "F1");
    Row(10702, "miHelpOnline", "&Online Help...", "");
    Row(10799, "miAbout", "&About...", "");
    Row(10801, "miCopyHtml", "&Copy", "");
    Row(10802, "miHTMLSelectAll", "Select &All", "");
}

void tst_TfrmHotzoniaMain::commandTable()
{
    QFETCH(int, tag);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);

    TfrmHotzoniaMain Window;
    const QAction* Action = Window.findChild<QAction*>(item);
    QVERIFY(Action);
    QCOMPARE(Action->data().toInt(), tag);
    QCOMPARE(Action->text(), caption);
    // PortableText gives the same text, such as "Ctrl+=", on every platform.
    QCOMPARE(Action->shortcut().toString(QKeySequence::PortableText), shortcut);
    // The tooltip must begin with the caption without its '&' and "...", for example "Save Map
    // &As..." becomes "Save Map As".
    QVERIFY(
        Action->toolTip().startsWith(QString(caption).remove(u'&').remove(QStringLiteral("..."))));
}

void tst_TfrmHotzoniaMain::zoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("zoom");

    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    // Keypad keys arrive with KeypadModifier set as well, so those rows check that the extra flag
    // does not stop the zoom.
    const Qt::KeyboardModifiers Keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+= zooms in") << int(Qt::Key_Equal) << Ctrl << 2.0;
    // On a layout with its own plus key the press comes as Key_Plus, which a Ctrl+= shortcut alone
    // would not match.
    QTest::newRow("Ctrl++ of a layout with its own plus key zooms in")
        << int(Qt::Key_Plus) << Ctrl << 2.0;
    QTest::newRow("Ctrl with the keypad plus zooms in") << int(Qt::Key_Plus) << Keypad << 2.0;
    QTest::newRow("Ctrl+- zooms out") << int(Qt::Key_Minus) << Ctrl << 0.5;
    QTest::newRow("Ctrl with the keypad minus zooms out") << int(Qt::Key_Minus) << Keypad << 0.5;
}

void tst_TfrmHotzoniaMain::zoomKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, zoom);
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    // Focus is put on the scroll area so the key press reaches the picture and not another pane.
    Picture->setFocus();
    QTest::keyClick(Picture, Qt::Key(key), modifiers);
    QCOMPARE(Window->Editor().GraphicInfo().Zoom, zoom);
    // The label shows the zoom as a whole percentage, for example 2.0 as "200%".
    QCOMPARE(Window->findChild<QLabel*>(QStringLiteral("spZoom"))->text(),
             QStringLiteral("%1%").arg(int(zoom * 100)));
}

void tst_TfrmHotzoniaMain::mainToolbarSeparatesRecentFilesFromSaving()
{
    TfrmHotzoniaMain Window;
    auto* Main = Window.findChild<QToolBar*>(QStringLiteral("tbMain"));
    QVERIFY(Main);
    QStringList Items;
    for (QAction* Item : Main->actions()) {
        const QWidget* Button = Main->widgetForAction(Item);
        // A separator is written as "|", an entry shown by a named widget (such as the recent
        // files button) by that widget's name, and any other entry by its action's name.
        Items << (Item->isSeparator()                         ? QStringLiteral("|")
                  : Button && !Button->objectName().isEmpty() ? Button->objectName()
                                                              : Item->objectName());
    }
    QCOMPARE(Items,
             (QStringList{"miWizard", "miNew", "miOpenFromHTML", "|", "btnRecentFiles", "|",
                          "miSaveItems", "|", "miImageInfo", "|", "miOptions", "miTestItems"}));
}

void tst_TfrmHotzoniaMain::startWithARelativeFileThenCloseWritesEverything()
{
    // A run with the defaults, started as "hotzonia pics/start.png" from the folder
    // that holds pics/.
    ForgetStoredState();
    // Settings are reset to the defaults, so on close the options file must equal the defaults
    // file byte for byte.
    Settings() = THotzoniaSettings();
    QTemporaryDir Started;
    QVERIFY(Started.isValid());
    QVERIFY(QDir(Started.path()).mkdir(QStringLiteral("pics")));
    const QString Picture = PictureFiles::WriteImage(
        Started.filePath(QStringLiteral("pics")), QStringLiteral("start.png"),
        PictureFiles::Filled(120, 80, Qt::white), "png");
    const QString StartFolder = QDir::currentPath();
    // The guard puts the working directory back even when a QVERIFY returns early.
    const auto Restore = qScopeGuard([&] { QDir::setCurrent(StartFolder); });
    // The relative argument "pics/start.png" is resolved against this directory, and the loaded
    // name must be the full path WriteImage returned.
    QVERIFY(QDir::setCurrent(Started.path()));

    TRecordingLauncher Desktop; // not const: it records into itself
    // The reference stays valid after the window's scope, so the checks at the end read what the
    // launcher recorded.
    const QList<QUrl>& Opened = Desktop.Opened;

    TScriptedPrompter Prompter;
    QString PreviewPage;
    {
        TfrmHotzoniaMain Window(QStringList{QStringLiteral("pics/start.png")});
        Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        // Loading the file named on the command line happens after show, so the name is polled
        // until it arrives.
        QTRY_COMPARE(Window.Editor().Map().GraphicFilename(), Picture);
        // Shown without the "[*]" placeholder: nothing has changed yet.
        QCOMPARE(Window.windowTitle(), QStringLiteral("Quillfern Hotzonia 4.0 - start.png[*]"));
        QVERIFY(!Window.isWindowModified());
        // Leaves a temporary page beside the picture.
        Window.MenuClick(Window.Command(cmTestDefault));
        // Testing in the default browser writes exactly one temporary page, which closing must
        // delete.
        QCOMPARE(Window.TempFiles().size(), 1);
        PreviewPage = Window.TempFiles().first();
        QVERIFY(QFileInfo::exists(PreviewPage));

        // No answers are queued, and Asked() is checked empty below, so close must succeed without
        // any question.
        QVERIFY(Window.close()); // testing changed nothing: no question
        // Closing wrote everything; the window going away adds nothing.
        QCOMPARE(ReadAll(SettingsFileName()), ReadAll(QStringLiteral(HOTZONIA_DEFAULT_OPTIONS)));
        // The recent files list holds the absolute path followed by CRLF.
        QCOMPARE(ReadAll(TMRUList::DefaultFileName()), Picture.toUtf8() + "\r\n");
        QVERIFY(ReadAll(LayoutFileName()).contains("[frmHotzoniaMainPosition]"));
        QVERIFY(!QFileInfo::exists(PreviewPage));
    }
    // The single opened address comes from the browser test; nothing else launched anything.
    QCOMPARE(Opened.size(), 1);
    QVERIFY(Prompter.Asked().isEmpty());
    // The files went to this run's configuration folder, not beside the program.
    if (!IsPortableFolder(AppFolder()))
        QCOMPARE(QFileInfo(SettingsFileName()).absolutePath() + u'/',
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/');
}

void tst_TfrmHotzoniaMain::everyDialogShowsTheProgramIcon()
{
    TfrmHotzoniaMain Window;
    const QImage Program = IconImage(AppIcon());
    QCOMPARE(IconImage(Window.windowIcon()), Program);

    // The options, the wizard and the choose-map dialog: their own and their header's icon.
    QList<QImage> Shown;
    // Returning Rejected closes each dialog without acting; for a dialog with pnlHeader, the first
    // QLabel inside the header has its pixmap recorded too.
    const auto Record = [&Shown](QDialog& Dialog) {
        Shown << IconImage(Dialog.windowIcon());
        if (const auto* Header = Dialog.findChild<QWidget*>(QStringLiteral("pnlHeader"))) {
            const QLabel* Icon = Header->findChild<QLabel*>();
            Shown << Icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        }
        return int(QDialog::Rejected);
    };
    TScriptedPrompter Prompter;
    // One answer is queued per dialog, used in order: the options, the wizard, and the choose-map
    // dialog that the several-maps page brings up.
    Prompter.AnswerDialog(Record).AnswerDialog(Record).AnswerDialog(Record);
    Window.MenuClick(Window.Command(cmOptions));
    Window.MenuClick(Window.Command(cmWizard));
    Window.OpenFromHtml(QStringLiteral(HOTZONIA_FIXTURE_DIR "/several-maps.html"));
    QCOMPARE(Prompter.Asked().size(), 3);
    // Three window icons plus two header icons make five, so two of the three dialogs have a
    // header.
    QCOMPARE(Shown.size(), 5);
    for (const QImage& Icon : std::as_const(Shown))
        QCOMPARE(Icon, Program);
}

void tst_TfrmHotzoniaMain::enablingFollowsTheEditorState()
{
    // Always holds what a loaded picture enables, Design what the design tab adds, and Selection
    // what a selected area adds.
    const QSet<int> Always{cmSave,         cmSaveAs,        cmClose,   cmViewPreview,
                           cmImageInfo,    cmMapProperties, cmCopyMap, cmTestDefault,
                           cmTestFavorite, cmChangeImage};
    const QSet<int> Design{cmZoomNormal,  cmRectangle,   cmCircle, cmPolygon,
                           cmTraceRegion, cmSelectArrow, cmZoomIn, cmZoomOut};
    const QSet<int> Selection{cmCut, cmCopy, cmDelete, cmAreaProperties};

    TfrmHotzoniaMain Empty;
    // With no picture loaded, none of the listed commands is enabled.
    QCOMPARE(EnabledTags(Empty), QSet<int>());

    auto Window = WindowWithPicture();
    QVERIFY(Window);
    THotzoniaPanel& Editor = Window->Editor();
    QCOMPARE(EnabledTags(*Window), Always + Design);

    Editor.Map().AddArea(RectArea(10, 10, 50, 50));
    Editor.SelectArea(0);
    QCOMPARE(EnabledTags(*Window), Always + Design + Selection);

    Window->MenuClick(Window->Command(cmCopy));
    // Paste becomes enabled only once Copy has put an area on the area clipboard.
    QCOMPARE(EnabledTags(*Window), Always + Design + Selection + QSet<int>{cmPaste});

    // Three steps from 1.0 give 2, 4 and 8, and at 8 Zoom In is disabled.
    for (int I = 0; I < 3; ++I)
        Window->MenuClick(Window->Command(cmZoomIn));
    QVERIFY(!Window->Command(cmZoomIn)->isEnabled());
    Window->MenuClick(Window->Command(cmZoomNormal));
    // From 1.0 one step out gives 0.5, where Zoom Out is still enabled; the next gives 0.25, where
    // it is disabled.
    Window->MenuClick(Window->Command(cmZoomOut));
    QVERIFY(Window->Command(cmZoomOut)->isEnabled());
    Window->MenuClick(Window->Command(cmZoomOut));
    QVERIFY(!Window->Command(cmZoomOut)->isEnabled());

    // The preview tab leaves only the Always group enabled, even though an area is still selected.
    Window->MenuClick(Window->Command(cmViewPreview));
    QCOMPARE(EnabledTags(*Window), Always);
    QVERIFY(Window->Command(cmViewPreview)->isChecked());
}

void tst_TfrmHotzoniaMain::createdAreaSelectsUnlessShiftIsHeld()
{
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    THotzoniaPanel& Editor = Window->Editor();
    // A click, a move and a second click draw a shape between the two points, given in picture
    // coordinates.
    const auto Draw = [&](QPoint From, QPoint To, Qt::KeyboardModifiers Modifiers) {
        QTest::mouseClick(&Editor, Qt::LeftButton, Modifiers, From + Margin);
        QTest::mouseMove(&Editor, To + Margin);
        QTest::mouseClick(&Editor, Qt::LeftButton, Modifiers, To + Margin);
    };

    auto* Status = Window->findChild<QLabel*>(QStringLiteral("spMain"));
    Window->MenuClick(Window->Command(cmRectangle));
    const QString RectanglePrompt = Status->text();
    QVERIFY(!RectanglePrompt.isEmpty());
    // With Shift held, the rectangle tool stays active and the new area is left unselected (index
    // -1).
    Draw({10, 10}, {60, 50}, Qt::ShiftModifier);
    QCOMPARE(Editor.Map().AreaCount(), 1);
    QCOMPARE(Editor.AreaMode(), asRectangle);
    QVERIFY(Window->Command(cmRectangle)->isChecked());
    QCOMPARE(Editor.Map().SelectedIndex(), -1);
    // The status bar prompts for the tool still active, and after it for the arrow,
    // which asks for nothing.
    QCOMPARE(Status->text(), RectanglePrompt);

    // Without Shift, the editor goes back to the arrow, selects the new area (index 1) and clears
    // the status text.
    Draw({100, 100}, {150, 150}, Qt::NoModifier);
    QCOMPARE(Editor.Map().AreaCount(), 2);
    QCOMPARE(Editor.AreaMode(), asNone);
    QVERIFY(Window->Command(cmSelectArrow)->isChecked());
    QCOMPARE(Editor.Map().SelectedIndex(), 1);
    QCOMPARE(Status->text(), QString());
    QVERIFY(Window->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"))
                ->toPlainText()
                .contains(QStringLiteral("coords=\"100,100,150,150\"")));
}

void tst_TfrmHotzoniaMain::copyKeyFollowsTheFocus()
{
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    THotzoniaPanel& Editor = Window->Editor();
    Editor.Map().AddArea(RectArea(10, 10, 50, 50));
    Editor.SelectArea(0);
    // The area was selected directly on the editor rather than through a command, so command
    // states are refreshed by hand.
    Window->UpdateCommandStates();

    auto* Html = Window->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"));
    Html->setFocus();
    Html->selectAll();
    QApplication::clipboard()->clear();
    // With focus in the HTML pane, Ctrl+C copies the pane's text to the system clipboard and puts
    // nothing on the area clipboard.
    QTest::keyClick(Html, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Html->toPlainText());
    QVERIFY(!Editor.Edits().CanPasteArea());

    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    Picture->setFocus();
    // The same key on the picture copies the selected area instead.
    QTest::keyClick(Picture, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(Editor.Edits().CanPasteArea());

    // Delete on the design surface asks first; No keeps the area.
    TScriptedPrompter Prompter;
    // The answers are used in order: No for the first Delete, Yes for the second.
    Prompter.Answer(TPromptAnswer::No).Answer(TPromptAnswer::Yes);
    QTest::keyClick(Picture, Qt::Key_Delete);
    QCOMPARE(Editor.Map().AreaCount(), 1);
    QTest::keyClick(Picture, Qt::Key_Delete);
    QCOMPARE(Editor.Map().AreaCount(), 0);
    QCOMPARE(Prompter.Asked().first().Message.Caption, QStringLiteral("Confirm Deletion"));
    QCOMPARE(Prompter.Asked().first().Message.DefaultAnswer, TPromptAnswer::No);
}

void tst_TfrmHotzoniaMain::zoomStepsKeepTheView()
{
    auto Window = WindowWithPicture(QSize(1200, 1000));
    QVERIFY(Window);
    auto* Zoom = Window->findChild<QLabel*>(QStringLiteral("spZoom"));
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));

    // Zooming 100% to 200% doubles the scroll offset from 100 to 200, keeping the same picture row
    // at the top; the editor grows to 1200*2+16 by 1000*2+16.
    Picture->verticalScrollBar()->setValue(100);
    Window->ZoomStep(TfrmHotzoniaMain::TZoomKind::In);
    QCOMPARE(Zoom->text(), QStringLiteral("200%"));
    QCOMPARE(Picture->verticalScrollBar()->value(), 200);
    QCOMPARE(Window->Editor().size(), QSize(2416, 2016));

    Window->ZoomStep(TfrmHotzoniaMain::TZoomKind::Normal);
    QCOMPARE(Zoom->text(), QStringLiteral("100%"));
    Window->ZoomStep(TfrmHotzoniaMain::TZoomKind::Out);
    QCOMPARE(Zoom->text(), QStringLiteral("50%"));
    Window->ZoomStep(TfrmHotzoniaMain::TZoomKind::Out);
    QCOMPARE(Zoom->text(), QStringLiteral("25%"));
    // 25% is the lowest step, so a further Zoom Out leaves the zoom unchanged.
    Window->ZoomStep(TfrmHotzoniaMain::TZoomKind::Out); // at the limit: nothing
    QCOMPARE(Window->Editor().GraphicInfo().Zoom, 0.25);
}

void tst_TfrmHotzoniaMain::changingThePictureWhileZoomedKeepsLabelRulersAndView()
{
    auto Window = WindowWithPicture(QSize(300, 200));
    QVERIFY(Window);
    auto* Zoom = Window->findChild<QLabel*>(QStringLiteral("spZoom"));
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    const QList<TRuler*> Rulers = Window->findChildren<TRuler*>();
    QCOMPARE(Rulers.size(), 2);
    // Label, rulers and the editor all tell the same zoom, and the rulers start at the
    // picture unit shown at the view's first pixel.
    const auto ViewAgrees = [&](double Z, QSize Natural) {
        QCOMPARE(Window->Editor().GraphicInfo().Zoom, Z);
        QCOMPARE(Zoom->text(), QStringLiteral("%1%").arg(int(Z * 100)));
        QCOMPARE(Window->Editor().size(), Natural * Z + QSize(16, 16));
        for (const TRuler* Ruler : Rulers) {
            QCOMPARE(Ruler->UnitScale(), Z);
            const QScrollBar* Bar = Ruler->Orientation() == Qt::Horizontal
                                        ? Picture->horizontalScrollBar()
                                        : Picture->verticalScrollBar();
            QCOMPARE(Ruler->ViewPosition(), (Bar->value() - THotzoniaPanel::ImageMargin) / Z);
        }
    };

    Window->MenuClick(Window->Command(cmZoomIn));
    ViewAgrees(2.0, QSize(300, 200));
    Picture->horizontalScrollBar()->setValue(40);
    const QString Larger = PictureFiles::WriteImage(FFolder->path(), QStringLiteral("larger.png"),
                                                    PictureFiles::Filled(700, 500, Qt::red), "png");
    TScriptedPrompter Prompter;
    // The file prompt that Change Image opens is answered with the larger picture's path.
    Prompter.AnswerFile(Larger);
    Window->MenuClick(Window->Command(cmChangeImage));
    QCOMPARE(Window->Editor().Map().GraphicFilename(), Larger);
    Window->SyncRulers(); // as the ruler timer does
    // The zoom survives the new picture, so the editor becomes 700*2+16 by 500*2+16, that is 1416
    // by 1016.
    ViewAgrees(2.0, QSize(700, 500));

    Window->MenuClick(Window->Command(cmZoomIn));
    Window->SyncRulers();
    ViewAgrees(4.0, QSize(700, 500));
}

void tst_TfrmHotzoniaMain::wheelScrollsOrZooms()
{
    auto Window = WindowWithPicture(QSize(1200, 1000));
    QVERIFY(Window);
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    QScrollBar* Vertical = Picture->verticalScrollBar();
    QScrollBar* Horizontal = Picture->horizontalScrollBar();
    Vertical->setValue(50);
    Horizontal->setValue(50);

    // One notch down (-120) scrolls vertically by 10 (50 to 60); with Ctrl, one notch up scrolls
    // left by 10 (50 to 40); with Shift it zooms in one step.
    Window->FormMouseWheel(Qt::NoModifier, -120);
    QCOMPARE(Vertical->value(), 60);
    Window->FormMouseWheel(Qt::ControlModifier, 120);
    QCOMPARE(Horizontal->value(), 40);
    Window->FormMouseWheel(Qt::ShiftModifier, 120);
    QCOMPARE(Window->Editor().GraphicInfo().Zoom, 2.0);
    // Three more Shift steps from 2.0 stop at 8.0, the top zoom.
    for (int I = 0; I < 3; ++I)
        Window->FormMouseWheel(Qt::ShiftModifier, 120);
    QCOMPARE(Window->Editor().GraphicInfo().Zoom, 8.0);

    // A picture without a vertical scroll bar scrolls sideways.
    auto Wide = WindowWithPicture(QSize(3000, 20));
    QVERIFY(Wide);
    auto* WidePicture = Wide->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    // A 3000 by 20 picture fits vertically (maximum 0), so a plain wheel notch scrolls sideways by
    // 10 instead.
    QCOMPARE(WidePicture->verticalScrollBar()->maximum(), 0);
    Wide->FormMouseWheel(Qt::NoModifier, -120);
    QCOMPARE(WidePicture->horizontalScrollBar()->value(), 10);
}

void tst_TfrmHotzoniaMain::traceRegionTakesShiftWheelAndEscape()
{
    // The tolerance is set before the window is built, so the status text shows it from the start.
    Settings().SetTraceTolerance(32);
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    THotzoniaPanel& Editor = Window->Editor();
    auto* Status = Window->findChild<QLabel*>(QStringLiteral("spMain"));
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));

    Window->MenuClick(Window->Command(cmTraceRegion));
    QVERIFY(Window->Command(cmTraceRegion)->isChecked());
    QCOMPARE(Editor.AreaMode(), asTraceRegion);
    QVERIFY2(Status->text().contains(QStringLiteral("Tolerance: 32")), qPrintable(Status->text()));

    // Shift+wheel changes the tolerance instead of the zoom.
    Window->FormMouseWheel(Qt::ShiftModifier, 120);
    QCOMPARE(Editor.GraphicInfo().Zoom, 1.0);
    QCOMPARE(Settings().TraceTolerance(), 36);
    QVERIFY2(Status->text().contains(QStringLiteral("Tolerance: 36")), qPrintable(Status->text()));
    // The Options dialog sets it too, and the status bar follows.
    TScriptedPrompter Prompts;
    // The dialog answer sets the spin box, clicks OK and returns the dialog's result, so the menu
    // command sees it accepted.
    Prompts.AnswerDialog([](QDialog& Dialog) {
        Dialog.findChild<QSpinBox*>(QStringLiteral("spnTraceTolerance"))->setValue(60);
        Dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return Dialog.result();
    });
    Window->MenuClick(Window->Command(cmOptions));
    QCOMPARE(Settings().TraceTolerance(), 60);
    QVERIFY2(Status->text().contains(QStringLiteral("Tolerance: 60")), qPrintable(Status->text()));

    // Escape takes the outline away, and abandons another tool's unfinished shape.
    Editor.ImageMouseMove(20, 20);
    QVERIFY(!Editor.RubberBand().IsEmpty());
    Picture->setFocus();
    QTest::keyClick(Picture, Qt::Key_Escape);
    QVERIFY(Editor.RubberBand().IsEmpty());
    Window->MenuClick(Window->Command(cmPolygon));
    // Two polygon clicks leave an unfinished shape; Escape drops it and no area is added.
    QTest::mouseClick(&Editor, Qt::LeftButton, {}, QPoint(10, 10) + Margin);
    QTest::mouseClick(&Editor, Qt::LeftButton, {}, QPoint(60, 10) + Margin);
    QVERIFY(Editor.Drawing());
    QTest::keyClick(Picture, Qt::Key_Escape);
    QVERIFY(!Editor.Drawing());
    QCOMPARE(Editor.Map().AreaCount(), 0);

    // With another tool Shift+wheel zooms again.
    Window->FormMouseWheel(Qt::ShiftModifier, 120);
    QCOMPARE(Editor.GraphicInfo().Zoom, 2.0);
    QCOMPARE(Settings().TraceTolerance(), 60);
}

void tst_TfrmHotzoniaMain::sidewaysWheelScrollsSideways_data()
{
    QTest::addColumn<QPoint>("delta"); // angleDelta: x sideways, y up and down
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("scrolled");
    QTest::addColumn<double>("zoom");

    // A positive x (tilt left) scrolls left by 10 and a negative x scrolls right; even a 30 swipe
    // moves a full step, y up scrolls up, Shift does not turn sideways motion into zoom, and zero
    // moves nothing.
    QTest::newRow("tilted left") << QPoint(120, 0) << 0 << QPoint(-10, 0) << 1.0;
    QTest::newRow("swiped right") << QPoint(-30, 0) << 0 << QPoint(10, 0) << 1.0;
    QTest::newRow("swiped diagonally") << QPoint(-30, 30) << 0 << QPoint(10, -10) << 1.0;
    QTest::newRow("sideways with Shift does not zoom")
        << QPoint(-120, 0) << int(Qt::ShiftModifier) << QPoint(10, 0) << 1.0;
    QTest::newRow("no movement at all") << QPoint(0, 0) << 0 << QPoint(0, 0) << 1.0;
    QTest::newRow("no movement with Shift")
        << QPoint(0, 0) << int(Qt::ShiftModifier) << QPoint(0, 0) << 1.0;
}

void tst_TfrmHotzoniaMain::sidewaysWheelScrollsSideways()
{
    QFETCH(QPoint, delta);
    QFETCH(int, modifiers);
    QFETCH(QPoint, scrolled);
    QFETCH(double, zoom);

    auto Window = WindowWithPicture(QSize(1200, 1000));
    QVERIFY(Window);
    auto* Picture = Window->findChild<QScrollArea*>(QStringLiteral("scrImage"));
    QScrollBar* Vertical = Picture->verticalScrollBar();
    QScrollBar* Horizontal = Picture->horizontalScrollBar();
    Vertical->setValue(50);
    Horizontal->setValue(50);

    // As the system delivers it, to the picture's viewport.
    const QPointF At(20, 20);
    // The pixel delta is left empty and the angle delta carries the motion, with no buttons, no
    // scroll phase and no inversion; the event is sent to the viewport as the system would send
    // it.
    QWheelEvent Wheel(At, Picture->viewport()->mapToGlobal(At), QPoint(), delta, Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(Picture->viewport(), &Wheel);
    QCOMPARE(QPoint(Horizontal->value(), Vertical->value()), QPoint(50, 50) + scrolled);
    QCOMPARE(Window->Editor().GraphicInfo().Zoom, zoom);
}

void tst_TfrmHotzoniaMain::htmlViewSizeBelowSixIsIgnored()
{
    // Each call clears stored state, stores the size and opens a fresh window; -1 is returned when
    // the window never activates, so the comparisons below fail.
    const auto PaneHeight = [](int Stored) {
        ForgetStoredState();
        Settings().SetHTMLViewSize(Stored);
        TfrmHotzoniaMain Window;
        Window.showNormal();
        if (!QTest::qWaitForWindowActive(&Window))
            return -1;
        return Window.findChild<QDockWidget*>(QStringLiteral("dkPanelHTML"))->height();
    };
    // Storing -1 gives the default height; 5 is treated the same as -1, while 6 is used and gives
    // a smaller pane, and 230 is used as it stands.
    const int Default = PaneHeight(-1);
    QCOMPARE(PaneHeight(5), Default);
    QVERIFY(PaneHeight(6) < Default);
    QCOMPARE(PaneHeight(230), 230);
}

void tst_TfrmHotzoniaMain::aboutBoxSaysCool()
{
    TfrmHotzoniaMain Window;
    TScriptedPrompter Prompter;
    Prompter.Answer(TPromptAnswer::Ok);
    Window.MenuClick(Window.Command(cmAbout));
    QVERIFY(Prompter.Asked().first().Message.Text.contains(QStringLiteral(" Version 4.0")));
    QCOMPARE(Prompter.Asked().first().Message.OkText, QStringLiteral("Cool!"));
}

void tst_TfrmHotzoniaMain::helpOpensTheManualAndTheWebSite()
{
    // A manual beside the program, as the build puts one beside the editor.
    const QString ManualFolder = AppFolder() + QStringLiteral("manual");
    // The folder is removed only if this test created it, so a manual folder that was already
    // present survives.
    const bool MadeHere = !QFileInfo::exists(ManualFolder);
    QVERIFY(QDir().mkpath(ManualFolder));
    const QString Index = ManualFolder + QStringLiteral("/index.html");
    // A non-empty result from WriteBytes is taken as a written file.
    QVERIFY(!PictureFiles::WriteBytes(QDir(ManualFolder), QStringLiteral("index.html"),
                                      "<title>Manual</title>")
                 .isEmpty());
    const auto Restore = qScopeGuard([&] {
        if (MadeHere)
            QDir(ManualFolder).removeRecursively();
    });
    TRecordingLauncher Desktop; // not const: it records into itself
    const QList<QUrl>& Opened = Desktop.Opened;

    TScriptedPrompter Prompter; // a message (a missing file) would fail, never block
    TfrmHotzoniaMain Window;
    Window.MenuClick(Window.Command(cmHelpContents));
    Window.MenuClick(Window.Command(cmHelpOnline));
    // Help Contents opens the local index as a file URL and Online Help opens the web site, in
    // that order.
    QCOMPARE(Opened, (QList<QUrl>{QUrl::fromLocalFile(Index),
                                  QUrl(QStringLiteral("https://hotzonia.quillfern.org/"))}));
}

void tst_TfrmHotzoniaMain::codeStyleIsOfferedWhereCodeIsMadeAndShownAtOnce()
{
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    // The area has a URL and alt text, so the SVG output must show a link and a title.
    Window->Editor().Map().AddArea(RectArea(10, 10, 60, 60, {.URL = "a.html", .AltText = "A"}));
    auto* StyleMenu = Window->findChild<QMenu*>(QStringLiteral("miCodeStyle"));
    QVERIFY(StyleMenu);

    // The Document menu, the Save and both Test drop-downs, Copy Map and the HTML pane.
    QStringList Offering;
    for (const QMenu* Menu : Window->findChildren<QMenu*>()) {
        // Only menus that hold the code style submenu are kept; each is named by its own object
        // name, else by its parent's, else by its title.
        if (!Menu->actions().contains(StyleMenu->menuAction()))
            continue;
        const QObject* Owner = Menu->parent();
        Offering << (!Menu->objectName().isEmpty()             ? Menu->objectName()
                     : Owner && !Owner->objectName().isEmpty() ? Owner->objectName()
                                                               : Menu->title());
    }
    // Sorting makes the check independent of the order findChildren returns.
    Offering.sort();
    QCOMPARE(Offering, (QStringList{"&Document", "miCopyMapItems", "miSaveItems",
                                    "miTestInBrowser2", "miTestItems", "pumHTML"}));

    QAction* Svg = StyleMenu->findChild<QAction*>(QStringLiteral("miStylesvg"));
    QVERIFY(Svg);
    QVERIFY(!Svg->isChecked());
    // Triggering checks the SVG entry, stores the style in the settings and rewrites the code pane
    // at once.
    Svg->trigger();
    QVERIFY(Svg->isChecked());
    QCOMPARE(Settings().MapCodeStyle(), TMapCodeStyle::Svg);
    const QString Shown =
        Window->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"))->toPlainText();
    QVERIFY2(Shown.contains("<a href=\"a.html\"><title>A</title><rect x=\"10\" y=\"10\""),
             qPrintable(Shown));
    // The picture's own size is the SVG's drawing area.
    QVERIFY(Shown.contains("viewBox=\"0 0 300 200\""));
}

void tst_TfrmHotzoniaMain::typedUrlGoesToTheAreaItWasTypedFor()
{
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    THotzoniaPanel& Editor = Window->Editor();
    Editor.Map().AddArea(RectArea(10, 10, 60, 60));
    Editor.Map().AddArea(RectArea(100, 100, 150, 150));
    // The click falls inside the first area, which becomes selected.
    QTest::mouseClick(&Editor, Qt::LeftButton, {}, QPoint(30, 30) + Margin);
    QCOMPARE(Editor.Map().SelectedIndex(), 0);

    QWidget* Url = Window->Panels().AreaGrid().Row(1).Editor();
    QTest::mouseClick(Url, Qt::LeftButton);
    // Typing goes into the cell editor; Home then Delete removes the 'h', leaving "ome.html", and
    // the map keeps both areas.
    QTest::keyClicks(Url, "home.html");
    // Delete while a cell is edited edits its text, not the map.
    QTest::keyClick(Url, Qt::Key_Home);
    QTest::keyClick(Url, Qt::Key_Delete);
    QCOMPARE(Editor.Map().AreaCount(), 2);

    // Selecting the second area commits the edit to the area it was typed for (index 0), not to
    // the newly selected one.
    QTest::mouseClick(&Editor, Qt::LeftButton, {}, QPoint(120, 120) + Margin);
    QCOMPARE(Editor.Map().SelectedIndex(), 1);
    QCOMPARE(Editor.Map().Area(0).URL, QStringLiteral("ome.html"));
    QVERIFY(Editor.Map().Area(1).URL.isEmpty());
    QVERIFY(Window->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"))
                ->toPlainText()
                .contains(QStringLiteral("coords=\"10,10,60,60\" href=\"ome.html\"")));
}

void tst_TfrmHotzoniaMain::optionsApplyTheirColoursOnlyOnOk()
{
    auto Window = WindowWithPicture();
    QVERIFY(Window);
    const TColor Before = Window->Editor().Map().RegularGridColor();
    const TColor Green = 0x0000FF00;
    // Changes the regular colour in the dialog, then closes it with OK or Cancel.
    const auto ChangeRegularColour = [](bool Ok) {
        return [Ok](QDialog& Options) {
            QTest::mouseClick(Options.findChild<QPushButton*>(QStringLiteral("btnColorRegular")),
                              Qt::LeftButton);
            if (!Ok)
                return int(QDialog::Rejected);
            QTest::mouseClick(Options.findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
            return Options.result();
        };
    };

    TScriptedPrompter Prompter;
    // The answers are used in order: the dialog first, then the colour picker opened from inside
    // it.
    Prompter.AnswerDialog(ChangeRegularColour(false)).AnswerColor(Green);
    Window->MenuClick(Window->Command(cmOptions));
    // Cancel leaves the grid colour as it was.
    QCOMPARE(Window->Editor().Map().RegularGridColor(), Before);

    Prompter.AnswerDialog(ChangeRegularColour(true)).AnswerColor(Green);
    Window->MenuClick(Window->Command(cmOptions));
    // OK applies the colour both to the map and to the stored settings.
    QCOMPARE(Window->Editor().Map().RegularGridColor(), Green);
    QCOMPARE(Settings().ColorRegular(), Green);
}

QTEST_MAIN(tst_TfrmHotzoniaMain)
#include "tst_TfrmHotzoniaMain.moc"
