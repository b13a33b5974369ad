/*
 * Tests the options dialog: it shows the stored settings, OK stores every change, closing any
 * other way stores nothing, a missing browser file is refused, and the Alt keys of its labels move
 * the focus. Before each test, init resets the global Settings() to known values. initTestCase
 * creates an empty "browser" file, so the stored favourite browser names a file that exists. Tests
 * that go through ShowOptionsDialog drive the modal dialog through a TScriptedPrompter: its
 * AnswerDialog callback works the open dialog, queued answers reply to the colour, file and
 * message prompts in the order they are raised, and Asked() records each prompt.
 */
#include "app/TColorSample.h"
#include "app/TfrmHotzoniaOptions.h"
#include "editor/TAreaPainter.h"
#include "support/DialogControls.h"
#include "support/FileHelpers.h"
#include "support/THotzoniaSettings.h"
#include "support/TScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace DialogControls;

namespace {

// missingBrowserIsRefused expects the prompter to record exactly this one message.
const QString BrowserNotFoundText =
    "The file specified for the Favorite Browser could not be found.\n\nPlease select an "
    "existing file, or clear the Favorite Browser edit box.";

// The colour the named sample holds, which is not necessarily the colour it paints; PaintsHatchIn
// checks the painting.
TColor SampleColor(const QWidget& Dialog, const char* Name)
{
    return Control<TColorSample>(Dialog, Name)->Color();
}

// Whether the sample, as painted, shows its hatch in Color.
bool PaintsHatchIn(const QWidget& Dialog, const char* Name, TColor Color)
{
    // grab() renders the widget as it would appear on screen, so the test checks real painting and
    // not just a stored value.
    const QImage Painted = Control<QWidget>(Dialog, Name)->grab().toImage();
    int Hatched = 0;
    for (int Y = 2; Y < Painted.height() - 2; ++Y)
        for (int X = 2; X < Painted.width() - 2; ++X)
            Hatched += Painted.pixelColor(X, Y) == TAreaPainter::ToQColor(Color);
    // A cross-hatch covers a good part of the sample, but not all of it.
    const int Inside = (Painted.width() - 4) * (Painted.height() - 4);
    // The 2-pixel border on each side is left out of the count. For a 24x24 sample, Inside is
    // 20*20 = 400, so between 41 and 199 pixels must match. A solid fill in Color would reach 400
    // and fail.
    return Hatched > Inside / 10 && Hatched < Inside / 2;
}

} // namespace

class tst_TfrmHotzoniaOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void showsTheStoredOptions();
    void okStoresWhatWasChanged();
    void closingWithoutOkStoresNothing_data();
    void closingWithoutOkStoresNothing();
    void missingBrowserIsRefused();
    void labelsMoveTheFocus_data();
    void labelsMoveTheFocus();

private:
    // QTemporaryDir deletes the folder when the test object is destroyed, so the files made here
    // last for every test slot.
    QTemporaryDir FFolder;
    QString FBrowser;
};

void tst_TfrmHotzoniaOptions::initTestCase()
{
    // If the temporary folder could not be created, initTestCase fails and no test runs.
    QVERIFY(FFolder.isValid());
    FBrowser = FFolder.filePath("browser");
    QFile Program(FBrowser);
    // Opening for writing creates the empty file. The file closes when Program goes out of scope.
    QVERIFY(Program.open(QIODevice::WriteOnly));
}

void tst_TfrmHotzoniaOptions::init()
{
    // Starting from default settings keeps one test's stored changes (OK in
    // okStoresWhatWasChanged) from leaking into the next test. The code style is left at its
    // default, which showsTheStoredOptions expects to read as "Classic".
    Settings() = THotzoniaSettings();
    Settings().SetColorRegular(0x112233);
    Settings().SetColorMouseOver(0x0000EC);
    Settings().SetColorSelected(0xFF8000);
    Settings().SetFavoriteBrowser(FBrowser);
    Settings().SetShowWarningAboutSave(false);
    Settings().SetShowWizardOnStart(true);
    Settings().SetTraceTolerance(50);
}

