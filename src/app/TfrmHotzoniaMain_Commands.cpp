// The commands: their actions, menus, toolbars and pop-ups, the dispatcher and the
// rules that enable them.
#include "app/TfrmHotzoniaMain.h"

#include "app/TCodeStyleMenu.h"
#include "app/TCommandIcons.h"
#include "app/THtmlPane.h"
#include "app/TPreviewBrowser.h"
#include "app/TRuler.h"
#include "app/TfrmHotzoniaOptions.h"
#include "editor/THotzoniaPanel.h"
#include "support/ManualFile.h"
#include "support/ProductInfo.h"
#include "support/THotzoniaSettings.h"
#include "support/widgets/ShellHelpers.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// AddItems tests a tag against this value before looking up any command, so a 0 in a tag list
// always yields a separator line.
constexpr int Separator = 0;
// Stands for the code style menu among the commands of a menu.
constexpr int CodeStyleItems = -1;

} // namespace

// Builds one QAction per CommandTable entry, keyed by tag in FCommands, then the checkable groups,
// then the FActions table that MenuClick runs by tag. The groups call Command(Tag), so they must
// come after the loop has filled FCommands. CreateMenus and CreateToolBars both look commands up,
// so this has to run before them.
void TfrmHotzoniaMain::CreateCommands()
{
    for (const TCommandSpec& Spec : CommandTable()) {
        auto* Item = new QAction(Spec.Text(), this);
        Item->setObjectName(Spec.Item);
        // MenuClick reads this number back with data().toInt() to find the handler in FActions, so
        // the tag is the only link between an action and what it does.
        Item->setData(Spec.Tag);
        Item->setIcon(CommandIcon(Spec.Tag));
        // Every shortcut in the spec is set, not only the first, while the undo and redo hints
        // built later show only the first one.
        Item->setShortcuts(Spec.AllShortcuts());
        // Shown in the menus, but left to the window's own key handling.
        if (Spec.KeyHandling != TKeyHandling::Shortcut)
            Item->setShortcutContext(Qt::WidgetShortcut);
        // Undo and Redo get fixed hints here that UpdateHistoryCommands later replaces with hints
        // naming the step.
        Item->setToolTip(Spec.Hint());
        Item->setStatusTip(Spec.Hint());
        // Every command goes through MenuClick rather than straight to its handler. That way each
        // one cancels gestures first and refreshes the command states and tool buttons afterwards.
        connect(Item, &QAction::triggered, this, [this, Item] { MenuClick(Item); });
        FCommands.insert(Spec.Tag, Item);
    }

    // A QActionGroup is exclusive by default, so checking one shape tool unchecks the others.
    // SyncToolButtons relies on this and only ever sets the current one.
    FToolGroup = new QActionGroup(this);
    for (int Tag : {cmRectangle, cmCircle, cmPolygon, cmTraceRegion, cmSelectArrow})
        FToolGroup->addAction(Command(Tag))->setCheckable(true);
    // Sets the starting check before the first SyncToolButtons, so one tool is always shown as
    // checked.
    Command(cmSelectArrow)->setChecked(true);
    FViewGroup = new QActionGroup(this);
    for (int Tag : {cmViewDesign, cmViewPreview})
        FViewGroup->addAction(Command(Tag))->setCheckable(true);
    Command(cmViewDesign)->setChecked(true);
    // The ruler command toggles itself when triggered, and its handler reads that new state
    // instead of keeping a flag of its own.
    Command(cmRuler)->setCheckable(true);
    Command(cmRuler)->setChecked(true);

    // Returns a fresh closure per mode, so each shape command changes the editor to its own
    // TAreaStyle.
    const auto Tool = [this](TAreaStyle Mode) {
        return [this, Mode] { FEditor->ChangeAreaMode(Mode); };
    };
    // The Preview page's browser exists once the page has been shown.
    const auto Browse = [this](TPreviewBrowser::TAction Action) {
        // The browser pointer is tested when the command runs, not when the closure is made,
        // because it may still be null at creation.
        return [this, Action] {
            if (FPreviewBrowser)
                FPreviewBrowser->Trigger(Action);
        };
    };
    // Tags with no entry here do nothing when clicked; MenuClick skips them and only refreshes the
    // states.
    FActions = {
        {cmNew, [this] { NewMapFromPicture(QString()); }},
        {cmOpenFromHTML, [this] { OpenFromHtml(QString()); }},
        {cmSave, [this] { SaveMap(); }},
        {cmSaveAs, [this] { SaveMapAs(); }},
        {cmChangeImage, [this] { ChangePicture(); }},
        {cmClose, [this] { CloseMap(); }},
        {cmWizard, [this] { ShowWizard(); }},
        {cmOptions,
         [this] {
             // Areas take the new colours the next time they are shown in a state.
             if (ShowOptionsDialog(this)) {
                 ApplyAreaColors();
                 ApplyCodeStyle();
                 // Repaints the editor so the new colours show at once, then restates the prompt
                 // for the current tool.
                 FEditor->update();
                 FEditor->ShowToolPrompt();
             }
         }},
        {cmExit, [this] { close(); }},
        {cmZoomIn, [this] { ZoomStep(TZoomKind::In); }},
        {cmZoomOut, [this] { ZoomStep(TZoomKind::Out); }},
        {cmZoomNormal, [this] { ZoomStep(TZoomKind::Normal); }},
        {cmRuler,
         [this] {
             // By the time triggered is emitted, Qt has already flipped a checkable action, so
             // this is the state just chosen. The timer only runs while the rulers are visible.
             const bool Shown = Command(cmRuler)->isChecked();
             Shown ? timerRuler.start() : timerRuler.stop();
             pnlRulerHostHorz->setVisible(Shown);
             rulerVert->setVisible(Shown);
         }},
        {cmViewDesign, [this] { pcMain->setCurrentWidget(tsDesign); }},
        {cmViewPreview, [this] { pcMain->setCurrentWidget(tsPreview); }},
        {cmRectangle, Tool(asRectangle)},
        {cmCircle, Tool(asCircle)},
        {cmPolygon, Tool(asPolygon)},
        {cmTraceRegion, Tool(asTraceRegion)},
        {cmSelectArrow, Tool(asNone)},
        {cmCut,
         [this] {
             // A value still being typed in the grid is posted first, so it lands on the area
             // before the area is cut.
             FPanels->PostPendingAreaEdit();
             FEditor->Edits().CutArea();
             // Unlike paste, the status line is cleared after the cut, so nothing the cut says is
             // kept.
             spMain->clear();
         }},
        {cmCopy,
         [this] {
             FPanels->PostPendingAreaEdit();
             FEditor->Edits().CopyArea();
         }},
        {cmAreaProperties, [this] { FocusGrid(dkPanelArea, FPanels->AreaGrid()); }},
        {cmMapProperties, [this] { FocusGrid(dkPanelMap, FPanels->MapGrid()); }},
        {cmImageInfo, [this] { FocusGrid(dkPanelImage, FPanels->ImageGrid()); }},
        {cmPaste,
         [this] {
             // A value being typed goes to the area it was typed for; a message about
             // the paste itself stays.
             FPanels->PostPendingAreaEdit();
             spMain->clear();
             FEditor->Edits().PasteArea();
         }},
        {cmDelete, [this] { DeleteSelectedArea(); }},
        {cmUndo,
         [this] {
             // A value being typed is posted first, so undo takes it back as well.
             FPanels->CommitPropertyEdits();
             FEditor->History().Undo();
         }},
        {cmRedo, [this] { FEditor->History().Redo(); }},
        {cmBringToFront,
         [this] {
             FPanels->PostPendingAreaEdit();
             FEditor->Edits().BringToFront();
         }},
        {cmSendToBack,
         [this] {
             FPanels->PostPendingAreaEdit();
             FEditor->Edits().SendToBack();
         }},
        {cmInsertVertex, [this] { FEditor->Edits().InsertVertex(); }},
        {cmDeleteVertex, [this] { FEditor->Edits().DeleteVertex(); }},
        {cmHelpContents, [this] { ShellOpenFile(ManualFile(), this); }},
        {cmHelpOnline, [this] { ShellOpenFile(ProductInfo::WebAddress(), this); }},
        {cmAbout, [this] { ShowAbout(); }},
        {cmCopyMap, [this] { CopyMapToClipboard(); }},
        {cmTestDefault,
         [this] {
             // The default browser needs no program name; the program reported back is not kept.
             QString UsedProgram;
             TestInBrowser(TBrowserKind::Default, QString(), UsedProgram);
         }},
        {cmTestFavorite,
         [this] {
             QString UsedProgram;
             // The stored favourite is offered first, and whatever program was actually used
             // becomes the new favourite.
             TestInBrowser(TBrowserKind::Favorite, Settings().FavoriteBrowser(), UsedProgram);
             Settings().SetFavoriteBrowser(UsedProgram);
         }},
        {cmPreviewBack, Browse(TPreviewBrowser::TAction::Back)},
        {cmPreviewForward, Browse(TPreviewBrowser::TAction::Forward)},
        {cmPreviewStop, Browse(TPreviewBrowser::TAction::Stop)},
        {cmPreviewRefresh, Browse(TPreviewBrowser::TAction::Reload)},
        {cmCopyHtml, [this] { memoHtml->copy(); }},
        {cmHTMLSelectAll, [this] { memoHtml->selectAll(); }},
    };
}

