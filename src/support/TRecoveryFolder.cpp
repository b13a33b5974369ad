#include "support/TRecoveryFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString LockSuffix = QStringLiteral(".lock");
const QString DamagedSuffix = QStringLiteral(".damaged");

// The name part shared by a recovery file, its lock and its unfinished copies.
QString OwnerName(const QString& FileName)
{
    const QString Name = QFileInfo(FileName).fileName();
    const qsizetype Dot = Name.indexOf(u'.');
    return Dot < 0 ? Name : Name.left(Dot);
}

// A lock that counts as stale only when its process is gone, however old it is: a
// program may run for weeks.
std::unique_ptr<QLockFile> NewLock(const QString& FileName)
{
    auto Lock = std::make_unique<QLockFile>(FileName);
    Lock->setStaleLockTime(0);
    return Lock;
}

} // namespace

TRecoveryFolder::TRecoveryFolder(const QString& Folder) : FFolder(Folder)
{
    if (!QDir().mkpath(Folder))
        return;
    const QString Name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDir Dir(Folder);
    FOwnLock = NewLock(Dir.filePath(Name + LockSuffix));
    if (!FOwnLock->tryLock(0)) {
        FOwnLock.reset();
        return;
    }
    FOwnFile = Dir.filePath(Name + FileSuffix);
}

TRecoveryFolder::~TRecoveryFolder() = default;

QString TRecoveryFolder::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

std::vector<TRecoveryFolder::TLeftOver> TRecoveryFolder::ClaimLeftOvers(const QDateTime& Now)
{
    std::vector<TLeftOver> Found;
    const QDir Dir(FFolder);
    const QString Own = OwnerName(FOwnFile);
    const QFileInfoList Files =
        Dir.entryInfoList({u'*' + FileSuffix + u'*'}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& File : Files) {
        const QString Owner = OwnerName(File.fileName());
        const bool TooOld = File.lastModified().daysTo(Now) > MaxAgeDays;
        if (File.fileName().endsWith(DamagedSuffix)) {
            // Kept for whoever wants to look, but not for ever.
            if (TooOld)
                QFile::remove(File.filePath());
            continue;
        }
        if (Owner == Own)
            continue;
        std::shared_ptr<QLockFile> Claim = NewLock(Dir.filePath(Owner + LockSuffix));
        if (!Claim->tryLock(0))
            continue; // its program is running, or another one has claimed it
        if (!File.fileName().endsWith(FileSuffix) || TooOld) {
            QFile::remove(File.filePath()); // an unfinished copy, or a file of no use
            continue;
        }
        Found.push_back({File.filePath(), File.lastModified(), std::move(Claim)});
    }
    // Locks of programs that ended without leaving a file: taking one removes it.
    for (const QFileInfo& Lock : Dir.entryInfoList({u'*' + LockSuffix}, QDir::Files)) {
        if (OwnerName(Lock.fileName()) != Own)
            NewLock(Lock.filePath())->tryLock(0);
    }
    return Found;
}

void TRecoveryFolder::Discard(TLeftOver& LeftOver)
{
    QFile::remove(LeftOver.FileName);
    LeftOver.Claim.reset();
}

QString TRecoveryFolder::MoveAside(TLeftOver& LeftOver)
{
    QString Aside = LeftOver.FileName + DamagedSuffix;
    QFile::remove(Aside);
    if (!QFile::rename(LeftOver.FileName, Aside))
        Aside.clear();
    LeftOver.Claim.reset();
    return Aside;
}
