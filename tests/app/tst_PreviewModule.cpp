// The Preview page's browser comes from a module loaded when the page is first shown:
// the browser engine is not in the process before, and is after. A test program of its
// own, so that no other test has shown the Preview page first.
#include "MainWindowFixture.h"
#include "app/TfrmHotzoniaMain.h"

#include <QFile>
#include <QTabWidget>
#include <QtTest>

namespace {

bool BrowserEngineLoaded()
{
    QFile Maps(QStringLiteral("/proc/self/maps"));
    return Maps.open(QIODevice::ReadOnly) && Maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

class tst_PreviewModule : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void browserEngineLoadsWithThePreviewPage();
};

void tst_PreviewModule::browserEngineLoadsWithThePreviewPage()
{
    QVERIFY(OpenWindow());
    QVERIFY(FWindow->NewMapFromPicture(Picture(QStringLiteral("plan.png"))));
    QVERIFY(!BrowserEngineLoaded());
    QVERIFY(!FWindow->PreviewBrowser());

    FWindow->MenuClick(FWindow->Command(cmViewPreview));
    QWidget* Browser = FWindow->PreviewBrowser();
    QVERIFY(Browser);
    QVERIFY(Browser->inherits("QWebEngineView"));
    QVERIFY(BrowserEngineLoaded());
    const auto* Pages = FWindow->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    QVERIFY(Pages);
    QVERIFY(Pages->currentWidget()->isAncestorOf(Browser));
    QTRY_VERIFY(Browser->isVisible());

    // Shown again, the page keeps its one browser.
    FWindow->MenuClick(FWindow->Command(cmViewDesign));
    FWindow->MenuClick(FWindow->Command(cmViewPreview));
    QCOMPARE(FWindow->PreviewBrowser(), Browser);
    QCOMPARE(FWindow->findChildren<QWidget*>(QStringLiteral("ewbPreview")).size(), 1);
    CloseWindow();
}

QTEST_MAIN(tst_PreviewModule)
#include "tst_PreviewModule.moc"
