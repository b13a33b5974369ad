#include "app/TfrmHotzoniaMain.h"

#include "app/TCommandIcons.h"
#include "app/TFramePacer.h"
#include "app/THtmlPane.h"
#include "app/TRecoveryKeeper.h"
#include "app/TRuler.h"
#include "app/TStatusLabel.h"
#include "app/TStatusMessagePane.h"
#include "document/MapChecks.h"
#include "editor/THotzoniaPanel.h"
#include "editor/TPictureFacts.h"
#include "editor/TPictureLoader.h"
#include "support/FileHelpers.h"
#include "support/ProductInfo.h"
#include "support/THotzoniaSettings.h"
#include "support/TMRUList.h"
#include "support/TRecoveryFolder.h"
#include "support/widgets/FormLayout.h"
#include "support/widgets/TPrompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

namespace {

QString NoAreasText()
{
    return TfrmHotzoniaMain::tr("No Areas have been created yet.");
}

// The Design and Preview pages keep more than 200 pixels, the rest of the window
// beside the property panels more than 400.
constexpr int MinimumPagesHeight = 201;
constexpr int MinimumEditHostWidth = 401;

} // namespace

TfrmHotzoniaMain::TfrmHotzoniaMain(const QStringList& Arguments, QWidget* Parent)
    : QMainWindow(Parent), FArguments(Arguments)
{
    // A file named on the command line is found from the folder the program started
    // in, and remembered by its full name.
    if (!FArguments.isEmpty() && !FArguments.first().isEmpty()) {
        FArguments.first() = FullFileName(FArguments.first());
        // A large photo takes longer to decode than the window to build: both at once.
        if (GetGraphicFileType(FArguments.first()) != gtUnknown)
            PrefetchPicture(FArguments.first());
    }
    FormCreate();
}

TfrmHotzoniaMain::~TfrmHotzoniaMain()
{
    // The window's place for the next run; then the preview pages go.
    SaveFormLayout(this);
    DeleteTempFiles();
}

// Start-up ---------------------------------------------------------------------------

