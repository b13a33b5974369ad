/*
 * Builds the editor's property panels and keeps them in step with the map FEditor holds: an area
 * panel with a hidden area list over an area grid, a map grid, an image grid and a read-only hint
 * box. The Refresh methods copy values from the map into the rows; a row's OnEdited callback
 * passes the typed value to the map's setters, reads back what was stored, records an undo step
 * only when something changed and then calls OnMapEdited. The area list is filled lazily:
 * RefreshAreaList only marks it stale, FillAreaList runs when AreaList() is next asked for, and
 * ChooseSelectedAreaInList does nothing while the list is stale. Other parts take part through the
 * optional callbacks OnHintCaptionChanged, OnMapEdited, IsCommandEnabled and RunCommand.
 */
#include "app/THotzoniaPropertyPanels.h"

#include "app/TAreaListModel.h"
#include "app/TPropertyGrid.h"
#include "editor/THotzoniaPanel.h"
#include "support/TargetChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace {

// Only rectangles, circles and polygons have names; asNone, asTraceRegion and any other value fall
// through to "unknown".
QString AreaKindName(TAreaStyle Style)
{
    switch (Style) {
    case asRectangle:
        return THotzoniaPropertyPanels::tr("Rectangle");
    case asCircle:
        return THotzoniaPropertyPanels::tr("Circle");
    case asPolygon:
        return THotzoniaPropertyPanels::tr("Polygon");
    case asNone:
    case asTraceRegion:
        break;
    }
    //: The shape of an area of no known kind
    return THotzoniaPropertyPanels::tr("unknown");
}

// The text an area row shows: the area field its tag names.
QString AreaText(const TAreaRec& Area, int Tag)
{
    // Any tag other than the five text tags, AreaShapeTag included, gives the shape's name; that
    // is how the read-only Shape row gets its text.
    switch (Tag) {
    case apName:
        return Area.Name;
    case apURL:
        return Area.URL;
    case apAltText:
        return Area.AltText;
    case apTarget:
        return Area.Target;
    case apMouseOverText:
        return Area.MouseOverText;
    default:
        return AreaKindName(Area.Style);
    }
}

// The value a posted row stands for. A target row turns a list entry into the target it
// names and then shows that target, so the row always shows what is stored.
QString PostedValue(TPropertyRow& Row, const TPropertyRow* TargetRow)
{
    // Rows are compared by address, so a null TargetRow means no row is converted and the value is
    // returned as typed.
    QString Value = Row.Value();
    if (&Row == TargetRow) {
        Value = TargetFromChoice(Value);
        Row.SetValue(Value);
    }
    return Value;
}

void ClearRows(const TPropertyGrid& Grid)
{
    // Row hands out a writable row even from a const grid; the rows stay, only their values become
    // empty.
    for (int I = 0; I < Grid.RowCount(); ++I)
        Grid.Row(I).SetValue(QString());
}

} // namespace

// The hint caption starts as "Property Hint" and only changes once a row is edited or the area
// grid is refreshed with no area selected.
THotzoniaPropertyPanels::THotzoniaPropertyPanels(THotzoniaPanel& Editor, QWidget* Parent)
    : FEditor(Editor), FHintCaption(tr("Property Hint"))
{
    CreateAreaPanel(Parent);
    CreateMapGrid(Parent);
    CreateImageGrid(Parent);
    CreateHintPanel(Parent);
}

THotzoniaPropertyPanels::~THotzoniaPropertyPanels()
{
    // The grids' events call back into this object: they go first.
    delete FAreaPanel.data();
    // vgAreaProp and cboAreas go with FAreaPanel as its children. The pointers are guarded, so a
    // panel that is already gone gives null here, and deleting null does nothing; a deleted widget
    // leaves its parent's children, so Parent does not delete it again.
    delete vgMapProp.data();
    delete vgImageProp.data();
    delete memoPropertyHint.data();
}

QWidget* THotzoniaPropertyPanels::AreaPanel() const
{
    return FAreaPanel;
}

QWidget* THotzoniaPropertyPanels::MapPanel() const
{
    return vgMapProp;
}

QWidget* THotzoniaPropertyPanels::ImagePanel() const
{
    return vgImageProp;
}

QWidget* THotzoniaPropertyPanels::HintPanel() const
{
    return memoPropertyHint;
}

