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
// state as of its latest step, which is where the next change starts from. It takes the
// editor's state through Capture and puts one back through Restore.
class TEditorHistory
{
public:
    using TCapture = std::function<TEditorState()>;
    using TRestore = std::function<void(const TEditorState& State)>;

    // BeforeUndo runs before every undo and redo, possible or not: the editor ends
    // whatever the mouse is doing there.
    TEditorHistory(TCapture Capture, TRestore Restore, std::function<void()> BeforeUndo);

    // Forgets every step: the map as it is now is where undo stops (a new map, a page's
    // map, a closed one).
    void Start();
    // A change has been made (by the editor, or by the host, such as a property edited
    // in a grid). Changes recorded one after another with the same MergeKey (0 or
    // more) are one step.
    void Record(const QString& Text, int MergeKey = -1);
    // The selection changed on its own; undoing the next change brings it back.
    void NoteSelection(int Selected) { FCurrent.Selected = Selected; }

    bool CanUndo() const { return FStack.canUndo(); }
    bool CanRedo() const { return FStack.canRedo(); }
    // What the next undo or redo would take back or do again, such as "Move Area".
    QString UndoText() const { return FStack.undoText(); }
    QString RedoText() const { return FStack.redoText(); }
    int StepCount() const { return FStack.count(); }
    // Changed since the history started or was last marked saved; undoing back to that
    // state makes it unchanged again.
    bool IsModified() const { return !FStack.isClean(); }
    // The map as it is now is what its page holds.
    void MarkSaved();
    // The map as it is now is held by no page (a map brought back after a crash): it
    // stays unsaved, whatever is undone, until it is saved.
    void MarkUnsaved();
    void Undo();
    void Redo();

    // A step was recorded, undone or redone, or the history started afresh; Sender is
    // whatever SetEventSender named.
    std::function<void(QObject* Sender)> OnHistoryChanged;
    void SetEventSender(QObject* Sender) { FEventSender = Sender; }

private:
    class TStep;
    void Restore(const TEditorState& State);
    void Changed();

    QUndoStack FStack;
    TEditorState FCurrent;
    TCapture FCapture;
    TRestore FRestore;
    std::function<void()> FBeforeUndo;
    QObject* FEventSender = nullptr;
};
