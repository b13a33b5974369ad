// Which recovery files a program may offer: only those whose program is no longer
// running, each to one program at a time.
#include "support/TRecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// QVERIFY here returns only from this helper, so a failed open still lets the calling test
// continue. The default bytes give every written file some content.
void WriteFile(const QString& Path, const QByteArray& Bytes = "map")
{
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// Reducing to bare names keeps comparisons free of the temporary folder's path.
QStringList Names(const std::vector<TRecoveryFolder::TLeftOver>& LeftOvers)
{
    QStringList Result;
    for (const TRecoveryFolder::TLeftOver& LeftOver : LeftOvers)
        Result << QFileInfo(LeftOver.FileName).fileName();
    return Result;
}

// The process id of a program that has ended.
qint64 FinishedProcessId()
{
    QProcess Shell;
    // The shell prints its own process id and then exits. Waiting for it to finish means the id
    // belonged to a process that is no longer running.
    Shell.start(u"sh"_s, {u"-c"_s, u"echo $$"_s});
    Shell.waitForFinished();
    return Shell.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

class tst_TRecoveryFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyFilesOfEndedProgramsAreOffered_data();
    void onlyFilesOfEndedProgramsAreOffered();
    void twoRunningProgramsKeepTheirOwnFiles();
    void aClaimedFileIsOfferedToOneProgramAtATime();
    void oldUnfinishedAndDamagedFiles();
    void discardAndMoveAside();
};

void tst_TRecoveryFolder::onlyFilesOfEndedProgramsAreOffered_data()
{
    // An empty optional means no lock file is written; otherwise the value is the process id
    // placed in the lock.
    QTest::addColumn<std::optional<qint64>>("lockProcess");
    QTest::addColumn<bool>("offered");

    QTest::newRow("no lock: offered") << std::optional<qint64>() << true;
    QTest::newRow("lock of an ended program: offered")
        << std::optional<qint64>(FinishedProcessId()) << true;
    QTest::newRow("lock of this running program: kept")
        << std::optional<qint64>(QCoreApplication::applicationPid()) << false;
}

void tst_TRecoveryFolder::onlyFilesOfEndedProgramsAreOffered()
{
    QFETCH(std::optional<qint64>, lockProcess);
    QFETCH(bool, offered);
    QTemporaryDir Folder;
    // The recovery file and its lock share this base name, Owner plus FileSuffix and Owner plus
    // ".lock". That pairing ties the lock to the file.
    const QString Owner = u"0f1e2d3c-aaaa-4bbb-8ccc-123456789abc"_s;
    WriteFile(Folder.filePath(Owner + TRecoveryFolder::FileSuffix));
    if (lockProcess) {
        // As QLockFile writes it: process id, program name, host.
        const QString Program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // Program and host are this test's own, so only the process id differs between the rows.
        WriteFile(Folder.filePath(Owner + u".lock"_s),
                  QByteArray::number(*lockProcess) + '\n' + Program.toUtf8() + '\n' +
                      QSysInfo::machineHostName().toUtf8() + '\n');
    }

    TRecoveryFolder Mine(Folder.path());
    QVERIFY(!Mine.OwnFile().isEmpty());
    const QStringList Expected =
        offered ? QStringList{Owner + TRecoveryFolder::FileSuffix} : QStringList{};
    QCOMPARE(Names(Mine.ClaimLeftOvers()), Expected);
    // Whether offered or withheld, claiming leaves the file itself on disk.
    QVERIFY(QFileInfo::exists(Folder.filePath(Owner + TRecoveryFolder::FileSuffix)));
}

void tst_TRecoveryFolder::twoRunningProgramsKeepTheirOwnFiles()
{
    QTemporaryDir Folder;
    // Two instances on one folder stand for two programs running at once.
    TRecoveryFolder First(Folder.path());
    TRecoveryFolder Second(Folder.path());
    QVERIFY(!First.OwnFile().isEmpty());
    QVERIFY(First.OwnFile() != Second.OwnFile());
    WriteFile(First.OwnFile());
    WriteFile(Second.OwnFile());

    // Neither instance is offered its own file or the other's file, since both holders are still
    // alive.
    QCOMPARE(Names(First.ClaimLeftOvers()), QStringList());
    QCOMPARE(Names(Second.ClaimLeftOvers()), QStringList());
    QVERIFY(QFileInfo::exists(First.OwnFile()));
    QVERIFY(QFileInfo::exists(Second.OwnFile()));

    // Once the first program has ended, its file is no longer withheld.
    const QString FirstName = QFileInfo(First.OwnFile()).fileName();
    // The third instance lives on the heap so reset() can end that "program" partway through the
    // test.
    auto Ending = std::make_unique<TRecoveryFolder>(Folder.path());
    WriteFile(Ending->OwnFile());
    const QString EndingName = QFileInfo(Ending->OwnFile()).fileName();
    QCOMPARE(Names(Second.ClaimLeftOvers()), QStringList());
    Ending.reset();
    // Destroying the instance released its hold, so its file is now offered to Second.
    QCOMPARE(Names(Second.ClaimLeftOvers()), QStringList{EndingName});
    // First is still alive, so its file stays withheld.
    QVERIFY(!Names(Second.ClaimLeftOvers()).contains(FirstName));
}

void tst_TRecoveryFolder::aClaimedFileIsOfferedToOneProgramAtATime()
{
    QTemporaryDir Folder;
    const QString Left = u"left"_s + TRecoveryFolder::FileSuffix;
    WriteFile(Folder.filePath(Left));
    TRecoveryFolder First(Folder.path());
    TRecoveryFolder Second(Folder.path());

    // While Claimed holds the returned left-overs, their claims last, and Second is offered
    // nothing.
    std::vector<TRecoveryFolder::TLeftOver> Claimed = First.ClaimLeftOvers();
    QCOMPARE(Names(Claimed), QStringList{Left});
    QCOMPARE(Names(Second.ClaimLeftOvers()), QStringList());
    // Later: the claim ends and the file waits for the next program.
    Claimed.clear();
    QCOMPARE(Names(Second.ClaimLeftOvers()), QStringList{Left});
}

void tst_TRecoveryFolder::oldUnfinishedAndDamagedFiles()
{
    QTemporaryDir Folder;
    const QString Recent = Folder.filePath(u"recent"_s + TRecoveryFolder::FileSuffix);
    // The unfinished copy carries an extra random extension after the suffix. The damaged one
    // carries ".damaged", the same name MoveAside gives a file.
    const QString Unfinished =
        Folder.filePath(u"cut"_s + TRecoveryFolder::FileSuffix + u".Xy12Ab"_s);
    const QString Damaged = Folder.filePath(u"bad"_s + TRecoveryFolder::FileSuffix + u".damaged"_s);
    for (const QString& Path : {Recent, Unfinished, Damaged})
        WriteFile(Path);
    TRecoveryFolder Mine(Folder.path());
    // Passing the time in lets aging be tested by shifting the clock rather than the files' times.
    const QDateTime Now = QDateTime::currentDateTime();

    // An unfinished copy is removed at once; a damaged file stays aside.
    QCOMPARE(Names(Mine.ClaimLeftOvers(Now)), QStringList{QFileInfo(Recent).fileName()});
    QVERIFY(!QFileInfo::exists(Unfinished));
    QVERIFY(QFileInfo::exists(Damaged));

    // After 30 days nothing is offered or kept, and no one is asked.
    QVERIFY(Mine.ClaimLeftOvers(Now.addDays(TRecoveryFolder::MaxAgeDays)).size() == 1);
    QCOMPARE(Names(Mine.ClaimLeftOvers(Now.addDays(TRecoveryFolder::MaxAgeDays + 1))),
             QStringList());
    QVERIFY(!QFileInfo::exists(Recent));
    QVERIFY(!QFileInfo::exists(Damaged));
    // Only this program's own lock is left.
    QCOMPARE(QDir(Folder.path()).entryList(QDir::Files),
             QStringList{QFileInfo(Mine.OwnFile()).completeBaseName() + u".lock"_s});
}

void tst_TRecoveryFolder::discardAndMoveAside()
{
    QTemporaryDir Folder;
    WriteFile(Folder.filePath(u"a"_s + TRecoveryFolder::FileSuffix));
    // Different content lets the moved file be identified by its bytes afterwards.
    WriteFile(Folder.filePath(u"b"_s + TRecoveryFolder::FileSuffix), "damaged bytes");
    TRecoveryFolder Mine(Folder.path());
    std::vector<TRecoveryFolder::TLeftOver> Claimed = Mine.ClaimLeftOvers();
    QCOMPARE(Claimed.size(), size_t(2));
    // Written in the same instant, so in no particular order.
    std::sort(Claimed.begin(), Claimed.end(),
              [](const auto& A, const auto& B) { return A.FileName < B.FileName; });

    const QString First = Claimed[0].FileName;
    // Discard deletes the file and empties the left-over's Claim.
    TRecoveryFolder::Discard(Claimed[0]);
    QVERIFY(!QFileInfo::exists(First));
    QVERIFY(!Claimed[0].Claim);

    const QString Second = Claimed[1].FileName;
    // MoveAside returns the new path: the same name with ".damaged" appended, with the bytes kept
    // and the original name gone.
    const QString Aside = TRecoveryFolder::MoveAside(Claimed[1]);
    QCOMPARE(Aside, Second + u".damaged"_s);
    QFile Kept(Aside);
    QVERIFY(Kept.open(QIODevice::ReadOnly));
    QCOMPARE(Kept.readAll(), QByteArray("damaged bytes"));
    QVERIFY(!QFileInfo::exists(Second));

    // Neither the deleted file nor the ".damaged" copy is offered again.
    QCOMPARE(Names(Mine.ClaimLeftOvers()), QStringList());
}

QTEST_GUILESS_MAIN(tst_TRecoveryFolder)
#include "tst_TRecoveryFolder.moc"