QString THotzoniaPropertyPanels::HintText() const
{
    // Whatever the hint box shows at the moment, whether the starting text or the last row's hint.
    return memoPropertyHint->toPlainText();
}

TPropertyGrid& THotzoniaPropertyPanels::AreaGrid() const
{
    return *vgAreaProp;
}

TPropertyGrid& THotzoniaPropertyPanels::MapGrid() const
{
    return *vgMapProp;
}

TPropertyGrid& THotzoniaPropertyPanels::ImageGrid() const
{
    return *vgImageProp;
}

QComboBox& THotzoniaPropertyPanels::AreaList() const
{
    // Catching up changes nothing anyone has seen: the list is hidden.
    if (FAreaListStale)
        const_cast<THotzoniaPropertyPanels*>(this)->FillAreaList();
    // Callers always get a filled list; the const_cast lets this const getter run FillAreaList,
    // which clears the stale flag.
    return *cboAreas;
}

// Building the panels ------------------------------------------------------------------

void THotzoniaPropertyPanels::CreateAreaPanel(QWidget* Parent)
{
    FAreaPanel = new QWidget(Parent);
    FAreaPanel->setObjectName(QStringLiteral("pnlAreaProp"));
    auto* Layout = new QVBoxLayout(FAreaPanel);
    // No margins or spacing, so the list host and the grid sit flush inside the panel.
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    pnlAreaPropListHost = new QWidget(FAreaPanel);
    pnlAreaPropListHost->setObjectName(QStringLiteral("pnlAreaPropListHost"));
    auto* ListLayout = new QHBoxLayout(pnlAreaPropListHost);
    ListLayout->setContentsMargins(2, 2, 2, 2);
    auto* Caption = new QLabel(tr("Areas:"), pnlAreaPropListHost);
    QFont Bold = Caption->font();
    Bold.setBold(true);
    Caption->setFont(Bold);
    cboAreas = new QComboBox(pnlAreaPropListHost);
    cboAreas->setObjectName(QStringLiteral("cboAreas"));
    cboAreas->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // The model is a child of the combo box and is deleted with it.
    FAreaEntries = new TAreaListModel(cboAreas);
    cboAreas->setModel(FAreaEntries);
    // activated fires only when the user chooses an entry, not on setCurrentIndex, so the
    // programmatic choice in ChooseSelectedAreaInList never selects an area again.
    connect(cboAreas, &QComboBox::activated, this, &THotzoniaPropertyPanels::cboAreasClick);
    ListLayout->addWidget(Caption);
    ListLayout->addWidget(cboAreas, 1);
    // Hidden from the start; AreaList relies on this when it fills the list late.
    pnlAreaPropListHost->hide();

    vgAreaProp = new TPropertyGrid(FAreaPanel);
    vgAreaProp->setObjectName(QStringLiteral("vgAreaProp"));
    vgAreaProp->SetCancelOnExit(false);
    // AddRow returns a reference to the grid's row; its address is kept so the edit handlers can
    // tell rows apart by comparing pointers.
    erAreaPropName = &vgAreaProp->AddRow(
        {.Tag = apName,
         .Caption = tr("Name"),
         .MaxLength = MaxAreaTextLength,
         .Hint = tr("(Optional) This is the name for the area. If specified, each "
                    "name should be unique.")});
    erAreaPropURL = &vgAreaProp->AddRow(
        {.Tag = apURL,
         .Caption = tr("URL"),
         .MaxLength = MaxAreaTextLength,
         .Bold = true,
         .Hint = tr("(Required) This is the URL (address) which the user will be "
                    "sent to when they click the area.")});
    erAreaPropAlt = &vgAreaProp->AddRow(
        {.Tag = apAltText,
         .Caption = tr("Alt Text"),
         .MaxLength = MaxAreaTextLength,
         .Hint = tr("(Optional) This is the tooltip text the browser will display "
                    "when the mouse hovers over an area.")});
    // The chosen list entry is turned into the stored target by PostedValue, because this row is
    // passed as TargetRow.
    erAreaPropTarget = &vgAreaProp->AddRow(
        {.Tag = apTarget,
         .Caption = tr("Target"),
         .Editor = TPropertyEditor::DropDownList,
         .MaxLength = MaxAreaTextLength,
         .Choices = TargetChoices(),
         .Hint = tr("(Optional) This is the named frame the URL will be opened in. "
                    "\"_blank\" opens in a new browser window.")});
    // The area keeps only the first MaxAreaTextLength characters; the editor takes any length.
    erAreaPropMouseOver =
        &vgAreaProp->AddRow({.Tag = apMouseOverText,
                             .Caption = tr("MouseOver Text"),
                             .Hint = tr("(Optional) This is the status bar text displayed when the "
                                        "mouse moves over an area.")});
    // AreaShapeTag is also the limit in vgAreaPropEdited: a row with this tag or a higher one is
    // never written to the area.
    erAreaPropShape =
        &vgAreaProp->AddRow({.Tag = AreaShapeTag,
                             .Caption = tr("Shape"),
                             .Editor = TPropertyEditor::Label,
                             .Hint = tr("(Read-Only) The current type of the selected area.")});
    // Every grid shows a row's hint as it starts being edited; edits go to the map; closing a
    // target list posts at once.
    vgAreaProp->OnEditing = [this](TPropertyRow& Row) { ShowRowHint(Row); };
    vgAreaProp->OnEdited = [this](TPropertyRow& Row) { vgAreaPropEdited(Row); };
    vgAreaProp->OnCloseUp = [this](TPropertyRow&) { erAreaPropTargetEditPropertiesCloseUp(); };

    Layout->addWidget(pnlAreaPropListHost);
    Layout->addWidget(vgAreaProp, 1);
}

