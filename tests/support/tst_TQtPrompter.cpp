/*
 * Each test arms a polling timer, then calls the real Qt-backed prompter, which blocks in a modal
 * dialog. Once that dialog is up, the timer records what it shows and answers it. The test then
 * compares the prompter's return value and the recorded observations. Message boxes, custom choice
 * boxes, open and save file dialogs, the colour dialog and plain modal dialogs are covered this
 * way. The conversion of pipe-separated filter strings into Qt name filters is checked directly.
 */
#include "support/widgets/TQtPrompter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

// QTest data columns and QFETCH need TMessagePrompt registered as a metatype before it can be a
// column type.
Q_DECLARE_METATYPE(TMessagePrompt)

namespace {

// Runs Act on the modal dialog that opens next, once it is up.
template <typename TDialog> void WhenDialogOpens(std::function<void(TDialog*)> Act)
{
    // The timer has no parent and lives on the heap because it must outlive this function. The
    // function returns before the prompt call starts its modal loop. The timer polls every 10 ms.
    auto* Timer = new QTimer;
    Timer->setInterval(10);
    // Act is captured by value because this function's parameter is gone by the time the timer
    // fires. The timer is the context object, so the connection ends when the timer is deleted.
    QObject::connect(Timer, &QTimer::timeout, Timer, [Timer, Act] {
        // Until the dialog is up, activeModalWidget is null or of another type, and qobject_cast
        // gives null. That tick does nothing and polling goes on.
        if (auto* Dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget())) {
            // Stopping comes before Act so no later tick can act on this dialog or on one opened
            // afterwards. deleteLater is used instead of delete because this code runs inside the
            // timer's own signal.
            Timer->stop();
            Timer->deleteLater();
            Act(Dialog);
        }
    });
    // This must start before the prompt call. That call blocks in its own event loop, and that
    // loop is where the timer fires.
    Timer->start();
}

} // namespace

class tst_TQtPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBox_data();
    void messageBox();
    void closingAMessageBoxGivesItsEscapeAnswer_data();
    void closingAMessageBoxGivesItsEscapeAnswer();
    void choiceBox_data();
    void choiceBox();
    void openFileDialog();
    void saveFileDialogCancelled();
    void colourDialogSpeaksBGR();
    void execDialogRunsItModally();
    void nameFilters_data();
    void nameFilters();
};

// Each row pairs a prompter-neutral prompt with the Qt icon, buttons and default button it should
// produce, plus the button to click and the answer expected. The first row defaults to No but
// clicks Yes, so the answer must follow the click, not the default.
void tst_TQtPrompter::messageBox_data()
{
    QTest::addColumn<TMessagePrompt>("prompt");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<TPromptAnswer>("answer");

    QTest::newRow("delete question, No by default, answered Yes")
        << TMessagePrompt{QStringLiteral("Confirm Deletion"),
                          QStringLiteral("Do you wish to delete the selected area?"),
                          TMessageIcon::Question, TMessageButtons::YesNo, TPromptAnswer::No}
        << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::No
        << QMessageBox::Yes << TPromptAnswer::Yes;
    QTest::newRow("save question answered Cancel")
        << TMessagePrompt{QStringLiteral("Save Changes?"),
                          QStringLiteral("Do you wish to save this map file?"),
                          TMessageIcon::Question, TMessageButtons::YesNoCancel, TPromptAnswer::Yes}
        << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        << QMessageBox::Yes << QMessageBox::Cancel << TPromptAnswer::Cancel;
    QTest::newRow("shell error with warning icon")
        << TMessagePrompt{QStringLiteral("Error"), QStringLiteral("Unable to execute file:"),
                          TMessageIcon::Warning, TMessageButtons::Ok, TPromptAnswer::Ok}
        << QMessageBox::Warning << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
        << QMessageBox::Ok << TPromptAnswer::Ok;
}

