// The map code of every style in the real browser engine. One map (a rectangle, a
// circle, a polygon and two overlapping areas, each with its own link, and a default
// link) is written as a whole page in each style; the page's picture is shown at half,
// its own and 1.6 times its width, and at a point inside each area the element the
// engine finds there, and a real click there, must lead to that area's link. A map of
// pixel coordinates keeps its areas where they were drawn only while the picture keeps
// its own size; the responsive and SVG styles follow the picture. The SVG links also
// take the keyboard focus, and every newer style's link leads where the classic one
// does. Needs a display (run under xvfb-run).
#include "document/TMapDocument.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The web engine shares its drawing contexts with the windows; this must be said
// before the application object exists.
void ShareContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
Q_CONSTRUCTOR_FUNCTION(ShareContexts)

// Generous: the engine starts its own processes, on a machine shared with other work.
constexpr int LoadTimeout = 20000;

constexpr QSize PictureSize(400, 300);

// A point well inside an area of the map (in the picture's own pixels), and the link
// a browser must follow there.
struct TProbe
{
    QLatin1StringView What;
    QPoint At;
    QLatin1StringView Link;
};

constexpr TProbe Probes[] = {
    {"rectangle"_L1, {80, 70}, "rect.html"_L1},
    {"circle"_L1, {300, 80}, "circle.html"_L1},
    {"polygon"_L1, {110, 225}, "polygon.html"_L1},
    // The front area comes first in the map, so it wins where the two overlap.
    {"overlap of two areas"_L1, {300, 230}, "front.html"_L1},
    {"back area beside the overlap"_L1, {365, 230}, "back.html"_L1},
    {"outside every area"_L1, {200, 140}, "default.html"_L1},
};

TMapDocument ProbedMap()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.SetMapName(u"plan"_s);
    Map.SetGraphicFilename(u"plan.png"_s);
    Map.SetPictureSize(PictureSize);
    Map.SetPictureAltText(u"Floor plan"_s);
    Map.SetDefaultURL(u"default.html"_s);
    Map.AddArea(RectArea(20, 20, 140, 120, {.URL = u"rect.html"_s, .AltText = u"Hall"_s}));
    Map.AddArea(CircleArea(250, 30, 350, 130, {.URL = u"circle.html"_s, .AltText = u"Tower"_s}));
    Map.AddArea(PolyArea({{40, 180}, {160, 170}, {180, 280}, {60, 270}},
                         {.URL = u"polygon.html"_s, .AltText = u"Garden"_s}));
    Map.AddArea(RectArea(220, 170, 320, 260, {.URL = u"front.html"_s, .AltText = u"Stage"_s}));
    Map.AddArea(CircleArea(280, 180, 380, 280, {.URL = u"back.html"_s, .AltText = u"Pond"_s}));
    return Map;
}

// The picture, with the areas drawn on it so that a look at the page shows them.
QImage ProbedPicture()
{
    QImage Picture(PictureSize, QImage::Format_RGB32);
    Picture.fill(QColor(0xf4, 0xee, 0xdc));
    QPainter Painter(&Picture);
    Painter.setPen(QPen(Qt::darkGray, 2));
    Painter.drawRect(20, 20, 120, 100);
    Painter.drawEllipse(QPoint(300, 80), 50, 50);
    Painter.drawPolygon(
        QPolygon({QPoint(40, 180), QPoint(160, 170), QPoint(180, 280), QPoint(60, 270)}));
    Painter.drawRect(220, 170, 100, 90);
    Painter.drawEllipse(QPoint(330, 230), 50, 50);
    return Picture;
}

// The file of the map's whole page in the style: "classic.html" and so on, with an
// optional prefix.
QString PageName(TMapCodeStyle Style, const QString& Prefix = {})
{
    return Prefix + MapCodeStyleKey(Style) + u".html"_s;
}

// A map of one area, over the whole picture, linking to Address.
TMapDocument LinkMap(const QString& Address)
{
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.SetGraphicFilename(u"plan.png"_s);
    Map.SetPictureSize(PictureSize);
    Map.AddArea(RectArea(0, 0, PictureSize.width(), PictureSize.height(),
                         {.URL = Address, .AltText = u"Plan"_s}));
    return Map;
}

// The element that shows the picture.
QString PictureSelector(TMapCodeStyle Style)
{
    return Style == TMapCodeStyle::Svg ? u"svg.imagemap"_s : u"img[usemap]"_s;
}

// Where the engine found a probe: the point in the page (and so in the view), the
// element there and the link that element belongs to (empty for none).
struct TFound
{
    QPoint At;
    QString Element;
    QString Link;
};

} // namespace