QMenu* TfrmHotzoniaMain::AddMenu(const QString& Title, const QList<int>& Tags)
{
    QMenu* Menu = menuBar()->addMenu(Title);
    AddItems(Menu, Tags);
    return Menu;
}

// Menus, pop-ups and toolbars are all filled from the same QAction objects. Enabling, hiding or
// checking a command therefore shows everywhere at once. Each separator is a new action owned by
// its target. CodeStyleItems inserts the single shared code style submenu.
void TfrmHotzoniaMain::AddItems(QWidget* Target, const QList<int>& Tags)
{
    for (int Tag : Tags) {
        if (Tag == Separator) {
            auto* Line = new QAction(Target);
            Line->setSeparator(true);
            Target->addAction(Line);
        } else if (Tag == CodeStyleItems) {
            // Requires miCodeStyle to exist, which is why CreateMenus creates it before any list
            // holding CodeStyleItems.
            Target->addAction(miCodeStyle->menuAction());
        } else {
            Target->addAction(Command(Tag));
        }
    }
}

void TfrmHotzoniaMain::CreateMenus()
{
    miCodeStyle = new TCodeStyleMenu(this);
    connect(miCodeStyle, &TCodeStyleMenu::StyleChosen, this, &TfrmHotzoniaMain::ChooseCodeStyle);
    QMenu* File = AddMenu(tr("&File"), {cmNew, cmOpenFromHTML, cmWizard, Separator, cmClose,
                                        Separator, cmSave, cmSaveAs, Separator});
    // The submenu is refilled by RecentItemsPopup each time it is about to show. Exit is added
    // after it, so it stays last in the File menu.
    miRecentItems = File->addMenu(tr("&Recent Files"));
    miRecentItems->setObjectName(QStringLiteral("miRecentItems"));
    connect(miRecentItems, &QMenu::aboutToShow, this, &TfrmHotzoniaMain::RecentItemsPopup);
    AddItems(File, {cmExit});
    AddMenu(tr("&View"), {cmViewDesign, cmViewPreview, Separator, cmRuler, Separator, cmZoomIn,
                          cmZoomOut, cmZoomNormal});
    AddMenu(tr("&Shapes"),
            {cmRectangle, cmCircle, cmPolygon, cmTraceRegion, Separator, cmSelectArrow});
    AddMenu(tr("&Areas"), {cmUndo, cmRedo, Separator, cmCut, cmCopy, cmPaste, Separator, cmDelete,
                           Separator, cmBringToFront, cmSendToBack, Separator, cmAreaProperties});
    AddMenu(tr("&Document"), {cmImageInfo, Separator, cmChangeImage, Separator, cmCopyMap,
                              CodeStyleItems, Separator, cmMapProperties});
    AddMenu(tr("&Tools"), {cmTestDefault, cmTestFavorite, Separator, cmOptions});
    AddMenu(tr("&Help"), {cmHelpContents, cmHelpOnline, Separator, cmAbout});

    pumContext = new QMenu(this);
    pumContext->setObjectName(QStringLiteral("pumContext"));
    AddItems(pumContext,
             {cmImageInfo,    Separator,    cmMapProperties, cmAreaProperties, Separator,
              cmCopyMap,      Separator,    cmCut,           cmCopy,           cmPaste,
              cmDelete,       Separator,    cmInsertVertex,  cmDeleteVertex,   Separator,
              cmBringToFront, cmSendToBack, Separator,       cmZoomIn,         cmZoomOut,
              cmZoomNormal});
    pumHTML = new QMenu(this);
    pumHTML->setObjectName(QStringLiteral("pumHTML"));
    AddItems(pumHTML, {cmCopyHtml, cmHTMLSelectAll, Separator, cmCopyMap, CodeStyleItems});
}

