/*
 * Drives the start-up wizard through its pages: the choice between creating and opening a map, the
 * file page, the map choice when opening, the map properties and the finished page. initTestCase
 * writes the pictures and pages once into a shared temporary folder, and init resets the settings
 * before each test, so the start-up check box starts the same every time. TScriptedPrompter
 * answers every message box, file dialog and modal dialog in the order they are queued, and
 * records each one, so the tests can compare the exact texts and owners. RunWizard shows the
 * wizard through the prompter and returns a TWizardResult with the mode, the file, the map name
 * and, when opening, the parsed page.
 */
#include "../editor/PictureFiles.h"
#include "import/widgets/TfrmHotzoniaWizard.h"
#include "support/DialogControls.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace DialogControls;

namespace {

// The tests compare these texts exactly, character for character, with what the wizard shows.
const QString NoMapText =
    "No Image Map was found in the HTML file.\n\nPlease verify your HTML file.";
const QString NoPictureText = "A file name for an existing image file is required.\n\n"
                              "Please select an existing file before continuing.";
const QString NoHtmlText = "A file name for an existing HTML file is required.\n\n"
                           "Please select an existing file before continuing.";

// Small pages: one usable map; two; one with a bad image reference and an unused map;
// one with only a bad image reference; and one whose image and map miss each other.
const char* const Pages[][2] = {
    {"one-map.html", R"(<img src="Banner.GIF" usemap="#nav">
<map name="nav"><area shape="rect" coords="0,0,1,1" href="a.html"></map>)"},
    {"two-maps.html", R"(<img src="a.gif" usemap="#nav"><img src="b.gif" usemap="#footer">
<map name="nav"><area shape="rect" coords="0,0,1,1"></map>
<map name="footer"><area shape="rect" coords="0,0,1,1"></map>)"},
    {"warnings.html", R"(<img src="a.gif" usemap="#nav"><img src="b.gif" usemap="#missing">
<map name="nav"><area shape="rect" coords="0,0,1,1"></map>
<map name="unused"><area shape="rect" coords="0,0,1,1"></map>)"},
    {"bad-image.html", R"(<img src="a.gif" usemap="#nav"><img src="b.gif" usemap="#missing">
<map name="nav"><area shape="rect" coords="0,0,1,1"></map>)"},
    {"no-usable-map.html", R"(<img src="a.gif" usemap="#missing">
<map name="other"><area shape="rect" coords="0,0,1,1"></map>)"}};

// Typing straight into the box skips the Browse dialog; the wizard checks the name only when Next
// is clicked.
void SetFile(const QWidget& Wizard, const QString& FileName)
{
    Control<QLineEdit>(Wizard, "editFileName")->setText(FileName);
}

QString FileBox(const QWidget& Wizard)
{
    return Control<QLineEdit>(Wizard, "editFileName")->text();
}

QListWidget* Maps(const QWidget& Wizard)
{
    return Control<QListWidget>(Wizard, "lstMaps");
}

// The page with its header title and the state of Back and Next, for example
// "3 Quillfern Hotzonia - Edit Map Properties | Back | &Next".
QString PageState(const TfrmHotzoniaWizard& Wizard)
{
    const auto* Back = Control<QPushButton>(Wizard, "btnBack");
    const auto* Next = Control<QPushButton>(Wizard, "btnNext");
    // Next's own text is read, so the last page shows "&Finish" where the others show "&Next".
    return QString::number(Wizard.Page()) + u' ' + Control<QLabel>(Wizard, "lblHeader")->text() +
           (Back->isEnabled() ? " | Back | " : " | no Back | ") +
           (Next->isEnabled() ? Next->text() : "no Next");
}

// A drag only gets a drop when its enter event is accepted, so both events must be accepted, and
// the drop must be taken as a copy.
void Drop(QWidget* Target, const QStringList& Files)
{
    QMimeData Data;
    QList<QUrl> Urls;
    for (const QString& File : Files)
        Urls << QUrl::fromLocalFile(File);
    Data.setUrls(Urls);
    QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Enter);
    QVERIFY(Enter.isAccepted());
    QDropEvent Dropped(QPointF(5, 5), Qt::CopyAction | Qt::LinkAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Target, &Dropped);
    QVERIFY(Dropped.isAccepted());
    QVERIFY(Dropped.dropAction() == Qt::CopyAction);
}

} // namespace