void THotzoniaPropertyPanels::CreateMapGrid(QWidget* Parent)
{
    // Parented straight to Parent, unlike the area grid, which lives inside FAreaPanel.
    vgMapProp = new TPropertyGrid(Parent);
    vgMapProp->setObjectName(QStringLiteral("vgMapProp"));
    vgMapProp->SetCancelOnExit(false);
    erMapPropName = &vgMapProp->AddRow(
        {.Tag = mgName,
         .Caption = tr("Name"),
         .MaxLength = MaxAreaTextLength,
         .Bold = true,
         .Hint = tr("(Required) This is the name for the map which the image will "
                    "refer to. Each map name on a page should be unique.")});
    erMapPropDefUrl = &vgMapProp->AddRow(
        {.Tag = mgDefaultURL,
         .Caption = tr("Default URL"),
         .MaxLength = MaxAreaTextLength,
         .Hint = tr("(Optional) This is the URL (address) which the user will be "
                    "sent to when they click on a non-area.")});
    erMapPropDefTarget =
        &vgMapProp->AddRow({.Tag = mgDefaultTarget,
                            .Caption = tr("Default Target"),
                            .Editor = TPropertyEditor::DropDownList,
                            .MaxLength = MaxAreaTextLength,
                            .Choices = TargetChoices(),
                            .Hint = tr("(Optional) Default Target for non-area clicks")});
    // Sent to the map through SetPictureAltText like the other map rows.
    erMapPropPictureAlt = &vgMapProp->AddRow(
        {.Tag = mgPictureAltText,
         .Caption = tr("Picture Alt Text"),
         .MaxLength = MaxAreaTextLength,
         .Hint = tr("(Recommended) What the picture shows, for people who cannot see it. "
                    "Written as the picture's alt text in the HTML5, Responsive and SVG "
                    "styles; the classic code has no place for it.")});
    vgMapProp->OnEditing = [this](TPropertyRow& Row) { ShowRowHint(Row); };
    vgMapProp->OnEdited = [this](TPropertyRow& Row) { vgMapPropEdited(Row); };
    vgMapProp->OnCloseUp = [this](TPropertyRow&) { erMapPropDefTargetEditPropertiesCloseUp(); };
}

