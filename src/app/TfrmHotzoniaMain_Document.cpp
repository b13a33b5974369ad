// The one map's life: a new map from a picture, saving it as a whole page, changing
// its picture, closing it, and opening maps from existing HTML pages.
#include "app/TfrmHotzoniaMain.h"

#include "app/TCommandIcons.h"
#include "app/TfrmHotzoniaOverwriteWarning.h"
#include "editor/THotzoniaPanel.h"
#include "editor/TPictureFacts.h"
#include "editor/TPictureLoader.h"
#include "import/TMapPage.h"
#include "import/widgets/TfrmHotzoniaChooseMap.h"
#include "import/widgets/TfrmHotzoniaWizard.h"
#include "support/FileHelpers.h"
#include "support/ProductInfo.h"
#include "support/THotzoniaSettings.h"
#include "support/TMRUList.h"
#include "support/widgets/TPrompter.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

#include <optional>

namespace {

QString Filter(const QString& Description, QLatin1String Patterns)
{
    return Description + QStringLiteral(" (") + Patterns + QStringLiteral(")|") + Patterns;
}

} // namespace

QString TfrmHotzoniaMain::PictureFilter()
{
    return Filter(tr("Image Files"), PictureFileExtensions);
}

QString TfrmHotzoniaMain::HtmlFilter()
{
    return Filter(tr("HTML Files"), HtmlFileExtensions);
}

// Asking for files -----------------------------------------------------------------

QString TfrmHotzoniaMain::CurrentMapFile() const
{
    return FEditor->Map().HTMLFilename().isEmpty() ? FEditor->Map().GraphicFilename()
                                                   : FEditor->Map().HTMLFilename();
}

bool TfrmHotzoniaMain::AskOpenFileName(QString& FileName, const QString& FileFilter)
{
    TFilePrompt Prompt;
    Prompt.Folder = DialogStartFolder(CurrentMapFile());
    Prompt.Filter = FileFilter;
    const std::optional<QString> Chosen = Prompter().OpenFileName(this, Prompt);
    if (!Chosen)
        return false;
    FileName = *Chosen;
    RememberDialogFolder(FileName);
    return true;
}

bool TfrmHotzoniaMain::AskSaveFileName(QString& FileName)
{
    TFilePrompt Prompt;
    Prompt.Folder = DialogStartFolder(FileName.isEmpty() ? CurrentMapFile() : FileName);
    // Saving again under another name starts from the page's own name.
    Prompt.FileName = QFileInfo(FileName).fileName();
    Prompt.Filter = HtmlFilter();
    Prompt.DefaultSuffix = QStringLiteral("html");
    Prompt.ConfirmOverwrite = true;
    const std::optional<QString> Chosen = Prompter().SaveFileName(this, Prompt);
    if (!Chosen)
        return false;
    FileName = *Chosen;
    RememberDialogFolder(FileName);
    return true;
}

// New, close, save -------------------------------------------------------------------

bool TfrmHotzoniaMain::NewMapFromPicture(QString FileName, std::optional<TMapDocument> Start)
{
    if (!FEditor->Map().GraphicFilename().isEmpty() && !CloseMap())
        return false;
    if (FileName.isEmpty() && !AskOpenFileName(FileName, PictureFilter()))
        return false;
    FileName = FullFileName(FileName);
    if (!QFileInfo::exists(FileName)) {
        ShowInformation(tr("File Not Found:\n\n%1").arg(FileName), this);
        return false;
    }
    return StartNewMap(FileName, std::move(Start));
}

bool TfrmHotzoniaMain::StartNewMap(const QString& FileName, std::optional<TMapDocument> Start)
{
    return StartMap(FileName, std::move(Start), TMapReplacement::Started);
}

bool TfrmHotzoniaMain::StartMap(const QString& FileName, std::optional<TMapDocument> Start,
                                TMapReplacement How, QString* Error)
{
    QString LoadError;
    if (!FEditor->LoadGraphic(FileName, true, LoadError)) {
        if (Error)
            *Error = LoadError;
        else
            ShowInformation(LoadError, this);
        return false;
    }
    const TMapDocument::TCodeBatch OneCodeUpdate(FEditor->Map());
    FEditor->Map().SetHTMLFilename(QString());
    FEditor->Map().SetBorder(0);
    if (Start)
        FEditor->AdoptMap(std::move(*Start));
    FEditor->show();
    FRecentFiles->AddFile(FEditor->Map().GraphicFilename());
    ShowZoom();
    scrImage->verticalScrollBar()->setValue(0);
    scrImage->horizontalScrollBar()->setValue(0);
    MenuClick(Command(cmRectangle));
    MapReplaced(How);
    return true;
}