void tst_TQtPrompter::messageBox()
{
    QFETCH(TMessagePrompt, prompt);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(TPromptAnswer, answer);

    // Look first, answer always: a failed check inside would leave the box open.
    QString Seen;
    QMessageBox::Icon SeenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons SeenButtons;
    bool DefaultIsRight = false;
    // The references stay valid because Message does not return until this lambda has closed the
    // box.
    WhenDialogOpens<QMessageBox>([&](QMessageBox* Box) {
        Seen = Box->windowTitle() + u'|' + Box->text();
        SeenIcon = Box->icon();
        SeenButtons = Box->standardButtons();
        // button() gives null for a button the box lacks, so this is true then only if the box
        // also has no default.
        DefaultIsRight = Box->defaultButton() == Box->button(defaultButton);
        // A missing button still closes the box through reject. The test then fails on its
        // comparisons rather than hanging.
        if (QAbstractButton* Button = Box->button(click))
            Button->click();
        else
            Box->reject();
    });
    TQtPrompter Prompter;
    // By the time Message returns, the lambda has filled in every recorded value checked below.
    QCOMPARE(Prompter.Message(nullptr, prompt), answer);
    // Title and text are joined with '|' so one comparison covers both.
    QCOMPARE(Seen, prompt.Caption + u'|' + prompt.Text);
    QCOMPARE(SeenIcon, icon);
    QCOMPARE(SeenButtons, buttons);
    QVERIFY(DefaultIsRight);
}

void tst_TQtPrompter::closingAMessageBoxGivesItsEscapeAnswer_data()
{
    QTest::addColumn<TMessageButtons>("buttons");
    QTest::addColumn<TPromptAnswer>("answer");
    QTest::newRow("Yes/No gives No") << TMessageButtons::YesNo << TPromptAnswer::No;
    QTest::newRow("Yes/No/Cancel gives Cancel")
        << TMessageButtons::YesNoCancel << TPromptAnswer::Cancel;
    QTest::newRow("OK gives Ok") << TMessageButtons::Ok << TPromptAnswer::Ok;
}

void tst_TQtPrompter::closingAMessageBoxGivesItsEscapeAnswer()
{
    QFETCH(TMessageButtons, buttons);
    QFETCH(TPromptAnswer, answer);
    // Escape closes the box through its escape button. Each row gives the answer the prompter maps
    // that close to, e.g. Cancel for Yes/No/Cancel.
    WhenDialogOpens<QMessageBox>([](QMessageBox* Box) { QTest::keyClick(Box, Qt::Key_Escape); });
    TQtPrompter Prompter;
    // Caption, icon and default answer keep their defaults; only the button set varies between
    // rows.
    QCOMPARE(Prompter.Message(nullptr, {.Text = QStringLiteral("?"), .Buttons = buttons}), answer);
}

void tst_TQtPrompter::choiceBox_data()
{
    QTest::addColumn<int>("clicked"); // -1: closed with Escape
    QTest::addColumn<int>("answer");
    QTest::newRow("the first button clicked") << 0 << 0;
    QTest::newRow("the last button clicked") << 2 << 2;
    // With EscapeButton set to 2 in the prompt below, Escape must return 2, the same as clicking
    // "Later".
    QTest::newRow("Escape gives the escape button") << -1 << 2;
}

void tst_TQtPrompter::choiceBox()
{
    QFETCH(int, clicked);
    QFETCH(int, answer);
    QStringList Captions;
    QString Default;
    WhenDialogOpens<QMessageBox>([&](QMessageBox* Box) {
        // The test requires the box's button order to match Prompt.Buttons. That is what lets
        // clicked index into both.
        for (QAbstractButton* Button : Box->buttons())
            Captions << Button->text();
        // Without a default button, Default stays empty and the check on "Restore" fails instead
        // of crashing.
        Default = Box->defaultButton() ? Box->defaultButton()->text() : QString();
        if (clicked < 0)
            QTest::keyClick(Box, Qt::Key_Escape);
        else
            Box->buttons().at(clicked)->click();
    });
    TQtPrompter Prompter;
    const TChoicePrompt Prompt{
        .Caption = QStringLiteral("Restore"),
        .Text = QStringLiteral("Restore the map?"),
        .Buttons = {QStringLiteral("Restore"), QStringLiteral("Discard"), QStringLiteral("Later")},
        .DefaultButton = 0,
        .EscapeButton = 2};
    // Choose returns the index of the chosen caption in Prompt.Buttons, not a Qt button code.
    QCOMPARE(Prompter.Choose(nullptr, Prompt), answer);
    QCOMPARE(Captions, Prompt.Buttons);
    QCOMPARE(Default, QStringLiteral("Restore"));
}