class tst_TfrmHotzoniaWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void creatingAMapPageByPage();
    void mapNameFromThePicture_data();
    void mapNameFromThePicture();
    void openingAMap_data();
    void openingAMap();
    void refusedFiles_data();
    void refusedFiles();
    void unreadablePageSaysWhy();
    void choosingOnTheMapPage();
    void warningComesBackForALaterFile();
    void radioButtonsEmptyTheFileBox();
    void browseOffersTheFilesOfTheTask_data();
    void browseOffersTheFilesOfTheTask();
    void droppedFiles_data();
    void droppedFiles();
    void runWizardResult_data();
    void runWizardResult();
    void cancelledWizardKeepsOnlyTheStartUpChoice();

private:
    // The wizard shows file names with native separators, so the expected names are written the
    // same way.
    QString File(const QString& Name) const
    {
        return QDir::toNativeSeparators(FFolder.filePath(Name));
    }
    // A shown wizard on the file page of Mode.
    std::unique_ptr<TfrmHotzoniaWizard> WizardOnFilePage(TWizardMode Mode);

    // Shared by every test; the pages and pictures are written into it once.
    QTemporaryDir FFolder;
};

void tst_TfrmHotzoniaWizard::initTestCase()
{
    QVERIFY(FFolder.isValid());
    QDir Folder(FFolder.path());
    // Only Banner.GIF is a real picture. ÄRGER.png tests a name with a non-ASCII letter, and
    // notes.txt is a type the wizard does not support.
    QVERIFY(!PictureFiles::WriteBytes(Folder, "Banner.GIF", PictureFiles::TinyGif()).isEmpty());
    QVERIFY(!PictureFiles::WriteBytes(Folder, "ÄRGER.png", "not decoded here").isEmpty());
    QVERIFY(!PictureFiles::WriteBytes(Folder, "notes.txt", "text").isEmpty());
    for (const auto& [Name, Html] : Pages)
        QVERIFY(!PictureFiles::WriteBytes(Folder, QString::fromUtf8(Name), Html).isEmpty());
}

void tst_TfrmHotzoniaWizard::init()
{
    // Each test starts from fresh settings, so the start-up check box and its saved value begin
    // the same in every test.
    Settings() = THotzoniaSettings();
}

// The radio button is clicked before Next, so the file page opens for that mode.
std::unique_ptr<TfrmHotzoniaWizard> tst_TfrmHotzoniaWizard::WizardOnFilePage(TWizardMode Mode)
{
    auto Wizard = std::make_unique<TfrmHotzoniaWizard>();
    Wizard->show();
    Click(*Wizard, Mode == wmCreate ? "rbCreate" : "rbOpen");
    Click(*Wizard, "btnNext");
    return Wizard;
}

