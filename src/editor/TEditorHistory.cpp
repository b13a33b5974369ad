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

TEditorHistory::TEditorHistory(TRestore Restore) : FRestore(std::move(Restore)) {}

void TEditorHistory::Start(TEditorState Current)
{
    FStack.clear();
    FCurrent = std::move(Current);
}

void TEditorHistory::Record(const QString& Text, TEditorState Current, int MergeKey)
{
    TEditorState Before = std::exchange(FCurrent, std::move(Current));
    FStack.push(new TStep(*this, Text, std::move(Before), FCurrent, MergeKey));
}

void TEditorHistory::Restore(const TEditorState& State)
{
    FCurrent = State;
    FRestore(State);
}
