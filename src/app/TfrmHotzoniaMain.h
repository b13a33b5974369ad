#pragma once

#include "app/THotzoniaCommands.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QToolBar;
class THotzoniaPanel;
class TMRUList;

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

    // Runs the command of Item (cancelling an unfinished figure first), then updates
    // the command states and the tool buttons.
    void MenuClick(QAction* Item);
    void UpdateCommandStates();
    void SyncToolButtons();
    // Back to 100 %, the Design page, fresh panels and an empty HTML pane.
    void ResetView();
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
    void ShowZoom(double Factor);
    void SyncRulers();
    // Shift zooms; otherwise scrolls 10 pixels, horizontally with Ctrl or without a
    // vertical scroll bar.
    void FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta);

    // Filled in by the document lifecycle: open a picture or HTML file, run the map
    // wizard, and ask to save before the map is closed (true: go on closing).
    std::function<void(const QString& FileName)> OpenAnyFile;
    std::function<void()> ShowWizard;
    std::function<bool()> CloseMap;

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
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
    void FormKeyUp(QKeyEvent* Event);
    void AreaCreated();
    void PageChanged();
    void DeleteSelectedArea();
    void ShowAbout();
    void ToggleDockable();
    void SetDockSizes(int HtmlHeight, int PropertiesWidth);

    QMenu* AddMenu(const QString& Title, const QList<int>& Tags);
    void AddItems(QWidget* Target, const QList<int>& Tags);
    QToolBar* AddToolBar(const QString& Name, const QList<int>& Tags);

    QStringList FArguments;
    THotzoniaPanel* FEditor = nullptr; // owned by scrImage
    std::unique_ptr<TMRUList> FRecentFiles;
    QStringList FTempFiles;
    bool FFirstActivation = true;
    bool FZooming = false;
    double FRulerScale = 1.0;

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
    QWidget* rulerHorz = nullptr;
    QWidget* rulerVert = nullptr;
    QScrollArea* scrImage = nullptr;
    QPlainTextEdit* memoHtml = nullptr;
    QMenu* miRecentItems = nullptr;
    QAction* miSaveItems = nullptr; // the main toolbar's drop-downs
    QAction* miTestItems = nullptr;
    QMenu* pumContext = nullptr;
    QMenu* pumHTML = nullptr;
    QList<QDockWidget*> FDocks; // area, map, image, hint, HTML
    QDockWidget* dkPanelHTML = nullptr;
    QLabel* spCoordinates = nullptr;
    QLabel* spMain = nullptr;
    QLabel* spAreaHint = nullptr;
    QLabel* spZoom = nullptr;
    QTimer timerRuler;
    QTimer timerFirstActivateWizard;
};