void tst_TfrmHotzoniaWizard::creatingAMapPageByPage()
{
    TScriptedPrompter Prompts;
    // One Ok is queued for the single message this walk raises.
    Prompts.Answer(TPromptAnswer::Ok);
    TfrmHotzoniaWizard Wizard;
    Wizard.show();
    QCOMPARE(Wizard.windowTitle(), "Hotzonia Wizard");
    QCOMPARE(Wizard.size(), QSize(492, 320));
    QVERIFY(Control<QRadioButton>(Wizard, "rbCreate")->isChecked());
    QCOMPARE(Control<QLabel>(Wizard, "lblNewImageMapDesc")->text(),
             "Choose this option if you wish to create a new image map. You will need to have "
             "an image in one the following formats: *.gif;*.jpg;*.jpeg;*.png;");

    QStringList States{PageState(Wizard)};
    Click(Wizard, "btnNext");
    States << PageState(Wizard);
    QCOMPARE(Control<QLabel>(Wizard, "lblSelectFile")->text(),
             "&Select the image file you wish to use for your image map:");
    QCOMPARE(Control<QLabel>(Wizard, "lblSelectFileNotes")->text(),
             "After selecting a file, click Next to edit the map properties.");
    // Next with an empty box shows NoPictureText and stays on page 1.
    Click(Wizard, "btnNext"); // no file yet
    States << PageState(Wizard);
    SetFile(Wizard, File("Banner.GIF"));
    Click(Wizard, "btnNext");
    // Creating skips the map choice, page 2: Next goes from 1 to 3, and Back from 3 returns to 1.
    States << PageState(Wizard);
    Click(Wizard, "btnNext");
    States << PageState(Wizard);
    for (int Step = 0; Step < 3; ++Step) {
        Click(Wizard, "btnBack");
        States << PageState(Wizard);
    }

    QCOMPARE(States, QStringList({
                         "0 Quillfern Hotzonia - Select Map Type | no Back | &Next",
                         "1 Quillfern Hotzonia - Select File | Back | &Next",
                         "1 Quillfern Hotzonia - Select File | Back | &Next",
                         "3 Quillfern Hotzonia - Edit Map Properties | Back | &Next",
                         "4 Quillfern Hotzonia - Finished | Back | &Finish",
                         "3 Quillfern Hotzonia - Edit Map Properties | Back | &Next",
                         "1 Quillfern Hotzonia - Select File | Back | &Next",
                         "0 Quillfern Hotzonia - Select Map Type | no Back | &Next",
                     }));
    // Only the empty box raised a message during the whole walk.
    QCOMPARE(Prompts.MessageTexts(), QStringList{NoPictureText});
    QCOMPARE(Wizard.Mode(), wmCreate);
}

void tst_TfrmHotzoniaWizard::mapNameFromThePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("mapName");
    QTest::newRow("empty name becomes the lower-case file name") << "Banner.GIF"
                                                                 << ""
                                                                 << "banner";
    QTest::newRow("a typed name is kept") << "Banner.GIF"
                                          << "Home"
                                          << "Home";
    // Only the ASCII letters are lowered, so Ä stays upper case while "RGER" becomes "rger".
    QTest::newRow("only ASCII letters are lowered") << "ÄRGER.png"
                                                    << ""
                                                    << "Ärger";
}

void tst_TfrmHotzoniaWizard::mapNameFromThePicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, typedName);
    QFETCH(QString, mapName);
    auto Wizard = WizardOnFilePage(wmCreate);
    Control<QLineEdit>(*Wizard, "editMapName")->setText(typedName);
    SetFile(*Wizard, File(picture));
    Click(*Wizard, "btnNext");
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpSelectProperties));
    QCOMPARE(Control<QLineEdit>(*Wizard, "editMapName")->text(), mapName);
    // When creating, the map name can still be edited; an opened map's name cannot.
    QVERIFY(Control<QLineEdit>(*Wizard, "editMapName")->isEnabled());
}

void tst_TfrmHotzoniaWizard::openingAMap_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pageAfterNext");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QStringList>("unusable"); // empty: the warning is hidden
    // The page Back leads to from the finished page: the file page when the choice was skipped,
    // the map page when it was shown.
    QTest::addColumn<int>("pageBackFromFinished");

    using W = TfrmHotzoniaWizard;
    QTest::newRow("one usable map skips the choice")
        << "one-map.html" << int(W::wpFinished) << QStringList{"nav"} << QStringList()
        << int(W::wpSelectFile);
    // A single bad image reference on its own does not keep the choice page from being skipped.
    QTest::newRow("one map and only a bad image reference skips the choice")
        << "bad-image.html" << int(W::wpFinished) << QStringList{"nav"} << QStringList{"missing"}
        << int(W::wpSelectFile);
    // A bad reference together with an unused map shows the choice page, even though only one map
    // is usable.
    QTest::newRow("one map with a bad image and an unused map shows the warning")
        << "warnings.html" << int(W::wpSelectMap) << QStringList{"nav"}
        << QStringList{"missing", "unused"} << int(W::wpSelectFile);
    QTest::newRow("two maps offer the choice without a warning")
        << "two-maps.html" << int(W::wpSelectMap) << QStringList{"nav", "footer"} << QStringList()
        << int(W::wpSelectMap);
}