void TfrmHotzoniaMain::MapReplaced(TMapReplacement How)
{
    // A map that starts afresh is where undo stops; a restored one is a step of that
    // history, and restoring it already rebuilt its HTML. A recovered map starts
    // afresh too, but no page holds it.
    const bool Afresh = How != TMapReplacement::Restored;
    if (Afresh)
        FEditor->History().Start();
    UpdateCaption();
    // Once the caption has its place for the unsaved mark.
    if (How == TMapReplacement::Recovered)
        FEditor->History().MarkUnsaved();
    RefreshPanels(rpAll);
    if (Afresh)
        FEditor->Map().RegenerateHTML();
    UpdateCommandStates();
}

bool TfrmHotzoniaMain::CloseMap()
{
    // A value still being typed in a grid is a change too.
    FPanels->CommitPropertyEdits();
    if (FEditor->History().IsModified()) {
        switch (
            AskYesNoCancel(tr("Save Changes?"), tr("Do you wish to save this map file?"), this)) {
        case TPromptAnswer::Yes:
            if (!SaveMap())
                return false;
            break;
        case TPromptAnswer::No:
            break;
        default:
            return false;
        }
    }
    FEditor->ClearMap();
    FEditor->hide();
    DeleteTempFiles();
    ResetView();
    return true;
}

bool TfrmHotzoniaMain::SaveMap()
{
    FPanels->CommitPropertyEdits();
    if (FEditor->Map().HTMLFilename().isEmpty())
        return SaveMapAs();
    return WritePage(FEditor->Map().HTMLFilename());
}

bool TfrmHotzoniaMain::SaveMapAs()
{
    FPanels->CommitPropertyEdits();
    QString FileName = FEditor->Map().HTMLFilename();
    if (!AskSaveFileName(FileName))
        return false;
    // Declining to replace a page leaves everything as it was, the map's own page too.
    if (QFileInfo::exists(FileName) && Settings().ShowWarningAboutSave() &&
        !ShowOverwriteWarning(this))
        return false;
    return WritePage(FileName);
}

bool TfrmHotzoniaMain::WritePage(const QString& FileName)
{
    QString Page;
    FEditor->Map().GenerateOwnHTML(CodeRequest(true, QStringLiteral("Quillfern Hotzonia map file")),
                                   Page);
    QString Error;
    // The page is replaced all at once: a failed write leaves the old page intact.
    if (!WriteTextFile(Page, FileName, &Error)) {
        ShowInformation(Error, this);
        return false;
    }
    // Only a page that was written becomes the map's page: after a failure the next
    // Save asks again instead of repeating it.
    FEditor->Map().SetHTMLFilename(FileName);
    FEditor->History().MarkSaved();
    FRecentFiles->AddFile(FileName);
    CopyPictureBeside(FileName);
    return true;
}

void TfrmHotzoniaMain::CopyPictureBeside(const QString& PageFile)
{
    // The page names the picture without a folder, so it must stand beside the page;
    // a file of that name already there is never replaced.
    const QString Picture = FEditor->Map().GraphicFilename();
    const QString Beside =
        QFileInfo(PageFile).absolutePath() + u'/' + QFileInfo(Picture).fileName();
    if (IsSameFile(Picture, Beside))
        return;
    if (QFileInfo::exists(Beside)) {
        if (!HaveSameContents(Picture, Beside))
            ShowInformation(tr("The page was saved. A different file of the "
                               "picture's name already stands beside it, and the "
                               "page will show that file:\n\n%1")
                                .arg(QDir::toNativeSeparators(Beside)),
                            this);
        return;
    }
    QFile Source(Picture);
    if (!Source.copy(Beside))
        ShowInformation(tr("The page was saved, but its picture could not be "
                           "copied beside it, so the page shows no picture:\n\n%1"
                           "\n\n%2")
                            .arg(QDir::toNativeSeparators(Beside), Source.errorString()),
                        this);
}

// Changing the picture -----------------------------------------------------------

