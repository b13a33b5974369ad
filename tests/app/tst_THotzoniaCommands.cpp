// What must hold for every row of the command table, and for the actions the main window
// makes from it.
#include "StoredOptions.h"
#include "app/THotzoniaCommands.h"
#include "app/TfrmHotzoniaMain.h"

#include <QtTest>

#include <memory>

class tst_THotzoniaCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyCommandHasAnActionAndAnIcon_data();
    void everyCommandHasAnActionAndAnIcon();
    void noTwoCommandsShareATagANameOrAKey();
    void keysLeftToTheWindowAreNoShortcuts();
    void releasedKeys_data();
    void releasedKeys();

private:
    std::unique_ptr<TfrmHotzoniaMain> FWindow;
};

void tst_THotzoniaCommands::initTestCase()
{
    StoredOptions::Reset();
    FWindow = std::make_unique<TfrmHotzoniaMain>();
}

void tst_THotzoniaCommands::cleanupTestCase()
{
    FWindow.reset();
}

void tst_THotzoniaCommands::everyCommandHasAnActionAndAnIcon_data()
{
    QTest::addColumn<int>("Tag");
    for (const TCommandSpec& Spec : CommandTable())
        QTest::newRow(qPrintable(Spec.Item)) << Spec.Tag;
}

// The action is found by its name and its tag, shows a picture, runs something, carries
// the row's keys and is offered in a menu, a toolbar or a pop-up.
void tst_THotzoniaCommands::everyCommandHasAnActionAndAnIcon()
{
    QFETCH(int, Tag);
    const TCommandSpec* Spec = FindCommand(Tag);
    QVERIFY(Spec);
    QVERIFY(Spec->Item.startsWith(QStringLiteral("mi")));
    QVERIFY(!Spec->Text().isEmpty());

    const QAction* Action = FWindow->findChild<QAction*>(Spec->Item);
    QVERIFY(Action);
    QCOMPARE(FWindow->Command(Tag), Action);
    QCOMPARE(Action->data().toInt(), Tag);
    QCOMPARE(Action->text(), Spec->Text());
    QVERIFY(!Action->icon().pixmap(24).isNull());
    QVERIFY(FWindow->CanRun(Tag));
    QCOMPARE(Action->shortcuts(), Spec->AllShortcuts());
    QVERIFY(!Action->associatedObjects().isEmpty());
}

// The alternates (Ctrl+Shift+Z beside Ctrl+Y, the platform's and the keypad's zoom keys)
// count as keys of their own.
void tst_THotzoniaCommands::noTwoCommandsShareATagANameOrAKey()
{
    QHash<int, QString> Tags;
    QHash<QString, int> Items;
    QHash<QKeySequence, QString> Keys;
    for (const TCommandSpec& Spec : CommandTable()) {
        QVERIFY2(!Tags.contains(Spec.Tag), qPrintable(Spec.Item + u' ' + Tags.value(Spec.Tag)));
        Tags.insert(Spec.Tag, Spec.Item);
        QVERIFY2(!Items.contains(Spec.Item), qPrintable(Spec.Item));
        Items.insert(Spec.Item, Spec.Tag);
        for (const QKeySequence& Key : Spec.AllShortcuts()) {
            QVERIFY(!Key.isEmpty());
            QVERIFY2(!Keys.contains(Key), qPrintable(Key.toString() + QStringLiteral(": ") +
                                                     Spec.Item + u' ' + Keys.value(Key)));
            Keys.insert(Key, Spec.Item);
        }
    }
    QVERIFY(!Tags.contains(cmRecentFile));
}

// A key the window handles on its release must not fire as a shortcut as well: one press
// would run the command twice.
void tst_THotzoniaCommands::keysLeftToTheWindowAreNoShortcuts()
{
    for (const TCommandSpec& Spec : CommandTable()) {
        const QAction* Action = FWindow->Command(Spec.Tag);
        if (Spec.KeyHandling == TKeyHandling::Shortcut) {
            QCOMPARE(Action->shortcutContext(), Qt::WindowShortcut);
            continue;
        }
        QCOMPARE(Action->shortcutContext(), Qt::WidgetShortcut);
        QCOMPARE(Spec.AllShortcuts().size(), 1);
        QCOMPARE(Spec.Shortcut.count(), 1);
    }
}

void tst_THotzoniaCommands::releasedKeys_data()
{
    QTest::addColumn<int>("Tag");
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<bool>("Released");

    const Qt::KeyboardModifiers None = Qt::NoModifier;
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+C copies") << int(cmCopy) << int(Qt::Key_C) << Ctrl << true;
    QTest::newRow("C alone does not copy") << int(cmCopy) << int(Qt::Key_C) << None << false;
    QTest::newRow("Ctrl+Shift+C does not copy")
        << int(cmCopy) << int(Qt::Key_C) << (Ctrl | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+V does not cut") << int(cmCut) << int(Qt::Key_V) << Ctrl << false;
    QTest::newRow("Del deletes") << int(cmDelete) << int(Qt::Key_Delete) << None << true;
    QTest::newRow("Shift+Del deletes too")
        << int(cmDelete) << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+F1 opens the help")
        << int(cmHelpContents) << int(Qt::Key_F1) << Ctrl << true;
    QTest::newRow("a command without a key") << int(cmAbout) << int(Qt::Key_A) << None << false;
}

void tst_THotzoniaCommands::releasedKeys()
{
    QFETCH(int, Tag);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(bool, Released);
    const TCommandSpec* Spec = FindCommand(Tag);
    QVERIFY(Spec);
    QCOMPARE(Spec->IsReleasedBy(Key, Modifiers), Released);
}

QTEST_MAIN(tst_THotzoniaCommands)
#include "tst_THotzoniaCommands.moc"