void TfrmHotzoniaMain::FormCreate()
{
    setObjectName(QStringLiteral("frmHotzoniaMain"));
    QString Error;
    if (!LoadSettings(&Error))
        ShowInformation(Error, this);

    setWindowTitle(ProductInfo::Title());
    // Every dialog, and the headers of the import dialogs, show the program's icon too.
    QApplication::setWindowIcon(AppIcon());
    setWindowIcon(AppIcon());
    resize(750, 523);
    setMinimumSize(600, 400);
    setDockNestingEnabled(true);

    CreateCommands();
    CreatePages();
    CreateRecovery();
    CreateEditor();
    CreateMenus();
    CreateToolBars();
    CreateDocks();
    CreateStatusBar();

    UpdateCommandStates();
    SetIniFileName(QStringLiteral("mapforms.ini"));
    FRecentFiles = std::make_unique<TMRUList>();
    FRecentFiles->SetFileName(TMRUList::DefaultFileName());

    ApplyAreaColors();
    ApplyCodeStyle();

    if (!QFileInfo::exists(LayoutFileName())) {
        CenterForm(this);
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    timerRuler.setInterval(100);
    connect(&timerRuler, &QTimer::timeout, this, &TfrmHotzoniaMain::SyncRulers);
    timerRuler.start();
    timerFirstActivateWizard.setInterval(100);
    timerFirstActivateWizard.setSingleShot(true);
    connect(&timerFirstActivateWizard, &QTimer::timeout, this, [this] {
        if (Settings().ShowWizardOnStart())
            MenuClick(Command(cmWizard));
    });
    setAcceptDrops(true);
    qApp->installEventFilter(this);
    // The pointer hovering over the picture repaints the window at most once a frame.
    new TFramePacer(*this);
}

void TfrmHotzoniaMain::CreatePages()
{
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setMinimumHeight(MinimumPagesHeight);
    pcMain->setMinimumWidth(MinimumEditHostWidth);

    tsDesign = new QWidget;
    tsDesign->setObjectName(QStringLiteral("tsDesign"));
    auto* DesignLayout = new QVBoxLayout(tsDesign);
    DesignLayout->setContentsMargins(0, 0, 0, 0);
    DesignLayout->setSpacing(0);
    dbcDesign = new QToolBar(tr("Design"), tsDesign);
    dbcDesign->setObjectName(QStringLiteral("dbcDesign"));
    DesignLayout->addWidget(dbcDesign);

    pnlRulerHostHorz = new QWidget(tsDesign);
    pnlRulerHostHorz->setFixedHeight(22);
    auto* RulerHostLayout = new QHBoxLayout(pnlRulerHostHorz);
    RulerHostLayout->setContentsMargins(20, 1, 0, 1);
    rulerHorz = new TRuler(Qt::Horizontal, pnlRulerHostHorz);
    RulerHostLayout->addWidget(rulerHorz);
    DesignLayout->addWidget(pnlRulerHostHorz);

    auto* PictureRow = new QHBoxLayout;
    PictureRow->setSpacing(0);
    rulerVert = new TRuler(Qt::Vertical, tsDesign);
    PictureRow->addWidget(rulerVert);
    scrImage = new QScrollArea(tsDesign);
    scrImage->setObjectName(QStringLiteral("scrImage"));
    scrImage->setFrameShape(QFrame::NoFrame);
    scrImage->setBackgroundRole(QPalette::Dark);
    QPalette Silver = scrImage->palette();
    Silver.setColor(QPalette::Dark, QColor(0xC0, 0xC0, 0xC0));
    scrImage->setPalette(Silver);
    scrImage->viewport()->installEventFilter(this);
    PictureRow->addWidget(scrImage);
    DesignLayout->addLayout(PictureRow);

    tsPreview = new QWidget;
    tsPreview->setObjectName(QStringLiteral("tsPreview"));
    auto* PreviewLayout = new QVBoxLayout(tsPreview);
    PreviewLayout->setContentsMargins(0, 0, 0, 0);
    dbcPreview = new QToolBar(tr("Preview"), tsPreview);
    PreviewLayout->addWidget(dbcPreview);
    PreviewLayout->addStretch();

    pcMain->addTab(tsDesign, DesignTabIcon(), tr("Design"));
    pcMain->addTab(tsPreview, PreviewTabIcon(), tr("Preview"));
    connect(pcMain, &QTabWidget::currentChanged, this, &TfrmHotzoniaMain::PageChanged);
    setCentralWidget(pcMain);
}

void TfrmHotzoniaMain::CreateEditor()
{
    FEditor = new THotzoniaPanel;
    FEditor->hide();
    scrImage->setWidget(FEditor);
    BindEditorEvents();
}

void TfrmHotzoniaMain::BindEditorEvents()
{
    FEditor->OnStatusMessage = [this](QObject*, const QString& Text) { spMain->setText(Text); };
    FEditor->OnMousePosHint = [this](QObject*, const QString& Text) {
        spCoordinates->setText(Text);
    };
    FEditor->OnAreaHint = [this](QObject*, const QString& Text) { spAreaHint->setText(Text); };
    FEditor->OnNewHTML = [this](QObject*, const QString& Html) {
        memoHtml->ShowHtml(Html);
        ScheduleMapGaps();
    };
    FEditor->OnAreaSelected = [this](QObject*) {
        UpdateCommandStates();
        RefreshPanels(rpAreaGrid);
    };
    FEditor->OnUpdateAreas = [this](QObject*) { RefreshPanels(rpAreaList); };
    // A value being typed goes to the area it was typed for.
    FEditor->OnBeforeSelectionChange = [this](QObject*) {
        if (FEditor->Map().SelectedIndex() != -1)
            FPanels->PostPendingAreaEdit();
    };
    FEditor->OnContextMenu = [this](QObject*) {
        UpdateCommandStates();
        pumContext->popup(QCursor::pos());
    };
    FEditor->OnAreaCreated = [this](QObject*) { AreaCreated(); };
    FEditor->History().OnHistoryChanged = [this](QObject*) {
        UpdateCommandStates();
        setWindowModified(FEditor->History().IsModified());
        FRecovery->MapChanged(FEditor->History().IsModified());
    };
    FEditor->OnMapRestored = [this](QObject*) { MapReplaced(TMapReplacement::Restored); };
}

void TfrmHotzoniaMain::CreateDocks()
{
    const auto AddDock = [this](const QString& Name, const QString& Title, QWidget* Content,
                                Qt::DockWidgetArea Area) {
        auto* Dock = new QDockWidget(Title, this);
        Dock->setObjectName(Name);
        Dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        Dock->setWidget(Content);
        addDockWidget(Area, Dock);
        FDocks << Dock;
        return Dock;
    };
    FPanels = std::make_unique<THotzoniaPropertyPanels>(*FEditor, this);
    FPanels->IsCommandEnabled = [this](int Tag) { return Command(Tag)->isEnabled(); };
    FPanels->RunCommand = [this](int Tag) { MenuClick(Command(Tag)); };
    dkPanelArea = AddDock(QStringLiteral("dkPanelArea"), tr("Area Properties"),
                          FPanels->AreaPanel(), Qt::RightDockWidgetArea);
    dkPanelMap = AddDock(QStringLiteral("dkPanelMap"), tr("Map Properties"), FPanels->MapPanel(),
                         Qt::RightDockWidgetArea);
    dkPanelImage = AddDock(QStringLiteral("dkPanelImage"), tr("Image Properties"),
                           FPanels->ImagePanel(), Qt::RightDockWidgetArea);
    QDockWidget* Hint = AddDock(QStringLiteral("dkPanelHint"), tr("Property Hint"),
                                FPanels->HintPanel(), Qt::RightDockWidgetArea);
    FPanels->OnHintCaptionChanged = [Hint](QObject*, const QString& Caption) {
        Hint->setWindowTitle(Caption);
    };

    memoHtml = new THtmlPane;
    memoHtml->setObjectName(QStringLiteral("memoHtml"));
    memoHtml->setPlainText(NoAreasText());
    memoHtml->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memoHtml, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        UpdateCommandStates();
        pumHTML->popup(memoHtml->mapToGlobal(At));
    });
    connect(memoHtml, &QPlainTextEdit::selectionChanged, this,
            &TfrmHotzoniaMain::UpdateCommandStates);
    dkPanelHTML = AddDock(QStringLiteral("dkPanelHTML"), QStringLiteral("HTML"), memoHtml,
                          Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    SetDockSizes(200, 225);
}

