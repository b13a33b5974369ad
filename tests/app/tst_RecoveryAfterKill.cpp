// The real program, killed with unsaved changes, brings them back: it runs as a
// separate process on the test's display, is drawn on with synthesized input (xdotool),
// killed with SIGKILL and started again, and the Restore question is answered with the
// keyboard. What it shows afterwards is compared with what it showed before the kill.
#include "../editor/PictureFiles.h"
#include "document/TRecoveryFile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Generous: the program and the display are shared with other work.
constexpr int WaitMs = 60000;

QString Xdo(const QStringList& Arguments)
{
    QProcess Tool;
    Tool.start(u"xdotool"_s, Arguments);
    Tool.waitForFinished(WaitMs);
    return QString::fromUtf8(Tool.readAllStandardOutput()).trimmed();
}

// The first window whose whole title is Title, or empty.
QString WindowNamed(const QString& Title)
{
    return Xdo({u"search"_s, u"--name"_s, u'^' + QRegularExpression::escape(Title) + u'$'})
        .section(u'\n', 0, 0);
}

// Puts the window at the top left, 1200 x 900, large enough for the drawing below. A
// window that has just appeared may still be placing itself, and once it took the size
// X reported while its layout stayed as it was; a second, real change of size after a
// moment makes the program lay itself out for the size it ends with.
void PlaceWindow(const QString& Window)
{
    QTest::qWait(300);
    Xdo({u"windowmove"_s, Window, u"0"_s, u"0"_s});
    for (const QString& Height : {u"899"_s, u"900"_s}) {
        Xdo({u"windowsize"_s, Window, u"1200"_s, Height});
        QTest::qWait(300);
    }
    Xdo({u"windowfocus"_s, u"--sync"_s, Window});
    QTest::qWait(500); // let it lay itself out at its new size
}

// One editor run with its own data and configuration folders.
class TProgram
{
public:
    TProgram(const QTemporaryDir& Home, const QStringList& Arguments,
             const QString& CommitDelay = {})
    {
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(u"XDG_DATA_HOME"_s, Home.filePath(u"data"_s));
        Environment.insert(u"XDG_CONFIG_HOME"_s, Home.filePath(u"config"_s));
        Environment.insert(u"LANGUAGE"_s, u"en"_s);
        if (!CommitDelay.isEmpty())
            Environment.insert(u"HOTZONIA_TEST_RECOVERY_COMMIT_DELAY"_s, CommitDelay);
        FProcess.setProcessEnvironment(Environment);
        FProcess.start(QStringLiteral(HOTZONIA_PROGRAM), Arguments);
    }
    ~TProgram()
    {
        FProcess.kill();
        FProcess.waitForFinished(WaitMs);
    }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    void Kill()
    {
        FProcess.kill(); // SIGKILL: nothing of the program runs any more
        FProcess.waitForFinished(WaitMs);
    }
    // How often the program announced a copy written but not yet in place.
    int CopiesWaiting()
    {
        FErrors += FProcess.readAllStandardError();
        return int(FErrors.count("recovery copy written, not yet in place"));
    }

private:
    QProcess FProcess;
    QByteArray FErrors;
};

} // namespace

class tst_RecoveryAfterKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void killedProgramRestoresTheSameMap();
    void killDuringAWriteKeepsThePreviousCopy();

private:
    // Starts the program on the picture and waits for its window, made large enough
    // for the drawing below.
    QString StartOnPicture(std::unique_ptr<TProgram>& Program, const QString& CommitDelay = {});
    // A rectangle with two clicks on the picture, at window coordinates.
    void DrawRectangle(const QString& Window, QPoint From, QPoint To);
    // The HTML pane's text, copied to the clipboard as a user would.
    QString CopiedHtml(const QString& Window);
    // The recovery files in the program's data folder.
    QStringList RecoveryFiles() const;
    // The HTML of the map the only recovery file holds.
    QString RecoveredHtml() const;
    // Starts the program again, answers Restore with the keyboard and waits for the map.
    QString RestartAndRestore(std::unique_ptr<TProgram>& Program);

    std::unique_ptr<QTemporaryDir> FHome;
    QString FPicture;
};

void tst_RecoveryAfterKill::initTestCase()
{
#ifdef HOTZONIA_SANITIZE
    QSKIP("Runs the program on a real display; not in the sanitizer build");
#endif
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("Needs a real X display (run through ctest, under xvfb-run)");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("Needs xdotool");
}

void tst_RecoveryAfterKill::init()
{
    FHome = std::make_unique<QTemporaryDir>();
    FPicture = PictureFiles::WriteImage(FHome->path(), u"plan.png"_s,
                                        PictureFiles::Filled(1500, 1200, Qt::white), "png");
}

QString tst_RecoveryAfterKill::StartOnPicture(std::unique_ptr<TProgram>& Program,
                                              const QString& CommitDelay)
{
    Program = std::make_unique<TProgram>(*FHome, QStringList{FPicture}, CommitDelay);
    QString Window;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(
            !(Window = WindowNamed(u"Quillfern Hotzonia 4.0 - plan.png"_s)).isEmpty(), WaitMs);
    }();
    PlaceWindow(Window);
    return Window;
}