void tst_TfrmHotzoniaWizard::openingAMap()
{
    QFETCH(QString, page);
    QFETCH(int, pageAfterNext);
    QFETCH(QStringList, maps);
    QFETCH(QStringList, unusable);
    QFETCH(int, pageBackFromFinished);

    auto Wizard = WizardOnFilePage(wmOpen);
    QCOMPARE(Control<QLabel>(*Wizard, "lblSelectFile")->text(),
             "&Select the HTML file you wish to open an image map from:");
    SetFile(*Wizard, File(page));
    Click(*Wizard, "btnNext");
    QCOMPARE(Wizard->Page(), pageAfterNext);
    QCOMPARE(Lines(Maps(*Wizard)), maps);
    // The name box holds the first usable map even when the choice page is skipped.
    QCOMPARE(Control<QLineEdit>(*Wizard, "editMapName")->text(), maps.constFirst());
    if (pageAfterNext == TfrmHotzoniaWizard::wpSelectMap) {
        QCOMPARE(Maps(*Wizard)->currentRow(), 0);
        auto* Unusable = Control<QListWidget>(*Wizard, "lstBadImagesAndMaps");
        // The warning's label and list are visible exactly when the row expects unusable entries,
        // and the list holds one line for each.
        QCOMPARE(Unusable->isVisible(), !unusable.isEmpty());
        QCOMPARE(Control<QLabel>(*Wizard, "lblBadImagesAndMaps")->isVisible(), !unusable.isEmpty());
        QCOMPARE(Unusable->count(), unusable.size());
        Click(*Wizard, "btnNext");
    }
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpFinished));
    Click(*Wizard, "btnBack");
    QCOMPARE(Wizard->Page(), pageBackFromFinished);
}

void tst_TfrmHotzoniaWizard::refusedFiles_data()
{
    QTest::addColumn<TWizardMode>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("create without a file") << wmCreate << "" << NoPictureText;
    // "." becomes the test folder's own path, so an existing folder is refused just like a missing
    // file.
    QTest::newRow("create with a folder") << wmCreate << "." << NoPictureText;
    QTest::newRow("open with a missing file") << wmOpen << "gone.html" << NoHtmlText;
    QTest::newRow("open without a usable map") << wmOpen << "no-usable-map.html" << NoMapText;
}

void tst_TfrmHotzoniaWizard::refusedFiles()
{
    QFETCH(TWizardMode, mode);
    QFETCH(QString, file);
    QFETCH(QString, message);
    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::Ok);
    auto Wizard = WizardOnFilePage(mode);
    // An empty name stays empty; File("") would give the folder's path instead.
    const QString Name = file.isEmpty() ? file : File(file);
    SetFile(*Wizard, Name);
    Click(*Wizard, "btnNext");
    QCOMPARE(Prompts.MessageTexts(), QStringList{message});
    // The message is owned by the wizard, and the wizard stays on the file page with the rejected
    // name still in the box.
    QCOMPARE(Prompts.Asked().constFirst().Owner, Wizard.get());
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpSelectFile));
    QCOMPARE(FileBox(*Wizard), Name);
}

void tst_TfrmHotzoniaWizard::unreadablePageSaysWhy()
{
    const QString Page = FFolder.filePath("locked.html");
    QVERIFY(!PictureFiles::WriteBytes(QDir(FFolder.path()), "locked.html", Pages[0][1]).isEmpty());
    QFile Locked(Page);
    // With every permission removed the page cannot be read, unless this user reads files anyway.
    QVERIFY(Locked.setPermissions({}));
    if (Locked.open(QIODevice::ReadOnly))
        QSKIP("This user reads files without read permission");

    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::Ok);
    auto Wizard = WizardOnFilePage(wmOpen);
    SetFile(*Wizard, File("locked.html"));
    Click(*Wizard, "btnNext");
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpSelectFile));
    // The message names the page with native separators, and the system's reason follows after it.
    QVERIFY(Prompts.MessageTexts().constFirst().startsWith("The HTML file could not be read:\n\n" +
                                                           File("locked.html")));
}

