/*
 * While a scripted prompter is alive, it replaces the global Prompter(). It answers each question
 * with the next queued answer and logs every question in Asked(). A question with no answer left,
 * or with an answer of the wrong kind, fails the running test and gets the closed-window answer.
 * These failures are marked with QEXPECT_FAIL so the fallback can still be checked. Nested
 * scripted prompters unwind like a stack, each restoring the prompter it replaced.
 */
#include "support/TScriptedPrompter.h"

#include <QDialog>
#include <QLineEdit>
#include <QtTest>

class tst_TScriptedPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsQuestionsAndAnswersInOrder();
    void unansweredQuestionFailsInsteadOfBlocking();
    void answerOfTheWrongKindFails();
    void answersChoicesByCaption();
    void answersDialogsThroughTheirControls();
    void unansweredDialogIsRejected();
    void restoresThePreviousPrompter();
};

void tst_TScriptedPrompter::recordsQuestionsAndAnswersInOrder()
{
    TScriptedPrompter Prompts;
    // Answers are queued in the order the questions below will be asked. Each call returns the
    // prompter, which lets them chain.
    Prompts.Answer(TPromptAnswer::No)
        .AnswerFile(QStringLiteral("/maps/a.html"))
        .CancelDialog()
        .AnswerColor(0x0000FF)
        .Answer(TPromptAnswer::Cancel);

    // The No answer makes AskYesNo return false. Asked[0] shows the helper builds a Yes/No
    // question with a Question icon and No as default.
    QVERIFY(!AskYesNo(QStringLiteral("Confirm Deletion"), QStringLiteral("Delete?")));
    QCOMPARE(Prompter().OpenFileName(nullptr, {.Filter = QStringLiteral("HTML|*.html;")}),
             std::optional<QString>(QStringLiteral("/maps/a.html")));
    // The queued CancelDialog answers this file question with an empty optional.
    QCOMPARE(Prompter().ExecutableFileName(nullptr,
                                           {.Caption = QStringLiteral("Select an Application")}),
             std::optional<QString>());
    QCOMPARE(Prompter().ChooseColor(nullptr, 0xEC), std::optional<TColor>(0x0000FF));
    QCOMPARE(AskYesNoCancel(QStringLiteral("Save Changes?"), QStringLiteral("Save?")),
             TPromptAnswer::Cancel);

    const QList<TAskedPrompt>& Asked = Prompts.Asked();
    QCOMPARE(Asked.size(), 5);
    QCOMPARE(Asked[0].Kind, TPromptKind::Message);
    QCOMPARE(Asked[0].Message.Caption, QStringLiteral("Confirm Deletion"));
    QCOMPARE(Asked[0].Message.Buttons, TMessageButtons::YesNo);
    QCOMPARE(Asked[0].Message.DefaultAnswer, TPromptAnswer::No);
    QCOMPARE(Asked[0].Message.Icon, TMessageIcon::Question);
    QCOMPARE(Asked[1].Kind, TPromptKind::OpenFile);
    QCOMPARE(Asked[1].File.Filter, QStringLiteral("HTML|*.html;"));
    QCOMPARE(Asked[2].Kind, TPromptKind::Executable);
    QCOMPARE(Asked[2].File.Caption, QStringLiteral("Select an Application"));
    // InitialColor logs the colour handed to ChooseColor, not the scripted answer.
    QCOMPARE(Asked[3].InitialColor, 0xECu);
    QCOMPARE(Asked[4].Message.Buttons, TMessageButtons::YesNoCancel);
    QCOMPARE(Asked[4].Message.DefaultAnswer, TPromptAnswer::Yes);
}

void tst_TScriptedPrompter::unansweredQuestionFailsInsteadOfBlocking()
{
    TScriptedPrompter Prompts;
    // The empty tag and Continue mark the prompter's failure as expected and let the test go on to
    // check the fallback.
    QEXPECT_FAIL("", "a question without a scripted answer fails the test", Continue);
    const TPromptAnswer Answer =
        AskYesNoCancel(QStringLiteral("Save Changes?"), QStringLiteral("Save?"));
    QCOMPARE(Answer, TPromptAnswer::Cancel); // as if the window were closed
    // The unanswered question is still logged.
    QCOMPARE(Prompts.Asked().size(), 1);
}

