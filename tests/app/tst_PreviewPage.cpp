// The Preview page's browser: a new temporary page each time the page is shown, a
// blank page when the Design page returns, links followed inside the page and the
// browser commands following its history. Needs a display (run under xvfb-run).
#include "MainWindowFixture.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

// The web engine shares its drawing contexts with the windows; this must be said
// before the application object exists.
void ShareContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
Q_CONSTRUCTOR_FUNCTION(ShareContexts)

constexpr int LoadTimeout = 20000;

} // namespace

class tst_PreviewPage : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyVisitWritesANewPage();
    void linksAreFollowedInsideThePage_data();
    void linksAreFollowedInsideThePage();
    void navigationsThatDoNothing_data();
    void navigationsThatDoNothing();
    void pageClosingItsWindowShowsABlankPage();

private:
    // Shows the Preview page and waits until its page has loaded.
    bool ShowPreview();
    bool WaitForLoad(QSignalSpy& Loads);
    // Runs Script in the page, gives it time to act and returns the address then.
    QUrl RunAndWait(const QString& Script);
    // Where Point of the picture is in the browser; null when that is not known.
    // Real mouse clicks there carry a user gesture, as links that make history need.
    QPoint PicturePoint(QPoint Point);
    QWidget* BrowserSurface() const { return Browser()->focusProxy(); }
    QWebEngineView* Browser() const
    {
        return qobject_cast<QWebEngineView*>(FWindow->PreviewBrowser());
    }
};

void tst_PreviewPage::initTestCase()
{
#ifdef HOTZONIA_SANITIZE
    QSKIP("The web engine's own processes are not built for the sanitizers.");
#endif
}

void tst_PreviewPage::init()
{
    QVERIFY(OpenWindow(TWaitFor::Exposed, QSize(800, 600)));
    QVERIFY(
        FWindow->NewMapFromPicture(Picture(QStringLiteral("banner.png"), 300, 200, Qt::yellow)));
    QVERIFY(!Page(QStringLiteral("next.html"), QByteArrayLiteral("<html><body>next</body></html>"))
                 .isEmpty());
    FWindow->Editor().Map().SetMapName(QStringLiteral("banner_map"));
    FWindow->Editor().Map().AddArea(RectArea(0, 0, 100, 100, {.URL = QStringLiteral("next.html")}));
    FWindow->Editor().Map().AddArea(RectArea(100, 0, 200, 100));
    FWindow->Editor().Map().AddArea(
        RectArea(200, 0, 300, 100,
                 {.URL = QStringLiteral("next.html"), .Target = QStringLiteral("_blank")}));
}

void tst_PreviewPage::cleanup()
{
    CloseWindow();
}

bool tst_PreviewPage::WaitForLoad(QSignalSpy& Loads)
{
    return !Loads.isEmpty() || Loads.wait(LoadTimeout);
}

bool tst_PreviewPage::ShowPreview()
{
    FWindow->MenuClick(FWindow->Command(cmViewPreview));
    if (!FWindow->PreviewBrowser())
        return false;
    QSignalSpy Loads(Browser(), &QWebEngineView::loadFinished);
    return WaitForLoad(Loads) && Loads.first().first().toBool();
}

void tst_PreviewPage::everyVisitWritesANewPage()
{
    // Nothing of the web engine runs before the Preview page is first shown.
    QVERIFY(!FWindow->PreviewBrowser());
    TScriptedPrompter Prompter;
    for (int Visit = 1; Visit <= 3; ++Visit) {
        QVERIFY(ShowPreview());
        QWebEngineView* View = Browser();
        QCOMPARE(FWindow->TempFiles().size(), Visit);
        QCOMPARE(View->url(), QUrl::fromLocalFile(FWindow->TempFiles().last()));
        QVERIFY(!FWindow->Command(cmPreviewStop)->isEnabled());
        QVERIFY(FWindow->Command(cmPreviewRefresh)->isEnabled());
        // The picture's address resolved: the picture was drawn at its size.
        QVariant Width;
        View->page()->runJavaScript(QStringLiteral("document.images[0].naturalWidth"),
                                    [&Width](const QVariant& Result) { Width = Result; });
        QTRY_COMPARE_WITH_TIMEOUT(Width.toInt(), 300, LoadTimeout);

        QSignalSpy Loads(View, &QWebEngineView::loadFinished);
        FWindow->MenuClick(FWindow->Command(cmViewDesign));
        QVERIFY(WaitForLoad(Loads));
        QCOMPARE(View->url(), QUrl(QStringLiteral("about:blank")));
    }
    const QStringList Pages = FWindow->TempFiles();
    QCOMPARE(QSet<QString>(Pages.begin(), Pages.end()).size(), 3);
    for (const QString& Page : Pages)
        QVERIFY(QFileInfo::exists(Page));

    // Testing changes nothing in the map: closing it asks no question.
    QVERIFY(FWindow->CloseMap());
    for (const QString& Page : Pages)
        QVERIFY2(!QFileInfo::exists(Page), qPrintable(Page));
}

QUrl tst_PreviewPage::RunAndWait(const QString& Script)
{
    QWebEngineView* View = Browser();
    View->page()->runJavaScript(Script);
    QTest::qWait(1500);
    return View->url();
}

