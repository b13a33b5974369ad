/*
 * Tests a ruler widget in three ways: the static mark computation is checked against table rows
 * written out as text by Describe, a rendered widget is checked for mark pixels in both
 * orientations, and paint events are counted to show that setters repaint only when a value
 * changes. Each `_data` method adds columns and rows, which QFETCH reads back by name in the
 * matching test.
 */
#include "app/TRuler.h"

#include <QImage>
#include <QtTest>

namespace {

// "pixel=unit" per mark, a '*' after labelled ones: "8=0* 13=5".
QString Describe(const QList<TRulerMark>& Marks)
{
    // Marks are joined in list order, so the expected strings check ordering as well; an empty
    // list joins to an empty string, which is what the rows expecting no marks compare against.
    QStringList Parts;
    for (const TRulerMark& Mark : Marks)
        Parts << QStringLiteral("%1=%2%3")
                     .arg(Mark.Pixel)
                     .arg(Mark.Unit)
                     .arg(Mark.Labelled ? "*" : "");
    return Parts.join(u' ');
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Count;
        // The event is passed on rather than consumed, so counting never stops the widget from
        // drawing.
        return QObject::eventFilter(Watched, Event);
    }
};

QRgb Pixel(const QImage& Image, Qt::Orientation Orientation, int Along, int Across)
{
    // Along runs the ruler's length and Across its thickness; for a vertical ruler they swap, so
    // Pixel(Image, Qt::Vertical, 58, 6) reads image point (6, 58).
    return Orientation == Qt::Horizontal ? Image.pixel(Along, Across) : Image.pixel(Across, Along);
}

} // namespace

class tst_TRuler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tickPositions_data();
    void tickPositions();
    void paintsMarksWhereTheyBelong_data();
    void paintsMarksWhereTheyBelong();
    void repaintsOnlyOnChange_data();
    void repaintsOnlyOnChange();
};

void tst_TRuler::tickPositions_data()
{
    QTest::addColumn<double>("ViewPosition");
    QTest::addColumn<double>("UnitScale");
    QTest::addColumn<int>("TickSpacing");
    QTest::addColumn<int>("LabelSpacing");
    QTest::addColumn<int>("Length");
    QTest::addColumn<QString>("Expected");

    // With view -8 at scale 1, pixel p shows unit p + (-8), so unit 0 lands on pixel 8 and ticks
    // every 5 units fall at 3, 8, 13, and so on; units 0 and 50 are multiples of the label spacing
    // and carry '*'.
    QTest::newRow("at start unit 0 sits on the picture's first pixel, 8 in")
        << -8.0 << 1.0 << 5 << 50 << 64
        << "3=-5 8=0* 13=5 18=10 23=15 28=20 33=25 38=30 43=35 "
           "48=40 53=45 58=50* 63=55";
    // Pixel = (unit - view) * scale: (50 - 46) * 2 = 8, and ticks 5 units apart sit 10 px apart,
    // so the last one inside length 40 is at 38.
    QTest::newRow("zoom 2 scrolled 100 px: view (100-8)/2 puts unit 50 at pixel 8")
        << 46.0 << 2.0 << 5 << 50 << 40 << "8=50* 18=55 28=60 38=65";
    QTest::newRow("zoom 0.25 with a tick every 10 and a label every 100")
        << -32.0 << 0.25 << 10 << 100 << 40
        << "0=-30 3=-20 5=-10 8=0* 10=10 13=20 15=30 18=40 20=50 "
           "23=60 25=70 28=80 30=90 33=100* 35=110 38=120";
    // Unit 5 sits at (5 - 2.5) * 1 = 2.5, which is floored to 2; unit 0 would fall at -2.5, off
    // the ruler.
    QTest::newRow("a fractional view starts at the next tick and rounds down")
        << 2.5 << 1.0 << 5 << 50 << 20 << "2=5 7=10 12=15 17=20";
    // Unit -15 falls at (-15 + 16) * 0.5 = 0.5 and is drawn at 0; unit -5 falls at 5.5 and is
    // drawn at 5.
    QTest::newRow("zoom 0.5 rounds half pixels down, as the picture does")
        << -16.0 << 0.5 << 5 << 50 << 20 << "0=-15 3=-10 5=-5 8=0* 10=5 13=10 15=15 18=20";
    // Marks come at multiples of either spacing: ticks at 0, 4, 8, 12, 16, 20 and labels at 0, 10,
    // 20, so 10 appears only as a label.
    QTest::newRow("labels between ticks when the spacings do not divide")
        << 0.0 << 1.0 << 4 << 10 << 21 << "0=0* 4=4 8=8 10=10* 12=12 16=16 20=20*";
    // At 0.25, a 5-unit tick step is 1.25 px, so the ticks are dropped; the 50-unit labels stay,
    // at 0, 12.5 (drawn at 12) and 25.
    QTest::newRow("ticks under 2 px apart are left out, labels stay")
        << 0.0 << 0.25 << 5 << 50 << 30 << "0=0* 12=50* 25=100*";
    // At 0.01, labels 50 units apart would be half a pixel apart.
    QTest::newRow("nothing when even labels would crowd") << 0.0 << 0.01 << 5 << 50 << 100 << "";
    // A zero scale or a zero tick spacing must give an empty list, not a loop or a division by
    // zero.
    QTest::newRow("no marks for a zero scale") << -8.0 << 0.0 << 5 << 50 << 100 << "";
    QTest::newRow("no marks for a zero tick spacing") << -8.0 << 1.0 << 0 << 50 << 100 << "";
}

