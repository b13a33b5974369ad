/*
 * A five-step wizard for a new map from a picture, or for a map opened from an HTML page. Its
 * pages sit on a stacked widget; FPage holds the current step and FMode the kind chosen on the
 * first step. Next and Back switch on FPage. In open mode NextFromSelectFile reads the page into
 * FMapPage, fills the map choice panel and skips the choice when there is nothing to choose.
 * Dropped files are handled after a short single-shot timer. RunWizard saves the startup setting
 * and returns Result only when the wizard finished.
 */
#include "import/widgets/TfrmHotzoniaWizard.h"

#include "import/widgets/THeaderPanel.h"
#include "import/widgets/TMapChoicePanel.h"
#include "support/FileHelpers.h"
#include "support/ProductInfo.h"
#include "support/StringHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TargetChoices.h"
#include "support/widgets/DialogHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(492, 320);
// The drop is handled after the drag and drop exchange has ended, so that a message
// box never opens inside it.
constexpr int FileDropDelay = 200;

// Indexed by page number, in the order the pages are added to pcMain, and translated only when
// shown.
const char* const PageTitles[] = {QT_TRANSLATE_NOOP("TfrmHotzoniaWizard", "Select Map Type"),
                                  QT_TRANSLATE_NOOP("TfrmHotzoniaWizard", "Select File"),
                                  QT_TRANSLATE_NOOP("TfrmHotzoniaWizard", "Select Map File"),
                                  QT_TRANSLATE_NOOP("TfrmHotzoniaWizard", "Edit Map Properties"),
                                  QT_TRANSLATE_NOOP("TfrmHotzoniaWizard", "Finished")};

QString FileFilter(const QString& Description, QLatin1String Extensions)
{
    // Gives "Description (Extensions)|Extensions", the description with its patterns, a bar, then
    // the patterns again.
    return Description + QStringLiteral(" (") + Extensions + QStringLiteral(")|") + Extensions;
}

// The first local file among the dropped items; empty when there is none.
QString FirstDroppedFile(const QMimeData* Data)
{
    if (!Data)
        return QString();
    for (const QUrl& Url : Data->urls()) {
        if (Url.isLocalFile())
            return QDir::toNativeSeparators(Url.toLocalFile());
    }
    return QString();
}

// False when the event carries no file. Otherwise a copy or a link is accepted when the
// source allows one; files are never moved away from where they are.
bool AcceptFileDrop(QDropEvent& Event)
{
    // With no file, false lets the event go its usual way.
    if (FirstDroppedFile(Event.mimeData()).isEmpty())
        return false;
    const Qt::DropAction Proposed = Event.proposedAction();
    if (Proposed == Qt::CopyAction || Proposed == Qt::LinkAction) {
        Event.acceptProposedAction();
    } else if (Event.possibleActions() & (Qt::CopyAction | Qt::LinkAction)) {
        // When a move is proposed, a copy is taken where the source allows one, and a link
        // otherwise.
        Event.setDropAction(Event.possibleActions() & Qt::CopyAction ? Qt::CopyAction
                                                                     : Qt::LinkAction);
        Event.accept();
    } else {
        // A file that can only be moved is refused, yet the event still counts as handled.
        Event.ignore();
    }
    return true;
}

} // namespace

