#pragma once

#include "document/TMapDocument.h"
#include "editor/TAreaEdits.h"
#include "editor/TDisplayImage.h"
#include "editor/TEditorHistory.h"
#include "editor/TGraphicFileInfo.h"
#include "editor/TRubberFigure.h"
#include "editor/tools/TDrawingTool.h"

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <variant>

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TImageProgressEvent =
    std::function<void(QObject* Sender, const QString& StatusMessage, int Percent)>;

enum TProgressStage
{
    psStarting,
    psRunning,
    psEnding
};

// The editor component: shows the map's picture at a zoom factor with an 8-pixel
// margin, paints the areas over it, and routes the mouse to the chosen drawing tool or,
// with the selection arrow, to pointing, moving and resizing areas.
//
// Its layers are paint passes of this one widget: the displayed picture
// (FDisplayImage, painted from the full-size FSourceImage), then the areas (the
// overlay), then the rubber band. The map itself is a TMapDocument it owns: callers
// read and edit it through Map(), and the editor repaints when its areas change. The
// area commands live in Edits(), the undo history in History(). The host hears from it
// only through its events.
class THotzoniaPanel : public QWidget, private TToolHost, private TAreaEditsHost
{
    Q_OBJECT

    // First, so that the event references below can bind to it.
    TMapDocument FMap;

public:
    static constexpr int ImageMargin = 8;

    explicit THotzoniaPanel(QWidget* Parent = nullptr);

    // The map document ------------------------------------------------------------------
    const TMapDocument& Map() const { return FMap; }
    TMapDocument& Map() { return FMap; }
    bool GenerateHTML(const QString& Title, const QString& ImageSource, const QString& MapName,
                      const QString& DefaultURL, quint8 Border, bool WholePage, QString& Result);
    // Also repaints and raises OnAreaSelected, whatever the index.
    void SelectArea(int Index);
    // Empties the map and both pictures and ends every gesture; no HTML, no event.
    void ClearMap();
    // Makes Map, built elsewhere (read from a page, made by the wizard), the map being
    // edited: its areas and properties replace the current ones, while the editor's
    // events, their sender, the colours and the loaded picture stay. Every gesture
    // ends, nothing is selected or hot, the areas are repainted and the history
    // starts afresh.
    void AdoptMap(TMapDocument Map);

    // The picture -----------------------------------------------------------------------
    // Loads a GIF, JPEG, PNG or Bitmap picture and chooses the rectangle tool; NewMap
    // starts an empty map at zoom 1.0, otherwise the areas and the zoom stay (the host
    // lays the panel out again and updates its zoom display). On failure the editor
    // is left exactly as it was and ErrorMessage names the file and the reason.
    [[nodiscard]] bool LoadGraphic(const QString& FileName, bool NewMap, QString& ErrorMessage);
    const TGraphicFileInfo& GraphicInfo() const { return FGraphicInfo; }
    // The displayed picture's size Wd x Hd.
    QSize DisplaySize() const override { return FDisplayImage.Size(); }
    const QImage& SourceImage() const { return FSourceImage; }

    // Zoom doubles or halves the factor, or returns to 1.0; the host keeps it within
    // 25 % to 800 % and lays the panel out afterwards (LayoutPanel).
    void ZoomIn();
    void ZoomOut();
    void ZoomNormal();
    // The picture at (8,8), the panel 16 pixels larger than the displayed picture.
    void LayoutPanel();

    // Picture pixels to display pixels: trunc(c * Hd / H), the same scale for X and Y.
    double DisplayScale() const;
    // Display pixels to picture pixels: X * W div Wd and Y * H div Hd.
    QPoint DisplayToPicture(QPoint DisplayPoint) const;

    // Tools and status ----------------------------------------------------------------
    TAreaStyle AreaMode() const { return FAreaMode; }
    // Chooses the drawing tool of a kind (asNone: the selection arrow) and shows its
    // prompt and cursor.
    void ChangeAreaMode(TAreaStyle Mode);
    // Shows the drawing tool's prompt again, as after a change of the options it names.
    void ShowToolPrompt();
    int PanelCursor() const { return FPanelCursor; }
    // "Loading... n%" while a picture decodes; at the end the tool's prompt returns.
    void ImageProgress(TProgressStage Stage, int Percent);

    // Ends whatever the mouse is doing: an unfinished figure is abandoned, and an area
    // held for a move or resize stays where it was, the rest of that press being
    // ignored. Every command calls it before it acts; the host calls it before its own.
    void CancelGestures();
    bool Drawing() const { return FTool && FTool->Active(); }
    bool Moving() const { return std::holds_alternative<TMoveGesture>(FGesture); }
    bool Resizing() const { return std::holds_alternative<TResizeGesture>(FGesture); }
    // What is shown over the areas right now (empty when nothing is).
    const TRubberFigure& RubberBand() const { return FRubberBand; }

    // Mouse input in display pixels, relative to the displayed picture's corner. The
    // widget's own mouse events arrive here; clicks act on the release.
    void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageMouseMove(int X, int Y);
    void ImageMouseUp(Qt::MouseButton Button, int X, int Y);
    void ImageDblClick();
    // A turn of the wheel over the picture; true when the drawing tool took it.
    bool ImageWheel(Qt::KeyboardModifiers Shift, int WheelDelta);
    // Tests shorten the press delay instead of waiting a quarter second each time.
    void SetPressDelay(int Milliseconds) { FPressTimer.setInterval(Milliseconds); }

    // Commands on the selected area, and the undo history of every change of the map.
    TAreaEdits& Edits() { return FEdits; }
    TEditorHistory& History() { return FHistory; }