void THotzoniaPropertyPanels::CreateImageGrid(QWidget* Parent)
{
    vgImageProp = new TPropertyGrid(Parent);
    vgImageProp->setObjectName(QStringLiteral("vgImageProp"));
    vgImageProp->SetCancelOnExit(false);
    erImgPropFileName =
        &vgImageProp->AddRow({.Tag = igFileName,
                              .Caption = tr("File"),
                              .Editor = TPropertyEditor::EllipsisText,
                              .Bold = true,
                              .Hint = tr("This is the filename of the image for the image map.")});
    erImgPropFileType = &vgImageProp->AddRow(
        {.Tag = igFileType,
         .Caption = tr("Type"),
         .Editor = TPropertyEditor::Label,
         .Hint = tr("(Read-Only) This is the type of the currently loaded image.")});
    erImgPropSize = &vgImageProp->AddRow(
        {.Tag = igSize,
         .Caption = tr("Size"),
         .Editor = TPropertyEditor::Label,
         .Hint = tr("(Read-Only) This is the size of the currenly loaded image.")});
    erImgPropColorDepth = &vgImageProp->AddRow(
        {.Tag = igColorDepth,
         .Caption = tr("Color Depth"),
         .Editor = TPropertyEditor::Label,
         .Hint = tr("(Read-Only) This is the color depth of the currently loaded image.")});
    vgImageProp->OnEditing = [this](TPropertyRow& Row) { ShowRowHint(Row); };
    // The ellipsis button of the file row runs a command instead of editing text; which one is
    // decided in erImgPropFileNameEditPropertiesButtonClick.
    vgImageProp->OnButtonClick = [this](TPropertyRow&) {
        erImgPropFileNameEditPropertiesButtonClick();
    };
}

void THotzoniaPropertyPanels::CreateHintPanel(QWidget* Parent)
{
    memoPropertyHint = new QPlainTextEdit(Parent);
    memoPropertyHint->setObjectName(QStringLiteral("memoPropertyHint"));
    memoPropertyHint->setReadOnly(true);
    memoPropertyHint->setFrameShape(QFrame::Box);
    memoPropertyHint->setFrameShadow(QFrame::Plain);
    // The base takes the button colour, so the read-only box looks like a panel rather than an
    // input field.
    QPalette Palette = memoPropertyHint->palette();
    Palette.setColor(QPalette::Base, Palette.color(QPalette::Button));
    memoPropertyHint->setPalette(Palette);
    memoPropertyHint->setPlainText(tr("When a property is selected above, a \n"
                                      "description of the property is displayed \n"
                                      "here."));
}

// Refreshing ---------------------------------------------------------------------------

void THotzoniaPropertyPanels::RefreshPanels(TRefreshPanels Which)
{
    // Each flag is tested on its own and any mix may be passed; rpAreaList itself only marks the
    // list stale.
    if (Which.testFlag(rpAreaList))
        RefreshAreaList();
    if (Which.testFlag(rpAreaGrid))
        RefreshAreaGrid();
    if (Which.testFlag(rpMapGrid))
        RefreshMapGrid();
    if (Which.testFlag(rpImageGrid))
        RefreshImageGrid();
}

// The list is filled when it is next asked for: opening a page refreshes the panels
// more than once, and sorting the labels of a large map each time cost more than the
// rest of the panels together.
void THotzoniaPropertyPanels::RefreshAreaList()
{
    // Nothing is read from the map here; ChooseSelectedAreaInList stays idle until the list is
    // filled.
    FAreaListStale = true;
}

void THotzoniaPropertyPanels::FillAreaList()
{
    // Cleared first, so the ChooseSelectedAreaInList at the end does not return early.
    FAreaListStale = false;
    const TMapDocument& Map = FEditor.Map();
    QList<TAreaListModel::TEntry> Entries;
    Entries.reserve(Map.AreaCount());
    // Unnamed areas are labelled by their zero-based index: a third area without a name and shaped
    // as a circle reads "[Unnamed Area 2] (Circle)".
    const QString Unnamed = tr("[Unnamed Area %1]");
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        const QString Name = Area.Name.isEmpty() ? Unnamed.arg(I) : Area.Name;
        Entries.append({Name + QStringLiteral(" (") + AreaKindName(Area.Style) + u')', I});
    }
    // Each entry carries its area index, so the model can order labels any way it likes and still
    // map an entry back to its area.
    FAreaEntries->SetEntries(std::move(Entries));
    ChooseSelectedAreaInList();
}

void THotzoniaPropertyPanels::RefreshAreaGrid()
{
    // With an area selected, each row takes the field its tag names; with none, the grid is
    // disabled, emptied and the hint box cleared.
    if (const TAreaRec* Area = FEditor.Map().SelectedArea()) {
        for (int I = 0; I < vgAreaProp->RowCount(); ++I) {
            TPropertyRow& Row = vgAreaProp->Row(I);
            Row.SetValue(AreaText(*Area, Row.Tag()));
        }
        vgAreaProp->setEnabled(true);
        ChooseSelectedAreaInList();
    } else {
        vgAreaProp->setEnabled(false);
        memoPropertyHint->clear();
        SetHintCaption(tr("Property Description"));
        ClearRows(*vgAreaProp);
        SetAreaListText(tr("(No Area Selected)"));
    }
    vgAreaProp->SetFocusedRow(nullptr);
}

