#pragma once

#include "document/TRecoveryFile.h"

#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>

// Keeps a recovery copy of the map while it has unsaved changes: written a moment after
// the last change (never more often while the user keeps working) and removed as soon
// as nothing is unsaved any more. The copy is taken on the window's thread, which costs
// little since the map's data is shared; encoding and writing it happen on a thread of
// their own, one write or removal after another, so the window never waits on the disk.
class TRecoveryKeeper
{
public:
    using TCapture = std::function<TRecoveredMap()>;

    // Milliseconds between the last change and the copy.
    static constexpr int WriteDelay = 2000;

    // Keeps the copy in FileName; an empty name keeps nothing. Capture gives the map
    // as it stands.
    TRecoveryKeeper(QString FileName, TCapture Capture);
    // The program ends normally: nothing needs recovering.
    ~TRecoveryKeeper();
    TRecoveryKeeper(const TRecoveryKeeper&) = delete;
    TRecoveryKeeper& operator=(const TRecoveryKeeper&) = delete;

    QString FileName() const { return FFileName; }
    // The map changed, or was saved, or replaced: Modified tells whether it now has
    // unsaved changes.
    void MapChanged(bool Modified);
    // A copy is waiting for the delay to pass.
    bool WriteDue() const { return FTimer.isActive(); }
    // Writes a due copy now, and waits until every write and removal is done.
    void Flush();

    void SetDelay(int Milliseconds) { FTimer.setInterval(Milliseconds); }
    // Runs on the writing thread after a copy is written and before it replaces the
    // previous one.
    void SetBeforeCommit(std::function<void()> BeforeCommit)
    {
        FBeforeCommit = std::move(BeforeCommit);
    }
    // A copy could not be written; raised on the window's thread.
    std::function<void(const QString& Error)> OnWriteFailed;

private:
    void Write();
    void Remove();

    QString FFileName;
    TCapture FCapture;
    std::function<void()> FBeforeCommit;
    QTimer FTimer;
    QThreadPool FWriter;
};
