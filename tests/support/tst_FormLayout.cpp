/*
 * Checks the form-layout helpers: fitting a rectangle into bounds, reading and writing integers in
 * an INI file, restoring and saving a main window's position and state through such a file, and
 * centring a window in the primary screen's work area. The restore and save tests write a layout
 * file into a temporary folder with WriteLayout. They then let RestoreFormLayout or SaveFormLayout
 * act on a TMainForm and compare its geometry and window state. Stored coordinates are absolute,
 * so each test offsets its expected rectangles by the work area's top-left, which keeps the checks
 * independent of where the primary screen sits.
 */
#include "support/widgets/FormLayout.h"

#include <QMainWindow>
#include <QScreen>
#include <QtTest>

namespace {

// Raw values for one stored section; Right and Bottom are edge coordinates, not a width and
// height, which is why the restore test computes them as left plus width and top plus height.
struct TStored
{
    int Left, Top, Right, Bottom, State;
};

// Writes a layout file with a single section, replacing any earlier file and using CRLF line ends.
// The keys are written in a different order from the struct fields, so readers must look keys up
// by name. A failing QVERIFY here only returns from this helper, so the calling test keeps
// running.
void WriteLayout(const QString& FileName, const QString& Section, const TStored& Stored)
{
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(QStringLiteral("[%1]\r\nState=%2\r\nTop=%3\r\nLeft=%4\r\nRight=%5\r\nBottom=%6\r\n")
                   .arg(Section)
                   .arg(Stored.State)
                   .arg(Stored.Top)
                   .arg(Stored.Left)
                   .arg(Stored.Right)
                   .arg(Stored.Bottom)
                   .toUtf8());
}

// Available geometry of the primary screen, the area that the restore and centring expectations
// are measured against.
QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The main window with the section "frmHotzoniaMainPosition" and a designed size.
class TMainForm : public QMainWindow
{
public:
    // Gives the window the object name whose section the tests write, and a designed size of 400
    // by 300, which restore keeps when the stored size is too small to use.
    TMainForm()
    {
        setObjectName(QStringLiteral("frmHotzoniaMain"));
        resize(400, 300);
    }
};

} // namespace

class tst_FormLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitRectInto_data();
    void fitRectInto();
    void iniIntegers();
    void restore_data();
    void restore();
    void nothingStoredChangesNothing();
    void savesStateAndNormalBounds();
    void centersInTheWorkArea();
};

// Every row is fitted into 0,0 with size 800 by 600, and the expected top-left shows the shift.
// For example, 750 plus 100 passes 800 by 50, so x becomes 700. A rectangle larger than the bounds
// is pinned to the left or top edge rather than centred.
void tst_FormLayout::fitRectInto_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expectedTopLeft");
    QTest::newRow("inside stays") << QRect(10, 20, 100, 100) << QPoint(10, 20);
    QTest::newRow("past the right edge moves left") << QRect(750, 20, 100, 100) << QPoint(700, 20);
    QTest::newRow("below the bottom moves up") << QRect(10, 550, 100, 100) << QPoint(10, 500);
    QTest::newRow("left of the bounds moves right") << QRect(-50, 20, 100, 100) << QPoint(0, 20);
    QTest::newRow("above the bounds moves down") << QRect(10, -50, 100, 100) << QPoint(10, 0);
    QTest::newRow("wider than the bounds sits at the left edge")
        << QRect(300, 20, 1000, 100) << QPoint(0, 20);
    QTest::newRow("larger than the bounds sits at the top-left")
        << QRect(-300, 900, 1000, 1000) << QPoint(0, 0);
}

// Besides the position, the size must be left untouched, because FitRectInto only moves the
// rectangle in place.
void tst_FormLayout::fitRectInto()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, expectedTopLeft);
    const QSize Size = rect.size();
    FitRectInto(QRect(0, 0, 800, 600), rect);
    QCOMPARE(rect.topLeft(), expectedTopLeft);
    QCOMPARE(rect.size(), Size);
}

// A missing file, section or key, and a value that does not parse as a whole integer, all yield
// the supplied default. Writing fails when the path runs through an existing file as if it were a
// folder.
void tst_FormLayout::iniIntegers()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Ini = Dir.filePath(QStringLiteral("mapforms.ini"));
    const QString Section = QStringLiteral("frmHotzoniaMainPosition");
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Left"), -1), -1); // no file

    QVERIFY(WriteIniInteger(Ini, Section, QStringLiteral("Left"), -20));
    QVERIFY(WriteIniInteger(Ini, Section, QStringLiteral("Top"), 7));
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Left"), -1), -20);
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Top"), -1), 7);
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Right"), 99), 99); // no key
    QCOMPARE(ReadIniInteger(Ini, QStringLiteral("OtherPosition"), QStringLiteral("Left"), 5), 5);

    QFile File(Ini);
    QVERIFY(File.open(QIODevice::Append));
    // The trailing unit makes the value unparseable, so the read below falls back to its default.
    File.write("Bottom=12px\r\n");
    File.close();
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Bottom"), 3), 3); // no integer

    // mapforms.ini is a file by now, so a path beneath it cannot be created and the write reports
    // false.
    QVERIFY(!WriteIniInteger(Dir.filePath(QStringLiteral("mapforms.ini/x.ini")), Section,
                             QStringLiteral("Left"), 1));
}

