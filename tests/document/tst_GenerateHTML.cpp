/*
 * Checks the client-side image map code that TMapDocument writes. Most cases start from a map
 * whose picture is /pics/logo.gif, capture the text handed to OnNewHTML, and compare it with the
 * expected CR LF lines. Each data row carries a setup function, so a row can add areas and change
 * map settings in its own order. The expected text pins down the attribute order and the escaping
 * used for attributes, for the script string and for a trailing backslash. Other tests cover whole
 * pages, the notice for maps without areas, the sender passed with each event, and TCodeBatch,
 * which holds back code until its outermost scope ends.
 */
#include "document/TMapDocument.h"

#include <QtTest>

#include <functional>

using TMapSetup = std::function<void(TMapDocument&)>;
// Lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(TMapSetup)

namespace {

// The lines as the generator writes them: each one ended by CR LF.
QString Crlf(std::initializer_list<const char*> Lines)
{
    QString Text;
    for (const char* Line : Lines)
        Text += QString::fromUtf8(Line) + QStringLiteral("\r\n");
    return Text;
}

// The area lists are created here, unlike a bare TMapDocument, which gives only the notice. The
// picture path includes a folder, so the tests can see it dropped from the img tag.
TMapDocument MapForLogo()
{
    TMapDocument Map;
    Map.CreateAreaLists();
    Map.SetGraphicFilename(QStringLiteral("/pics/logo.gif"));
    return Map;
}

TPolyPoints Points(std::initializer_list<QPoint> List)
{
    return TPolyPoints(List);
}

// This text is raised in place of code when a map has no areas, or when its lists were never
// created.
const QString NoAreasNotice = QStringLiteral("No Areas have been created yet.");

} // namespace

class tst_GenerateHTML : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapCode_data();
    void mapCode();
    void wholePageWithoutAreas();
    void noticeWithoutAreas();
    void everyRunRaisesNewHTML();
    void batchWritesTheCodeOnceAtItsEnd();
};