void TfrmHotzoniaMain::ChangePicture()
{
    QString FileName;
    if (!AskOpenFileName(FileName, PictureFilter()))
        return;
    const QString Extension = QFileInfo(FileName).suffix().toLower();
    if (!QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                     QStringLiteral("gif"), QStringLiteral("png")}
             .contains(Extension)) {
        ShowInformation(tr("Unknown File Type"), this);
        return;
    }
    // The areas stay where they are, so the new picture must hold them all. A picture
    // whose size cannot be read goes on to loading, which says what is wrong with it.
    const QSize NewSize = UprightPictureSize(FileName);
    const TGraphicFileInfo& Current = FEditor->GraphicInfo();
    if (NewSize.isValid() &&
        (NewSize.width() < Current.Width || NewSize.height() < Current.Height)) {
        ShowInformation(tr("The new image must be at least as large as the current "
                           "image.\n\nThe current image size is %1 x %2.")
                            .arg(Current.Width)
                            .arg(Current.Height),
                        this);
        return;
    }
    QString Error;
    if (!FEditor->LoadGraphic(FileName, false, Error)) {
        ShowInformation(Error, this);
        return;
    }
    FRecentFiles->AddFile(FEditor->Map().GraphicFilename());
    ShowZoom();
    UpdateCaption();
    RefreshPanels(rpImageGrid);
    FEditor->Map().RegenerateHTML();
}

void TfrmHotzoniaMain::UpdateCaption()
{
    // "[*]" shows as "*" while the map has unsaved changes.
    setWindowTitle(ProductInfo::Title() + QStringLiteral(" - ") +
                   FEditor->Map().GraphicFileNameOnly() + QStringLiteral("[*]"));
    setWindowModified(FEditor->History().IsModified());
}

void TfrmHotzoniaMain::DeleteTempFiles()
{
    for (const QString& Page : std::as_const(FTempFiles))
        DeleteFileQuiet(Page);
    FTempFiles.clear();
}

// Opening files ----------------------------------------------------------------------

void TfrmHotzoniaMain::OpenAnyFile(const QString& FileName)
{
    if (!ExtInList(FileName, PictureFileExtensions + HtmlFileExtensions)) {
        ShowInformation(tr("The following file does not appear to be a supported file type:\n\n%1")
                            .arg(FileName),
                        this);
        return;
    }
    if (ExtInList(FileName, PictureFileExtensions))
        NewMapFromPicture(FileName);
    else
        OpenFromHtml(FileName);
}

void TfrmHotzoniaMain::OpenFromHtml(QString FileName)
{
    if (!FEditor->Map().GraphicFilename().isEmpty() && !CloseMap())
        return;
    if (FileName.isEmpty() && !AskOpenFileName(FileName, HtmlFilter()))
        return;
    FileName = FullFileName(FileName);

    TMapPage Page;
    if (const TOpenProblem Problem = Page.Read(FileName); Problem != TOpenProblem::None) {
        ShowInformation(Page.ProblemText(Problem), this);
    } else {
        const QStringList& Usable = Page.UsableMaps();
        const int Chosen = Usable.size() == 1
                               ? 0
                               : ChooseMap(Usable, Page.BadImageMaps(), Page.OrphanMaps(), this);
        if (Chosen >= 0)
            LoadMapFromHtml(Page, Usable.at(Chosen));
    }
    FRecentFiles->AddFile(FileName);
}

void TfrmHotzoniaMain::LoadMapFromHtml(const TMapPage& Page, const QString& MapName)
{
    // The picture is decoded on a thread of its own while the areas are read.
    if (const QString Picture = Page.PicturePath(MapName); !Picture.isEmpty())
        PrefetchPicture(Picture);
    ResetView();
    TOpenedMap Opened = Page.OpenMap(MapName);
    std::optional<TMapDocument::TCodeBatch> OneCodeUpdate(std::in_place, FEditor->Map());
    switch (Opened.Problem) {
    case TOpenProblem::NoImageForMap:
        ShowInformation(Page.ProblemText(Opened.Problem), this);
        return;
    case TOpenProblem::NoImageInMap:
        FEditor->ClearMap();
        FEditor->hide();
        OneCodeUpdate.reset();
        ShowInformation(Page.ProblemText(Opened.Problem), this);
        break;
    default: {
        QString Error;
        if (!FEditor->LoadGraphic(Opened.Map.GraphicFilename(), true, Error)) {
            // A page may name a picture that is not on this disk (a web address, a
            // moved file): say which one was looked for, and leave the editor empty.
            FEditor->ClearMap();
            FEditor->hide();
            OneCodeUpdate.reset();
            ShowInformation(PictureNotOpenedMessage(MapName, Error), this);
            return;
        }
        FEditor->show();
        FEditor->AdoptMap(std::move(Opened.Map));
        FRecentFiles->AddFile(Page.FileName());
        break;
    }
    }
    FEditor->Map().SetHTMLFilename(QString());
    MenuClick(Command(cmSelectArrow));
    MapReplaced(TMapReplacement::Started);
    // The code is in the pane before anything is said about the map.
    OneCodeUpdate.reset();
    if (Opened.Problem == TOpenProblem::None && Opened.LeftOut > 0)
        ShowInformation(LeftOutAreasMessage(Opened.LeftOut, MapName), this);
}