void tst_TScriptedPrompter::answerOfTheWrongKindFails()
{
    TScriptedPrompter Prompts;
    Prompts.AnswerFile(QStringLiteral("/x.html"));
    QEXPECT_FAIL("", "a file answer does not fit a message box", Continue);
    // The file answer does not fit, yet the message text is still recorded.
    ShowInformation(QStringLiteral("File Not Found:\n\n/x.gif"));
    QCOMPARE(Prompts.MessageTexts(), QStringList{QStringLiteral("File Not Found:\n\n/x.gif")});
}

void tst_TScriptedPrompter::answersChoicesByCaption()
{
    const TChoicePrompt Prompt{
        .Text = QStringLiteral("Restore?"),
        .Buttons = {QStringLiteral("Restore"), QStringLiteral("Discard"), QStringLiteral("Later")},
        .EscapeButton = 2};
    TScriptedPrompter Prompts;
    // Choices are scripted by caption, so "Discard" gives index 1. "Never" is not among the
    // buttons, so the second Choose falls back to EscapeButton 2.
    Prompts.AnswerChoice(QStringLiteral("Discard")).AnswerChoice(QStringLiteral("Never"));
    QCOMPARE(Prompter().Choose(nullptr, Prompt), 1);
    QCOMPARE(Prompts.Asked().first().Kind, TPromptKind::Choice);
    QCOMPARE(Prompts.Asked().first().Choice.Buttons, Prompt.Buttons);

    QEXPECT_FAIL("", "a button the question does not offer fails the test", Continue);
    const int Answer = Prompter().Choose(nullptr, Prompt);
    QCOMPARE(Answer, 2); // as if the window were closed
}

void tst_TScriptedPrompter::answersDialogsThroughTheirControls()
{
    QWidget Owner;
    // Giving the dialog a parent lets the log record Owner as the question's owner.
    QDialog Dialog(&Owner);
    Dialog.setObjectName(QStringLiteral("frmAsk"));
    auto* Edit = new QLineEdit(&Dialog);
    Edit->setObjectName(QStringLiteral("editName"));

    TScriptedPrompter Prompts;
    bool ShownToTheAnswer = false;
    Prompts
        .AnswerDialog([&](QDialog& Shown) {
            ShownToTheAnswer = Shown.isVisible();
            Shown.findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("nav"));
            Shown.accept();
            return Shown.result();
        })
        .AnswerDialog([](QDialog&) { return 7; })
        .CancelDialog();

    QCOMPARE(Prompter().ExecDialog(Dialog), int(QDialog::Accepted));
    QVERIFY(ShownToTheAnswer);
    QCOMPARE(Edit->text(), QStringLiteral("nav"));
    // Whatever the answer returns is the result, and the dialog does not stay up.
    QCOMPARE(Prompter().ExecDialog(Dialog), 7);
    // The dialog is hidden after answering even though the callback never closed it.
    QVERIFY(!Dialog.isVisible());
    QCOMPARE(Prompter().ExecDialog(Dialog), int(QDialog::Rejected));

    QCOMPARE(Prompts.Asked().size(), 3);
    QCOMPARE(Prompts.Asked()[0].Kind, TPromptKind::Dialog);
    QCOMPARE(Prompts.Asked()[0].DialogName, QStringLiteral("frmAsk"));
    QCOMPARE(Prompts.Asked()[0].Owner, &Owner);
}

void tst_TScriptedPrompter::unansweredDialogIsRejected()
{
    TScriptedPrompter Prompts;
    Prompts.AnswerColor(0xFF);
    QDialog Dialog;
    QEXPECT_FAIL("", "a colour answer does not fit a dialog", Continue);
    // The colour answer is used up by this mismatched dialog, so the next dialog finds the queue
    // empty.
    const int Result = Prompter().ExecDialog(Dialog);
    QCOMPARE(Result, int(QDialog::Rejected)); // as if the window were closed
    QEXPECT_FAIL("", "a dialog without a scripted answer fails the test", Continue);
    QCOMPARE(Prompter().ExecDialog(Dialog), int(QDialog::Rejected));
    QVERIFY(!Dialog.isVisible());
}

void tst_TScriptedPrompter::restoresThePreviousPrompter()
{
    // Each scripted prompter installs itself on construction and puts back the one it replaced on
    // destruction.
    TPrompter* const Real = &Prompter();
    {
        TScriptedPrompter Outer;
        {
            TScriptedPrompter Inner;
            QCOMPARE(&Prompter(), &Inner);
        }
        QCOMPARE(&Prompter(), &Outer);
    }
    QCOMPARE(&Prompter(), Real);
}

QTEST_MAIN(tst_TScriptedPrompter)
#include "tst_TScriptedPrompter.moc"
