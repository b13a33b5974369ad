// Copy, cut, paste and delete of the selected area. The copied area lives in the
// editor's own clipboard, not the system's, and outlives maps and pictures.
#include "editor/THotzoniaPanel.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"

void THotzoniaPanel::CopyArea()
{
    if (const TAreaRec* Selected = FMap.SelectedArea())
        FClipArea = *Selected;
}

void THotzoniaPanel::CutArea()
{
    CancelGestures();
    if (!FMap.SelectedArea())
        return;
    CopyArea();
    RemoveSelectedArea(QStringLiteral("Cut Area"));
}

void THotzoniaPanel::DeleteArea()
{
    CancelGestures();
    if (FMap.SelectedArea())
        RemoveSelectedArea(QStringLiteral("Delete Area"));
}

void THotzoniaPanel::RemoveSelectedArea(const QString& StepText)
{
    FMap.RemoveArea(FMap.SelectedIndex());
    FMap.SelectArea(-1);
    update();
    SetPanelCursor(crDefault);
    FMap.RegenerateHTML();
    CommitChange(StepText);
    AreasChanged();
}

void THotzoniaPanel::PasteArea(Qt::KeyboardModifiers Modifiers)
{
    CancelGestures();
    if (!CanPasteArea())
        return;
    // The offset applies to the clipboard's geometry, so pasting twice gives two
    // copies on the same spot.
    const int D = Modifiers.testFlag(Qt::ShiftModifier) ? 0 : PasteOffset;
    std::optional<TAreaRec> Placed = ShiftedArea(FClipArea, D, D);
    const bool InPlace = !Placed;
    if (InPlace)
        Placed = FClipArea;
    const int Index = FMap.AddArea(*Placed);
    if (Index < 0)
        return;
    FMap.SelectArea(Index);
    update();
    FMap.RegenerateHTML();
    CommitChange(QStringLiteral("Paste Area"));
    AreasChanged();
    if (InPlace)
        ShowStatus(PastedInPlaceText);
}

void THotzoniaPanel::AreasChanged()
{
    if (OnUpdateAreas)
        OnUpdateAreas(this);
    if (OnAreaSelected)
        OnAreaSelected(this);
}