void tst_GenerateHTML::mapCode_data()
{
    QTest::addColumn<TMapSetup>("setup");
    QTest::addColumn<QString>("expected");

    // Head and Tail frame the code of a map with the default name NotNamed and border 0. Only the
    // picture's file name appears in src.
    const QString Tail = Crlf({"</map>", "<!-- End of Client Side Image Map -->"});
    const QString Head =
        Crlf({"<!-- Beginning of Client Side Image Map -->",
              "<img src=\"logo.gif\" USEMAP=\"#NotNamed\" BORDER=0>", "<map name=\"NotNamed\">"});

    // Adding the area is enough to raise the code, so setups that change nothing else skip
    // RegenerateHTML. Note the two spaces after href, which every area line keeps.
    QTest::newRow("rectangle map code is six lines")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(10, 20, 110, 70, {.URL = QStringLiteral("index.html")}));
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"10,20,110,70\" href=\"index.html\"  "
                     "alt=\"\">"}) +
               Tail;

    // The centre is (0+21)/2 = 10 on each axis, and the radius is (21-0)/2 = 10, both rounded
    // down.
    QTest::newRow("circle box 0,0-21,21 gives 10,10,10") << TMapSetup([](TMapDocument& Map) {
        Map.AddArea(CircleArea(0, 0, 21, 21));
    }) << Head + Crlf({"  <area shape=\"circle\" coords=\"10,10,10\" href=\"\"  alt=\"\">"}) + Tail;

    // The x sum here is -1 and is halved to -1, rounding down. The radius is (2^32-1)/2 rounded
    // down, 2147483647. Neither value wraps in 32-bit arithmetic.
    QTest::newRow("circle spanning the whole 32-bit range does not overflow")
        << TMapSetup(
               [](TMapDocument& Map) { Map.AddArea(CircleArea(INT32_MIN, 0, INT32_MAX, 10)); })
        << Head +
               Crlf({"  <area shape=\"circle\" coords=\"-1,5,2147483647\" href=\"\"  alt=\"\">"}) +
               Tail;

    // Coordinates are written as x,y pairs in vertex order.
    QTest::newRow("polygon writes its vertices in order")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddPolyArea(Points({{1, 2}, {3, 4}, {5, 6}}), 3, {}, {}, {}, {}, {}, false);
           })
        << Head + Crlf({"  <area shape=\"poly\" coords=\"1,2,3,4,5,6\" href=\"\"  alt=\"\">"}) +
               Tail;

    // The attribute order is name, shape, coords, href, alt, the mouse handlers, then target. The
    // other rows show that name, the handlers and target are omitted when empty.
    QTest::newRow("name, mouse-over and target keep their order")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5,
                                    {.Name = QStringLiteral("Home"),
                                     .URL = QStringLiteral("a.html"),
                                     .MouseOverText = QStringLiteral("Go home"),
                                     .AltText = QStringLiteral("Start"),
                                     .Target = QStringLiteral("_blank")}));
           })
        << Head +
               Crlf({"  <area name=\"Home\" shape=\"rect\" coords=\"0,0,5,5\" href=\"a.html\"  "
                     "alt=\"Start\" OnMouseOver=\"window.status='Go home'; return true\" "
                     "OnMouseOut=\"window.status=''; return true\" target=\"_blank\">"}) +
               Tail;

    // " becomes &quot;, ' becomes &#39;, CR becomes &#13; and LF becomes &#10;, while &, < and >
    // are written unchanged.
    QTest::newRow("quotes and line breaks become references, ampersands stay")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5,
                                    {.URL = QStringLiteral("a\"b'c\r\nd&e<f>"),
                                     .AltText = QStringLiteral("O'Neil Reading Room")}));
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" "
                     "href=\"a&quot;b&#39;c&#13;&#10;d&e<f>\"  alt=\"O&#39;Neil Reading Room\">"}) +
               Tail;

    QTest::newRow("a name of only quotes keeps both")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5, {.Name = QStringLiteral("\"'")}));
           })
        << Head +
               Crlf({"  <area name=\"&quot;&#39;\" shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  "
                     "alt=\"\">"}) +
               Tail;

    // Quotes inside a script link are escaped like any others, so they cannot end the href
    // attribute early.
    QTest::newRow("a script link keeps its quotes")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(
                   RectArea(0, 0, 5, 5, {.URL = QStringLiteral("javascript:alert('Hi \"you\"')")}));
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" "
                     "href=\"javascript:alert(&#39;Hi &quot;you&quot;&#39;)\"  alt=\"\">"}) +
               Tail;

    // Only the final backslash of the link becomes &#92;. In the alt text a quote follows the
    // backslash, so the backslash stays and the quote alone becomes &quot;.
    QTest::newRow("a backslash ends a value as a reference, elsewhere as written")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5,
                                    {.Name = QStringLiteral("a\\b"),
                                     .URL = QStringLiteral("C:\\maps\\"),
                                     .AltText = QStringLiteral("\\\"")}));
           })
        << Head +
               Crlf({"  <area name=\"a\\b\" shape=\"rect\" coords=\"0,0,5,5\" "
                     "href=\"C:\\maps&#92;\"  alt=\"\\&quot;\">"}) +
               Tail;

    // Inside the quoted window.status string, ' and " become \x27 and \x22, CR and LF become \x0d
    // and \x0a, and a backslash is doubled. & and < pass through unchanged.
    QTest::newRow("mouse-over text is escaped for the script string")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(
                   0, 0, 5, 5, {.MouseOverText = QStringLiteral("O'Neil \"Room\"\r\n\\ & <b>")}));
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  alt=\"\" "
                     "OnMouseOver=\"window.status='O\\x27Neil \\x22Room\\x22\\x0d\\x0a\\\\ & "
                     "<b>'; return true\" OnMouseOut=\"window.status=''; return true\">"}) +
               Tail;

    QTest::newRow("non-ASCII text passes through")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5,
                                    {.AltText = QStringLiteral("Caf\u00e9 \u2019\u20ac"),
                                     .Target = QStringLiteral("\u00fcber")}));
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  "
                     "alt=\"Caf\u00e9 \u2019\u20ac\" target=\"\u00fcber\">"}) +
               Tail;

    // The setup ends with RegenerateHTML, so the captured code includes the default area. It comes
    // after every other area and always carries target="", even when empty.
    QTest::newRow("default area is last, with an empty target")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5));
               Map.SetDefaultURL(QStringLiteral("other.html"));
               Map.RegenerateHTML();
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  alt=\"\">",
                     "  <area shape=\"default\" href=\"other.html\" target=\"\">"}) +
               Tail;

    QTest::newRow("default link and target are escaped")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5));
               Map.SetDefaultURL(QStringLiteral("a\"b.html"));
               Map.SetDefaultTarget(QStringLiteral("_'top"));
               Map.RegenerateHTML();
           })
        << Head +
               Crlf({"  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  alt=\"\">",
                     "  <area shape=\"default\" href=\"a&quot;b.html\" target=\"_&#39;top\">"}) +
               Tail;

    // Border 257 keeps only its low byte, 257 & 0xFF = 1. The map name is escaped both in USEMAP
    // and in the map tag.
    QTest::newRow("map name and picture are escaped and border is its low byte")
        << TMapSetup([](TMapDocument& Map) {
               Map.AddArea(RectArea(0, 0, 5, 5));
               Map.SetMapName(QStringLiteral("my\"map"));
               Map.SetGraphicFilename(QStringLiteral("/pics/Bob's pic.gif"));
               Map.SetBorder(257);
               Map.RegenerateHTML();
           })
        << Crlf({"<!-- Beginning of Client Side Image Map -->",
                 "<img src=\"Bob&#39;s pic.gif\" USEMAP=\"#my&quot;map\" BORDER=1>",
                 "<map name=\"my&quot;map\">",
                 "  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"\"  alt=\"\">"}) +
               Tail;
}

// The handler is installed before setup runs, so the last text raised is the one compared.
void tst_GenerateHTML::mapCode()
{
    QFETCH(TMapSetup, setup);
    QFETCH(QString, expected);

    TMapDocument Map = MapForLogo();
    QString LastHtml;
    Map.OnNewHTML = [&](QObject*, const QString& Html) { LastHtml = Html; };
    setup(Map);
    QCOMPARE(LastHtml, expected);
}

