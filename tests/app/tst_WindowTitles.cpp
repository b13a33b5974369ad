// Window titles as the X server reports them, which is what the desktop shows: Qt may
// add to a title on its way to the window system, so windowTitle() alone proves little.
#include "../editor/PictureFiles.h"
#include "StoredOptions.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The name the X server holds for Window's top-level window; empty when it cannot be
// asked.
QString XTitle(const QWidget& Window)
{
    QProcess Query;
    Query.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowname"), QString::number(Window.winId())});
    if (!Query.waitForFinished() || Query.exitCode() != 0)
        return QString();
    return QString::fromUtf8(Query.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_WindowTitles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindowReadsProductVersionAndPicture();
    void dialogsReadTheirOwnTitles_data();
    void dialogsReadTheirOwnTitles();
};

void tst_WindowTitles::initTestCase()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X display (run under xvfb-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is needed to ask the X server");
    StoredOptions::Reset();
}

void tst_WindowTitles::mainWindowReadsProductVersionAndPicture()
{
    QTemporaryDir Folder;
    const QString Picture = PictureFiles::WriteImage(
        Folder.path(), QStringLiteral("pic.png"), PictureFiles::Filled(60, 40, Qt::white), "png");
    TfrmHotzoniaMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QTRY_COMPARE(XTitle(Window), QStringLiteral("Quillfern Hotzonia 4.0"));
    QVERIFY(Window.NewMapFromPicture(Picture));
    QTRY_COMPARE(XTitle(Window), QStringLiteral("Quillfern Hotzonia 4.0 - pic.png"));
    // An unsaved change is marked the desktop way, and undoing it clears the mark.
    Window.Editor().Map().AddArea(RectArea(1, 1, 20, 20));
    Window.Editor().History().Record(QStringLiteral("New Rectangle"));
    QTRY_COMPARE(XTitle(Window), QStringLiteral("Quillfern Hotzonia 4.0 - pic.png*"));
    Window.Editor().History().Undo();
    QTRY_COMPARE(XTitle(Window), QStringLiteral("Quillfern Hotzonia 4.0 - pic.png"));
    Window.Editor().ClearMap(); // nothing to ask about on the way out
}

void tst_WindowTitles::dialogsReadTheirOwnTitles_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("deleting an area asks in a box of its own")
        << int(cmDelete) << QStringLiteral("Confirm Deletion");
    QTest::newRow("the options dialog") << int(cmOptions) << QStringLiteral("Options");
}

void tst_WindowTitles::dialogsReadTheirOwnTitles()
{
    QFETCH(int, command);
    QFETCH(QString, title);
    QTemporaryDir Folder;
    TfrmHotzoniaMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QVERIFY(Window.NewMapFromPicture(PictureFiles::WriteImage(
        Folder.path(), QStringLiteral("pic.png"), PictureFiles::Filled(60, 40, Qt::white), "png")));
    Window.Editor().Map().AddArea(RectArea(1, 1, 20, 20));
    Window.Editor().SelectArea(0);
    Window.UpdateCommandStates();

    // The real dialog opens modally; it is read and closed from the event loop.
    QString Seen;
    int Looks = 0; // a title that never settles must not leave the dialog open for good
    QTimer Watch;
    Watch.setInterval(50);
    connect(&Watch, &QTimer::timeout, this, [&] {
        QWidget* Dialog = QApplication::activeModalWidget();
        if (!Dialog || !Dialog->isVisible())
            return;
        Seen = XTitle(*Dialog);
        if (Seen == title || Seen.contains(QStringLiteral("Quillfern")) || ++Looks > 100) {
            Watch.stop();
            QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(Dialog, &Escape);
        }
    });
    Watch.start();
    Window.MenuClick(Window.Command(command));
    QCOMPARE(Seen, title);
    Window.Editor().ClearMap();
}

QTEST_MAIN(tst_WindowTitles)
#include "tst_WindowTitles.moc"
