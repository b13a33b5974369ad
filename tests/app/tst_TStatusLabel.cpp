/*
 * Checks that TStatusLabel, handled through QLabel's setters, draws exactly the pixels a
 * plain-text QLabel draws across text, size, enabled state and layout direction, and that markup
 * in its text is drawn literally. Each case sets up both widgets the same way, grabs them, and
 * compares the images.
 */
#include "app/TStatusLabel.h"

#include <QtTest>

class tst_TStatusLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAsAQLabel_data();
    void looksAsAQLabel();
    void showsMarkupAsTyped();
};

void tst_TStatusLabel::looksAsAQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    const QSize Pane(110, 17);
    // Each row names only what it varies; size, enabled state and direction fall back to a 110 by
    // 17 pane, enabled, left to right.
    const auto Row = [&](const char* Name, const QString& Text, QSize Size = QSize(110, 17),
                         bool Enabled = true, Qt::LayoutDirection Direction = Qt::LeftToRight) {
        QTest::newRow(Name) << Text << Size << Enabled << Direction;
    };
    Row("coordinates", QStringLiteral("X: 1234 Y: 987"));
    Row("empty", QString());
    Row("accents and a non-Latin script", QStringLiteral(u"Caf\u00e9 \u00c5sa \u5730\u56f3"));
    Row("longer than the pane", QStringLiteral("https://example.org/a/very/long/address.html"));
    Row("taller pane", QStringLiteral("Rectangle (10,20) (110,70)"), QSize(200, 30));
    // A 9 px pane is lower than a line of text, so the clipping of the text must match as well.
    Row("pane lower than a line", QStringLiteral("Circle (5,5) Radius: 4"), QSize(200, 9));
    Row("disabled", QStringLiteral("Polygon with 5 points"), Pane, false);
    Row("right to left", QStringLiteral("X: 1 Y: 2"), Pane, true, Qt::RightToLeft);
}

// Drawn the short way, the text lands on the very pixels a QLabel puts it on.
void tst_TStatusLabel::looksAsAQLabel()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    QFETCH(Qt::LayoutDirection, direction);
    const auto Shot = [&](QLabel& Label) {
        // Both widgets go through the same QLabel setters, so any difference in the images comes
        // from how they paint.
        Label.setTextFormat(Qt::PlainText);
        Label.setText(text);
        Label.setFixedSize(size);
        Label.setEnabled(enabled);
        Label.setLayoutDirection(direction);
        return Label.grab().toImage();
    };
    QLabel Plain;
    TStatusLabel Quick;
    const QImage Expected = Shot(Plain);
    QCOMPARE(Shot(Quick), Expected);
}

void tst_TStatusLabel::showsMarkupAsTyped()
{
    TStatusLabel Label;
    QLabel Plain;
    Plain.setTextFormat(Qt::PlainText);
    const QString Address = QStringLiteral("<b>menu</b>.html");
    // Plain is set to plain text, while Label keeps its own default format; matching images show
    // that the tags are drawn as typed.
    for (QLabel* Each : {static_cast<QLabel*>(&Label), &Plain}) {
        Each->setText(Address);
        Each->setFixedSize(200, 17);
    }
    QCOMPARE(Label.grab().toImage(), Plain.grab().toImage());
}

QTEST_MAIN(tst_TStatusLabel)
#include "tst_TStatusLabel.moc"