QPoint tst_PreviewPage::PicturePoint(QPoint Point)
{
    QWebEngineView* View = Browser();
    QVariant Corner;
    View->page()->runJavaScript(
        QStringLiteral("(function() { const r = document.images[0].getBoundingClientRect();"
                       " return [r.left, r.top]; })()"),
        [&Corner](const QVariant& Result) { Corner = Result; });
    if (!QTest::qWaitFor([&Corner] { return Corner.isValid(); }, LoadTimeout))
        return {};
    const QVariantList Values = Corner.toList();
    if (Values.size() != 2)
        return {};
    return Point + QPoint(Values.at(0).toInt(), Values.at(1).toInt());
}

void tst_PreviewPage::linksAreFollowedInsideThePage_data()
{
    QTest::addColumn<QPoint>("Click"); // on the picture
    QTest::newRow("link in the same window") << QPoint(50, 50);
    QTest::newRow("link that asks for a new window") << QPoint(250, 50);
}

void tst_PreviewPage::linksAreFollowedInsideThePage()
{
    QFETCH(QPoint, Click);
    QVERIFY(ShowPreview());
    QWebEngineView* View = Browser();
    const QUrl Preview = View->url();
    QVERIFY(!FWindow->Command(cmPreviewBack)->isEnabled());
    QVERIFY(!FWindow->Command(cmPreviewForward)->isEnabled());

    // The link's address shows in the status bar while the mouse is over its area.
    const QPoint Link = PicturePoint(Click);
    QVERIFY(!Link.isNull());
    const QUrl Next = QUrl::fromLocalFile(FFolder->filePath(QStringLiteral("next.html")));
    const auto* Status = FWindow->findChild<QLabel*>(QStringLiteral("spMain"));
    QTest::mouseMove(BrowserSurface(), Link);
    QTRY_COMPARE_WITH_TIMEOUT(Status->text(), Next.toString(), LoadTimeout);

    QSignalSpy Loads(View, &QWebEngineView::loadFinished);
    QTest::mouseClick(BrowserSurface(), Qt::LeftButton, {}, Link);
    QTRY_COMPARE_WITH_TIMEOUT(View->url(), Next, LoadTimeout);
    QVERIFY(WaitForLoad(Loads));
    QTRY_VERIFY(FWindow->Command(cmPreviewBack)->isEnabled());
    QVERIFY(!FWindow->Command(cmPreviewForward)->isEnabled());

    FWindow->MenuClick(FWindow->Command(cmPreviewBack));
    QTRY_COMPARE_WITH_TIMEOUT(View->url(), Preview, LoadTimeout);
    QTRY_VERIFY(FWindow->Command(cmPreviewForward)->isEnabled());
    QVERIFY(!FWindow->Command(cmPreviewBack)->isEnabled());
}

void tst_PreviewPage::navigationsThatDoNothing_data()
{
    // %1: the address of the folder of the page and its picture.
    // Script empty: a click at Click of the picture.
    QTest::addColumn<QString>("Script");
    QTest::addColumn<QPoint>("Click");
    QTest::newRow("area with an empty link") << QString() << QPoint(150, 50);
    QTest::newRow("the preview's own folder") << QStringLiteral("location.href = '%1'") << QPoint();
    QTest::newRow("the preview's own folder with a slash")
        << QStringLiteral("location.href = '%1/'") << QPoint();
}

void tst_PreviewPage::navigationsThatDoNothing()
{
    QFETCH(QString, Script);
    QFETCH(QPoint, Click);
    if (!Script.isEmpty())
        Script = Script.arg(QUrl::fromLocalFile(FFolder->path()).toString(QUrl::FullyEncoded));
    QVERIFY(ShowPreview());
    QWebEngineView* View = Browser();
    const QUrl Preview = View->url();
    QSignalSpy Loads(View, &QWebEngineView::loadFinished);
    if (Script.isEmpty()) {
        const QPoint At = PicturePoint(Click);
        QVERIFY(!At.isNull());
        QTest::mouseClick(BrowserSurface(), Qt::LeftButton, {}, At);
        QTest::qWait(1500);
        QCOMPARE(View->url(), Preview);
    } else {
        QCOMPARE(RunAndWait(Script), Preview);
    }
    // A refused navigation ends as a failed load, if it is reported at all.
    for (const QList<QVariant>& Load : std::as_const(Loads))
        QVERIFY(!Load.first().toBool());
    QVERIFY(!FWindow->Command(cmPreviewBack)->isEnabled());
    QVERIFY(!FWindow->Command(cmPreviewStop)->isEnabled());
}

void tst_PreviewPage::pageClosingItsWindowShowsABlankPage()
{
    QVERIFY(ShowPreview());
    QWebEngineView* View = Browser();
    QSignalSpy Loads(View, &QWebEngineView::loadFinished);
    // What the engine reports when the page asks to close its window.
    Q_EMIT View->page()->windowCloseRequested();
    QVERIFY(WaitForLoad(Loads));
    QCOMPARE(View->url(), QUrl(QStringLiteral("about:blank")));
    QVERIFY(View->isVisible());
    QVERIFY(FWindow->isVisible());
}

QTEST_MAIN(tst_PreviewPage)
#include "tst_PreviewPage.moc"
