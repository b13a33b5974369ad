/*
 * Tests the findings CheckAreas and FindMapGaps report for a map's areas, and the name and
 * severity each check carries. The builders wrap the AreaGeometry makers with a link and alt text,
 * so that only checks on an area's shape or place can fire. Brief turns findings into "check N"
 * strings with areas counted from one, and every expected list is written in that form. The
 * table-driven test takes the checks one at a time. A grid of twenty thousand areas tests the
 * neighbour search behind hidden-area, and the last test shows FindMapGaps keeping missing links
 * and alt texts apart from the other findings.
 */
#include "document/AreaGeometry.h"
#include "document/MapChecks.h"
#include "document/TMapDocument.h"

#include <QtTest>

namespace {

using namespace Qt::StringLiterals;

// An area with a link and alt text, so that only its shape can be found wanting.
TAreaRec Linked(TAreaRec Area)
{
    // Both texts are non-blank, so neither missing-href nor missing-alt applies; the second data
    // row shows that a link of one space still counts as missing.
    Area.URL = u"x.html"_s;
    Area.AltText = u"X"_s;
    return Area;
}

TAreaRec Rect(int X1, int Y1, int X2, int Y2)
{
    return Linked(RectArea(X1, Y1, X2, Y2));
}

TAreaRec Circle(int X, int Y, int Radius)
{
    // Centre and radius become the bounding box that CircleArea takes: Circle(40, 20, 10) gives
    // (30, 10)-(50, 30), and a radius of 0 gives a box of no size, which is bad-coords.
    return Linked(CircleArea(X - Radius, Y - Radius, X + Radius, Y + Radius));
}

TAreaRec Poly(const TPolyPoints& Points)
{
    return Linked(PolyArea(Points));
}

// "check area" for each finding, areas numbered from 1.
QStringList Brief(const QList<TAreaFinding>& Findings)
{
    QStringList Lines;
    for (const TAreaFinding& Finding : Findings)
        Lines << u"%1 %2"_s.arg(CheckName(Finding.Check)).arg(Finding.Area + 1);
    return Lines;
}

} // namespace

class tst_MapChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void areaChecks_data();
    void areaChecks();
    void hiddenAmongManyAreasIsFoundByItsNeighbours();
    void everyCheckHasANameAndASeverity();
    void gapsKeepLinksAndAltTextsApart();
};

void tst_MapChecks::areaChecks_data()
{
    QTest::addColumn<QList<TAreaRec>>("areas");
    QTest::addColumn<QSize>("picture"); // invalid: unknown
    QTest::addColumn<QStringList>("findings");

    // 100 by 50: the outside-picture row shows that a right edge of 100 and a bottom of 50 still
    // count as inside.
    const QSize Picture(100, 50);
    QTest::newRow("areas side by side find nothing")
        << QList<TAreaRec>{Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), Circle(40, 20, 10)} << Picture
        << QStringList{};
    QTest::newRow("missing link and alt text, blanks included")
        << QList<TAreaRec>{RectArea(0, 0, 5, 5, {.URL = u" "_s, .AltText = u"A"_s}),
                           RectArea(5, 0, 9, 5, {.URL = u"b.html"_s})}
        << Picture << QStringList{"missing-href 1", "missing-alt 2"};
    QTest::newRow("bad-coords: empty rectangle, circle of no radius, two-point polygon")
        << QList<TAreaRec>{Rect(5, 0, 5, 10), Circle(20, 20, 0), Poly({{0, 0}, {9, 9}}),
                           Rect(0, 0, 1, 1)}
        << Picture << QStringList{"bad-coords 1", "bad-coords 2", "bad-coords 3"};
    // Rect(90, 40, 101, 50) passes the right edge by one, Circle(5, 5, 6) has the box (-1,
    // -1)-(11, 11), and the polygon's point (50, 51) passes the bottom by one.
    QTest::newRow("outside-picture: touching the edges is inside, a pixel past them not")
        << QList<TAreaRec>{Rect(0, 0, 100, 50), Rect(90, 40, 101, 50), Circle(5, 5, 6),
                           Poly({{0, 0}, {50, 51}, {0, 20}})}
        << Picture << QStringList{"outside-picture 2", "outside-picture 3", "outside-picture 4"};
    QTest::newRow("an unknown picture size reports nothing outside")
        << QList<TAreaRec>{Rect(-5, -5, 500, 500)} << QSize() << QStringList{};
    // Rect(10, 10, 0, 0) is the first square with its corners swapped, so it repeats it; the
    // circle inside the square is hidden, but the repeat is reported only as a duplicate.
    QTest::newRow("duplicate-area: same rectangle in any corner order, not hidden as well")
        << QList<TAreaRec>{Rect(0, 0, 10, 10), Rect(10, 10, 0, 0), Circle(5, 5, 5)} << Picture
        << QStringList{"duplicate-area 2", "hidden-area 3"};
    QTest::newRow("duplicate-area: the same polygon again; a corner moved is no repeat")
        << QList<TAreaRec>{Poly({{0, 0}, {40, 0}, {40, 40}}), Poly({{0, 0}, {40, 0}, {40, 40}}),
                           Poly({{0, 0}, {40, 0}, {0, 40}})}
        << Picture << QStringList{"duplicate-area 2"};
    // Area 3, (5, 5)-(15, 15), is covered only by areas 1 and 2 together; area 4 reaches x 25,
    // past both, so it is not hidden.
    QTest::newRow("hidden under two rectangles together, not under one")
        << QList<TAreaRec>{Rect(0, 0, 10, 20), Rect(10, 0, 20, 20), Rect(5, 5, 15, 15),
                           Rect(15, 5, 25, 15)}
        << Picture << QStringList{"hidden-area 3"};
    QTest::newRow("a later area is never covered by one after it")
        << QList<TAreaRec>{Rect(5, 5, 15, 15), Rect(0, 0, 20, 20)} << Picture << QStringList{};
    QTest::newRow("a rectangle inside a triangle is hidden; a pixel outside it is not")
        << QList<TAreaRec>{Poly({{0, 0}, {40, 0}, {40, 40}}), Rect(30, 0, 40, 5), Rect(0, 0, 10, 5)}
        << Picture << QStringList{"hidden-area 2"};
    // The corners of Rect(15, 15, 25, 25) lie about 7.07 from the centre, inside radius 10, so
    // area 2 is hidden. The corners of Rect(10, 10, 30, 30) are outside the circle, so area 3 is
    // not. Radius 9 fits in the square, so area 4 is hidden.
    QTest::newRow("a circle in a square is hidden, the square in the circle not")
        << QList<TAreaRec>{Circle(20, 20, 10), Rect(15, 15, 25, 25), Rect(10, 10, 30, 30),
                           Circle(20, 20, 9)}
        << Picture << QStringList{"hidden-area 2", "hidden-area 4"};
    // The three points lie on one line, so the polygon holds no pixel and is reported neither as
    // hidden nor as bad-coords.
    QTest::newRow("a polygon of no pixels is not hidden")
        << QList<TAreaRec>{Rect(0, 0, 20, 20), Poly({{1, 1}, {5, 5}, {9, 9}})} << Picture
        << QStringList{};
}