// Left and top are given relative to the work area; width and height are turned into Right and
// Bottom edges when the file is written. Per the row names, state 0 restores normally, 1 maximizes
// and 3 applies only the bounds.
void tst_FormLayout::restore_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("expected"); // relative to the work area's top-left
    QTest::addColumn<bool>("maximized");

    const QRect Area = WorkArea();
    QTest::newRow("stored rectangle and normal state")
        << 40 << 30 << 500 << 400 << 0 << QRect(40, 30, 500, 400) << false;
    // A stored 5 by 5 rectangle is not taken as a size: only its position is used, and the 400 by
    // 300 from TMainForm remains.
    QTest::newRow("5 by 5 keeps the designed size")
        << 40 << 30 << 5 << 5 << 0 << QRect(40, 30, 400, 300) << false;
    QTest::newRow("state 3 applies bounds only")
        << 40 << 30 << 500 << 400 << 3 << QRect(40, 30, 500, 400) << false;
    QTest::newRow("state 1 maximizes")
        << 40 << 30 << 500 << 400 << 1 << QRect(40, 30, 500, 400) << true;
    // A far off-screen 5000,4000 is moved back so that the 300 by 200 window ends at the work
    // area's bottom-right corner.
    QTest::newRow("on a screen that is gone moves onto the work area")
        << 5000 << 4000 << 300 << 200 << 0
        << QRect(Area.width() - 300, Area.height() - 200, 300, 200) << false;
    QTest::newRow("wider than the work area starts at its left edge")
        << 5000 << 10 << Area.width() + 100 << 200 << 0 << QRect(0, 10, Area.width() + 100, 200)
        << false;
    // INT_MIN rows are written with INT_MAX right and bottom edges, so only the top-left is
    // checked, and it must land on the work area's origin.
    QTest::newRow("absurd coordinates stay on screen")
        << INT_MIN << INT_MIN << 300 << 200 << 0 << QRect(0, 0, 300, 200) << false;
}

void tst_FormLayout::restore()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, state);
    QFETCH(QRect, expected);
    QFETCH(bool, maximized);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Ini = Dir.filePath(QStringLiteral("mapforms.ini"));
    const QPoint Origin = WorkArea().topLeft();
    // For INT_MIN the origin offset is skipped, since adding the origin or the width could
    // overflow; the edges are set to INT_MAX instead.
    const int Right = left == INT_MIN ? INT_MAX : Origin.x() + left + width;
    const int Bottom = top == INT_MIN ? INT_MAX : Origin.y() + top + height;
    WriteLayout(Ini, QStringLiteral("frmHotzoniaMainPosition"),
                {left == INT_MIN ? left : Origin.x() + left,
                 top == INT_MIN ? top : Origin.y() + top, Right, Bottom, state});

    TMainForm Form;
    // Restore reports true once it finds a section with usable values.
    QVERIFY(RestoreFormLayout(&Form, Ini));
    if (left != INT_MIN)
        QCOMPARE(Form.geometry(), expected.translated(Origin));
    else
        QCOMPARE(Form.geometry().topLeft(), Origin);
    QCOMPARE(Form.isMaximized(), maximized);
}

void tst_FormLayout::nothingStoredChangesNothing()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Ini = Dir.filePath(QStringLiteral("mapforms.ini"));
    TMainForm Form;
    Form.setGeometry(70, 80, 400, 300);
    QVERIFY(!RestoreFormLayout(&Form, Ini)); // no file

    // A Left of -1 counts as no stored layout, even though the other keys, including a maximized
    // state, are present; the form keeps its geometry.
    WriteLayout(Ini, QStringLiteral("frmHotzoniaMainPosition"), {-1, 10, 500, 500, 1});
    QVERIFY(!RestoreFormLayout(&Form, Ini)); // Left -1 means nothing stored
    QCOMPARE(Form.geometry(), QRect(70, 80, 400, 300));
    QVERIFY(!Form.isMaximized());
}

// Saving a maximized window must store state 1 together with the normal, unmaximized bounds.
// Restoring them must give back the normal geometry with the maximized flag set.
void tst_FormLayout::savesStateAndNormalBounds()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Ini = Dir.filePath(QStringLiteral("mapforms.ini"));
    const QString Section = QStringLiteral("frmHotzoniaMainPosition");
    const QRect Normal = QRect(30, 40, 420, 310).translated(WorkArea().topLeft());
    {
        TMainForm Form;
        Form.setGeometry(Normal);
        // The window is shown and exposed before it is maximized, and QTRY_VERIFY waits because
        // the maximized state may be applied asynchronously.
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        Form.showMaximized();
        QTRY_VERIFY(Form.isMaximized());
        // Saved inside the block, so the form is destroyed before the file is read back.
        SaveFormLayout(&Form, Ini);
    }
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("State"), -1), 1);
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Left"), -1), Normal.left());
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Top"), -1), Normal.top());
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Right"), -1), Normal.left() + 420);
    QCOMPARE(ReadIniInteger(Ini, Section, QStringLiteral("Bottom"), -1), Normal.top() + 310);

    TMainForm Again;
    QVERIFY(RestoreFormLayout(&Again, Ini));
    QCOMPARE(Again.geometry(), Normal);
    QVERIFY(Again.windowState() & Qt::WindowMaximized);
}

// Centring uses integer division: with a 301-pixel width the odd pixel goes to the right-hand
// margin. DefaultWorkArea must also match the primary screen's available geometry.
void tst_FormLayout::centersInTheWorkArea()
{
    TMainForm Form;
    Form.resize(301, 200);
    CenterForm(&Form);
    const QRect Area = WorkArea();
    QCOMPARE(Form.geometry().topLeft(), QPoint(Area.left() + (Area.width() - 301) / 2,
                                               Area.top() + (Area.height() - 200) / 2));
    QCOMPARE(DefaultWorkArea(), Area);
}

QTEST_MAIN(tst_FormLayout)
#include "tst_FormLayout.moc"