void tst_TfrmHotzoniaOptions::showsTheStoredOptions()
{
    TfrmHotzoniaOptions Dialog;
    Dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
    QCOMPARE(Dialog.windowTitle(), "Options");
    QCOMPARE(SampleColor(Dialog, "shpRegular"), 0x112233u);
    QCOMPARE(SampleColor(Dialog, "shpMouseOver"), 0x0000ECu);
    QCOMPARE(SampleColor(Dialog, "shpSelected"), 0xFF8000u);
    // The mouse-over sample must draw a hatch in its colour, not fill itself with that colour.
    QVERIFY(PaintsHatchIn(Dialog, "shpMouseOver", 0x0000EC));
    QCOMPARE(Control<QLineEdit>(Dialog, "editFavBrowser")->text(), FBrowser);
    QVERIFY(!Control<QCheckBox>(Dialog, "chkOverwriteWarning")->isChecked());
    auto* ShowOnStartup = Control<QCheckBox>(Dialog, "chkShowOnStartup");
    QVERIFY(ShowOnStartup->isChecked());
    QCOMPARE(ShowOnStartup->text(), "Show Wizard each time Quillfern Hotzonia Starts");
    auto* Tolerance = Control<QSpinBox>(Dialog, "spnTraceTolerance");
    QCOMPARE(Tolerance->value(), 50);
    QCOMPARE(Tolerance->minimum(), 0);
    QCOMPARE(Tolerance->maximum(), 255);
    auto* Style = Control<QComboBox>(Dialog, "cboCodeStyle");
    QCOMPARE(Style->count(), 4);
    QCOMPARE(Style->currentText(), "Classic");
    // The hint follows the selected style: "Classic" mentions "byte for byte", and switching to
    // "Responsive" brings in text about a script.
    QVERIFY(Control<QLabel>(Dialog, "lblCodeStyleHint")->text().contains("byte for byte"));
    Style->setCurrentIndex(Style->findText("Responsive"));
    QVERIFY(Control<QLabel>(Dialog, "lblCodeStyleHint")->text().contains("script"));
}

void tst_TfrmHotzoniaOptions::okStoresWhatWasChanged()
{
    // A second existing file, so the new browser path is accepted when OK is pressed.
    const QString NewBrowser = FFolder.filePath("other-browser");
    QFile Program(NewBrowser);
    QVERIFY(Program.open(QIODevice::WriteOnly));

    // Clearing the remembered folder makes the file prompt start in the home folder, as the check
    // on Asked[3] expects.
    RememberDialogFolder(QString());
    QWidget Owner;
    TScriptedPrompter Prompts;
    bool SelectedPaintedInTheNewColour = false;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        Click(Dialog, "btnColorSelected");
        // The clicks raise prompts in this order: Selected colour, Regular colour, then the
        // browser file.
        Click(Dialog, "btnColorRegular"); // cancelled below: the colour stays
        Click(Dialog, "btnBrowseFavorite");
        Click(Dialog, "chkOverwriteWarning");
        Click(Dialog, "chkShowOnStartup");
        Control<QSpinBox>(Dialog, "spnTraceTolerance")->setValue(200);
        auto* Style = Control<QComboBox>(Dialog, "cboCodeStyle");
        Style->setCurrentIndex(Style->findText("SVG"));
        // Checked before OK closes the dialog, while the sample is still shown with the newly
        // chosen colour.
        SelectedPaintedInTheNewColour = PaintsHatchIn(Dialog, "shpSelected", 0x00FF00);
        Click(Dialog, "btnOk");
        return Dialog.result();
    });
    // The answers match the click order: the first colour prompt gets 0x00FF00, the second is
    // cancelled, and the file prompt gets NewBrowser.
    Prompts.AnswerColor(0x00FF00).CancelDialog().AnswerFile(NewBrowser);

    QVERIFY(ShowOptionsDialog(&Owner));
    QVERIFY(SelectedPaintedInTheNewColour);
    QCOMPARE(Settings().ColorSelected(), 0x00FF00u);
    QCOMPARE(Settings().ColorRegular(), 0x112233u);
    QCOMPARE(Settings().ColorMouseOver(), 0x0000ECu);
    // The chosen path is stored with native separators.
    QCOMPARE(Settings().FavoriteBrowser(), QDir::toNativeSeparators(NewBrowser));
    // Both check boxes were clicked once, so the false and true values set in init are inverted.
    QVERIFY(Settings().ShowWarningAboutSave());
    QVERIFY(!Settings().ShowWizardOnStart());
    QCOMPARE(Settings().TraceTolerance(), 200);
    QCOMPARE(Settings().MapCodeStyle(), TMapCodeStyle::Svg);

    // Entry 0 is the options dialog itself. Entries 1 and 2 are the colour prompts, each starting
    // from its sample's current colour. Entry 3 is the file prompt.
    const QList<TAskedPrompt>& Asked = Prompts.Asked();
    QCOMPARE(Asked[0].Owner, &Owner);
    QCOMPARE(Asked[1].Kind, TPromptKind::Color);
    QCOMPARE(Asked[1].InitialColor, 0xFF8000u);
    QCOMPARE(Asked[2].InitialColor, 0x112233u);
    QCOMPARE(Asked[3].Kind, TPromptKind::Executable);
    QCOMPARE(Asked[3].File.Filter, QString());        // programs are not told by an extension
    QCOMPARE(Asked[3].File.Folder, QDir::homePath()); // nothing chosen before: never AppFolder()
}