// Tells which links the page was asked to follow, and follows none, so that the page
// stays as the test left it.
class TLinkRecordingPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using QWebEnginePage::QWebEnginePage;

Q_SIGNALS:
    void LinkClicked(const QUrl& Url);

protected:
    bool acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool IsMainFrame) override
    {
        if (Type != NavigationTypeLinkClicked)
            return QWebEnginePage::acceptNavigationRequest(Url, Type, IsMainFrame);
        Q_EMIT LinkClicked(Url);
        return false;
    }
};

class tst_MapStylesInBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void probesLieInTheirAreas();
    void areasFollowThePicture_data();
    void areasFollowThePicture();
    void picturesShrinkWithTheWindow_data();
    void picturesShrinkWithTheWindow();
    void svgLinksTakeTheKeyboardFocus();
    void linksLeadWhereTheClassicLinkLeads_data();
    void linksLeadWhereTheClassicLinkLeads();

private:
    // Writes the map's whole page in the style as Name, beside the picture.
    bool WritePage(const TMapDocument& Map, TMapCodeStyle Style, const QString& Name);
    // Loads the page of that name and waits until its picture has loaded.
    bool ShowPage(const QString& Name);
    // Shows the picture Width pixels wide and waits until the page has settled.
    bool ShowPictureAt(TMapCodeStyle Style, int Width);
    // Waits until the page has drawn two more frames.
    bool WaitForFrames();
    // The picture's size as the page shows it.
    QSizeF ShownSize(TMapCodeStyle Style);
    // Checks every probe at the picture's present size: the engine must find the
    // probe's link there, or (Follows false) at least one other, and a real click must
    // lead where the engine found it.
    void ProbeAreas(TMapCodeStyle Style, bool Follows);
    // What the engine finds at each probe, in the order of Probes; empty on failure.
    QList<TFound> FindProbes(TMapCodeStyle Style);
    // Runs Script in the page and returns its value; invalid when none came back.
    QVariant Run(const QString& Script);
    // Runs Condition in the page until it holds.
    bool WaitUntil(const QString& Condition);
    QUrl LinkUrl(const QString& Link) const
    {
        return QUrl::fromLocalFile(FFolder.filePath(u"page.html"_s)).resolved(QUrl(Link));
    }
    QWidget* Surface() const { return FView->focusProxy(); }

    QTemporaryDir FFolder;
    std::unique_ptr<QWebEngineView> FView;
    TLinkRecordingPage* FPage = nullptr;
};

void tst_MapStylesInBrowser::initTestCase()
{
#ifdef HOTZONIA_SANITIZE
    QSKIP("The web engine's own processes are not built for the sanitizers.");
#endif
    QVERIFY(FFolder.isValid());
    QVERIFY(ProbedPicture().save(FFolder.filePath(u"plan.png"_s)));
    const TMapDocument Map = ProbedMap();
    for (TMapCodeStyle Style : MapCodeStyles)
        QVERIFY(WritePage(Map, Style, PageName(Style)));

    FView = std::make_unique<QWebEngineView>();
    FPage = new TLinkRecordingPage(FView.get());
    FView->setPage(FPage);
    // Room for the picture at its largest, so that no probe lies outside the view.
    FView->resize(800, 600);
    FView->show();
    QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
}

void tst_MapStylesInBrowser::cleanupTestCase()
{
    FView.reset();
}

QVariant tst_MapStylesInBrowser::Run(const QString& Script)
{
    // The answer ends the wait at once. The page keeps the callback when the wait gives
    // up, so what the callback touches outlives this call.
    auto Answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop Loop;
    FPage->runJavaScript(Script,
                         [Answer, Waiting = QPointer<QEventLoop>(&Loop)](const QVariant& Value) {
                             *Answer = Value;
                             if (Waiting)
                                 Waiting->quit();
                         });
    QTimer::singleShot(LoadTimeout, &Loop, &QEventLoop::quit);
    Loop.exec();
    return Answer->value_or(QVariant());
}