void THotzoniaPropertyPanels::RefreshMapGrid()
{
    // A map counts as loaded only when it has a picture file name; an empty name disables the grid
    // and blanks it.
    const bool Loaded = !FEditor.Map().GraphicFilename().isEmpty();
    vgMapProp->setEnabled(Loaded);
    if (!Loaded) {
        ClearRows(*vgMapProp);
        return;
    }
    erMapPropName->SetValue(FEditor.Map().MapName());
    erMapPropDefUrl->SetValue(FEditor.Map().DefaultURL());
    erMapPropDefTarget->SetValue(FEditor.Map().DefaultTarget());
    erMapPropPictureAlt->SetValue(FEditor.Map().PictureAltText());
}

void THotzoniaPropertyPanels::RefreshImageGrid()
{
    if (FEditor.Map().GraphicFilename().isEmpty()) {
        ClearRows(*vgImageProp);
    } else {
        const TGraphicFileInfo& Info = FEditor.GraphicInfo();
        erImgPropFileName->SetValue(FEditor.Map().GraphicFilename());
        erImgPropFileType->SetValue(GraphicFileTypeName(Info.FileType));
        // Gives text such as "640 x 480".
        erImgPropSize->SetValue(QStringLiteral("%1 x %2").arg(Info.Width).arg(Info.Height));
        // The number of colours is what fills the Color Depth row.
        erImgPropColorDepth->SetValue(QString::number(Info.ColorCount));
    }
    vgImageProp->SetFocusedRow(nullptr);
}

void THotzoniaPropertyPanels::ChooseSelectedAreaInList()
{
    // Filling the list chooses the entry.
    if (FAreaListStale)
        return;
    // RowOfArea gives a negative row when the selected index has no entry, as when no area is
    // selected.
    const int Position = FAreaEntries->RowOfArea(FEditor.Map().SelectedIndex());
    if (Position >= 0)
        cboAreas->setCurrentIndex(Position);
    else
        SetAreaListText(tr("(No Area Selected)"));
}

void THotzoniaPropertyPanels::SetAreaListText(const QString& Text)
{
    // Index -1 clears the current entry so the placeholder text is what the box shows.
    cboAreas->setCurrentIndex(-1);
    cboAreas->setPlaceholderText(Text);
}

// The hint panel -----------------------------------------------------------------------

void THotzoniaPropertyPanels::ShowRowHint(const TPropertyRow& Row)
{
    SetHintCaption(Row.Caption());
    //: %1 describes the property
    memoPropertyHint->setPlainText(tr("%1 Press ENTER to commit change.").arg(Row.Hint()));
}

void THotzoniaPropertyPanels::SetHintCaption(const QString& Caption)
{
    FHintCaption = Caption;
    // The callback is optional; the caption is stored either way.
    if (OnHintCaptionChanged)
        OnHintCaptionChanged(this, Caption);
}

// Edits --------------------------------------------------------------------------------

void THotzoniaPropertyPanels::CommitPropertyEdits()
{
    // All three grids lose their focused row, not only the one being edited.
    vgAreaProp->SetFocusedRow(nullptr);
    vgMapProp->SetFocusedRow(nullptr);
    vgImageProp->SetFocusedRow(nullptr);
}

void THotzoniaPropertyPanels::FocusPropertyGrid(TPropertyGrid& Grid)
{
    // A disabled grid or one without rows is left alone.
    if (Grid.isEnabled() && Grid.RowCount() > 0)
        Grid.SetFocusedRow(&Grid.Row(0));
}

void THotzoniaPropertyPanels::PostPendingAreaEdit()
{
    // Only with an area selected, since the area grid is disabled otherwise.
    if (FEditor.Map().SelectedArea())
        vgAreaProp->PostEdit();
}

void THotzoniaPropertyPanels::MapEdited(const QString& StepText, bool Changed)
{
    // An undo step is recorded only for a real change, but OnMapEdited is called even when Enter
    // changed nothing.
    if (Changed)
        FEditor.History().Record(StepText);
    if (OnMapEdited)
        OnMapEdited(this);
}

