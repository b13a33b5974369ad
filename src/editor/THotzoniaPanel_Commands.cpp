// Copy, cut, paste and delete of the selected area. The copied area lives in the
// editor's own clipboard, not the system's, and outlives maps and pictures.
#include "editor/THotzoniaPanel.h"

#include "editor/TEditorCursors.h"

void THotzoniaPanel::CopyArea()
{
    if (const TAreaRec* Selected = FMap.SelectedArea())
        FClipArea = *Selected;
}

void THotzoniaPanel::CutArea()
{
    if (!FMap.SelectedArea())
        return;
    CopyArea();
    RemoveSelectedArea(QStringLiteral("Cut Area"));
}

void THotzoniaPanel::DeleteArea()
{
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
}

void THotzoniaPanel::PasteArea(Qt::KeyboardModifiers Modifiers)
{
    if (!CanPasteArea())
        return;
    // The offset applies to the clipboard's geometry, so pasting twice gives two
    // copies on the same spot.
    const int D = Modifiers.testFlag(Qt::ShiftModifier) ? 0 : PasteOffset;
    const TAreaRec& Clip = FClipArea;
    int Index = -1;
    switch (Clip.Style) {
    case asRectangle: {
        const TAreaBox& B = *Clip.Box;
        Index = FMap.AddRectArea(B.Left + D, B.Top + D, B.Right + D, B.Bottom + D, Clip.Name,
                                 Clip.URL, Clip.MouseOverText, Clip.AltText, Clip.Target);
        break;
    }
    case asCircle: {
        const TAreaBox& B = *Clip.Circle;
        Index = FMap.AddCircleArea(B.Left + D, B.Top + D, B.Right + D, B.Bottom + D, Clip.Name,
                                   Clip.URL, Clip.MouseOverText, Clip.AltText, Clip.Target);
        break;
    }
    case asPolygon:
        Index = FMap.AddPolyArea(Clip.Poly->Points, Clip.Poly->Count(), Clip.Name, Clip.URL,
                                 Clip.MouseOverText, Clip.AltText, Clip.Target, D != 0);
        break;
    case asNone:
        return;
    }
    FMap.SelectArea(Index);
    update();
    FMap.RegenerateHTML();
    CommitChange(QStringLiteral("Paste Area"));
}