bool tst_MapStylesInBrowser::WaitUntil(const QString& Condition)
{
    const QDeadlineTimer Deadline(LoadTimeout);
    while (!Run(Condition).toBool()) {
        if (Deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool tst_MapStylesInBrowser::WritePage(const TMapDocument& Map, TMapCodeStyle Style,
                                       const QString& Name)
{
    QString Html;
    QFile Page(FFolder.filePath(Name));
    return Map.GenerateOwnHTML({.Style = Style, .WholePage = true, .Title = u"Plan"_s}, Html) &&
           Page.open(QIODevice::WriteOnly) && Page.write(Html.toUtf8()) == Html.toUtf8().size();
}

bool tst_MapStylesInBrowser::ShowPage(const QString& Name)
{
    const QUrl Page = QUrl::fromLocalFile(FFolder.filePath(Name));
    // The page itself tells when it has loaded: right after a refused link the engine
    // may report a load as failed that then goes on. The page shown before is marked,
    // so that it is not taken for a new load of itself.
    Run(u"window.replaced = true"_s);
    FView->load(Page);
    // The load event waits for every picture, the SVG's one too; the responsive
    // script fits the areas only once the picture knows its own size.
    return WaitUntil(uR"(!window.replaced && location.href === '%1' &&
                         document.readyState === 'complete' &&
                         Array.from(document.images).every(i => i.complete && i.naturalWidth))"_s
                         .arg(Page.toString(QUrl::FullyEncoded)));
}

bool tst_MapStylesInBrowser::ShowPictureAt(TMapCodeStyle Style, int Width)
{
    // The width as an author's style sheet would set it; the inline max-width of the
    // responsive and SVG pictures would otherwise hold them at the page's width.
    Run(uR"((function (selector, width) {
              const picture = document.querySelector(selector);
              picture.style.width = width + 'px';
              picture.style.height = 'auto';
              picture.style.maxWidth = 'none';
            })('%1', %2))"_s.arg(PictureSelector(Style))
            .arg(Width));
    return WaitForFrames();
}

bool tst_MapStylesInBrowser::WaitForFrames()
{
    // The responsive script fits the areas from a ResizeObserver, whose callbacks run
    // after the layout of the frame that resized the picture: two animation frames
    // later the areas have their new coordinates.
    Run(u"window.settled = false; "
        "requestAnimationFrame(() => requestAnimationFrame(() => window.settled = true))"_s);
    return WaitUntil(u"window.settled"_s);
}

QSizeF tst_MapStylesInBrowser::ShownSize(TMapCodeStyle Style)
{
    const QVariantList Size =
        Run(u"(function (box) { return [box.width, box.height]; })"
            "(document.querySelector('%1').getBoundingClientRect())"_s.arg(PictureSelector(Style)))
            .toList();
    return Size.size() == 2 ? QSizeF(Size.at(0).toDouble(), Size.at(1).toDouble()) : QSizeF();
}

QList<TFound> tst_MapStylesInBrowser::FindProbes(TMapCodeStyle Style)
{
    QStringList Points;
    for (const TProbe& Probe : Probes)
        Points << u"[%1, %2]"_s.arg(Probe.At.x()).arg(Probe.At.y());
    // The engine's hit test looks up the area of an image map under the point, so
    // elementFromPoint answers with the area, not the picture; an SVG link's shape is
    // found as itself, its link around it.
    const QVariant Answer = Run(uR"((function (selector, naturalWidth, points) {
              const box = document.querySelector(selector).getBoundingClientRect();
              const scale = box.width / naturalWidth;
              return points.map(function (point) {
                const x = Math.round(box.left + point[0] * scale);
                const y = Math.round(box.top + point[1] * scale);
                const found = document.elementFromPoint(x, y);
                const link = found && found.closest('area, a');
                return [x, y, found ? found.localName : '',
                        link ? link.getAttribute('href') : ''];
              });
            })('%1', %2, [%3]))"_s.arg(PictureSelector(Style))
                                    .arg(PictureSize.width())
                                    .arg(Points.join(u", "_s)));
    QList<TFound> Found;
    for (const QVariant& Entry : Answer.toList()) {
        const QVariantList Values = Entry.toList();
        if (Values.size() != 4)
            return {};
        Found.append({QPoint(Values.at(0).toInt(), Values.at(1).toInt()), Values.at(2).toString(),
                      Values.at(3).toString()});
    }
    return Found.size() == qsizetype(std::size(Probes)) ? Found : QList<TFound>();
}

void tst_MapStylesInBrowser::probesLieInTheirAreas()
{
    // The map's own hit test, which draws the areas in the editor, agrees with the
    // links the probes expect: a probe the browser misses is the browser's doing.
    const TMapDocument Map = ProbedMap();
    for (const TProbe& Probe : Probes) {
        const int Index = Map.RegionIndexAt(Probe.At);
        const QString Link = Index >= 0 ? Map.Area(Index).URL : Map.DefaultURL();
        QCOMPARE(Link, QString(Probe.Link));
    }
}