void TfrmHotzoniaMain::SetDockSizes(int HtmlHeight, int PropertiesWidth)
{
    resizeDocks({dkPanelHTML}, {HtmlHeight}, Qt::Vertical);
    resizeDocks({dkPanelArea}, {PropertiesWidth}, Qt::Horizontal);
}

void TfrmHotzoniaMain::CreateStatusBar()
{
    // A pane of fixed size is left out when the status bar lays itself out, so the
    // coordinates changing on every pointer move cost no layout.
    const auto Pane = [this](const QString& Name, int Width) {
        auto* Label = new TStatusLabel(this);
        Label->setObjectName(Name);
        if (Width > 0)
            Label->setFixedSize(Width, Label->fontMetrics().height());
        return Label;
    };
    spCoordinates = Pane(QStringLiteral("spCoordinates"), 110);
    auto* MessagePane = new TStatusMessagePane(this);
    spMain = &MessagePane->Label();
    spMain->setObjectName(QStringLiteral("spMain"));
    spAreaHint = Pane(QStringLiteral("spAreaHint"), 200);
    spZoom = Pane(QStringLiteral("spZoom"), 60);
    spZoom->setText(QStringLiteral("100%"));
    spMapGaps = Pane(QStringLiteral("spMapGaps"), 0);
    statusBar()->addWidget(spCoordinates);
    statusBar()->addWidget(MessagePane, 1);
    statusBar()->addPermanentWidget(spMapGaps);
    statusBar()->addPermanentWidget(spAreaHint);
    statusBar()->addPermanentWidget(spZoom);
    // Checking a large map costs about as much as painting it: the check waits until
    // the window has painted and the changes pause, and a burst of them needs only one.
    timerMapGaps.setSingleShot(true);
    timerMapGaps.setInterval(100);
    connect(&timerMapGaps, &QTimer::timeout, this, &TfrmHotzoniaMain::ShowMapGaps);
}