void TfrmHotzoniaMain::ShowWizard()
{
    if (!FEditor->Map().GraphicFilename().isEmpty() && !CloseMap())
        return;
    UpdateCommandStates();
    const TWizardResult Result = RunWizard(this);
    switch (Result.Code) {
    case wmCreate: {
        TMapDocument Made;
        Made.CreateAreaLists();
        Made.SetMapName(Result.MapName);
        Made.SetDefaultURL(Result.DefaultURL);
        Made.SetDefaultTarget(Result.DefaultTarget);
        NewMapFromPicture(Result.FileName, std::move(Made));
        break;
    }
    case wmOpen:
        // The page as the wizard read it; its own default area decides the rest.
        LoadMapFromHtml(Result.Page, Result.MapName);
        break;
    case wmNone:
        break;
    }
}

void TfrmHotzoniaMain::RecentItemsPopup()
{
    FRecentFiles->RemoveMissing();
    miRecentItems->clear();
    if (FRecentFiles->Count() == 0) {
        QAction* None = miRecentItems->addAction(tr("No Recent Files"));
        None->setData(int(cmRecentFile));
        None->setEnabled(false);
        return;
    }
    for (int I = 0; I < FRecentFiles->Count(); ++I) {
        const QString Name = FRecentFiles->Items(I);
        if (Name.isEmpty())
            continue;
        // A "&" in a folder name is shown, not taken as the item's access key.
        QAction* Entry =
            miRecentItems->addAction(QString(Name).replace(u'&', QStringLiteral("&&")));
        Entry->setData(int(cmRecentFile));
        Entry->setIcon(ExtInList(Name, PictureFileExtensions) ? RecentPictureIcon()
                                                              : RecentHtmlIcon());
        Entry->setToolTip(Name);
        Entry->setStatusTip(Name);
        connect(Entry, &QAction::triggered, this, [this, Name] {
            FEditor->CancelGestures();
            OpenAnyFile(Name);
            UpdateCommandStates();
            SyncToolButtons();
        });
    }
}

// Files dropped on the window --------------------------------------------------------

Qt::DropAction TfrmHotzoniaMain::DropActionFor(Qt::DropActions Offered)
{
    // The dropped file is opened where it is: copying or linking it is fine, moving it
    // would let the source delete it.
    for (const Qt::DropAction Action : {Qt::CopyAction, Qt::LinkAction})
        if (Offered.testFlag(Action))
            return Action;
    return Qt::IgnoreAction;
}

namespace {

// Takes files offered as a copy or a link, never as a move; false when refused.
bool AcceptFileDrop(QDropEvent* Event)
{
    const Qt::DropAction Action = TfrmHotzoniaMain::DropActionFor(Event->possibleActions());
    if (!Event->mimeData()->hasUrls() || Action == Qt::IgnoreAction) {
        Event->ignore();
        return false;
    }
    Event->setDropAction(Action);
    Event->accept();
    return true;
}

} // namespace

void TfrmHotzoniaMain::dragEnterEvent(QDragEnterEvent* Event)
{
    AcceptFileDrop(Event);
}

void TfrmHotzoniaMain::dragMoveEvent(QDragMoveEvent* Event)
{
    AcceptFileDrop(Event);
}

void TfrmHotzoniaMain::dropEvent(QDropEvent* Event)
{
    if (AcceptFileDrop(Event))
        dftMainDrop(Event->mimeData()->urls());
}

void TfrmHotzoniaMain::dftMainDrop(const QList<QUrl>& Files)
{
    // Only the first file counts; the rest are ignored.
    if (Files.isEmpty() || !Files.first().isLocalFile())
        return;
    const QString FileName = Files.first().toLocalFile();
    // Opening may ask questions: let the drag finish first.
    QTimer::singleShot(0, this, [this, FileName] {
        OpenAnyFile(FileName);
        UpdateCommandStates();
        SyncToolButtons();
    });
}
