#pragma once

#include "document/TMapDocument.h"
#include "editor/TDisplayImage.h"
#include "editor/TEditorHistory.h"
#include "editor/TGraphicFileInfo.h"
#include "editor/TRubberFigure.h"

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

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
// margin, paints the areas over it, and owns the map document with its HTML.
//
// Its layers are paint passes of this one widget: the displayed picture
// (FDisplayImage, painted from the full-size FSourceImage), then the areas (the
// overlay), then the rubber band. The host hears from it only through its events.
class THotzoniaPanel : public QWidget
{
    Q_OBJECT

    // First, so that the event references below can bind to it.
    TMapDocument FMap;

public:
    static constexpr int ImageMargin = 8;
    // A press held this long (ms) starts a move or resize; a shorter one is a click.
    static constexpr int PressDelay = 250;
    // Handle zones reach this far (picture pixels) from a rectangle's or circle's corner.
    static constexpr int HandleSize = 14;
    // A polygon vertex is grabbed within this distance (picture pixels) in X and in Y.
    static constexpr int VertexReach = 7;
    // A pasted area lies this far right of and below the copied one.
    static constexpr int PasteOffset = 8;

    explicit THotzoniaPanel(QWidget* Parent = nullptr);

    // The map document ------------------------------------------------------------------
    const TMapDocument& Map() const { return FMap; }
    void CreateAreaLists() { FMap.CreateAreaLists(); }
    void FreeAreaLists() { FMap.FreeAreaLists(); }
    int AddRectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const QString& Name,
                    const QString& URL, const QString& MouseOverText, const QString& AltText,
                    const QString& Target);
    int AddCircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom, const QString& Name,
                      const QString& URL, const QString& MouseOverText, const QString& AltText,
                      const QString& Target);
    int AddPolyArea(const TPolyPoints& Points, int Count, const QString& Name, const QString& URL,
                    const QString& MouseOverText, const QString& AltText, const QString& Target,
                    bool Shifted);
    void SetAreaProperty(quint8 PropertyIndex, const QString& Value);
    // Also repaints and raises OnAreaSelected, whatever the index.
    void SelectArea(int Index);
    // Empties the map and both pictures and ends every gesture; no HTML, no event.
    void ClearMap();
    void DescribeArea(int Index, int PointNumber) { FMap.DescribeArea(Index, PointNumber); }
    bool GenerateHTML(const QString& Title, const QString& ImageSource, const QString& MapName,
                      const QString& DefaultURL, quint8 Border, bool WholePage, QString& Result);
    void RegenerateHTML() { FMap.RegenerateHTML(); }
    // Makes Map, built elsewhere (read from a page, made by the wizard), the map being
    // edited: its areas and properties replace the current ones, while the editor's
    // events, their sender, the colours and the loaded picture stay. Every gesture
    // ends, nothing is selected or hot, the areas are repainted and the history
    // starts afresh.
    void AdoptMap(TMapDocument Map);

    QString MapName() const { return FMap.MapName(); }
    void SetMapName(const QString& Value) { FMap.SetMapName(Value); }
    QString DefaultURL() const { return FMap.DefaultURL(); }
    void SetDefaultURL(const QString& Value) { FMap.SetDefaultURL(Value); }
    QString DefaultTarget() const { return FMap.DefaultTarget(); }
    void SetDefaultTarget(const QString& Value) { FMap.SetDefaultTarget(Value); }
    qint32 Border() const { return FMap.Border(); }
    void SetBorder(qint32 Value) { FMap.SetBorder(Value); }
    QString GraphicFilename() const { return FMap.GraphicFilename(); }
    // The map's HTML file, kept for the host.
    QString HTMLFilename() const { return FHTMLFilename; }
    void SetHTMLFilename(const QString& Value) { FHTMLFilename = Value; }

    TColor RegularGridColor() const { return FMap.RegularGridColor(); }
    void SetRegularGridColor(TColor Value) { FMap.SetRegularGridColor(Value); }
    TColor RegularBoxColor() const { return FMap.RegularBoxColor(); }
    void SetRegularBoxColor(TColor Value) { FMap.SetRegularBoxColor(Value); }
    TColor MouseOverGridColor() const { return FMap.MouseOverGridColor(); }
    void SetMouseOverGridColor(TColor Value) { FMap.SetMouseOverGridColor(Value); }
    TColor MouseOverBoxColor() const { return FMap.MouseOverBoxColor(); }
    void SetMouseOverBoxColor(TColor Value) { FMap.SetMouseOverBoxColor(Value); }
    TColor SelectedGridColor() const { return FMap.SelectedGridColor(); }
    void SetSelectedGridColor(TColor Value) { FMap.SetSelectedGridColor(Value); }
    TColor SelectedBoxColor() const { return FMap.SelectedBoxColor(); }
    void SetSelectedBoxColor(TColor Value) { FMap.SetSelectedBoxColor(Value); }

    // Display states: the area takes the state's colours and is redrawn only when they
    // changed. ShowAreaRegular ignores an index outside the map.
    void ShowAreaRegular(int Index);
    void ShowAreaHot(int Index);
    void ShowAreaSelected(int Index);

    // The picture -----------------------------------------------------------------------
    // Loads a GIF, JPEG, PNG or Bitmap picture and chooses the rectangle tool; NewMap
    // starts an empty map at zoom 1.0, otherwise the areas and the zoom stay (the host
    // lays the panel out again and updates its zoom display). On failure the editor
    // is left exactly as it was and ErrorMessage names the file and the reason.
    [[nodiscard]] bool LoadGraphic(const QString& FileName, bool NewMap, QString& ErrorMessage);
    const TGraphicFileInfo& GraphicInfo() const { return FGraphicInfo; }
    // The displayed picture's size Wd x Hd.
    QSize DisplaySize() const { return FDisplayImage.Size(); }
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
    // Changes only the field; ChangeAreaMode also shows the prompt and the cursor.
    void SetAreaMode(TAreaStyle Mode) { FAreaMode = Mode; }
    void ChangeAreaMode(TAreaStyle Mode);
    void ShowStatus(const QString& Text);
    // The cursor over the picture; the hourglass also shows application-wide while
    // the panel is busy.
    void SetPanelCursor(int CursorId);
    int PanelCursor() const { return FPanelCursor; }
    // "Loading... n%" while a picture decodes; at the end the tool's prompt returns.
    void ImageProgress(TProgressStage Stage, int Percent);

    // Ends whatever the mouse is doing: an unfinished figure is abandoned, and an area
    // held for a move or resize stays where it was, the rest of that press being
    // ignored. Every command calls it before it acts; the host calls it before its own.
    void CancelGestures();
    bool Drawing() const { return FDrawing; }
    bool Moving() const { return FMoving; }
    bool Resizing() const { return FResizing; }
    // What is shown over the areas right now (empty when nothing is).
    const TRubberFigure& RubberBand() const { return FRubberBand; }

    // Mouse input in display pixels, relative to the displayed picture's corner. The
    // widget's own mouse events arrive here; clicks act on the release.
    void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImageMouseMove(int X, int Y);
    void ImageMouseUp(Qt::MouseButton Button, int X, int Y);
    void ImageDblClick();
    void PressTimerFired();
    // Tests shorten the press delay instead of waiting a quarter second each time.
    void SetPressDelay(int Milliseconds) { FPressTimer.setInterval(Milliseconds); }

    // Pointing -------------------------------------------------------------------------
    // The cursor for a handle of area Index at the picture point (X, Y), or -1; Handle
    // becomes the handle's or vertex's number, or 0.
    int HandleAt(int Index, int X, int Y, int& Handle) const;
    int RegionIndexAt(int X, int Y) const { return FMap.RegionIndexAt(QPoint(X, Y)); }
    void UpdateHover();
    void ClickSelect(Qt::MouseButton Button, int X, int Y);

    // Area commands on the selected area; the area clipboard outlives maps and pictures.
    void CopyArea();
    void CutArea();
    // Shift held in Modifiers pastes exactly over the copied area.
    void PasteArea(Qt::KeyboardModifiers Modifiers = QGuiApplication::keyboardModifiers());
    void DeleteArea();
    bool CanPasteArea() const { return FClipArea.Style != asNone; }

    // Editing areas in place; each change is one undo step ----------------------------
    // Moves the selected area by (Dx, Dy) picture pixels, only as far as the picture
    // allows; a run of nudges to one area is a single undo step.
    void NudgeSelectedArea(int Dx, int Dy);
    // The vertex commands act where the latest right-click was, on the selected
    // polygon: inserting on an edge (up to 100 vertices), deleting a vertex (never
    // below 3).
    bool CanInsertVertex() const;
    bool CanDeleteVertex() const;
    void InsertVertex();
    void DeleteVertex();
    // Where areas overlap, the first one in the map is the one a click picks.
    bool CanBringToFront() const { return FMap.SelectedIndex() > 0; }
    bool CanSendToBack() const;
    void BringToFront();
    void SendToBack();

    // Shown when the pasted copy cannot lie beside the copied area without a coordinate
    // leaving the 32-bit range.
    static inline const QString PastedInPlaceText =
        QStringLiteral("The area cannot be moved that far: pasted over the copied area.");

    // Undo and redo ------------------------------------------------------------------
    // The map as it is now is where undo stops: a new map, a page's map, a closed one.
    void StartHistory();
    // Records a change the host made to the map (a property edited in a grid) as
    // Text. The editor records its own changes.
    void CommitChange(const QString& Text);
    bool CanUndo() const { return FHistory.CanUndo(); }
    bool CanRedo() const { return FHistory.CanRedo(); }
    QString UndoText() const { return FHistory.UndoText(); }
    QString RedoText() const { return FHistory.RedoText(); }
    int UndoStepCount() const { return FHistory.StepCount(); }
    // Changed since the history started (a new or opened map) or since MarkSaved.
    bool IsModified() const { return !FHistory.IsClean(); }
    // The map as it is now is what its page holds.
    void MarkSaved();
    // Both end every gesture first and raise OnMapRestored afterwards.
    void Undo();
    void Redo();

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
    // A step was recorded, undone or redone, or the history started afresh.
    TNotifyEvent OnHistoryChanged;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    struct TPendingPress
    {
        int X = 0;
        int Y = 0;
        Qt::MouseButton Button = Qt::NoButton;
        Qt::KeyboardModifiers Shift;
    };

    void SetZoom(double Zoom);
    void SetDisplaySizeForZoom();
    void RepaintArea(int Index);
    void LetMessageLoopRun();
    bool HasPicture() const;
    QPoint ToPicture(int X, int Y) const { return DisplayToPicture(QPoint(X, Y)); }
    // The nearest display pixel of the picture itself (never its margin).
    QPoint ClampToPicture(int X, int Y) const;
    // Moves and resizes use the vertical ratio for both axes.
    int ToPictureDistance(int DisplayDistance) const;
    QPoint ToDisplayPoint(QPoint Picture) const;
    QRect ToDisplayBox(const TAreaBox& Box) const;
    void SetRubberBand(const TRubberFigure& Figure);

    // Drawing tools
    TRubberFigure ToolFigure() const;
    void ShowToolFigure();
    void CancelTool();
    void FinishTool(int NewIndex, const QString& Prompt);
    void BeginRect(int X, int Y);
    void TrackRect(int X, int Y);
    void FinishRect();
    void CancelRect();
    void BeginCircle(int X, int Y);
    void TrackCircle(int X, int Y);
    void FinishCircle();
    void CancelCircle();
    void BeginPoly(int X, int Y);
    void TrackPoly(int X, int Y);
    void AddPolyPoint(int X, int Y);
    void FinishPoly();
    void CancelPoly();
    void RefusePoly();

    // Gestures of the selection arrow
    int AreaAt(QPoint Picture, int& Handle) const;
    TRubberFigure OutlineFigure(const TAreaRec& Shape) const;
    TRubberFigure ResizeFigure() const;
    void BeginMove(int Index, int X, int Y);
    void TrackMove(int X, int Y);
    void EndMove();
    void BeginResize(int Index, int Handle, QPoint Picture);
    void TrackResize(int X, int Y);
    void EndResize();
    // Resets every gesture silently, as a new map or a restored state needs.
    void EndGestures();
    void RemoveSelectedArea(const QString& StepText);
    // Tells the host that areas came or went, and which one is selected now.
    void AreasChanged();

    // Undo
    TEditorState CurrentState() const;
    void RestoreState(const TEditorState& State);
    void CommitChange(const QString& Text, int MergeKey);
    void HistoryChanged();
    // The selected area's vertices, or null when it is not a polygon.
    const TAreaPoly* SelectedPolygon() const;

    QImage FSourceImage;
    TDisplayImage FDisplayImage;
    TGraphicFileInfo FGraphicInfo;
    QString FHTMLFilename;

    TAreaStyle FAreaMode = asNone;
    int FPanelCursor = 0;
    bool FBusyCursorShown = false;

    // Drawing: display pixels throughout.
    bool FDrawing = false;
    QPoint FAnchor;
    QPoint FCurrent;
    TPolyPoints FPolyPoints; // the placed vertices
    bool FPointerOutside = true;
    TRubberFigure FRubberBand;

    // Pointing, moving and resizing.
    QTimer FPressTimer;
    bool FPressPending = false;
    TPendingPress FPendingPress;
    bool FPressOnPicture = false;
    QPoint FLastMouse;
    bool FMoving = false;
    int FMoveIndex = -1;
    TAreaRec FMoveOutline; // the area's geometry at the tracked position
    bool FResizing = false;
    int FResizeIndex = -1;
    int FResizeHandle = 0;
    TAreaRec FResizeOutline; // the area's geometry at the tracked size
    QPoint FResizeAnchor;    // picture pixels

    TAreaRec FClipArea;
    QPoint FContextPoint; // picture pixels of the latest right-click

    TEditorHistory FHistory{[this](const TEditorState& State) { RestoreState(State); }};
};
