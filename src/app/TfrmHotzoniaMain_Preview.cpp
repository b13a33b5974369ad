// Testing the map: temporary pages for the browsers and the Preview page, the
// Preview page's browser and copying the map code to the clipboard.
#include "app/TCodeStyleMenu.h"
#include "app/TPreviewBrowser.h"
#include "app/TfrmHotzoniaMain.h"

#include "editor/THotzoniaPanel.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/widgets/ShellHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Serves as the address that empties the Preview page's browser when ShowPreviewPage hides the
// page.
QUrl BlankPage()
{
    return QUrl(QStringLiteral("about:blank"));
}

} // namespace

// Test pages go into the folder of the map's HTML file, or into the picture's folder while the map
// has no HTML file yet, with the path passed through AddBackslash.
QString TfrmHotzoniaMain::PreviewFolder() const
{
    const QString Owner = FEditor->Map().HTMLFilename().isEmpty() ? FEditor->Map().GraphicFilename()
                                                                  : FEditor->Map().HTMLFilename();
    return AddBackslash(QFileInfo(Owner).absolutePath());
}

// Writes a fresh test page of the map and opens it as Kind asks. UsedProgram reports the program
// actually used: Program as given, or the one the user picked, and it keeps Program when the user
// cancels the prompt.
void TfrmHotzoniaMain::TestInBrowser(TBrowserKind Kind, const QString& Program,
                                     QString& UsedProgram)
{
    UsedProgram = Program;
    QString Browser = Program;
    // A Favorite run without a usable program asks for one first; a cancelled or empty choice ends
    // the run before any page is written.
    if (Kind == TBrowserKind::Favorite && (Browser.isEmpty() || !QFileInfo(Browser).isFile())) {
        TFilePrompt Prompt;
        Prompt.Caption = tr("Select an Application");
        Prompt.Folder = DialogStartFolder();
        const std::optional<QString> Chosen = Prompter().ExecutableFileName(this, Prompt);
        if (!Chosen || Chosen->isEmpty())
            return;
        RememberDialogFolder(*Chosen);
        Browser = *Chosen;
        UsedProgram = Browser;
    }

    // The empty file made for the name becomes the page: renaming never replaces a
    // file that is already there.
    const QString TempName = MakeTempFile(PreviewFolder(), QStringLiteral("~mp"));
    QString PageName;
    if (!TempName.isEmpty()) {
        // The page name swaps the temp file's extension for .html, as in a temp name "x.tmp"
        // becoming "x.html" in the same folder.
        PageName = QFileInfo(TempName).absolutePath() + u'/' +
                   QFileInfo(TempName).completeBaseName() + QStringLiteral(".html");
        if (!QFile::rename(TempName, PageName)) {
            // A failed rename removes the empty temp file, and the cleared name leads to the
            // failure message below.
            DeleteFileQuiet(TempName);
            PageName.clear();
        }
    }
    if (PageName.isEmpty()) {
        ShowInformation(tr("Unable to preview in browser, temp file creation failed."), this);
        return;
    }
    // The page is listed in FTempFiles before it is written, so it stays listed even when the
    // write below fails.
    FTempFiles.append(PageName);

    // The picture is referred to by a fully encoded absolute file URL, so a space in its path
    // becomes %20.
    const QString PictureAddress =
        QUrl::fromLocalFile(FEditor->Map().GraphicFilename()).toString(QUrl::FullyEncoded);
    QString Page;
    // The test page is a whole page that shows the picture, not only the map code.
    FEditor->Map().GenerateOwnHTML(
        CodeRequest(true, QStringLiteral("Test Preview Page"), PictureAddress), Page);
    QString Error;
    if (!WriteTextFile(Page, PageName, &Error)) {
        ShowInformation(Error, this);
        return;
    }

    switch (Kind) {
    case TBrowserKind::Default:
        ShellOpenFile(PageName, this);
        break;
    case TBrowserKind::Favorite:
        // The page is the program's one argument; no shell sees it.
        ShowShellError(ShellOpen(Browser, {PageName}), this);
        break;
    case TBrowserKind::Preview:
        // FPreviewFile is kept for the folder check in ewbPreviewBeforeNavigate2. The browser is
        // made on first use; if that fails, the page is written but not shown.
        FPreviewFile = PageName;
        if (!FPreviewBrowser)
            CreatePreviewBrowser();
        if (FPreviewBrowser)
            FPreviewBrowser->SetUrl(QUrl::fromLocalFile(PageName));
        break;
    }
}

void TfrmHotzoniaMain::CopyMapToClipboard()
{
    // Pending edits in the property panels are committed first, so the copied code includes values
    // the user was still typing.
    FPanels->CommitPropertyEdits();
    if (FEditor->Map().AreaCount() == 0) {
        ShowInformation(tr("Before copying you must define areas for the image map."), this);
        return;
    }
    QString Code;
    // A request without a whole page yields only the map code.
    FEditor->Map().GenerateOwnHTML(CodeRequest(false, QString()), Code);
    QGuiApplication::clipboard()->setText(Code);
    ShowInformation(tr("Your map has been copied to the clipboard.\n\nYou can now "
                       "paste it into the Quillfern HTML Editor\nor any other HTML "
                       "editor or HTML file."),
                    this);
}

