#pragma once

#include "app/THotzoniaCommands.h"
#include "document/TMapDocument.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QWidget;
class TAreaListModel;
class THotzoniaPanel;
class TPropertyGrid;
class TPropertyRow;

// Which property panels RefreshPanels brings up to date.
enum TRefreshPanel
{
    rpAreaList = 0x1,
    rpAreaGrid = 0x2,
    rpMapGrid = 0x4,
    rpImageGrid = 0x8,
    rpAll = rpAreaList | rpAreaGrid | rpMapGrid | rpImageGrid
};
Q_DECLARE_FLAGS(TRefreshPanels, TRefreshPanel)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRefreshPanels)

// The area grid's rows are tagged with the TAreaProperty they edit; the read-only
// Shape row comes last with this tag.
inline constexpr int AreaShapeTag = apMouseOverText + 1;

// The map grid's rows, tagged from the top.
enum TMapGridRow : int
{
    mgName,
    mgDefaultURL,
    mgDefaultTarget,
    mgPictureAltText
};

// The image grid's rows, tagged from the top.
enum TImageGridRow : int
{
    igFileName,
    igFileType,
    igSize,
    igColorDepth
};

// The property panels beside the editor: the selected area's properties, the map's
// properties, facts about the picture, and a hint panel that explains the row being
// edited. Edits posted in the area and map grids are written into the editor's map,
// which regenerates the HTML; nothing here asks the user anything.
//
// The host owns the panels (a std::unique_ptr member destroyed before the editor, which
// must outlive them). Their four widgets (AreaPanel, MapPanel, ImagePanel, HintPanel)
// start as children of the parent given, go wherever the host places them, typically
// into dock widgets, and are deleted with the panels if they still exist.
class THotzoniaPropertyPanels : public QObject
{
    Q_OBJECT

public:
    // The File row's button changes the picture when the host allows it, otherwise it
    // opens a picture for a new map.
    static constexpr int ChangeImageCommand = cmChangeImage;
    static constexpr int NewMapCommand = cmNew;

    THotzoniaPropertyPanels(THotzoniaPanel& Editor, QWidget* Parent);
    ~THotzoniaPropertyPanels() override;

    // The contents of the docks "Area Properties" (the hidden area list above the area
    // grid), "Map Properties", "Image Properties" and "Property Hint".
    QWidget* AreaPanel() const;
    QWidget* MapPanel() const;
    QWidget* ImagePanel() const;
    QWidget* HintPanel() const;
    // The caption the hint dock should show: "Property Hint" until a row is edited.
    QString HintCaption() const { return FHintCaption; }
    QString HintText() const;

    TPropertyGrid& AreaGrid() const;
    TPropertyGrid& MapGrid() const;
    TPropertyGrid& ImageGrid() const;
    // Hidden, and up to date whenever it is asked for; choosing an entry selects its
    // area.
    QComboBox& AreaList() const;

    // Each named panel in the order area list, area grid, map grid, image grid.
    void RefreshPanels(TRefreshPanels Which);
    // Ends and posts the edits in progress of all three grids, before the map is saved
    // or copied.
    void CommitPropertyEdits();
    // Keyboard focus to the grid's first row; a disabled grid is left alone.
    void FocusPropertyGrid(TPropertyGrid& Grid);
    // Posts an edit in progress in the area grid into the selected area. The host calls
    // it before the editor changes its selection, so a typed value goes to the area it
    // was typed for.
    void PostPendingAreaEdit();

    // The host's commands, for the File row's button; skipped when unassigned.
    std::function<bool(int Tag)> IsCommandEnabled;
    std::function<void(int Tag)> RunCommand;

    // Events, skipped when unassigned.
    // An edit was written into the map (and its HTML regenerated).
    std::function<void(QObject* Sender)> OnMapEdited;
    std::function<void(QObject* Sender, const QString& Caption)> OnHintCaptionChanged;

private:
    void CreateAreaPanel(QWidget* Parent);
    void CreateMapGrid(QWidget* Parent);
    void CreateImageGrid(QWidget* Parent);
    void CreateHintPanel(QWidget* Parent);

    void RefreshAreaList();
    void FillAreaList();
    void RefreshAreaGrid();
    void RefreshMapGrid();
    void RefreshImageGrid();
    void ChooseSelectedAreaInList();
    void SetAreaListText(const QString& Text);

    void ShowRowHint(const TPropertyRow& Row);
    void SetHintCaption(const QString& Caption);
    // Tells the host; an edit that Changed the map is also one undo step, StepText.
    void MapEdited(const QString& StepText, bool Changed);

    void vgAreaPropEdited(TPropertyRow& Row);
    void vgMapPropEdited(TPropertyRow& Row);
    void erAreaPropTargetEditPropertiesCloseUp();
    void erMapPropDefTargetEditPropertiesCloseUp();
    void erImgPropFileNameEditPropertiesButtonClick();
    void cboAreasClick(int Position);

    THotzoniaPanel& FEditor;
    QString FHintCaption;

    // The panels' own widgets; the host may destroy them first.
    QPointer<QWidget> FAreaPanel;
    QPointer<TPropertyGrid> vgMapProp;
    QPointer<TPropertyGrid> vgImageProp;
    QPointer<QPlainTextEdit> memoPropertyHint;

    // Inside FAreaPanel.
    QWidget* pnlAreaPropListHost = nullptr;
    QComboBox* cboAreas = nullptr;
    TAreaListModel* FAreaEntries = nullptr;
    // The map's areas changed since the list was last filled.
    bool FAreaListStale = false;
    TPropertyGrid* vgAreaProp = nullptr;

    TPropertyRow* erAreaPropName = nullptr;
    TPropertyRow* erAreaPropURL = nullptr;
    TPropertyRow* erAreaPropAlt = nullptr;
    TPropertyRow* erAreaPropTarget = nullptr;
    TPropertyRow* erAreaPropMouseOver = nullptr;
    TPropertyRow* erAreaPropShape = nullptr;
    TPropertyRow* erMapPropName = nullptr;
    TPropertyRow* erMapPropDefUrl = nullptr;
    TPropertyRow* erMapPropDefTarget = nullptr;
    TPropertyRow* erMapPropPictureAlt = nullptr;
    TPropertyRow* erImgPropFileName = nullptr;
    TPropertyRow* erImgPropFileType = nullptr;
    TPropertyRow* erImgPropSize = nullptr;
    TPropertyRow* erImgPropColorDepth = nullptr;
};