void tst_MapStylesInBrowser::areasFollowThePicture_data()
{
    QTest::addColumn<TMapCodeStyle>("Style");
    QTest::addColumn<int>("Percent");  // of the picture's own width
    QTest::addColumn<bool>("Follows"); // every probe finds its area's link

    for (TMapCodeStyle Style : MapCodeStyles) {
        const bool Scales = Style == TMapCodeStyle::Responsive || Style == TMapCodeStyle::Svg;
        for (int Percent : {50, 100, 160}) {
            const bool Follows = Scales || Percent == 100;
            QTest::addRow("%s at %d %% %s", MapCodeStyleKey(Style).data(), Percent,
                          Follows ? "finds every area" : "misses an area")
                << Style << Percent << Follows;
        }
    }
}

void tst_MapStylesInBrowser::areasFollowThePicture()
{
    QFETCH(TMapCodeStyle, Style);
    QFETCH(int, Percent);
    QFETCH(bool, Follows);
    const int Width = PictureSize.width() * Percent / 100;

    QVERIFY(ShowPage(PageName(Style)));
    QVERIFY(ShowPictureAt(Style, Width));
    QCOMPARE(ShownSize(Style), QSizeF(PictureSize) * Percent / 100.0);
    ProbeAreas(Style, Follows);
}

void tst_MapStylesInBrowser::picturesShrinkWithTheWindow_data()
{
    QTest::addColumn<TMapCodeStyle>("Style");
    QTest::newRow("responsive") << TMapCodeStyle::Responsive;
    QTest::newRow("svg") << TMapCodeStyle::Svg;
}

void tst_MapStylesInBrowser::picturesShrinkWithTheWindow()
{
    // The page as the styles write it, in a window narrower than the picture: the
    // picture's own style shrinks it to the page's width, and the map goes with it.
    QFETCH(TMapCodeStyle, Style);
    const QSize Wide = FView->size();
    const int Narrow = PictureSize.width() * 3 / 4;
    auto Restore = qScopeGuard([this, Wide] { FView->resize(Wide); });
    FView->resize(Narrow, Wide.height());
    QVERIFY(ShowPage(PageName(Style)));
    QVERIFY(WaitUntil(u"innerWidth === %1"_s.arg(Narrow)));
    QVERIFY(WaitForFrames());
    QCOMPARE_LT(ShownSize(Style).width(), Narrow);
    ProbeAreas(Style, true);
}

void tst_MapStylesInBrowser::ProbeAreas(TMapCodeStyle Style, bool Follows)
{
    const QList<TFound> Found = FindProbes(Style);
    QVERIFY(!Found.isEmpty());
    int Missed = 0;
    for (qsizetype I = 0; I < Found.size(); ++I) {
        const TProbe& Probe = Probes[I];
        const QString Where = u"%1 at %2,%3 found %4 linking to \"%5\""_s.arg(Probe.What)
                                  .arg(Found[I].At.x())
                                  .arg(Found[I].At.y())
                                  .arg(Found[I].Element, Found[I].Link);
        // The engine answers with an area of the map, or with an SVG link's shape.
        QVERIFY2(
            Style == TMapCodeStyle::Svg
                ? QStringList({u"rect"_s, u"circle"_s, u"polygon"_s}).contains(Found[I].Element)
                : Found[I].Element == u"area"_s,
            qPrintable(Where));
        if (Follows)
            QVERIFY2(Found[I].Link == Probe.Link, qPrintable(Where));
        else if (Found[I].Link != Probe.Link)
            ++Missed;
    }
    if (!Follows)
        QVERIFY2(Missed > 0, "the map matched a picture shown at another size");

    // A real click goes where the engine found the point: to the area's link wherever
    // the map follows the picture.
    for (const TFound& Point : Found) {
        QSignalSpy Clicked(FPage, &TLinkRecordingPage::LinkClicked);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, Point.At);
        QVERIFY(!Clicked.isEmpty() || Clicked.wait(LoadTimeout));
        QCOMPARE(Clicked.first().first().toUrl(), LinkUrl(Point.Link));
    }
}

