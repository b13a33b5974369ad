#include "app/TRecoveryKeeper.h"

#include <QFile>

TRecoveryKeeper::TRecoveryKeeper(QString FileName, TCapture Capture)
    : FFileName(std::move(FileName)), FCapture(std::move(Capture))
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(WriteDelay);
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { Write(); });
    // One thread, so writes and removals happen in the order they were asked for.
    FWriter.setMaxThreadCount(1);
}

TRecoveryKeeper::~TRecoveryKeeper()
{
    FTimer.stop();
    Remove();
    FWriter.waitForDone();
}

void TRecoveryKeeper::MapChanged(bool Modified)
{
    if (FFileName.isEmpty())
        return;
    if (Modified) {
        FTimer.start();
    } else {
        FTimer.stop();
        Remove();
    }
}

void TRecoveryKeeper::Flush()
{
    if (FTimer.isActive()) {
        FTimer.stop();
        Write();
    }
    FWriter.waitForDone();
}

void TRecoveryKeeper::Write()
{
    TRecoveredMap Content = FCapture();
    // The copy goes to another thread: it must not call back into the window.
    Content.Map.OnNewHTML = nullptr;
    Content.Map.OnAreaHint = nullptr;
    Content.Map.OnAreasChanged = nullptr;
    FWriter.start([this, Content = std::move(Content)] {
        QString Error;
        if (TRecoveryFile::Write(FFileName, TRecoveryFile::Encode(Content), Error, FBeforeCommit))
            return;
        // Delivered on the window's thread, and not at all once the keeper is gone.
        QMetaObject::invokeMethod(
            &FTimer,
            [this, Error] {
                if (OnWriteFailed)
                    OnWriteFailed(Error);
            },
            Qt::QueuedConnection);
    });
}

void TRecoveryKeeper::Remove()
{
    if (!FFileName.isEmpty())
        FWriter.start([this] { QFile::remove(FFileName); });
}