void tst_TfrmHotzoniaWizard::choosingOnTheMapPage()
{
    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::Ok);
    auto Wizard = WizardOnFilePage(wmOpen);
    SetFile(*Wizard, File("two-maps.html"));
    Click(*Wizard, "btnNext");
    auto* MapName = Control<QLineEdit>(*Wizard, "editMapName");

    // With no line selected, Next asks for a choice and stays on the map page.
    Maps(*Wizard)->clearSelection();
    Click(*Wizard, "btnNext");
    QCOMPARE(Prompts.MessageTexts(),
             QStringList{"Please select an image map from the list that you wish to modify."});
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpSelectMap));

    Maps(*Wizard)->setCurrentRow(1);
    Click(*Wizard, "btnNext");
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpFinished));
    // After opening, the map name comes from the chosen line and cannot be edited.
    QCOMPARE(MapName->text(), "footer");
    QVERIFY(!MapName->isEnabled());

    // A double click on a line is Next.
    Click(*Wizard, "btnBack");
    // Two maps were offered, so Back from the finished page returns to the map page, where the
    // double click is tried.
    DoubleClick(Maps(*Wizard)->viewport(), LineCentre(Maps(*Wizard), 0));
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpFinished));
    QCOMPARE(MapName->text(), "nav");
}

void tst_TfrmHotzoniaWizard::warningComesBackForALaterFile()
{
    auto Wizard = WizardOnFilePage(wmOpen);
    auto* Unusable = Control<QListWidget>(*Wizard, "lstBadImagesAndMaps");
    SetFile(*Wizard, File("two-maps.html"));
    Click(*Wizard, "btnNext");
    // A page with two maps and no bad references leaves the warning hidden.
    QVERIFY(!Unusable->isVisible());

    Click(*Wizard, "btnBack");
    SetFile(*Wizard, File("warnings.html"));
    // The warning hidden for the earlier file must show again for this one, with its two entries.
    Click(*Wizard, "btnNext");
    QCOMPARE(Wizard->Page(), int(TfrmHotzoniaWizard::wpSelectMap));
    for (const char* Name : {"imgBadMaps", "lblBadImagesAndMaps", "lstBadImagesAndMaps"})
        QVERIFY2(Control<QWidget>(*Wizard, Name)->isVisible(), Name);
    QCOMPARE(Unusable->count(), 2);
}

void tst_TfrmHotzoniaWizard::radioButtonsEmptyTheFileBox()
{
    auto Wizard = WizardOnFilePage(wmCreate);
    SetFile(*Wizard, File("Banner.GIF"));
    Click(*Wizard, "btnBack");
    // rbCreate was already checked, yet clicking it still empties the box; so does switching to
    // rbOpen.
    Click(*Wizard, "rbCreate");
    QCOMPARE(FileBox(*Wizard), QString());
    SetFile(*Wizard, File("Banner.GIF"));
    Click(*Wizard, "rbOpen");
    QCOMPARE(FileBox(*Wizard), QString());
}

void tst_TfrmHotzoniaWizard::browseOffersTheFilesOfTheTask_data()
{
    QTest::addColumn<TWizardMode>("mode");
    QTest::addColumn<QString>("filter");
    QTest::newRow("pictures for a new map")
        << wmCreate << "Image Files (*.gif;*.jpg;*.jpeg;*.png;)|*.gif;*.jpg;*.jpeg;*.png;";
    QTest::newRow("pages for an existing map")
        << wmOpen
        << "HTML Files (*.html;*.htm;*.php;*.php4;*.php5;*.asp;)|"
           "*.html;*.htm;*.php;*.php4;*.php5;*.asp;";
}