void tst_MapStylesInBrowser::svgLinksTakeTheKeyboardFocus()
{
    QVERIFY(ShowPage(PageName(TMapCodeStyle::Svg)));
    // Each Tab moves the focus to the next link; its shape shows an outline, which no
    // other shape shows. There is one probe per link, the default link's included.
    const QString Focused = uR"((function () {
          const link = document.activeElement;
          if (!link || link.localName !== 'a' || !link.closest('svg')) return [];
          const stroke = shape => getComputedStyle(shape).stroke;
          const others = Array.from(document.querySelectorAll('svg a > :not(title, desc)'))
                             .filter(shape => shape.parentNode !== link);
          return [link.getAttribute('href'), stroke(link.querySelector(':not(title, desc)')),
                  others.every(shape => stroke(shape) === 'none')];
        })())"_s;
    QCOMPARE(Run(Focused).toList(), QVariantList());

    FView->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FView.get()));
    QStringList Reached;
    for (qsizetype I = 0; I < qsizetype(std::size(Probes)); ++I) {
        QTest::keyClick(Surface(), Qt::Key_Tab);
        QVariantList Link;
        QVERIFY(QTest::qWaitFor(
            [&] {
                Link = Run(Focused).toList();
                return Link.size() == 3 && !Reached.contains(Link.at(0).toString());
            },
            LoadTimeout));
        Reached << Link.at(0).toString();
        QVERIFY2(Link.at(1).toString() != u"none"_s, qPrintable(Reached.last()));
        QVERIFY2(Link.at(2).toBool(), qPrintable(Reached.last()));
    }
    // Enter follows the focused link.
    QSignalSpy Clicked(FPage, &TLinkRecordingPage::LinkClicked);
    QTest::keyClick(Surface(), Qt::Key_Return);
    QVERIFY(!Clicked.isEmpty() || Clicked.wait(LoadTimeout));
    QCOMPARE(Clicked.first().first().toUrl(), LinkUrl(Reached.last()));

    QStringList Links;
    for (const TProbe& Probe : Probes)
        Links << QString(Probe.Link);
    Links.sort();
    Reached.sort();
    QCOMPARE(Reached, Links);
}

void tst_MapStylesInBrowser::linksLeadWhereTheClassicLinkLeads_data()
{
    // The classic style writes an address as the map holds it; the newer styles make
    // it valid, and the browser must still take it to the same place.
    QTest::addColumn<QString>("Address");
    QTest::newRow("spaces, quotes and angle brackets") << u"my page.html?q=<\"x\">"_s;
    QTest::newRow("ampersands in the query") << u"p.html?a=1&b=2"_s;
    QTest::newRow("a backslash in the path") << u"dir\\page.html"_s;
    QTest::newRow("backslashes in an address of the web, its query and fragment")
        << u"http:\\\\example.org\\a\\b.html?c\\d#e\\f"_s;
    QTest::newRow("a backslash in a mail address") << u"mailto:a\\b@example.org"_s;
    QTest::newRow("tabs and line breaks within") << u"pa\tge\r\n.html"_s;
    QTest::newRow("spaces and controls around") << u" \u0001page.html \r\n"_s;
    QTest::newRow("lone percent signs beside escapes") << u"100%25 of 50%.html"_s;
    QTest::newRow("a second number sign") << u"page.html#a#b"_s;
    QTest::newRow("caret, backquote, braces and bar") << u"a^b`c{d}e|f.html"_s;
}

void tst_MapStylesInBrowser::linksLeadWhereTheClassicLinkLeads()
{
    QFETCH(QString, Address);
    const TMapDocument Map = LinkMap(Address);
    // The address the engine made of the link, its escapes decoded: the same resource
    // may be written with or without them.
    const auto Resolved = [this, &Map](TMapCodeStyle Style) {
        if (!WritePage(Map, Style, PageName(Style, u"link-"_s)) ||
            !ShowPage(PageName(Style, u"link-"_s)))
            return QString();
        return Run(uR"((function (link) {
                          const address = new URL(link.getAttribute('href'), document.baseURI);
                          return address.href.replace(/(%[0-9A-Fa-f]{2})+/g, function (escapes) {
                            try { return decodeURIComponent(escapes); } catch (e) { return escapes; }
                          });
                        })(document.querySelector('area, svg a')))"_s)
            .toString();
    };
    const QString Classic = Resolved(TMapCodeStyle::Classic);
    QVERIFY(!Classic.isEmpty());
    for (TMapCodeStyle Style :
         {TMapCodeStyle::Html5, TMapCodeStyle::Responsive, TMapCodeStyle::Svg}) {
        const QString Written = Resolved(Style);
        QVERIFY2(Written == Classic, qPrintable(u"%1 leads to %2, classic to %3"_s.arg(
                                         MapCodeStyleKey(Style), Written, Classic)));
    }
}

QTEST_MAIN(tst_MapStylesInBrowser)
#include "tst_MapStylesInBrowser.moc"
