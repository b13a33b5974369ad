#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// The folder of recovery files. Each running program owns one name in it, marked as
// its own by a lock file holding its process id, so that two programs running at once
// never take each other's files. A file whose lock is gone, or names a process that no
// longer runs, was left by a program that ended without removing it.
class TRecoveryFolder
{
public:
    // Files older than this are of no use to anyone and are removed unseen.
    static constexpr int MaxAgeDays = 30;
    static inline const QString FileSuffix = QStringLiteral(".hzrecovery");

    // A left-over file claimed by this program: while the claim lives, no other
    // program takes it. Ending the claim leaves the file for the next start.
    struct TLeftOver
    {
        QString FileName;
        QDateTime Modified;
        std::shared_ptr<QLockFile> Claim;
    };

    // Takes a new name in Folder (created when missing) and locks it for this run.
    explicit TRecoveryFolder(const QString& Folder);
    ~TRecoveryFolder();
    TRecoveryFolder(const TRecoveryFolder&) = delete;
    TRecoveryFolder& operator=(const TRecoveryFolder&) = delete;

    // The per-user folder: QStandardPaths::AppDataLocation/recovery.
    static QString DefaultFolder();

    QString Folder() const { return FFolder; }
    // This run's recovery file; empty when the folder could not be used.
    QString OwnFile() const { return FOwnFile; }

    // Claims the recovery files of programs no longer running, oldest first. Files
    // older than MaxAgeDays (as of Now), and the unfinished copies such programs left,
    // are removed on the way.
    std::vector<TLeftOver> ClaimLeftOvers(const QDateTime& Now = QDateTime::currentDateTime());
    // Removes a claimed file and ends the claim.
    static void Discard(TLeftOver& LeftOver);
    // Renames a claimed file to "<name>.damaged", keeping it for whoever wants to look,
    // and ends the claim; the renamed file is never offered again. Returns its new name.
    static QString MoveAside(TLeftOver& LeftOver);

private:
    QString FFolder;
    QString FOwnFile;
    std::unique_ptr<QLockFile> FOwnLock;
};