void tst_TfrmHotzoniaWizard::browseOffersTheFilesOfTheTask()
{
    QFETCH(TWizardMode, mode);
    QFETCH(QString, filter);
    // With no folder remembered, the first file dialog must start in the home folder.
    RememberDialogFolder(QString());
    TScriptedPrompter Prompts;
    // The first Browse gets one-map.html, in either mode, and the second is cancelled.
    Prompts.AnswerFile(FFolder.filePath("one-map.html")).CancelDialog();
    auto Wizard = WizardOnFilePage(mode);
    Click(*Wizard, "btnBrowseFile");
    QCOMPARE(FileBox(*Wizard), File("one-map.html"));
    Click(*Wizard, "btnBrowseFile"); // cancelled: the box keeps its file
    QCOMPARE(FileBox(*Wizard), File("one-map.html"));

    const TAskedPrompt& Asked = Prompts.Asked().constFirst();
    QCOMPARE(Asked.Kind, TPromptKind::OpenFile);
    QCOMPARE(Asked.File.Filter, filter);
    QCOMPARE(Asked.File.FileName, QString());
    // Nothing chosen yet: home, never the program's folder; then the last folder used.
    QCOMPARE(Asked.File.Folder, QDir::homePath());
    // The second dialog starts in the folder of the file the first one chose.
    QCOMPARE(Prompts.Asked().at(1).File.Folder, FFolder.path());
}