void tst_RecoveryAfterKill::DrawRectangle(const QString& Window, QPoint From, QPoint To)
{
    Xdo({u"windowfocus"_s, u"--sync"_s, Window});
    Xdo({u"key"_s, u"ctrl+r"_s});
    for (const QPoint At : {From, (From + To) / 2, To}) {
        Xdo({u"mousemove"_s, u"--window"_s, Window, QString::number(At.x()),
             QString::number(At.y())});
        if (At != (From + To) / 2)
            Xdo({u"click"_s, u"1"_s});
        QTest::qWait(100);
    }
}

QString tst_RecoveryAfterKill::CopiedHtml(const QString& Window)
{
    QGuiApplication::clipboard()->setText(u"(nothing copied)"_s);
    // The HTML pane lies along the bottom of the window; its pop-up menu selects all of
    // it (the second entry), then copies it (the first).
    for (const QString& Entry : {u"Down Down"_s, u"Down"_s}) {
        Xdo({u"mousemove"_s, u"--window"_s, Window, u"300"_s, u"780"_s});
        Xdo({u"click"_s, u"3"_s});
        QTest::qWait(300);
        Xdo(QStringList{u"key"_s} + Entry.split(u' ') + QStringList{u"Return"_s});
        QTest::qWait(300);
    }
    QString Copied;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(
            (Copied = QGuiApplication::clipboard()->text()) != u"(nothing copied)"_s, WaitMs);
    }();
    return Copied;
}

QStringList tst_RecoveryAfterKill::RecoveryFiles() const
{
    const QString Folder = FHome->filePath(u"data/Quillfern Hotzonia/recovery"_s);
    QStringList Files;
    for (const QString& Name : QDir(Folder).entryList({u"*.hzrecovery"_s}, QDir::Files))
        Files << QDir(Folder).filePath(Name);
    return Files;
}

QString tst_RecoveryAfterKill::RecoveredHtml() const
{
    const QStringList Files = RecoveryFiles();
    if (Files.size() != 1)
        return {};
    QString Error;
    const std::optional<TRecoveredMap> Content = TRecoveryFile::Read(Files.first(), Error);
    QString Html;
    if (Content)
        Content->Map.GenerateOwnHTML({}, false, Html);
    return Html;
}

QString tst_RecoveryAfterKill::RestartAndRestore(std::unique_ptr<TProgram>& Program)
{
    Program = std::make_unique<TProgram>(*FHome, QStringList{});
    QString Question;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!(Question = WindowNamed(u"Restore Unsaved Map"_s)).isEmpty(),
                                 WaitMs);
    }();
    Xdo({u"windowfocus"_s, u"--sync"_s, Question});
    Xdo({u"key"_s, u"Return"_s}); // Restore is the default button
    QString Window;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(
            !(Window = WindowNamed(u"Quillfern Hotzonia 4.0 - plan.png*"_s)).isEmpty(), WaitMs);
    }();
    PlaceWindow(Window);
    return Window;
}

void tst_RecoveryAfterKill::killedProgramRestoresTheSameMap()
{
    std::unique_ptr<TProgram> Program;
    const QString Window = StartOnPicture(Program);
    QVERIFY(!Window.isEmpty());
    DrawRectangle(Window, {200, 250}, {350, 350});
    DrawRectangle(Window, {450, 300}, {600, 450});
    const QString Before = CopiedHtml(Window);
    QVERIFY2(Before.count(u"<area "_s) == 2, qPrintable(Before));

    // The copy lands a moment after the last change, holding what the window shows.
    QTRY_COMPARE_WITH_TIMEOUT(RecoveredHtml(), Before, WaitMs);
    Program->Kill();
    QCOMPARE(RecoveryFiles().size(), 1);

    const QString Restored = RestartAndRestore(Program);
    QVERIFY(!Restored.isEmpty());
    QCOMPARE(CopiedHtml(Restored), Before);
    // The restored map is in the new program's keeping; the old file is gone.
    QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles().size(), 1, WaitMs);
    QCOMPARE(RecoveredHtml(), Before);
}

void tst_RecoveryAfterKill::killDuringAWriteKeepsThePreviousCopy()
{
    std::unique_ptr<TProgram> Program;
    // Each copy waits five seconds between being written and being put in place.
    const QString Window = StartOnPicture(Program, u"5000"_s);
    QVERIFY(!Window.isEmpty());
    DrawRectangle(Window, {200, 250}, {350, 350});
    const QString First = CopiedHtml(Window);
    QTRY_COMPARE_WITH_TIMEOUT(RecoveredHtml(), First, WaitMs);

    // The next copy is written but not yet in place when the program dies.
    DrawRectangle(Window, {450, 300}, {600, 450});
    const QString Second = CopiedHtml(Window);
    QVERIFY(Second != First);
    QTRY_COMPARE_WITH_TIMEOUT(Program->CopiesWaiting(), 2, WaitMs);
    Program->Kill();
    QCOMPARE(RecoveredHtml(), First);

    const QString Restored = RestartAndRestore(Program);
    QVERIFY(!Restored.isEmpty());
    QCOMPARE(CopiedHtml(Restored), First);
}

QTEST_MAIN(tst_RecoveryAfterKill)
#include "tst_RecoveryAfterKill.moc"