void TfrmHotzoniaMain::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!FFirstActivation)
        return;
    if (!isMaximized() && !RestoreFormLayout(this))
        CenterForm(this);
    ApplyPanelSizes();
    // Without a window manager a window may never be activated; the first
    // activation then comes as soon as the window is up.
    QTimer::singleShot(0, this, [this] {
        if (FFirstActivation)
            FormActivate();
    });
}

void TfrmHotzoniaMain::ApplyPanelSizes()
{
    // 5 or less (the default is -1) keeps the window's own sizes.
    const int HtmlHeight = Settings().HTMLViewSize() > 5 ? Settings().HTMLViewSize() : 200;
    const int PropertiesWidth = Settings().PropViewSize() > 5 ? Settings().PropViewSize() : 225;
    SetDockSizes(HtmlHeight, PropertiesWidth);
}

void TfrmHotzoniaMain::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && FFirstActivation)
        FormActivate();
}

void TfrmHotzoniaMain::FormActivate()
{
    ApplyPanelSizes();
    FFirstActivation = false;
    // A map brought back is the one to work on; a file named on the command line
    // would only ask to close it again.
    const bool Recovered = OfferRecoveredMaps();
    if (!FArguments.isEmpty() && !Recovered) {
        OpenAnyFile(FArguments.first());
        UpdateCommandStates();
        SyncToolButtons();
    }
    // A picture decoded ahead for the command line and not opened (a map was recovered
    // instead) is not kept.
    DropPrefetchedPicture();
    RefreshPanels(rpAll);
    if (FEditor->Map().GraphicFilename().isEmpty())
        timerFirstActivateWizard.start();
}

// Closing ----------------------------------------------------------------------------

void TfrmHotzoniaMain::closeEvent(QCloseEvent* Event)
{
    if (!FEditor->Map().GraphicFilename().isEmpty() && !CloseMap()) {
        Event->ignore();
        return;
    }
    timerRuler.stop();
    Settings().SetHTMLViewSize(dkPanelHTML->height());
    Settings().SetPropViewSize(dkPanelArea->width());
    QString Error;
    if (!SaveSettings(&Error))
        ShowInformation(Error, this);
    // Everything of this run is written when the window closes, not when it goes.
    SaveFormLayout(this);
    FRecentFiles->SaveToFile(FRecentFiles->FileName());
    DeleteTempFiles();
    Event->accept();
}

// Keys, pages and the pointer ---------------------------------------------------------

bool TfrmHotzoniaMain::eventFilter(QObject* Watched, QEvent* Event)
{
    // The window sees every key release before the focused control does; an event
    // passed on to the parents of its receiver is seen only the first time.
    if (Event->type() == QEvent::KeyPress) {
        const QWidget* Receiver = QApplication::focusWidget();
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Watched == Receiver && !Key->isAutoRepeat()) {
            FKeyDown = Key->key();
            FKeyDownModifiers = Key->modifiers();
        }
        if (Watched == Receiver && NudgeKeyPressed(Key))
            return true;
    } else if (Event->type() == QEvent::KeyRelease) {
        QWidget* Receiver = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (Watched == Receiver && Receiver->window() == this)
            FormKeyUp(static_cast<QKeyEvent*>(Event));
    } else if (Event->type() == QEvent::Wheel && Watched == scrImage->viewport()) {
        auto* Wheel = static_cast<QWheelEvent*>(Event);
        FormMouseWheel(Wheel->modifiers(), Wheel->angleDelta().y(), Wheel->angleDelta().x());
        return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TfrmHotzoniaMain::FormKeyUp(QKeyEvent* Event)
{
    if (Event->isAutoRepeat())
        return;
    Qt::KeyboardModifiers Modifiers = Event->modifiers();
    if (Event->key() == FKeyDown) {
        Modifiers = FKeyDownModifiers;
        FKeyDown = 0;
    }
    if (Event->key() == Qt::Key_F11 && Modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        ToggleDockable();
    // Escape abandons what the mouse is doing on the picture, as a right-click does.
    if (Event->key() == Qt::Key_Escape && Modifiers == Qt::NoModifier && DesignSurfaceFocused())
        FEditor->CancelGestures();
    for (const TCommandSpec& Spec : CommandTable()) {
        const bool Handled =
            Spec.KeyHandling == TKeyHandling::OnRelease ||
            (Spec.KeyHandling == TKeyHandling::OnReleaseInDesign && DesignSurfaceFocused());
        if (Handled && Spec.IsReleasedBy(Event->key(), Modifiers) && Command(Spec.Tag)->isEnabled())
            MenuClick(Command(Spec.Tag));
    }
}

bool TfrmHotzoniaMain::NudgeKeyPressed(const QKeyEvent* Event)
{
    QPoint Step;
    switch (Event->key()) {
    case Qt::Key_Left:
        Step = {-1, 0};
        break;
    case Qt::Key_Right:
        Step = {1, 0};
        break;
    case Qt::Key_Up:
        Step = {0, -1};
        break;
    case Qt::Key_Down:
        Step = {0, 1};
        break;
    default:
        return false;
    }
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Modifiers != Qt::NoModifier && Modifiers != Qt::ShiftModifier) ||
        !DesignSurfaceFocused() || pcMain->currentWidget() != tsDesign ||
        !FEditor->Map().SelectedArea())
        return false;
    if (Modifiers == Qt::ShiftModifier)
        Step *= 10;
    FEditor->Edits().NudgeSelectedArea(Step.x(), Step.y());
    return true;
}