void THotzoniaPropertyPanels::vgAreaPropEdited(TPropertyRow& Row)
{
    // A disabled grid means no area is selected, so there is nothing to write.
    if (!vgAreaProp->isEnabled())
        return;
    // Converted before the checks below, so a target row shows the target it names even if nothing
    // is stored.
    const QString Value = PostedValue(Row, erAreaPropTarget);
    const TAreaRec* Area = FEditor.Map().SelectedArea();
    // The Shape row, or any row whose tag is AreaShapeTag or higher, is not stored; with no
    // selected area nothing is.
    if (Row.Tag() >= AreaShapeTag || !Area)
        return;
    const QString Before = AreaText(*Area, Row.Tag());
    // The tag chooses which field the map sets; area tags fit in a byte.
    FEditor.Map().SetAreaProperty(quint8(Row.Tag()), Value);
    // The area may have kept less than was typed; the row shows what it holds.
    const QString Stored = AreaText(*FEditor.Map().SelectedArea(), Row.Tag());
    Row.SetValue(Stored);
    // A new name changes the list label; RefreshAreaList only marks the list stale, so the
    // following ChooseSelectedAreaInList returns at once and the list catches up when next asked
    // for.
    if (&Row == erAreaPropName) {
        RefreshAreaList();
        ChooseSelectedAreaInList();
    }
    MapEdited(tr("Edit Area Property"), Stored != Before);
}

void THotzoniaPropertyPanels::vgMapPropEdited(TPropertyRow& Row)
{
    // On a disabled grid nothing is stored, no step is recorded and OnMapEdited is not called, yet
    // the HTML is regenerated and the grid refreshed, which empties it.
    const bool WritesMap = vgMapProp->isEnabled();
    const auto MapTexts = [this] {
        return QStringList{FEditor.Map().MapName(), FEditor.Map().DefaultURL(),
                           FEditor.Map().DefaultTarget(), FEditor.Map().PictureAltText()};
    };
    // All four texts are taken before and after, so a change to any of them counts as a change.
    const QStringList Before = MapTexts();
    if (WritesMap) {
        const QString Value = PostedValue(Row, erMapPropDefTarget);
        if (&Row == erMapPropName)
            FEditor.Map().SetMapName(Value);
        else if (&Row == erMapPropDefUrl)
            FEditor.Map().SetDefaultURL(Value);
        else if (&Row == erMapPropDefTarget)
            FEditor.Map().SetDefaultTarget(Value);
        else if (&Row == erMapPropPictureAlt)
            FEditor.Map().SetPictureAltText(Value);
    }
    // The map's HTML is rebuilt whether or not anything was written.
    FEditor.Map().RegenerateHTML();
    RefreshPanels(rpMapGrid);
    if (WritesMap)
        MapEdited(tr("Edit Map Property"), MapTexts() != Before);
}

// Choosing a target from a list stores it at once, without Enter.
void THotzoniaPropertyPanels::erAreaPropTargetEditPropertiesCloseUp()
{
    vgAreaProp->PostEdit();
}

void THotzoniaPropertyPanels::erMapPropDefTargetEditPropertiesCloseUp()
{
    vgMapProp->PostEdit();
}

void THotzoniaPropertyPanels::erImgPropFileNameEditPropertiesButtonClick()
{
    // With no IsCommandEnabled callback the image counts as not changeable, so the new-map command
    // is run instead.
    const bool CanChangeImage = IsCommandEnabled && IsCommandEnabled(ChangeImageCommand);
    if (RunCommand)
        RunCommand(CanChangeImage ? ChangeImageCommand : NewMapCommand);
    vgImageProp->SetFocusedRow(erImgPropFileType);
    vgImageProp->SetFocusedRow(erImgPropFileName);
}

void THotzoniaPropertyPanels::cboAreasClick(int Position)
{
    // A negative position means no entry was chosen.
    if (Position < 0)
        return;
    // A value typed but not yet posted goes to the area that is still selected, before the
    // selection moves.
    PostPendingAreaEdit();
    // The entry's data holds the area index, not the entry's position in the list.
    FEditor.SelectArea(cboAreas->itemData(Position).toInt());
}
