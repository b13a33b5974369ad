#include "app/TStatusMessagePane.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>

namespace {

// Counts the times the status bar is asked to lay itself out again.
class TLayoutRequests : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::LayoutRequest)
            ++Count;
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

class tst_TStatusMessagePane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messagesLeaveTheStatusBarAsItIs_data();
    void messagesLeaveTheStatusBarAsItIs();
};

void tst_TStatusMessagePane::messagesLeaveTheStatusBarAsItIs_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("a short message") << "URL: a.html - MouseOver: ";
    QTest::newRow("a message wider than the window") << QString(400, u'W');
    QTest::newRow("no message") << "";
}

// A new message is painted where the pane is: the pane keeps its place and size, the
// panes beside it theirs, and the status bar is not laid out again.
void tst_TStatusMessagePane::messagesLeaveTheStatusBarAsItIs()
{
    QFETCH(QString, message);

    QMainWindow Window;
    auto* Pane = new TStatusMessagePane(&Window);
    auto* Zoom = new QLabel(QStringLiteral("100%"), &Window);
    Zoom->setFixedSize(60, Zoom->fontMetrics().height());
    Window.statusBar()->addWidget(Pane, 1);
    Window.statusBar()->addPermanentWidget(Zoom);
    Window.resize(500, 300);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Pane->Label().setText(QStringLiteral("Loading graphic..."));
    QCoreApplication::processEvents();

    const QRect PaneAt = Pane->geometry();
    const QRect ZoomAt = Zoom->geometry();
    const QSize WindowSize = Window.size();
    TLayoutRequests Requests;
    Window.statusBar()->installEventFilter(&Requests);
    Pane->Label().setText(message);
    QCoreApplication::processEvents();

    QCOMPARE(Requests.Count, 0);
    QCOMPARE(Pane->geometry(), PaneAt);
    QCOMPARE(Zoom->geometry(), ZoomAt);
    QCOMPARE(Window.size(), WindowSize);
    // The text fills the pane, beside the panes on its right.
    QCOMPARE(Pane->Label().geometry(), Pane->rect());
    QVERIFY(PaneAt.right() < ZoomAt.left());
    QVERIFY(PaneAt.width() > 300);
    QCOMPARE(Pane->Label().text(), message);
}

QTEST_MAIN(tst_TStatusMessagePane)
#include "tst_TStatusMessagePane.moc"