void tst_TfrmHotzoniaOptions::closingWithoutOkStoresNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("closing the window") << "close";
}

void tst_TfrmHotzoniaOptions::closingWithoutOkStoresNothing()
{
    QFETCH(QString, action);
    const THotzoniaSettings Before = Settings();
    TScriptedPrompter Prompts;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        Click(Dialog, "btnColorMouseOver");
        Click(Dialog, "chkShowOnStartup");
        Control<QLineEdit>(Dialog, "editFavBrowser")->clear();
        Control<QSpinBox>(Dialog, "spnTraceTolerance")->setValue(0);
        // Every kind of control is changed, so a leak from any of them would make the comparison
        // with Before fail.
        Control<QComboBox>(Dialog, "cboCodeStyle")->setCurrentIndex(2);
        if (action == "Cancel")
            Click(Dialog, "btnCancel");
        else if (action == "Esc")
            QTest::keyClick(Control<QLineEdit>(Dialog, "editFavBrowser"), Qt::Key_Escape);
        else
            Dialog.close();
        return Dialog.result();
    });
    // Only one colour button is clicked, so one colour answer is queued.
    Prompts.AnswerColor(0x123456);
    QVERIFY(!ShowOptionsDialog());
    QVERIFY(Settings() == Before);
}

void tst_TfrmHotzoniaOptions::missingBrowserIsRefused()
{
    TScriptedPrompter Prompts;
    bool StayedOpen = false;
    QWidget* FocusAfterRefusal = nullptr;
    QWidget* BrowserBox = nullptr;
    Prompts.AnswerDialog([&](QDialog& Dialog) {
        BrowserBox = Control<QLineEdit>(Dialog, "editFavBrowser");
        Control<QLineEdit>(Dialog, "editFavBrowser")->setText(FFolder.filePath("none.exe"));
        Click(Dialog, "chkShowOnStartup");
        // Space presses the focused OK button from the keyboard. The refusal message is answered
        // by the Ok queued below, and the dialog must stay open with the focus moved to the
        // browser box.
        QTest::keyClick(Control<QPushButton>(Dialog, "btnOk"), Qt::Key_Space);
        StayedOpen = Dialog.isVisible();
        FocusAfterRefusal = Dialog.focusWidget();
        // An empty box is no browser at all, and fine; Enter in it is OK.
        Control<QLineEdit>(Dialog, "editFavBrowser")->clear();
        // Return in the line edit triggers the dialog's default button, which is OK here.
        QTest::keyClick(Control<QLineEdit>(Dialog, "editFavBrowser"), Qt::Key_Return);
        return Dialog.result();
    });
    Prompts.Answer(TPromptAnswer::Ok);

    QVERIFY(ShowOptionsDialog());
    QVERIFY(StayedOpen);
    QCOMPARE(FocusAfterRefusal, BrowserBox);
    QCOMPARE(Prompts.MessageTexts(), QStringList{BrowserNotFoundText});
    QCOMPARE(Settings().FavoriteBrowser(), QString());
    // The check box change made before the refused OK is still stored once OK succeeds.
    QVERIFY(!Settings().ShowWizardOnStart());
}

void tst_TfrmHotzoniaOptions::labelsMoveTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Alt+D: default colour button") << int(Qt::Key_D) << "btnColorRegular";
    QTest::newRow("Alt+M: mouse-over colour button") << int(Qt::Key_M) << "btnColorMouseOver";
    QTest::newRow("Alt+S: selected colour button") << int(Qt::Key_S) << "btnColorSelected";
    QTest::newRow("Alt+F: favourite browser box") << int(Qt::Key_F) << "editFavBrowser";
    QTest::newRow("Alt+T: trace tolerance box") << int(Qt::Key_T) << "spnTraceTolerance";
    QTest::newRow("Alt+Y: code style list") << int(Qt::Key_Y) << "cboCodeStyle";
}

// The colour labels only move the focus: the button is not pressed, so no colour
// chooser opens.
void tst_TfrmHotzoniaOptions::labelsMoveTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focused);
    TfrmHotzoniaOptions Dialog;
    Dialog.show();
    // The window must be active, not only exposed, for keyboard focus and Alt shortcuts to reach
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&Dialog));
    QTest::keyClick(&Dialog, Qt::Key(key), Qt::AltModifier);
    QWidget* Focused = QApplication::focusWidget();
    QVERIFY(Focused);
    QCOMPARE(Focused->objectName(), focused);
    if (const auto* Button = qobject_cast<QAbstractButton*>(Focused))
        QVERIFY(!Button->isDown());
}

// QTEST_MAIN builds the application object and runs each slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_TfrmHotzoniaOptions)
#include "tst_TfrmHotzoniaOptions.moc"