    // Events, skipped when unassigned -------------------------------------------------
    TNotifyEvent OnAreaCreated;
    TNotifyEvent OnAreaSelected;
    // The document's own events, raised with the editor as sender. Without a handler
    // the document does not even build the HTML.
    TStatusMessageEvent& OnAreaHint = FMap.OnAreaHint;
    TNotifyEvent OnBeforeSelectionChange;
    TNotifyEvent OnContextMenu;
    TImageProgressEvent OnImageProgress;
    TStatusMessageEvent OnMousePosHint;
    TStatusMessageEvent& OnNewHTML = FMap.OnNewHTML;
    TStatusMessageEvent OnStatusMessage;
    // Areas were added, removed or put in another order; OnAreaSelected follows when
    // the selection may have changed with them.
    TNotifyEvent OnUpdateAreas;
    // Undo or redo replaced the map (and perhaps the picture): everything shown of it
    // is out of date.
    TNotifyEvent OnMapRestored;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    // A press held this long (ms) starts a move or resize; a shorter one is a click.
    static constexpr int PressDelay = 250;

    struct TPendingPress
    {
        int X = 0;
        int Y = 0;
        Qt::MouseButton Button = Qt::NoButton;
        Qt::KeyboardModifiers Shift;
    };
    // The arrow's press-and-hold work: moving an area by its body, or resizing it by a
    // handle or vertex. Each keeps the area's geometry as tracked so far.
    struct TMoveGesture
    {
        int Index = -1;
        QPoint Anchor; // display pixels
        TAreaRec Outline;
    };
    struct TResizeGesture
    {
        int Index = -1;
        int Handle = 0;
        QPoint Anchor; // picture pixels
        TAreaRec Outline;
    };
    using TGesture = std::variant<std::monostate, TMoveGesture, TResizeGesture>;

    // What the drawing tools reach.
    QPoint ToPicture(QPoint DisplayPoint) const override { return DisplayToPicture(DisplayPoint); }
    QPoint ToDisplay(QPoint PicturePoint) const override { return ToDisplayPoint(PicturePoint); }
    const QImage& Picture() const override { return FSourceImage; }
    void ShowPrompt(const QString& Text) override { ShowStatus(Text); }
    void ShowFigure(const TRubberFigure& Figure) override;
    void AddDrawnArea(const TAreaRec& Area, const QString& StepText,
                      const QString& Prompt) override;
    void ShowMessage(const QString& Text) override;
    bool Confirm(const QString& Text) override;

    // What the area commands reach.
    TMapDocument& Document() override { return FMap; }
    QSize PictureSize() const override;
    QPoint ContextPoint() const override { return FContextPoint; }
    void EndEveryGesture() override { CancelGestures(); }
    void MapEdited(const QString& Text, int MergeKey) override;
    void SelectedAreaRemoved() override;
    void AreaListChanged(bool SelectionToo) override;

    void ShowStatus(const QString& Text);
    // The cursor over the picture; the hourglass also shows application-wide while
    // the panel is busy.
    void SetPanelCursor(int CursorId);
    void SetZoom(double Zoom);
    void SetDisplaySizeForZoom();
    void ShowAreaRegular(int Index);
    void ShowAreaHot(int Index);
    // Repaints an area whose colours changed.
    void RepaintArea(int Index);
    void LetMessageLoopRun();
    bool HasPicture() const;
    // The nearest display pixel of the picture itself (never its margin).
    QPoint ClampToPicture(int X, int Y) const;
    // Moves and resizes use the vertical ratio for both axes.
    int ToPictureDistance(int DisplayDistance) const;
    QPoint ToDisplayPoint(QPoint Picture) const;
    QRect ToDisplayBox(const TAreaBox& Box) const;
    void SetRubberBand(const TRubberFigure& Figure);

    // The selection arrow
    void PressTimerFired();
    void UpdateHover();
    void ClickSelect(Qt::MouseButton Button, int X, int Y);
    TRubberFigure OutlineFigure(const TAreaRec& Shape) const;
    TRubberFigure ResizeFigure(const TResizeGesture& Resize) const;
    void BeginMove(int Index, int X, int Y);
    void TrackMove(TMoveGesture& Move, int X, int Y);
    void EndMove();
    void BeginResize(int Index, int Handle, QPoint Picture);
    void TrackResize(TResizeGesture& Resize, int X, int Y);
    void EndResize();
    // Resets every gesture silently, as a new map or a restored state needs.
    void EndGestures();

    TEditorState CurrentState() const;
    void RestoreState(const TEditorState& State);

    QImage FSourceImage;
    TDisplayImage FDisplayImage;
    TGraphicFileInfo FGraphicInfo;

    TAreaStyle FAreaMode = asNone;
    // The chosen drawing tool; none for the selection arrow.
    std::unique_ptr<TDrawingTool> FTool;
    int FPanelCursor = 0;
    bool FBusyCursorShown = false;

    bool FPointerOutside = true;
    TRubberFigure FRubberBand;

    // Pointing, moving and resizing.
    QTimer FPressTimer;
    bool FPressPending = false;
    TPendingPress FPendingPress;
    bool FPressOnPicture = false;
    QPoint FLastMouse;
    TGesture FGesture;
    QPoint FContextPoint; // picture pixels of the latest right-click

    TAreaEdits FEdits{*this};
    TEditorHistory FHistory{[this] { return CurrentState(); },
                            [this](const TEditorState& State) { RestoreState(State); },
                            [this] { CancelGestures(); }};
};
