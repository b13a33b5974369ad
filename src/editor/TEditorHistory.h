#pragma once

#include "document/TMapDocument.h"
#include "editor/TGraphicFileInfo.h"

#include <QImage>
#include <QString>
#include <QUndoStack>

#include <functional>

// Everything undo brings back: the map, which area was selected, and the picture.
// Copies share their data with the live editor until either side changes, so a state
// costs little to keep.
struct TEditorState
{
    TMapDocument Map;
    int Selected = -1;
    QImage Picture;
    TGraphicFileInfo Info;
};

// The editor's undo history. Each step holds the state before and after one change,
// so undoing or redoing a step is restoring a state; the history itself remembers the
// state as of its latest step, which is where the next change starts from.
class TEditorHistory
{
public:
    using TRestore = std::function<void(const TEditorState& State)>;

    explicit TEditorHistory(TRestore Restore);

    // Forgets every step: the map as Current holds it is where undo stops.
    void Start(TEditorState Current);
    // A change has been made, leaving Current. Changes recorded one after another
    // with the same MergeKey (0 or more) are one step.
    void Record(const QString& Text, TEditorState Current, int MergeKey = -1);
    // The selection changed on its own; undoing the next change brings it back.
    void NoteSelection(int Selected) { FCurrent.Selected = Selected; }

    bool CanUndo() const { return FStack.canUndo(); }
    bool CanRedo() const { return FStack.canRedo(); }
    // What the next undo or redo would take back or do again, such as "Move Area".
    QString UndoText() const { return FStack.undoText(); }
    QString RedoText() const { return FStack.redoText(); }
    int StepCount() const { return FStack.count(); }
    // Whether the map is as it was when the history started or was last marked saved;
    // undoing back to that state makes it so again.
    bool IsClean() const { return FStack.isClean(); }
    void MarkClean() { FStack.setClean(); }
    void Undo() { FStack.undo(); }
    void Redo() { FStack.redo(); }

private:
    class TStep;
    void Restore(const TEditorState& State);

    QUndoStack FStack;
    TEditorState FCurrent;
    TRestore FRestore;
};