TMapCodeRequest TfrmHotzoniaMain::CodeRequest(bool WholePage, const QString& Title,
                                              const QString& ImageSource) const
{
    // A page's language is taken to be the desktop's: the author's own.
    return {.Style = Settings().MapCodeStyle(),
            .WholePage = WholePage,
            .Title = Title,
            .ImageSource = ImageSource,
            .Language = QLocale::system().bcp47Name()};
}

void TfrmHotzoniaMain::ChooseCodeStyle(TMapCodeStyle Style)
{
    Settings().SetMapCodeStyle(Style);
    ApplyCodeStyle();
}

// The code style menu always shows the stored style. The map is regenerated only when its style
// differs and it has a picture, and the Preview page is rebuilt only while it is the current page.
void TfrmHotzoniaMain::ApplyCodeStyle()
{
    const TMapCodeStyle Style = Settings().MapCodeStyle();
    miCodeStyle->SetStyle(Style);
    if (FEditor->Map().CodeStyle() == Style)
        return;
    FEditor->Map().SetCodeStyle(Style);
    if (FEditor->Map().GraphicFilename().isEmpty())
        return;
    FEditor->Map().RegenerateHTML();
    if (pcMain->currentWidget() == tsPreview)
        ShowPreviewPage(true);
}

// The Preview page's browser -------------------------------------------------------

void TfrmHotzoniaMain::CreatePreviewBrowser()
{
    QString Error;
    TPreviewBrowserFactory* Factory = PreviewBrowserFactory(Error);
    // Without a factory FPreviewBrowser stays null, and every caller checks for that.
    if (!Factory) {
        qWarning("The Preview page's browser could not be loaded: %s", qPrintable(Error));
        return;
    }
    FPreviewBrowser = Factory->CreateBrowser(tsPreview);
    ewbPreview = FPreviewBrowser->View();
    ewbPreview->setObjectName(QStringLiteral("ewbPreview"));
    // The browser takes the room kept for it below the Preview toolbar.
    auto* Layout = static_cast<QVBoxLayout*>(tsPreview->layout());
    // The layout's last item is taken out and deleted, and the view is added with stretch 1 so it
    // fills the height below the toolbar.
    delete Layout->takeAt(Layout->count() - 1);
    Layout->addWidget(ewbPreview, 1);

    FPreviewBrowser->OnBeforeNavigate = [this](const QUrl& Url, bool LinkClicked) {
        return ewbPreviewBeforeNavigate2(Url, LinkClicked);
    };
    // Stop is enabled only while a page loads. At the end of a load, Back, Forward and Refresh are
    // brought up to date.
    FPreviewBrowser->OnLoadStarted = [this] { Command(cmPreviewStop)->setEnabled(true); };
    FPreviewBrowser->OnLoadFinished = [this] {
        Command(cmPreviewStop)->setEnabled(false);
        SyncPreviewCommands();
    };
    FPreviewBrowser->OnActionsChanged = [this] { SyncPreviewCommands(); };
    // The addresses of the map's areas appear while the user points at them.
    FPreviewBrowser->OnLinkHovered = [this](const QString& Url) { spMain->setText(Url); };
}

void TfrmHotzoniaMain::SyncPreviewCommands()
{
    // The commands are left as they are while the Preview page is hidden or has no browser.
    if (!FPreviewBrowser || pcMain->currentWidget() != tsPreview)
        return;
    using TAction = TPreviewBrowser::TAction;
    Command(cmPreviewBack)->setEnabled(FPreviewBrowser->CanTrigger(TAction::Back));
    Command(cmPreviewForward)->setEnabled(FPreviewBrowser->CanTrigger(TAction::Forward));
    Command(cmPreviewRefresh)->setEnabled(FPreviewBrowser->CanTrigger(TAction::Reload));
}

// Returning false keeps the browser where it is, and true lets it navigate.
bool TfrmHotzoniaMain::ewbPreviewBeforeNavigate2(const QUrl& Url, bool LinkClicked)
{
    if (Url.isEmpty())
        return false;
    // The folder of the previewed page is never listed in its place.
    if (!FPreviewFile.isEmpty() && Url.isLocalFile() &&
        QDir::cleanPath(Url.toLocalFile()) == QFileInfo(FPreviewFile).absolutePath())
        return false;
    // A link with an empty address names the page itself: the page stays as it is.
    if (LinkClicked && !Url.hasFragment() && Url == FPreviewBrowser->Url())
        return false;
    return true;
}

void TfrmHotzoniaMain::ShowPreviewPage(bool Shown)
{
    // Each showing writes a new test page through TestInBrowser with no program, and the program
    // it reports is ignored.
    if (Shown) {
        QString UsedProgram;
        TestInBrowser(TBrowserKind::Preview, QString(), UsedProgram);
    } else if (FPreviewBrowser) {
        FPreviewBrowser->SetUrl(BlankPage());
    }
}
