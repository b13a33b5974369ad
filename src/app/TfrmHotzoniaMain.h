#pragma once

#include "app/THotzoniaCommands.h"
#include "app/THotzoniaPropertyPanels.h"
#include "document/TMapDocument.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class THtmlPane;
class QScrollArea;
class QTabWidget;
class QToolBar;
class THotzoniaPanel;
class TMapPage;
class TRuler;
class TMRUList;
class TCodeStyleMenu;
class TPreviewBrowser;
class TRecoveryFolder;
class TRecoveryKeeper;
struct TRecoveredMap;

// The program's main window: the editor on the Design page, the HTML pane, the
// property panels and the status bar. Every menu item, toolbar button and pop-up entry
// is a command carrying its tag; MenuClick runs it and then brings the enabled state
// of every command up to date.
class TfrmHotzoniaMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmHotzoniaMain(const QStringList& Arguments = {}, QWidget* Parent = nullptr);
    ~TfrmHotzoniaMain() override;

    THotzoniaPanel& Editor() const { return *FEditor; }
    QAction* Command(int Tag) const { return FCommands.value(Tag); }
    // Whether the command with this tag has something to run.
    bool CanRun(int Tag) const { return FActions.contains(Tag); }

    // Runs the command of Item (cancelling an unfinished figure first), then updates
    // the command states and the tool buttons.
    void MenuClick(QAction* Item);
    void UpdateCommandStates();
    void UpdateHistoryCommands(bool Allowed);
    void SyncToolButtons();
    // Back to 100 %, the Design page, fresh panels and an empty HTML pane.
    void ResetView();
    void RefreshPanels(TRefreshPanels Which);
    THotzoniaPropertyPanels& Panels() const { return *FPanels; }
    // The Design page or the picture's scroll box has the keyboard focus.
    bool DesignSurfaceFocused() const;

    // Zoom, rulers and the wheel.
    enum class TZoomKind
    {
        In,
        Out,
        Normal
    };
    void ZoomStep(TZoomKind Kind);
    // The zoom label and the rulers, from the editor's zoom and scroll position.
    void ShowZoom();
    void SyncRulers();
    // Shift zooms; otherwise scrolls 10 pixels, horizontally with Ctrl or without a
    // vertical scroll bar. SidewaysDelta (a tilted wheel, a touchpad swipe) always
    // scrolls horizontally; a delta of 0 does nothing.
    void FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta, int SidewaysDelta = 0);

    // The map's life. Each returns whether it went through; questions go through
    // the prompt seam.
    // Start, when given, is the map to begin with (its name, default link and
    // target); otherwise the new map starts empty.
    bool NewMapFromPicture(QString FileName, std::optional<TMapDocument> Start = std::nullopt);
    bool StartNewMap(const QString& FileName, std::optional<TMapDocument> Start = std::nullopt);
    // Asks whether to save first; false when the user cancelled or the save failed.
    bool CloseMap();
    bool SaveMap();
    bool SaveMapAs();
    // Writes the whole page to FileName, which then becomes the map's page, and puts
    // the picture beside it; false (and the map's page unchanged) when it failed.
    bool WritePage(const QString& FileName);
    void CopyPictureBeside(const QString& PageFile);
    void ChangePicture();
    void UpdateCaption();
    // A picture starts a new map, a page opens one of its maps.
    void OpenAnyFile(const QString& FileName);
    void OpenFromHtml(QString FileName);
    // Opens the map MapName of Page, a page already read.
    void LoadMapFromHtml(const TMapPage& Page, const QString& MapName);
    void DeleteTempFiles();
    // The temporary pages written since the map was opened, in order.
    const QStringList& TempFiles() const { return FTempFiles; }
    // Files dropped on the window: the first one is opened.
    void dftMainDrop(const QList<QUrl>& Files);
    // How a drop offering Offered is taken: a copy or a link, never a move; Ignore
    // when neither is offered.
    static Qt::DropAction DropActionFor(Qt::DropActions Offered);
    static QString PictureFilter();
    static QString HtmlFilter();

    // Recovery of unsaved maps. The copy of the map being edited, kept while it has
    // unsaved changes:
    TRecoveryKeeper& Recovery() const { return *FRecovery; }
    // Offers, one by one, the maps that programs no longer running left unsaved, until
    // one is restored; true when one was. Damaged files and maps whose picture is gone
    // are named and moved aside.
    bool OfferRecoveredMaps();
    // Opens a map brought back from a recovery file on its picture, at its zoom and
    // with its page, marked unsaved; its page is not touched. False, with Error, when
    // the picture cannot be loaded.
    bool RestoreRecoveredMap(const TRecoveredMap& Content, QString& Error);

    // Runs the map wizard and carries out what it collected.
    void ShowWizard();

    // Testing the map: the whole page goes to a new temporary page in the page folder
    // and is shown in the default browser, the favourite browser or the Preview page.
    enum class TBrowserKind
    {
        Default,
        Favorite,
        Preview
    };
    // For Favorite, Program is the browser to start; when it is empty or gone the user
    // is asked for one, and UsedProgram receives the chosen one (it stays as it was on
    // Cancel).
    void TestInBrowser(TBrowserKind Kind, const QString& Program, QString& UsedProgram);
    // Where the temporary pages go: the page's folder when the map has been saved,
    // otherwise the picture's.
    QString PreviewFolder() const;
    // The map code, as a page would hold it, goes to the clipboard as plain text.
    void CopyMapToClipboard();
    // What to ask the map for: its code or a whole page in the chosen code style.
    TMapCodeRequest CodeRequest(bool WholePage, const QString& Title,
                                const QString& ImageSource = QString()) const;
    // The user chose another code style: it is kept with the options and shown at once.
    void ChooseCodeStyle(TMapCodeStyle Style);
    // The Preview page's browser (a QWebEngineView); null until the Preview page was
    // first shown, or when its module could not be loaded.
    QWidget* PreviewBrowser() const { return ewbPreview; }

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void CreateEditor();
    void CreateCommands();
    void CreateMenus();
    void CreateToolBars();
    void CreatePages();
    void CreateDocks();
    void CreateStatusBar();
    void BindEditorEvents();
    void ApplyPanelSizes();
    void FormActivate();
    // Acts on a key's release, with the modifiers held when it went down.
    void FormKeyUp(QKeyEvent* Event);
    void AreaCreated();
    void CreateRecovery();
    // The map being edited as a recovery file holds it.
    TRecoveredMap RecoveryContent() const;
    // How the map being edited came to be replaced.
    enum class TMapReplacement
    {
        Started,   // a new, opened or wizard-made map: its undo history starts here
        Restored,  // undo or redo brought back an earlier map
        Recovered, // a map left unsaved by a program that ended: its history starts
                   // here, unsaved
    };
    // Everything shown of the map follows a replaced map, always in this order: the
    // history's starting point, the caption, the panels, the HTML, the command states.
    void MapReplaced(TMapReplacement How);
    // Starts a new map on the picture FileName (see StartNewMap), replaced as How says.
    // Why the picture could not be loaded goes to Error when given, else to the user.
    bool StartMap(const QString& FileName, std::optional<TMapDocument> Start, TMapReplacement How,
                  QString* Error = nullptr);
    void PageChanged();
    void DeleteSelectedArea();
    // Arrow keys move the selected area on the Design page; false when they are left
    // to scroll the picture.
    bool NudgeKeyPressed(const QKeyEvent* Event);
    // The status bar's reminder of areas without a link or alt text.
    void ShowMapGaps();
    // Checking every area of a large map takes a while: a burst of changes brings the
    // reminder up to date once, when the changes pause, after the window has painted.
    void ScheduleMapGaps();
    void ShowAbout();
    // The three hatch colours from the options.
    void ApplyAreaColors();
    // The code style from the options: checked in its menu, written in the HTML pane
    // and on the Preview page.
    void ApplyCodeStyle();
    void ToggleDockable();
    void FocusGrid(QDockWidget* Dock, TPropertyGrid& Grid);
    void SetDockSizes(int HtmlHeight, int PropertiesWidth);
    // The page of the map when it was saved, else its picture; empty without a map.
    QString CurrentMapFile() const;
    // File dialogs start in the map's folder, else the last one used, else at home.
    bool AskOpenFileName(QString& FileName, const QString& FileFilter);
    bool AskSaveFileName(QString& FileName);
    void RecentItemsPopup();
    void CreatePreviewBrowser();
    void SyncPreviewCommands();
    // A new temporary page when the Preview page is shown, a blank one when it is left.
    void ShowPreviewPage(bool Shown);
    bool ewbPreviewBeforeNavigate2(const QUrl& Url, bool LinkClicked);

    QMenu* AddMenu(const QString& Title, const QList<int>& Tags);
    void AddItems(QWidget* Target, const QList<int>& Tags);
    QToolBar* AddToolBar(const QString& Name, const QString& Title, const QList<int>& Tags);

    QStringList FArguments;
    // Declared before the keeper, so that its lock outlives the keeper's last removal.
    std::unique_ptr<TRecoveryFolder> FRecoveryFolder;
    std::unique_ptr<TRecoveryKeeper> FRecovery;
    THotzoniaPanel* FEditor = nullptr; // owned by scrImage
    // Writes into the editor, so it goes before the editor (a child widget) does.
    std::unique_ptr<THotzoniaPropertyPanels> FPanels;
    std::unique_ptr<TMRUList> FRecentFiles;
    QStringList FTempFiles;
    QString FPreviewFile;
    bool FFirstActivation = true;
    bool FZooming = false;
    // The last key pressed and the modifiers held then: a user who lets go of Ctrl a
    // moment before X still pressed Ctrl+X.
    int FKeyDown = 0;
    Qt::KeyboardModifiers FKeyDownModifiers;

    QHash<int, QAction*> FCommands;
    QHash<int, std::function<void()>> FActions;
    QActionGroup* FToolGroup = nullptr;
    QActionGroup* FViewGroup = nullptr;

    QTabWidget* pcMain = nullptr;
    QWidget* tsDesign = nullptr;
    QWidget* tsPreview = nullptr;
    QToolBar* dbcDesign = nullptr;
    QToolBar* dbcPreview = nullptr;
    QWidget* pnlRulerHostHorz = nullptr;
    TRuler* rulerHorz = nullptr;
    TRuler* rulerVert = nullptr;
    QScrollArea* scrImage = nullptr;
    THtmlPane* memoHtml = nullptr;
    QWidget* ewbPreview = nullptr;              // made when the Preview page is first shown
    TPreviewBrowser* FPreviewBrowser = nullptr; // the same object as ewbPreview
    QMenu* miRecentItems = nullptr;
    QAction* miSaveItems = nullptr; // the main toolbar's drop-downs
    QAction* miTestItems = nullptr;
    TCodeStyleMenu* miCodeStyle = nullptr; // shared by every place code is made
    QMenu* pumContext = nullptr;
    QMenu* pumHTML = nullptr;
    QList<QDockWidget*> FDocks; // area, map, image, hint, HTML
    QDockWidget* dkPanelArea = nullptr;
    QDockWidget* dkPanelMap = nullptr;
    QDockWidget* dkPanelImage = nullptr;
    QDockWidget* dkPanelHTML = nullptr;
    QLabel* spCoordinates = nullptr;
    QLabel* spMain = nullptr;
    QLabel* spAreaHint = nullptr;
    QLabel* spZoom = nullptr;
    QLabel* spMapGaps = nullptr;
    QTimer timerRuler;
    QTimer timerMapGaps;
    QTimer timerFirstActivateWizard;
};