// Even with no areas, a map whose lists exist gets a full page with an empty map element, and
// GenerateHTML returns true.
void tst_GenerateHTML::wholePageWithoutAreas()
{
    TMapDocument Map = MapForLogo();
    QString Page;
    QVERIFY(Map.GenerateHTML(QStringLiteral("Quillfern Hotzonia map file"),
                             QStringLiteral("logo.gif"), QStringLiteral("NotNamed"), {}, 0, true,
                             Page));
    QCOMPARE(
        Page,
        Crlf({"<html>", "<head>", "  <title>Quillfern Hotzonia map file</title>",
              "  <meta name=\"generator\" content=\"Quillfern Hotzonia\">", "</head>", "<body>", "",
              "<!-- Created by Quillfern Hotzonia (hotzonia.quillfern.org) -->", "",
              "<!-- Beginning of Client Side Image Map -->",
              "<img src=\"logo.gif\" USEMAP=\"#NotNamed\" BORDER=0>", "<map name=\"NotNamed\">",
              "</map>", "<!-- End of Client Side Image Map -->", "</body>", "</html>"}));
}

void tst_GenerateHTML::noticeWithoutAreas()
{
    // A new map without areas, and a map whose lists were never created (even when a
    // whole page is asked for), both give only the notice and leave Result alone.
    TMapDocument Empty = MapForLogo();
    TMapDocument NeverLoaded;
    // Each map is paired with whether a whole page is requested. The case without lists asks for
    // one, to show that the request changes nothing.
    for (auto [Map, WholePage] : {std::pair{&Empty, false}, std::pair{&NeverLoaded, true}}) {
        QStringList Raised;
        Map->OnNewHTML = [&](QObject*, const QString& Html) { Raised << Html; };
        QString Result = QStringLiteral("untouched");
        QVERIFY(!Map->GenerateHTML({}, {}, QStringLiteral("NotNamed"), {}, 0, WholePage, Result));
        QCOMPARE(Result, QStringLiteral("untouched"));
        Map->RegenerateHTML();
        // Two notices: one from GenerateHTML and one from RegenerateHTML.
        QCOMPARE(Raised, QStringList(2, NoAreasNotice));
    }
}

// GenerateHTML raises OnNewHTML with the same text it returns, and passes the sender set through
// SetEventSender.
void tst_GenerateHTML::everyRunRaisesNewHTML()
{
    TMapDocument Map = MapForLogo();
    Map.AddArea(RectArea(0, 0, 5, 5));
    QObject Editor;
    Map.SetEventSender(&Editor);
    QObject* SeenSender = nullptr;
    QString Seen;
    Map.OnNewHTML = [&](QObject* Sender, const QString& Html) {
        SeenSender = Sender;
        Seen = Html;
    };
    QString Page;
    QVERIFY(Map.GenerateHTML(QStringLiteral("Test Preview Page"),
                             QStringLiteral("file:///pics/logo.gif"), Map.MapName(), {}, 0, true,
                             Page));
    QCOMPARE(Seen, Page);
    QCOMPARE(SeenSender, &Editor);
    QVERIFY(Page.contains(QStringLiteral("<title>Test Preview Page</title>\r\n")));
}

void tst_GenerateHTML::batchWritesTheCodeOnceAtItsEnd()
{
    TMapDocument Map = MapForLogo();
    QStringList Raised;
    Map.OnNewHTML = [&](QObject*, const QString& Html) { Raised << Html; };
    {
        const TMapDocument::TCodeBatch Outer(Map);
        {
            // A nested batch inside another one; the inner one closes first.
            const TMapDocument::TCodeBatch Inner(Map);
            Map.AddArea(RectArea(0, 0, 5, 5));
            Map.SetMapName(QStringLiteral("Plan"));
            Map.RegenerateHTML();
        }
        // The inner batch has ended, but the outer batch is still open, so nothing has been
        // written yet.
        QVERIFY(Raised.isEmpty());
        // A copy taken meanwhile (an undo step) writes its code as any map does.
        TMapDocument Copy = Map;
        Copy.RegenerateHTML();
        QCOMPARE(Raised.size(), 1);
        Map.AddArea(RectArea(5, 5, 9, 9));
        // Clearing here leaves only what the outer batch raises when it ends, including the area
        // added after the copy.
        Raised.clear();
    }
    // Once, with every change made inside.
    QCOMPARE(Raised.size(), 1);
    QVERIFY(Raised.first().contains(QStringLiteral("<map name=\"Plan\">")));
    QVERIFY(Raised.first().contains(QStringLiteral("coords=\"5,5,9,9\"")));

    // A batch in which nothing asked for the code writes none.
    Raised.clear();
    {
        // Nothing asked for code inside this batch, so ending it raises nothing.
        const TMapDocument::TCodeBatch Idle(Map);
    }
    QVERIFY(Raised.isEmpty());
}

// Runs with a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(tst_GenerateHTML)
#include "tst_GenerateHTML.moc"