TfrmHotzoniaWizard::TfrmHotzoniaWizard(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmHotzoniaWizard"));
    setWindowTitle(tr("Hotzonia Wizard"));

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    pnlHeader = new THeaderPanel(ProductInfo::Name(), this);
    Layout->addWidget(pnlHeader);

    pcMain = new QStackedWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // Added in the order of PageTitles, so a page constant is both a stack index and a title
    // index.
    pcMain->addWidget(CreateSelectTypePage());
    pcMain->addWidget(CreateSelectFilePage());
    pcMain->addWidget(CreateSelectMapPage());
    pcMain->addWidget(CreateSelectPropertiesPage());
    pcMain->addWidget(CreateFinishedPage());
    Layout->addWidget(pcMain, 1);

    auto* Buttons = new QHBoxLayout;
    Buttons->setContentsMargins(12, 4, 12, 12);
    Buttons->addStretch(1);
    btnBack = new QPushButton(tr("&Back"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    Buttons->addWidget(btnBack);
    btnNext = new QPushButton(this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnNext->setLayoutDirection(Qt::RightToLeft); // the arrow after the caption
    btnNext->setDefault(true);
    Buttons->addWidget(btnNext);
    Buttons->addSpacing(8);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Buttons->addWidget(btnCancel);
    Layout->addLayout(Buttons);

    connect(btnBack, &QPushButton::clicked, this, &TfrmHotzoniaWizard::btnBackClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmHotzoniaWizard::btnNextClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A file of the other kind would be of no use.
    for (QRadioButton* Choice : {rbCreate, rbOpen})
        connect(Choice, &QRadioButton::clicked, editFileName, &QLineEdit::clear);

    timerFileDrop.setObjectName(QStringLiteral("timerFileDrop"));
    timerFileDrop.setInterval(FileDropDelay);
    // Single shot: each accepted drop starts it once, and a drop within the delay restarts it.
    timerFileDrop.setSingleShot(true);
    connect(&timerFileDrop, &QTimer::timeout, this, &TfrmHotzoniaWizard::timerFileDropTimer);

    // The page builders have made the check box by now.
    chkShowOnStartup->setChecked(Settings().ShowWizardOnStart());
    DisplayPage(wpSelectType);
    SetFixedClientSize(*this, ClientSize);
}

TWizardResult TfrmHotzoniaWizard::Result() const
{
    // The first entry stands for no target; the others, and typed text, are mapped.
    const QString Frame = cboFrame->currentText();
    // The first frame entry yields no target. The parsed page goes along only in open mode, and an
    // empty one otherwise.
    return {.Code = FMode,
            .FileName = FullFileName(editFileName->text()),
            .MapName = editMapName->text(),
            .DefaultURL = editDefaultURL->text(),
            .DefaultTarget = Frame == cboFrame->itemText(0) ? QString() : TargetFromChoice(Frame),
            .Page = FMode == wmOpen ? FMapPage : TMapPage()};
}

bool TfrmHotzoniaWizard::ShowOnStartup() const
{
    return chkShowOnStartup->isChecked();
}

// Pages ------------------------------------------------------------------------------

void TfrmHotzoniaWizard::DisplayPage(int Page)
{
    // The file step's texts depend on the mode fixed when the first step was left.
    FPage = Page;
    if (Page == wpSelectFile) {
        const bool Create = FMode == wmCreate;
        lblSelectFile->setText(
            Create ? tr("&Select the image file you wish to use for your image map:")
                   : tr("&Select the HTML file you wish to open an image map from:"));
        lblSelectFileNotes->setText(
            Create ? tr("After selecting a file, click Next to edit the map properties.")
                   : tr("After selecting a file, click Next. If the HTML File "
                        "contains multiple maps you will presented with a list to "
                        "choose from."));
    }
    //: %1 is the program's name, %2 the step's title
    pnlHeader->SetTitle(tr("%1 - %2").arg(
        ProductInfo::Name(), QCoreApplication::translate("TfrmHotzoniaWizard", PageTitles[Page])));
    btnBack->setEnabled(Page != wpSelectType);
    // Next is enabled again on every step.
    btnNext->setEnabled(true);
    btnNext->setText(Page == wpFinished ? tr("&Finish") : tr("&Next"));
    pcMain->setCurrentIndex(Page);
}

TWizardMode TfrmHotzoniaWizard::ChosenMode() const
{
    return rbCreate->isChecked() ? wmCreate : wmOpen;
}

void TfrmHotzoniaWizard::btnNextClick()
{
    // Each case either moves to another step or stays with a message.
    switch (FPage) {
    case wpSelectType:
        // The mode is fixed here, and every later step reads FMode.
        FMode = ChosenMode();
        DisplayPage(wpSelectFile);
        break;
    case wpSelectFile:
        NextFromSelectFile();
        break;
    case wpSelectMap:
        NextFromSelectMap();
        break;
    case wpSelectProperties:
        DisplayPage(wpFinished);
        break;
    case wpFinished:
        FMode = ChosenMode();
        // wpDone has no case in either switch, so late clicks do nothing.
        FPage = wpDone;
        accept();
        break;
    }
}

void TfrmHotzoniaWizard::btnBackClick()
{
    switch (FPage) {
    case wpSelectFile:
    case wpSelectMap:
        // Steps are numbered in order, so the map step goes back to the file step and the file
        // step goes back to the type step.
        DisplayPage(FPage - 1);
        break;
    case wpSelectProperties:
        // The properties step is reached only in create mode, from the file step.
        DisplayPage(wpSelectFile);
        break;
    case wpFinished:
        if (FMode == wmCreate)
            DisplayPage(wpSelectProperties);
        else
            DisplayPage(pnlMaps->MapCount() == 1 ? wpSelectFile : wpSelectMap);
        break;
    }
}

void TfrmHotzoniaWizard::NextFromSelectFile()
{
    const QString FileName = editFileName->text();
    // A missing path or a folder keeps the user on this step.
    if (!QFileInfo(FileName).isFile()) {
        ShowInformation(FMode == wmCreate
                            ? tr("A file name for an existing image file is required."
                                 "\n\nPlease select an existing file before continuing.")
                            : tr("A file name for an existing HTML file is required."
                                 "\n\nPlease select an existing file before continuing."),
                        this);
        return;
    }
    if (FMode == wmCreate) {
        editMapName->setEnabled(true);
        // A map name already typed is kept; otherwise it is made from the file name by
        // FileNameNoExt and AsciiLower.
        if (editMapName->text().isEmpty())
            editMapName->setText(AsciiLower(FileNameNoExt(FileName)));
        DisplayPage(wpSelectProperties);
        return;
    }

    // Read gives NoUsableMap when the page offers no map, so past this point the usable list has a
    // first entry. Any problem keeps the user on this step.
    if (const TOpenProblem Problem = FMapPage.Read(FullFileName(FileName));
        Problem != TOpenProblem::None) {
        ShowInformation(FMapPage.ProblemText(Problem), this);
        return;
    }
    const QStringList UsableMaps = FMapPage.UsableMaps();
    pnlMaps->SetMaps(UsableMaps, FMapPage.BadImageMaps(), FMapPage.OrphanMaps());
    editMapName->setText(UsableMaps.constFirst());
    const bool BothKindsUnusable =
        !FMapPage.BadImageMaps().isEmpty() && !FMapPage.OrphanMaps().isEmpty();
    // The choice is skipped only for a single usable map without both bad images and unused maps.
    // One usable map with only unused maps goes straight to Finished; with both kinds it shows the
    // list.
    DisplayPage(UsableMaps.size() == 1 && !BothKindsUnusable ? wpFinished : wpSelectMap);
}

void TfrmHotzoniaWizard::NextFromSelectMap()
{
    if (pnlMaps->SelectedIndex() < 0) {
        ShowInformation(tr("Please select an image map from the list that you wish to modify."),
                        this);
        return;
    }
    // In open mode the map keeps the name it has on the page, so the name cannot be edited.
    editMapName->setEnabled(false);
    editMapName->setText(pnlMaps->SelectedMap());
    DisplayPage(wpFinished);
}

// Choosing and dropping files --------------------------------------------------------

void TfrmHotzoniaWizard::btnBrowseFileClick()
{
    // The filter follows the mode; a cancelled choice changes nothing.
    const bool Create = FMode == wmCreate;
    const auto Chosen = Prompter().OpenFileName(
        this, {.Folder = DialogStartFolder(),
               .Filter = Create ? FileFilter(tr("Image Files"), PictureFileExtensions)
                                : FileFilter(tr("HTML Files"), HtmlFileExtensions)});
    if (!Chosen)
        return;
    RememberDialogFolder(*Chosen);
    editFileName->setText(QDir::toNativeSeparators(*Chosen));
}

bool TfrmHotzoniaWizard::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only the file step and its box take file drops.
    if (Watched != tsSelectFile && Watched != editFileName)
        return QDialog::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Anything but files, text dragged onto the file box for one, goes its usual way.
        return AcceptFileDrop(*static_cast<QDropEvent*>(Event));
    case QEvent::Drop: {
        auto* Drop = static_cast<QDropEvent*>(Event);
        if (!AcceptFileDrop(*Drop))
            return false;
        // A refused drop is handled too, but only an accepted one is kept for the timer.
        if (Drop->isAccepted()) {
            FDroppedFile = FirstDroppedFile(Drop->mimeData());
            timerFileDrop.start();
        }
        return true;
    }
    default:
        return QDialog::eventFilter(Watched, Event);
    }
}

void TfrmHotzoniaWizard::timerFileDropTimer()
{
    timerFileDrop.stop();
    // The stored file is cleared as it is taken. Its extension is then checked against the list
    // for the current mode.
    const QString Dropped = std::exchange(FDroppedFile, QString());
    if (ExtInList(Dropped, FMode == wmCreate ? PictureFileExtensions : HtmlFileExtensions))
        editFileName->setText(Dropped);
    else
        ShowInformation(tr("The following file does not appear to be a supported "
                           "file type:\n\n%1")
                            .arg(Dropped),
                        this);
}

TWizardResult RunWizard(QWidget* Owner)
{
    TfrmHotzoniaWizard Wizard(Owner);
    const bool Finished = Prompter().ExecDialog(Wizard) == QDialog::Accepted;
    // The startup choice is saved whether the wizard finished or was cancelled; a cancelled wizard
    // gives an empty result.
    Settings().SetShowWizardOnStart(Wizard.ShowOnStartup());
    return Finished ? Wizard.Result() : TWizardResult{};
}
