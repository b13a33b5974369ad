/*
 * Checks two dialog helpers: SetFixedClientSize, which fixes a dialog's size but lets it grow in
 * height until wrapped text fits, and NewOkCancelButtons, whose Cancel closes the dialog as
 * rejected while clicking OK leaves it open.
 */
#include "support/widgets/DialogHelpers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class tst_DialogHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixedClientSizeGrowsOnlyForItsContents();
    void okCancelButtons();
};

void tst_DialogHelpers::fixedClientSizeGrowsOnlyForItsContents()
{
    QDialog Roomy;
    (new QVBoxLayout(&Roomy))->addWidget(new QLabel("OK?", &Roomy));
    SetFixedClientSize(Roomy, QSize(300, 120));
    QCOMPARE(Roomy.size(), QSize(300, 120));
    // Equal minimum and maximum sizes mean the user cannot resize it.
    QCOMPARE(Roomy.minimumSize(), Roomy.maximumSize());

    // Too short for its text at that width: it keeps the width and grows in height
    // until the whole text fits.
    QDialog Wordy;
    QLabel* Text =
        NewWrappedLabel(QString("Every word of this text must stay visible. ").repeated(8), &Wordy);
    (new QVBoxLayout(&Wordy))->addWidget(Text);
    SetFixedClientSize(Wordy, QSize(300, 40));
    // The growth is checked after the dialog is shown and exposed, once its layout has run.
    Wordy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Wordy));
    QCOMPARE(Wordy.width(), 300);
    QVERIFY(Wordy.height() > 40);
    QVERIFY(Text->height() >= Text->heightForWidth(Text->width()));
}

void tst_DialogHelpers::okCancelButtons()
{
    QDialog Dialog;
    const TDialogButtons Buttons = NewOkCancelButtons(Dialog, "Continue", "btnOK");
    QCOMPARE(Buttons.Ok->text(), "Continue");
    QCOMPARE(Buttons.Ok->objectName(), "btnOK");
    QCOMPARE(Buttons.Cancel->objectName(), "btnCancel");
    QCOMPARE(Buttons.Ok->parent(), Buttons.Box);

    Dialog.show();
    // Preset to Accepted, since a fresh dialog's result is already Rejected and the check after
    // Cancel would otherwise prove nothing.
    Dialog.setResult(QDialog::Accepted);
    QTest::mouseClick(Buttons.Cancel, Qt::LeftButton);
    QCOMPARE(Dialog.result(), int(QDialog::Rejected));
    QVERIFY(!Dialog.isVisible());
    // OK is the caller's to wire, as some dialogs check their input before closing.
    Dialog.show();
    QTest::mouseClick(Buttons.Ok, Qt::LeftButton);
    QVERIFY(Dialog.isVisible());
}

QTEST_MAIN(tst_DialogHelpers)
#include "tst_DialogHelpers.moc"