void tst_TfrmHotzoniaWizard::droppedFiles_data()
{
    QTest::addColumn<TWizardMode>("mode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("fileBox");
    QTest::addColumn<QString>("refused"); // the file the message names, or empty

    QTest::newRow("picture on the file box")
        << wmCreate << "editFileName" << QStringList{"Banner.GIF"} << "Banner.GIF"
        << "";
    QTest::newRow("page on the page itself")
        << wmOpen << "tsSelectFile" << QStringList{"one-map.html"} << "one-map.html"
        << "";
    QTest::newRow("text file refused in open mode")
        << wmOpen << "editFileName" << QStringList{"notes.txt"} << ""
        << "notes.txt";
    QTest::newRow("page refused in create mode")
        << wmCreate << "tsSelectFile" << QStringList{"one-map.html"} << ""
        << "one-map.html";
    // notes.txt is refused even though a usable page follows it in the same drop.
    QTest::newRow("only the first of two files counts")
        << wmOpen << "editFileName" << QStringList{"notes.txt", "one-map.html"} << ""
        << "notes.txt";
}

void tst_TfrmHotzoniaWizard::droppedFiles()
{
    QFETCH(TWizardMode, mode);
    QFETCH(QString, target);
    QFETCH(QStringList, dropped);
    QFETCH(QString, fileBox);
    QFETCH(QString, refused);
    TScriptedPrompter Prompts;
    if (!refused.isEmpty())
        Prompts.Answer(TPromptAnswer::Ok);
    auto Wizard = WizardOnFilePage(mode);
    QStringList Files;
    for (const QString& Name : dropped)
        Files << FFolder.filePath(Name);

    // The page widget, tsSelectFile, takes drops as well as the box does.
    Drop(Control<QWidget>(*Wizard, qPrintable(target)), Files);
    // The drop itself only takes the name; the timer looks at it a moment later.
    QCOMPARE(FileBox(*Wizard), QString());
    // Right after the drop neither the box nor any message has changed yet.
    QVERIFY(Prompts.Asked().isEmpty());

    const QStringList Expected =
        refused.isEmpty() ? QStringList()
                          : QStringList{"The following file does not appear to be a supported "
                                        "file type:\n\n" +
                                        File(refused)};
    // QTRY_COMPARE keeps the event loop running until the timer has acted. An accepted file
    // appears in the box with native separators; a refused one leaves the box empty.
    QTRY_COMPARE(FileBox(*Wizard), fileBox.isEmpty() ? fileBox : File(fileBox));
    QTRY_COMPARE(Prompts.MessageTexts(), Expected);
}

void tst_TfrmHotzoniaWizard::runWizardResult_data()
{
    QTest::addColumn<QString>("frame"); // an entry, or typed text
    QTest::addColumn<QString>("target");
    // The frame box's entry for a new browser window gives the target "_blank".
    QTest::newRow("new browser window gives _blank") << "New Browser Window (target=\"_blank\")"
                                                     << "_blank";
    // The first entry of the frame box stands for no target at all.
    QTest::newRow("the first entry gives no target") << "Page Default (None)"
                                                     << "";
    // Text that matches no entry is taken as the frame name itself.
    QTest::newRow("a typed frame name is the target") << "content"
                                                      << "content";
}

void tst_TfrmHotzoniaWizard::runWizardResult()
{
    QFETCH(QString, frame);
    QFETCH(QString, target);
    QWidget Owner;
    TScriptedPrompter Prompts;
    Prompts.AnswerDialog([&](QDialog& Wizard) {
        // From the choice page, in create mode, Next goes to the file page, then to the
        // properties, then to the finished page; the last Next is Finish.
        Click(Wizard, "btnNext");
        SetFile(Wizard, File("Banner.GIF"));
        Click(Wizard, "btnNext");
        Control<QLineEdit>(Wizard, "editDefaultURL")->setText("https://example.org/");
        Control<QComboBox>(Wizard, "cboFrame")->setCurrentText(frame);
        Click(Wizard, "btnNext");
        Click(Wizard, "btnNext"); // Finish
        return Wizard.result();
    });
    const TWizardResult Result = RunWizard(&Owner);
    QCOMPARE(Result.Code, wmCreate);
    QCOMPARE(Result.FileName, File("Banner.GIF"));
    // The map name was left empty, so it comes from the picture's file name in lower case.
    QCOMPARE(Result.MapName, "banner");
    QCOMPARE(Result.DefaultURL, "https://example.org/");
    QCOMPARE(Result.DefaultTarget, target);
    QCOMPARE(Prompts.Asked().constFirst().Owner, &Owner);
    // The check box was never touched, so the setting keeps its value from when the wizard opened.
    QVERIFY(Settings().ShowWizardOnStart());

    // Opening: the code says so and the map name is the chosen map; the result carries
    // the parse of the page for loading it.
    Prompts.AnswerDialog([&](QDialog& Wizard) {
        Click(Wizard, "rbOpen");
        Click(Wizard, "btnNext");
        SetFile(Wizard, File("two-maps.html"));
        Click(Wizard, "btnNext");
        Maps(Wizard)->setCurrentRow(1);
        Click(Wizard, "btnNext");
        Click(Wizard, "btnNext");
        return Wizard.result();
    });
    const TWizardResult Opened = RunWizard();
    QCOMPARE(Opened.Code, wmOpen);
    QCOMPARE(Opened.FileName, File("two-maps.html"));
    QCOMPARE(Opened.MapName, "footer");
    // The result carries the page already parsed, with both usable maps in page order.
    QCOMPARE(Opened.Page.UsableMaps(), QStringList({"nav", "footer"}));
}

void tst_TfrmHotzoniaWizard::cancelledWizardKeepsOnlyTheStartUpChoice()
{
    TScriptedPrompter Prompts;
    bool CheckedOnOpening = false;
    QString Caption;
    Prompts.AnswerDialog([&](QDialog& Wizard) {
        auto* ShowOnStartup = Control<QCheckBox>(Wizard, "chkShowOnStartup");
        CheckedOnOpening = ShowOnStartup->isChecked();
        Caption = ShowOnStartup->text();
        // The check box is unticked before the wizard is cancelled, with a file typed into the
        // box.
        Click(Wizard, "chkShowOnStartup");
        Click(Wizard, "btnNext");
        SetFile(Wizard, File("Banner.GIF"));
        QTest::keyClick(&Wizard, Qt::Key_Escape);
        return Wizard.result();
    });
    const TWizardResult Result = RunWizard();
    QVERIFY(CheckedOnOpening);
    QCOMPARE(Caption, "Show Wizard each time Quillfern Hotzonia Starts");
    // A cancelled wizard gives no mode and no file, even though a file was typed.
    QCOMPARE(Result.Code, wmNone);
    QCOMPARE(Result.FileName, QString());
    // The start-up choice is saved even though the wizard was cancelled.
    QVERIFY(!Settings().ShowWizardOnStart());
}

// The wizard needs a full widget application.
QTEST_MAIN(tst_TfrmHotzoniaWizard)
#include "tst_TfrmHotzoniaWizard.moc"
