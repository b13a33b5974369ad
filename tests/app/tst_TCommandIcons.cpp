/*
 * Checks the icons TCommandIcons hands out. Each tagged command in the table, and each named icon,
 * must draw over a good share of a 24-pixel square. No two command icons may render to the same
 * pixels. Tags outside the table must give a null icon. The application icon must fill most of its
 * square at each listed size. Rendered turns an icon into one fixed image format, and Coverage
 * measures the share of its pixels with any opacity.
 */
#include "app/TCommandIcons.h"

#include <QtTest>

namespace {

// The commands of the menus, toolbars and pop-up menus, by tag.
const std::pair<int, const char*> Commands[] = {
    {10100, "miNew"},
    {10101, "miWizard"},
    {10103, "miOpenFromHTML"},
    {10104, "miSave"},
    {10105, "miSaveAs"},
    {10106, "miChangeImage"},
    {10108, "miClose"},
    {10199, "miExit"},
    {10200, "miZoomIn"},
    {10201, "miZoomOut"},
    {10202, "miZoomNormal"},
    {10203, "miRuler"},
    {10204, "miViewDesign"},
    {10205, "miViewPreview"},
    {10206, "miPreviewBack"},
    {10207, "miPreviewForward"},
    {10208, "miPreviewStop"},
    {10209, "miPreviewRefresh"},
    {10300, "miRectangle"},
    {10301, "miCircle"},
    {10302, "miPolygon"},
    {10303, "miSelectArrow"},
    {10304, "miTraceRegion"}, // a drawing tool without an area kind of its own
    {10400, "miCut"},
    {10401, "miCopy"},
    {10402, "miPaste"},
    {10403, "miDelete"},
    {10404, "miAreaProperties"},
    {10405, "miUndo"},
    {10406, "miRedo"},
    {10407, "miBringToFront"},
    {10408, "miSendToBack"},
    {10409, "miInsertVertex"},
    {10410, "miDeleteVertex"},
    {10500, "miImageInfo"},
    {10501, "miMapProperties"},
    {10502, "miCopyMap"},
    {10503, "miTestDefault"},
    {10504, "miTestFavorite"},
    {10699, "miOptions"},
    {10701, "miHelpContents"},
    {10702, "miHelpOnline"},
    {10799, "miAbout"},
    {10801, "miCopyHtml"},
    {10802, "miHTMLSelectAll"},
};

// The share of the square's pixels that are not fully transparent.
double Coverage(const QImage& Image)
{
    // Each pixel with alpha above zero adds 1; the comparison's bool is summed as 0 or 1.
    int Drawn = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Drawn += qAlpha(Image.pixel(X, Y)) > 0;
    // A 24 x 24 image has 576 pixels, so a coverage above 0.2 needs at least 116 drawn ones.
    return double(Drawn) / (Image.width() * Image.height());
}

QImage Rendered(const QIcon& Icon, int Size)
{
    // QIcon::pixmap may return a smaller pixmap than asked for, which is why callers compare the
    // size. Converting to ARGB32 lets qAlpha and the raw byte comparison read every icon in one
    // layout.
    return Icon.pixmap(Size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_TCommandIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureIsDrawn_data();
    void pictureIsDrawn();
    void commandsLookDifferent();
    void tagsWithoutAPicture_data();
    void tagsWithoutAPicture();
    void appIconAtEverySize_data();
    void appIconAtEverySize();
};

void tst_TCommandIcons::pictureIsDrawn_data()
{
    QTest::addColumn<QIcon>("Icon");
    // One row per table entry, named by its tag and item name.
    for (const auto& [Tag, Item] : Commands)
        QTest::addRow("%d %s", Tag, Item) << CommandIcon(Tag);
    QTest::newRow("recent files drop-down") << RecentFilesIcon();
    QTest::newRow("recent picture entry") << RecentPictureIcon();
    QTest::newRow("recent HTML entry") << RecentHtmlIcon();
    QTest::newRow("Design tab") << DesignTabIcon();
    QTest::newRow("Preview tab") << PreviewTabIcon();
}

// A toolbar shows it at 24 pixels, drawn over a good part of the square.
void tst_TCommandIcons::pictureIsDrawn()
{
    QFETCH(QIcon, Icon);
    QVERIFY(!Icon.isNull());
    const QImage Image = Rendered(Icon, 24);
    QCOMPARE(Image.size(), QSize(24, 24));
    QVERIFY2(Coverage(Image) > 0.2, qPrintable(QString::number(Coverage(Image))));
}

void tst_TCommandIcons::commandsLookDifferent()
{
    QHash<QByteArray, int> Seen;
    // The whole pixel buffer of each rendered icon is the hash key. An exact duplicate of an
    // earlier icon fails and names both tags. Icons that differ by a single byte pass.
    for (const auto& [Tag, Item] : Commands) {
        const QImage Image = Rendered(CommandIcon(Tag), 24);
        const QByteArray Pixels(reinterpret_cast<const char*>(Image.constBits()),
                                Image.sizeInBytes());
        QVERIFY2(!Seen.contains(Pixels),
                 qPrintable(QStringLiteral("%1 looks like %2").arg(Tag).arg(Seen.value(Pixels))));
        Seen.insert(Pixels, Tag);
    }
}

void tst_TCommandIcons::tagsWithoutAPicture_data()
{
    QTest::addColumn<int>("Tag");
    QTest::newRow("no command") << 0;
    // 10102 lies between 10101 and 10103 in the table, and 10803 is one past its last tag, 10802.
    QTest::newRow("gap in the table") << 10102;
    QTest::newRow("recent-file entries show their file's kind") << 10107;
    QTest::newRow("past the last command") << 10803;
}

void tst_TCommandIcons::tagsWithoutAPicture()
{
    QFETCH(int, Tag);
    QVERIFY(CommandIcon(Tag).isNull());
}

void tst_TCommandIcons::appIconAtEverySize_data()
{
    QTest::addColumn<int>("Size");
    for (int Size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", Size) << Size;
}

// A square tile with a narrow margin, drawn at every size.
void tst_TCommandIcons::appIconAtEverySize()
{
    QFETCH(int, Size);
    const QImage Image = Rendered(AppIcon(), Size);
    QCOMPARE(Image.size(), QSize(Size, Size));
    // At 16 pixels, a coverage above 0.7 needs at least 180 of the 256 pixels drawn.
    QVERIFY2(Coverage(Image) > 0.7, qPrintable(QString::number(Coverage(Image))));
}

QTEST_MAIN(tst_TCommandIcons)
#include "tst_TCommandIcons.moc"
