// What the area commands reach of the editor, and the states its undo history keeps.
#include "editor/THotzoniaPanel.h"

#include "editor/TEditorCursors.h"

// The area commands ------------------------------------------------------------------

QSize THotzoniaPanel::PictureSize() const
{
    return QSize(FGraphicInfo.Width, FGraphicInfo.Height);
}

void THotzoniaPanel::MapEdited(const QString& Text, int MergeKey)
{
    update();
    FHistory.Record(Text, MergeKey);
}

void THotzoniaPanel::SelectedAreaRemoved()
{
    update();
    SetPanelCursor(crDefault);
}

void THotzoniaPanel::AreaListChanged(bool SelectionToo)
{
    if (OnUpdateAreas)
        OnUpdateAreas(this);
    if (SelectionToo && OnAreaSelected)
        OnAreaSelected(this);
}

// Undo and redo ------------------------------------------------------------------------

TEditorState THotzoniaPanel::CurrentState() const
{
    return {FMap, FMap.SelectedIndex(), FSourceImage, FGraphicInfo};
}

void THotzoniaPanel::RestoreState(const TEditorState& State)
{
    EndGestures();
    FMap.RestoreContent(State.Map, State.Selected);
    // A step that changed the picture brings the other one back, at today's zoom.
    if (State.Picture.cacheKey() != FSourceImage.cacheKey()) {
        const double Zoom = FGraphicInfo.Zoom;
        FSourceImage = State.Picture;
        FGraphicInfo = State.Info;
        FGraphicInfo.Zoom = Zoom;
        SetDisplaySizeForZoom();
        LayoutPanel();
    }
    update();
    if (OnMapRestored)
        OnMapRestored(this);
}