void tst_TQtPrompter::openFileDialog()
{
    // An empty file is written so the path the dialog selects exists on disk.
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Page = Dir.filePath(QStringLiteral("map.html"));
    QFile File(Page);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.close();

    QStringList Filters;
    QString Folder;
    WhenDialogOpens<QFileDialog>([&](QFileDialog* Dialog) {
        Filters = Dialog->nameFilters();
        Folder = Dialog->directory().path();
        Dialog->selectFile(Page);
        // QFileDialog's accept override is protected. Calling it through QDialog uses the public
        // virtual, which still runs the override.
        static_cast<QDialog*>(Dialog)->accept();
    });
    TQtPrompter Prompter;
    // The filter is in pipe-separated "description|patterns" form with semicolon-separated
    // patterns.
    const auto Chosen = Prompter.OpenFileName(
        nullptr, {.Folder = Dir.path(),
                  .Filter = QStringLiteral("HTML Files (*.html;*.htm;)|*.html;*.htm;")});
    QCOMPARE(Chosen, std::optional<QString>(Page));
    // "HTML Files (*.html;*.htm;)|*.html;*.htm;" becomes one Qt filter with space-separated
    // patterns and no trailing separator.
    QCOMPARE(Filters, QStringList{QStringLiteral("HTML Files (*.html *.htm)")});
    QCOMPARE(Folder, Dir.path());
}

void tst_TQtPrompter::saveFileDialogCancelled()
{
    QString Suffix;
    bool ConfirmsOverwrite = false;
    WhenDialogOpens<QFileDialog>([&](QFileDialog* Dialog) {
        Suffix = Dialog->defaultSuffix();
        // The option being unset means the save dialog asks before overwriting an existing file.
        ConfirmsOverwrite = !Dialog->testOption(QFileDialog::DontConfirmOverwrite);
        Dialog->reject();
    });
    TQtPrompter Prompter;
    QCOMPARE(Prompter.SaveFileName(nullptr, {.DefaultSuffix = QStringLiteral("html")}),
             std::optional<QString>());
    QCOMPARE(Suffix, QStringLiteral("html"));
    QVERIFY(ConfirmsOverwrite);
}

void tst_TQtPrompter::colourDialogSpeaksBGR()
{
    QColor Initial;
    WhenDialogOpens<QColorDialog>([&](QColorDialog* Dialog) {
        Initial = Dialog->currentColor();
        Dialog->setCurrentColor(QColor(0, 128, 255));
        Dialog->accept();
    });
    TQtPrompter Prompter;
    // TColor packs as 0x00BBGGRR. So 0x0000EC opens the dialog at red 236, green 0, blue 0. The
    // picked QColor(0, 128, 255) comes back as blue 0xFF, green 0x80, red 0, that is 0xFF8000.
    QCOMPARE(Prompter.ChooseColor(nullptr, 0x0000EC), std::optional<TColor>(0xFF8000));
    QCOMPARE(Initial, QColor(236, 0, 0));
}

void tst_TQtPrompter::execDialogRunsItModally()
{
    QDialog Dialog;
    bool WasModal = false;
    WhenDialogOpens<QDialog>([&](QDialog* Shown) {
        // This checks that the dialog shown is the caller's own dialog and that it ran modally.
        WasModal = Shown == &Dialog && Shown->isModal();
        Shown->done(5);
    });
    TQtPrompter Prompter;
    // The code passed to done() must come back unchanged as ExecDialog's result.
    QCOMPARE(Prompter.ExecDialog(Dialog), 5);
    QVERIFY(WasModal);
}

void tst_TQtPrompter::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // Semicolons in the bracketed list and the patterns come out as spaces with no trailing
    // separator.
    QTest::newRow("picture filter")
        << "Image Files (*.gif;*.jpg;*.jpeg;*.png;)|*.gif;*.jpg;*.jpeg;*.png;"
        << QStringList{"Image Files (*.gif *.jpg *.jpeg *.png)"};
    // A description without brackets gets its pattern appended, e.g. "Pages|*.html" gives "Pages
    // (*.html)". "All (*.*)" already shows its pattern and is not doubled.
    QTest::newRow("two pairs") << "Pages|*.html|All (*.*)|*.*"
                               << QStringList{"Pages (*.html)", "All (*.*)"};
    // An empty filter string yields no name filters at all.
    QTest::newRow("empty filter shows all files") << "" << QStringList();
}

void tst_TQtPrompter::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter), expected);
}

QTEST_MAIN(tst_TQtPrompter)
#include "tst_TQtPrompter.moc"