void tst_MapChecks::areaChecks()
{
    QFETCH(QList<TAreaRec>, areas);
    QFETCH(QSize, picture);
    // An invalid QSize is passed as std::nullopt, which tells CheckAreas that the picture size is
    // unknown.
    QTEST(Brief(CheckAreas(areas, picture.isValid() ? std::optional(picture) : std::nullopt)),
          "findings");
}

// Twenty thousand areas in rows, the last ones each under a neighbour: the grid that
// finds neighbours must not miss one whose box spans many cells.
void tst_MapChecks::hiddenAmongManyAreasIsFoundByItsNeighbours()
{
    QList<TAreaRec> Areas;
    for (int I = 0; I < 20000; ++I)
        Areas << Rect((I % 200) * 10, (I / 200) * 10, (I % 200) * 10 + 10, (I / 200) * 10 + 10);
    Areas << Rect(0, 0, 2000, 20);       // over the first two rows: hidden under them
    Areas << Rect(1003, 503, 1006, 506); // inside one cell of the middle
    Areas << Circle(995, 500, 10);       // over four cells
    // Nothing covers x = -1, so this fourth extra area, number 20004, is expected to go
    // unreported.
    Areas << Rect(-1, 0, 5, 5);          // one pixel column left of every area
    // With no picture size there are no outside-picture findings, so only the three hidden extras
    // remain.
    QCOMPARE(Brief(CheckAreas(Areas, std::nullopt)),
             (QStringList{"hidden-area 20001", "hidden-area 20002", "hidden-area 20003"}));
}

void tst_MapChecks::everyCheckHasANameAndASeverity()
{
    QSet<QString> Names;
    for (const TCheckId Check : AllChecks) {
        Names.insert(CheckName(Check));
        QVERIFY(!SeverityName(CheckSeverity(Check)).isEmpty());
    }
    // Equal counts mean that no two checks share a name.
    QCOMPARE(Names.size(), qsizetype(std::size(AllChecks)));
    QCOMPARE(CheckSeverity(TCheckId::BadCoords), TCheckSeverity::Error);
    QCOMPARE(CheckSeverity(TCheckId::MissingAlt), TCheckSeverity::Warning);
    QCOMPARE(CheckSeverity(TCheckId::LegacyMarkup), TCheckSeverity::Note);
}

void tst_MapChecks::gapsKeepLinksAndAltTextsApart()
{
    TMapDocument Map;
    Map.AddArea(Rect(0, 0, 10, 10));
    Map.AddArea(RectArea(2, 2, 5, 5));
    Map.AddArea(Rect(90, 0, 120, 10));
    // The second area has no link or alt text and lies inside the first, so it is hidden. The
    // third reaches x 120, past the width of 100.
    const TMapGaps Gaps = FindMapGaps(Map, QSize(100, 50));
    // The gap lists hold zero-based indices, unlike Brief's output: 1 is the second area.
    QCOMPARE(Gaps.WithoutLink, QList<int>{1});
    QCOMPARE(Gaps.WithoutAltText, QList<int>{1});
    QCOMPARE(Brief(Gaps.Other), (QStringList{"hidden-area 2", "outside-picture 3"}));
    QCOMPARE(AreaFindingPhrase(Gaps.Other[0]), u"hidden under earlier areas"_s);
}

QTEST_APPLESS_MAIN(tst_MapChecks)
#include "tst_MapChecks.moc"
