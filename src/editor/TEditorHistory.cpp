/*
 * Builds undo on a QUndoStack whose steps each hold a whole editor state before and after one
 * change. Record captures the state after a change and pairs it with FCurrent, which holds the
 * state as of the latest step. Undo and redo hand a stored state back through Restore, which also
 * updates FCurrent, so the next Record starts from whatever is shown. Every change to the stack
 * ends in Changed, which raises OnHistoryChanged.
 */
#include "editor/TEditorHistory.h"

#include <QUndoCommand>

#include <utility>

// One change, as the states on either side of it.
class TEditorHistory::TStep : public QUndoCommand
{
public:
    TStep(TEditorHistory& History, const QString& Text, TEditorState Before, TEditorState After,
          int MergeKey)
        : QUndoCommand(Text), FHistory(History), FBefore(std::move(Before)),
          FAfter(std::move(After)), FMergeKey(MergeKey)
    {}

    void undo() override { FHistory.Restore(FBefore); }
    void redo() override
    {
        // Pushing a step redoes it at once; the change itself is already made.
        if (!std::exchange(FPushing, false))
            FHistory.Restore(FAfter);
    }
    // All steps with a merge key share the id 1, so QUndoStack offers each new one to the top
    // step. mergeWith then accepts it only when the keys match. For example, two Records with key
    // 3 become one step: the Before of the first and the After of the second.
    int id() const override { return FMergeKey >= 0 ? MergingStepId : -1; }
    bool mergeWith(const QUndoCommand* Other) override
    {
        const auto* Next = static_cast<const TStep*>(Other);
        if (Next->FMergeKey != FMergeKey)
            return false;
        FAfter = Next->FAfter;
        return true;
    }

private:
    static constexpr int MergingStepId = 1;

    TEditorHistory& FHistory;
    TEditorState FBefore;
    TEditorState FAfter;
    int FMergeKey;
    bool FPushing = true;
};

TEditorHistory::TEditorHistory(TCapture Capture, TRestore Restore, std::function<void()> BeforeUndo)
    : FCapture(std::move(Capture)), FRestore(std::move(Restore)), FBeforeUndo(std::move(BeforeUndo))
{}

void TEditorHistory::Start()
{
    FStack.clear();
    FCurrent = FCapture();
    Changed();
}

void TEditorHistory::Record(const QString& Text, int MergeKey)
{
    // The previous FCurrent becomes this step's Before, and the freshly captured state becomes
    // both FCurrent and the step's After.
    TEditorState Before = std::exchange(FCurrent, FCapture());
    FStack.push(new TStep(*this, Text, std::move(Before), FCurrent, MergeKey));
    Changed();
}

void TEditorHistory::MarkSaved()
{
    FStack.setClean();
    Changed();
}

void TEditorHistory::MarkUnsaved()
{
    FStack.resetClean();
    Changed();
}

void TEditorHistory::Undo()
{
    FBeforeUndo();
    FStack.undo();
    Changed();
}

void TEditorHistory::Redo()
{
    FBeforeUndo();
    FStack.redo();
    Changed();
}

void TEditorHistory::Changed()
{
    if (OnHistoryChanged)
        OnHistoryChanged(FEventSender);
}

void TEditorHistory::Restore(const TEditorState& State)
{
    // Without this, a Record made after an undo would take as its Before a state that is no longer
    // shown.
    FCurrent = State;
    FRestore(State);
}
