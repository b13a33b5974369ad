#include "app/TfrmHotzoniaMain.h"

#include <QtTest>

class tst_TfrmHotzoniaMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheProgramTitle();
};

void tst_TfrmHotzoniaMain::startsWithTheProgramTitle()
{
    TfrmHotzoniaMain Window;
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCOMPARE(Window.windowTitle(), QStringLiteral("Quillfern Hotzonia 4.0"));
}

QTEST_MAIN(tst_TfrmHotzoniaMain)
#include "tst_TfrmHotzoniaMain.moc"