void TfrmHotzoniaMain::ToggleDockable()
{
    for (QDockWidget* Dock : std::as_const(FDocks)) {
        const bool Dockable = Dock->features() & QDockWidget::DockWidgetFloatable;
        Dock->setFeatures(Dockable
                              ? QDockWidget::NoDockWidgetFeatures
                              : QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
    }
}

bool TfrmHotzoniaMain::DesignSurfaceFocused() const
{
    const QWidget* Focused = QApplication::focusWidget();
    if (!Focused)
        return false;
    if (Focused == pcMain)
        return pcMain->currentWidget() == tsDesign;
    return Focused == scrImage || scrImage->isAncestorOf(Focused);
}

void TfrmHotzoniaMain::PageChanged()
{
    const bool Design = pcMain->currentWidget() == tsDesign;
    Command(cmViewDesign)->setChecked(Design);
    Command(cmViewPreview)->setChecked(!Design);
    UpdateCommandStates();
    if (Design) {
        if (scrImage->isVisible())
            scrImage->setFocus();
    } else {
        for (int Tag : {cmPreviewBack, cmPreviewForward, cmPreviewStop, cmPreviewRefresh})
            Command(Tag)->setEnabled(false);
    }
    ShowPreviewPage(!Design);
}

// Areas ------------------------------------------------------------------------------

void TfrmHotzoniaMain::AreaCreated()
{
    FEditor->Map().RegenerateHTML();
    // Shift keeps the drawing tool, so several areas can be drawn in a row.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        UpdateCommandStates();
        FEditor->SelectArea(-1);
    } else {
        MenuClick(Command(cmSelectArrow));
        if (FEditor->Map().HotIndex() != -1) {
            FPanels->PostPendingAreaEdit();
            FEditor->SelectArea(FEditor->Map().HotIndex());
        }
    }
    RefreshPanels(rpAreaList | rpAreaGrid);
}

void TfrmHotzoniaMain::ScheduleMapGaps()
{
    timerMapGaps.start();
}