void tst_TRuler::tickPositions()
{
    QFETCH(double, ViewPosition);
    QFETCH(double, UnitScale);
    QFETCH(int, TickSpacing);
    QFETCH(int, LabelSpacing);
    QFETCH(int, Length);
    QFETCH(QString, Expected);
    // TickPositions is called without any widget, so only the arithmetic is tested here.
    QCOMPARE(
        Describe(TRuler::TickPositions(ViewPosition, UnitScale, TickSpacing, LabelSpacing, Length)),
        Expected);
}

void tst_TRuler::paintsMarksWhereTheyBelong_data()
{
    QTest::addColumn<Qt::Orientation>("Orientation");
    QTest::newRow("horizontal") << Qt::Horizontal;
    QTest::newRow("vertical") << Qt::Vertical;
}

// At the start position unit 50 is a long mark at pixel 58 and unit 45 a short one at 53;
// both grow from the edge that faces the picture. (Numbers stand right of or below
// their marks, clear of 53.)
void tst_TRuler::paintsMarksWhereTheyBelong()
{
    QFETCH(Qt::Orientation, Orientation);
    TRuler Ruler(Orientation);
    Ruler.resize(Orientation == Qt::Horizontal ? QSize(120, 20) : QSize(20, 120));
    QImage Image(Ruler.size(), QImage::Format_RGB32);
    // render paints into the image offscreen, so no window has to be shown.
    Ruler.render(&Image);

    // Along 45 lies between the ticks at 43 and 48, so this pixel gives the background colour.
    const QRgb Background = Pixel(Image, Orientation, 45, 10);
    const int Near = TRuler::Thickness - 2; // close to the picture's side
    const int Far = 6;                      // close to the outer side
    // The long mark at 58 reaches both depths and the short one at 53 only the near one; along 55
    // lies between ticks, so it stays background.
    QVERIFY(Pixel(Image, Orientation, 58, Near) != Background);
    QVERIFY(Pixel(Image, Orientation, 58, Far) != Background);
    QVERIFY(Pixel(Image, Orientation, 53, Near) != Background);
    QCOMPARE(Pixel(Image, Orientation, 53, Far), Background);
    QCOMPARE(Pixel(Image, Orientation, 55, Near), Background);
}

void tst_TRuler::repaintsOnlyOnChange_data()
{
    // SetSame passes the value a newly built horizontal ruler must already hold for no paint to
    // follow; SetOther passes a different value.
    QTest::addColumn<std::function<void(TRuler&)>>("SetSame");
    QTest::addColumn<std::function<void(TRuler&)>>("SetOther");
    using TSetter = std::function<void(TRuler&)>;
    QTest::newRow("unit scale") << TSetter([](TRuler& R) { R.SetUnitScale(1.0); })
                                << TSetter([](TRuler& R) { R.SetUnitScale(2.0); });
    QTest::newRow("tick spacing") << TSetter([](TRuler& R) { R.SetTickSpacing(5); })
                                  << TSetter([](TRuler& R) { R.SetTickSpacing(10); });
    QTest::newRow("label spacing") << TSetter([](TRuler& R) { R.SetLabelSpacing(50); })
                                   << TSetter([](TRuler& R) { R.SetLabelSpacing(100); });
    QTest::newRow("view position") << TSetter([](TRuler& R) { R.SetViewPosition(-8.0); })
                                   << TSetter([](TRuler& R) { R.SetViewPosition(42.5); });
    QTest::newRow("orientation") << TSetter([](TRuler& R) { R.SetOrientation(Qt::Horizontal); })
                                 << TSetter([](TRuler& R) { R.SetOrientation(Qt::Vertical); });
}

void tst_TRuler::repaintsOnlyOnChange()
{
    QFETCH(std::function<void(TRuler&)>, SetSame);
    QFETCH(std::function<void(TRuler&)>, SetOther);
    TRuler Ruler(Qt::Horizontal);
    Ruler.resize(200, TRuler::Thickness);
    TPaintCounter Paints;
    // The filter is installed before show, so the paints of the first exposure are counted too.
    Ruler.installEventFilter(&Paints);
    Ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Ruler));
    // Waiting for the first paint means that later counts start from a widget that has already
    // drawn.
    QTRY_VERIFY(Paints.Count > 0);

    // Setters schedule repaints that arrive later, so the 50 ms wait gives an unwanted paint time
    // to show up before zero is checked.
    Paints.Count = 0;
    SetSame(Ruler);
    QTest::qWait(50);
    QCOMPARE(Paints.Count, 0);

    SetOther(Ruler);
    // QTRY_COMPARE polls until the queued repaint has been delivered and counted.
    QTRY_COMPARE(Paints.Count, 1);
}

// The .moc include is needed because this .cpp defines a Q_OBJECT class.
QTEST_MAIN(tst_TRuler)
#include "tst_TRuler.moc"