QToolBar* TfrmHotzoniaMain::AddToolBar(const QString& Name, const QString& Title,
                                       const QList<int>& Tags)
{
    QToolBar* Bar = QMainWindow::addToolBar(Title);
    Bar->setObjectName(Name);
    Bar->setMovable(false);
    AddItems(Bar, Tags);
    return Bar;
}

void TfrmHotzoniaMain::CreateToolBars()
{
    // A drop-down button in a toolbar: the first command, with the rest in its menu.
    const auto DropDown = [this](QToolBar* Bar, const QString& Name, const QString& Text,
                                 const QList<int>& Tags) {
        auto* Button = new QToolButton(Bar);
        Button->setObjectName(Name);
        Button->setText(Text);
        Button->setToolTip(Text);
        Button->setPopupMode(QToolButton::MenuButtonPopup);
        auto* Menu = new QMenu(Button);
        AddItems(Menu, Tags);
        Button->setMenu(Menu);
        // The button's face runs the first tag of the list. Every caller starts its list with a
        // real command, never with Separator or CodeStyleItems.
        Button->setDefaultAction(Command(Tags.first()));
        // The returned widget action lets UpdateCommandStates enable or disable the whole
        // drop-down button, menu included.
        return Bar->addWidget(Button);
    };

    QToolBar* Main = AddToolBar(QStringLiteral("tbMain"), tr("Main Toolbar"),
                                {cmWizard, cmNew, cmOpenFromHTML, Separator});
    auto* Recent = new QToolButton(Main);
    Recent->setObjectName(QStringLiteral("btnRecentFiles"));
    Recent->setText(tr("Recent Files"));
    Recent->setIcon(RecentFilesIcon());
    // Shares the File menu's recent submenu, so the same aboutToShow refill serves this button
    // too.
    Recent->setMenu(miRecentItems);
    Recent->setPopupMode(QToolButton::InstantPopup);
    Main->addWidget(Recent);
    AddItems(Main, {Separator});
    miSaveItems = DropDown(Main, QStringLiteral("miSaveItems"), tr("Save Items"),
                           {cmSave, cmSaveAs, Separator, CodeStyleItems});
    AddItems(Main, {Separator, cmImageInfo, Separator, cmOptions});
    miTestItems = DropDown(Main, QStringLiteral("miTestItems"), tr("Test In Browser"),
                           {cmTestDefault, cmTestFavorite, Separator, CodeStyleItems});

    // These two toolbars exist already and are only fixed in place here, with their right-click
    // menus turned off.
    for (QToolBar* Bar : {dbcDesign, dbcPreview}) {
        Bar->setMovable(false);
        Bar->setFloatable(false);
        Bar->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    AddItems(dbcDesign,
             {cmRectangle, cmCircle,  cmPolygon,    cmTraceRegion,    cmSelectArrow,  Separator,
              cmUndo,      cmRedo,    Separator,    cmAreaProperties, Separator,      cmCut,
              cmCopy,      cmPaste,   cmDelete,     Separator,        cmRuler,        Separator,
              cmZoomIn,    cmZoomOut, cmZoomNormal, Separator,        cmMapProperties});
    DropDown(dbcDesign, QStringLiteral("miCopyMapItems"), tr("Copy Map"),
             {cmCopyMap, Separator, CodeStyleItems});
    dbcPreview->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddItems(dbcPreview, {cmPreviewBack, cmPreviewForward, Separator, cmPreviewStop, Separator,
                          cmPreviewRefresh, Separator});
    DropDown(dbcPreview, QStringLiteral("miTestInBrowser2"), tr("Test In Browser"),
             {cmTestDefault, cmTestFavorite, Separator, CodeStyleItems});
}

void TfrmHotzoniaMain::MenuClick(QAction* Item)
{
    // An area begun and not finished is abandoned, and one held by the mouse stays
    // where it was, before any command runs.
    FEditor->CancelGestures();
    // A null item is allowed: no handler runs, but gestures are still cancelled and the states
    // refreshed.
    if (Item) {
        const auto Action = FActions.constFind(Item->data().toInt());
        if (Action != FActions.cend())
            (*Action)();
    }
    // Runs after every command, since any handler may change the map, the selection, the page or
    // the zoom.
    UpdateCommandStates();
    SyncToolButtons();
}

void TfrmHotzoniaMain::UpdateCommandStates()
{
    // D means the Design page is showing, and L means a picture is loaded. S adds a selected area
    // to L, and P adds something pasteable to L. Z is the current zoom.
    const bool D = pcMain->currentWidget() == tsDesign;
    const bool L = !FEditor->Map().GraphicFilename().isEmpty();
    const bool S = L && FEditor->Map().SelectedIndex() != -1;
    const bool P = L && FEditor->Edits().CanPasteArea();
    const double Z = FEditor->GraphicInfo().Zoom;

    for (int Tag : {cmSave, cmSaveAs, cmClose, cmViewPreview, cmImageInfo, cmMapProperties,
                    cmCopyMap, cmTestDefault, cmTestFavorite, cmChangeImage})
        Command(Tag)->setEnabled(L);
    miSaveItems->setEnabled(L);
    miTestItems->setEnabled(L);
    // With no picture the Preview tab cannot be chosen, matching the disabled cmViewPreview.
    pcMain->setTabEnabled(pcMain->indexOf(tsPreview), L);
    for (int Tag : {cmZoomNormal, cmRectangle, cmCircle, cmPolygon, cmTraceRegion, cmSelectArrow})
        Command(Tag)->setEnabled(D && L);
    // Worked bounds: at Z = 8.0 Zoom In is disabled, and at Z = 0.25 Zoom Out is disabled, since
    // 0.25 is not above 0.26.
    Command(cmZoomIn)->setEnabled(D && L && Z < 8.0);
    Command(cmZoomOut)->setEnabled(D && L && Z > 0.26);
    for (int Tag : {cmCut, cmCopy, cmDelete, cmAreaProperties})
        Command(Tag)->setEnabled(D && S);
    Command(cmPaste)->setEnabled(D && P);
    // Undo and Redo also need the Design page and a loaded picture, on top of what the history
    // allows.
    UpdateHistoryCommands(D && L);
    // These two do not test L; they rely on the edit object's own answer.
    Command(cmBringToFront)->setEnabled(D && FEditor->Edits().CanBringToFront());
    Command(cmSendToBack)->setEnabled(D && FEditor->Edits().CanSendToBack());
    // The vertex entries only show for a selected polygon.
    const TAreaRec* Selected = FEditor->Map().SelectedArea();
    const bool Polygon = D && Selected && Selected->Style == asPolygon;
    // Hidden rather than merely disabled, so the context menu shows the vertex entries only for a
    // selected polygon.
    Command(cmInsertVertex)->setVisible(Polygon);
    Command(cmDeleteVertex)->setVisible(Polygon);
    Command(cmInsertVertex)->setEnabled(Polygon && FEditor->Edits().CanInsertVertex());
    Command(cmDeleteVertex)->setEnabled(Polygon && FEditor->Edits().CanDeleteVertex());
    Command(cmCopyHtml)->setEnabled(memoHtml->textCursor().hasSelection());
    // Select All is enabled whenever the HTML pane has any text, and Copy only when something in
    // it is selected.
    Command(cmHTMLSelectAll)->setEnabled(!memoHtml->document()->isEmpty());
}

void TfrmHotzoniaMain::UpdateHistoryCommands(bool Allowed)
{
    // The hint names the step, as in "Undo Move Area (Ctrl+Z)".
    const auto Describe = [this](int Tag, const QString& Hint, const QString& HintOfStep,
                                 const QString& Step) {
        QAction* Item = Command(Tag);
        // With an empty step the plain hint is used, for example "Undo"; otherwise the step fills
        // %1, for example "Undo Move Area".
        QString Text = Step.isEmpty() ? Hint : HintOfStep.arg(Step);
        // shortcut() gives only the first of the action's shortcuts, written the way the platform
        // shows keys.
        Text += QStringLiteral(" (") + Item->shortcut().toString(QKeySequence::NativeText) + u')';
        Item->setToolTip(Text);
        Item->setStatusTip(Text);
    };
    Command(cmUndo)->setEnabled(Allowed && FEditor->History().CanUndo());
    Command(cmRedo)->setEnabled(Allowed && FEditor->History().CanRedo());
    Describe(cmUndo, tr("Undo"),
             //: %1 names the step, such as "Move Area"
             tr("Undo %1"), FEditor->History().UndoText());
    Describe(cmRedo, tr("Redo"),
             //: %1 names the step, such as "Move Area"
             tr("Redo %1"), FEditor->History().RedoText());
}

// Moves the check to the tool matching the editor's current mode; the exclusive group clears the
// rest. MenuClick calls this after every command.
void TfrmHotzoniaMain::SyncToolButtons()
{
    // The switch has no default, so a mode outside these five leaves the buttons as they were.
    switch (FEditor->AreaMode()) {
    case asRectangle:
        Command(cmRectangle)->setChecked(true);
        break;
    case asCircle:
        Command(cmCircle)->setChecked(true);
        break;
    case asPolygon:
        Command(cmPolygon)->setChecked(true);
        break;
    case asTraceRegion:
        Command(cmTraceRegion)->setChecked(true);
        break;
    case asNone:
        Command(cmSelectArrow)->setChecked(true);
        break;
    }
}