void TfrmHotzoniaMain::ShowMapGaps()
{
    timerMapGaps.stop();
    const TMapDocument& Map = FEditor->Map();
    const TGraphicFileInfo& Picture = FEditor->GraphicInfo();
    const TMapGaps Gaps = FindMapGaps(Map, Picture.Width > 0 && Picture.Height > 0
                                               ? std::optional(QSize(Picture.Width, Picture.Height))
                                               : std::nullopt);
    // Whole phrases for each count, so that each language can say them its own way.
    QStringList Parts;
    if (const qsizetype Count = Gaps.WithoutLink.size(); Count > 0)
        Parts << (Count == 1 ? tr("1 area without a link")
                             : tr("%1 areas without a link").arg(Count));
    if (const qsizetype Count = Gaps.WithoutAltText.size(); Count > 0) {
        if (!Parts.isEmpty())
            //: Follows "N areas without a link, "
            Parts << tr("%1 without alt text").arg(Count);
        else
            Parts << (Count == 1 ? tr("1 area without alt text")
                                 : tr("%1 areas without alt text").arg(Count));
    }
    if (const qsizetype Count = Gaps.Other.size(); Count > 0)
        //: Follows the reminder of missing links and alt texts, if any
        Parts << (Count == 1 ? tr("1 other finding") : tr("%1 other findings").arg(Count));
    //: Between the parts of the status bar's reminder of missing links and alt texts
    spMapGaps->setText(Parts.join(tr(", ")));

    // The hint names the first areas concerned, so they can be found.
    constexpr int MostNamed = 20;
    std::vector<QStringList> Missing(size_t(Map.AreaCount()));
    for (int I : Gaps.WithoutLink)
        Missing[size_t(I)] << tr("no link");
    for (int I : Gaps.WithoutAltText)
        Missing[size_t(I)] << tr("no alt text");
    for (const TAreaFinding& Finding : Gaps.Other)
        Missing[size_t(Finding.Area)] << AreaFindingPhrase(Finding);
    QStringList Lines;
    int Flagged = 0;
    for (int I = 0; I < Map.AreaCount(); ++I) {
        if (Missing[size_t(I)].isEmpty() || ++Flagged > MostNamed)
            continue;
        const QString& Name = Map.Area(I).Name;
        const QString Number = QString::number(I + 1);
        const QString Lacks = Missing[size_t(I)].join(tr(", "));
        if (Name.isEmpty())
            Lines << tr("Area %1: %2").arg(Number, Lacks);
        else
            //: %1 is the area's number, %2 its name, %3 what it lacks
            Lines << tr("Area %1 \"%2\": %3").arg(Number, Name, Lacks);
    }
    if (Flagged > MostNamed)
        Lines << tr("and %1 more").arg(Flagged - MostNamed);
    spMapGaps->setToolTip(Lines.join(u'\n'));
}

void TfrmHotzoniaMain::RefreshPanels(TRefreshPanels Which)
{
    FPanels->RefreshPanels(Which);
}

void TfrmHotzoniaMain::FocusGrid(QDockWidget* Dock, TPropertyGrid& Grid)
{
    // A hidden or tabbed dock cannot take the focus until it is shown.
    Dock->show();
    Dock->raise();
    FPanels->FocusPropertyGrid(Grid);
}

void TfrmHotzoniaMain::DeleteSelectedArea()
{
    if (!AskYesNo(tr("Confirm Deletion"), tr("Do you wish to delete the selected area?"), this))
        return;
    FEditor->Edits().DeleteArea();
    spMain->clear();
}

void TfrmHotzoniaMain::ResetView()
{
    MenuClick(Command(cmZoomNormal));
    pcMain->setCurrentWidget(tsDesign);
    RefreshPanels(rpAll);
    memoHtml->setPlainText(NoAreasText());
    // Emptying the map writes no code, so nothing else tells the reminder.
    ShowMapGaps();
}

void TfrmHotzoniaMain::ApplyAreaColors()
{
    FEditor->Map().SetMouseOverGridColor(Settings().ColorMouseOver());
    FEditor->Map().SetSelectedGridColor(Settings().ColorSelected());
    FEditor->Map().SetRegularGridColor(Settings().ColorRegular());
}

void TfrmHotzoniaMain::ShowAbout()
{
    TMessagePrompt About;
    //: The About box's title; %1 is the program's name
    About.Caption = tr("About %1").arg(ProductInfo::Name());
    //: %1 is the program's name, %2 its version, %3 its web address
    About.Text = tr("%1\n Version %2\n\n%3")
                     .arg(ProductInfo::Name(), ProductInfo::Version(), ProductInfo::WebAddress());
    About.Icon = TMessageIcon::Information;
    About.OkText = tr("Cool!");
    Prompter().Message(this, About);
}
