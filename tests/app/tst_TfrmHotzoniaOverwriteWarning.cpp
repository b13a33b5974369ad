/*
 * Tests the save overwrite warning: its texts, size, default button and initial focus, and that
 * its check box reflects the stored setting. The data-driven closing test covers every way of
 * closing: ShowOverwriteWarning returns true only for Continue, and a ticked box turns
 * ShowWarningAboutSave off whether the user continues, cancels, presses Enter or Esc, or closes
 * the window.
 */
#include "app/TfrmHotzoniaOverwriteWarning.h"
#include "support/DialogControls.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace DialogControls;

class tst_TfrmHotzoniaOverwriteWarning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void looksAsItShould();
    void closing_data();
    void closing();
};

void tst_TfrmHotzoniaOverwriteWarning::init()
{
    // With default settings the warning is on, so the check box starts unticked.
    Settings() = THotzoniaSettings();
}

void tst_TfrmHotzoniaOverwriteWarning::looksAsItShould()
{
    TfrmHotzoniaOverwriteWarning Dialog;
    QCOMPARE(Dialog.windowTitle(), "File Overwrite Notice");
    // The width must match exactly, but the height only needs a minimum, since the wrapped text
    // may need more room.
    QCOMPARE(Dialog.width(), 442);
    QVERIFY(Dialog.height() >= 146);
    QStringList Texts;
    for (const QLabel* Label : Dialog.findChildren<QLabel*>())
        Texts << Label->text();
    QVERIFY(Texts.contains("This option will only save the current image map in an empty HTML "
                           "file. \n\nThe file you have chosen already exists, please be aware "
                           "that ALL of its contents will be replaced with a new page.\n\nIf you "
                           "do not wish to replace the file you have selected, press cancel now."));
    QCOMPARE(Control<QCheckBox>(Dialog, "chkWarning")->text(), "Do not show this warning again");
    QVERIFY(!Control<QCheckBox>(Dialog, "chkWarning")->isChecked());
    QCOMPARE(Control<QPushButton>(Dialog, "btnOK")->text(), "Continue");
    QCOMPARE(Control<QPushButton>(Dialog, "btnCancel")->text(), "Cancel");
    // Cancel being the default button, and taking the focus when shown, makes Enter on a freshly
    // opened dialog cancel.
    QVERIFY(Control<QPushButton>(Dialog, "btnCancel")->isDefault());
    Dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&Dialog));
    QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(Dialog, "btnCancel"));

    Settings().SetShowWarningAboutSave(false);
    // The check box is set from the setting when the dialog is built. The temporary dialog lives
    // until the end of this statement, so the control is read while it exists.
    QVERIFY(Control<QCheckBox>(TfrmHotzoniaOverwriteWarning(), "chkWarning")->isChecked());
}

void tst_TfrmHotzoniaOverwriteWarning::closing_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Continue goes on") << false << "Continue" << true;
    QTest::newRow("Continue with the box ticked goes on and stops warning")
        << true << "Continue" << true;
    QTest::newRow("Cancel with the box ticked stops warning too") << true << "Cancel" << false;
    QTest::newRow("Enter on the opened dialog is Cancel") << false << "Enter" << false;
    // A mouse click leaves the focus on the check box, yet Return there still activates the
    // default button, Cancel.
    QTest::newRow("Enter after ticking the box is Cancel") << true << "Enter" << false;
    QTest::newRow("Esc cancels") << false << "Esc" << false;
    QTest::newRow("closing the window cancels") << true << "close" << false;
}

void tst_TfrmHotzoniaOverwriteWarning::closing()
{
    QFETCH(bool, tick);
    QFETCH(QString, action);
    QFETCH(bool, goOn);
    QWidget Owner;
    TScriptedPrompter Prompts;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        if (tick) // by mouse, so the check box takes the focus
            Click(Dialog, "chkWarning");
        // Keys go where the user's keys would: to the control with the focus.
        QWidget* Focused = Dialog.focusWidget() ? Dialog.focusWidget() : &Dialog;
        if (action == "Continue")
            Click(Dialog, "btnOK");
        else if (action == "Cancel")
            Click(Dialog, "btnCancel");
        else if (action == "Enter")
            QTest::keyClick(Focused, Qt::Key_Return);
        else if (action == "Esc")
            QTest::keyClick(Focused, Qt::Key_Escape);
        else
            Dialog.close();
        return Dialog.result();
    });
    // Only Continue gives true. Every other row expects false.
    QCOMPARE(ShowOverwriteWarning(&Owner), goOn);
    // The box's state is stored whatever action closed the dialog, including closing the window.
    QCOMPARE(Settings().ShowWarningAboutSave(), !tick);
    // The dialog is shown as a child of the owner passed in.
    QCOMPARE(Prompts.Asked().constFirst().Owner, &Owner);
}

QTEST_MAIN(tst_TfrmHotzoniaOverwriteWarning)
#include "tst_TfrmHotzoniaOverwriteWarning.moc"
