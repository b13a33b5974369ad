#include "support/TScriptedPrompter.h"

#include <QtTest>

class tst_TScriptedPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsQuestionsAndAnswersInOrder();
    void unansweredQuestionFailsInsteadOfBlocking();
    void answerOfTheWrongKindFails();
    void restoresThePreviousPrompter();
};

void tst_TScriptedPrompter::recordsQuestionsAndAnswersInOrder()
{
    TScriptedPrompter Prompts;
    Prompts.Answer(TPromptAnswer::No)
        .AnswerFile(QStringLiteral("/maps/a.html"))
        .CancelDialog()
        .AnswerColor(0x0000FF)
        .Answer(TPromptAnswer::Cancel);

    QVERIFY(!AskYesNo(QStringLiteral("Confirm Deletion"), QStringLiteral("Delete?")));
    QCOMPARE(Prompter().OpenFileName(nullptr, {.Filter = QStringLiteral("HTML|*.html;")}),
             std::optional<QString>(QStringLiteral("/maps/a.html")));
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
    QCOMPARE(Asked[3].InitialColor, 0xECu);
    QCOMPARE(Asked[4].Message.Buttons, TMessageButtons::YesNoCancel);
    QCOMPARE(Asked[4].Message.DefaultAnswer, TPromptAnswer::Yes);
}

void tst_TScriptedPrompter::unansweredQuestionFailsInsteadOfBlocking()
{
    TScriptedPrompter Prompts;
    QEXPECT_FAIL("", "a question without a scripted answer fails the test", Continue);
    const TPromptAnswer Answer =
        AskYesNoCancel(QStringLiteral("Save Changes?"), QStringLiteral("Save?"));
    QCOMPARE(Answer, TPromptAnswer::Cancel); // as if the window were closed
    QCOMPARE(Prompts.Asked().size(), 1);
}

void tst_TScriptedPrompter::answerOfTheWrongKindFails()
{
    TScriptedPrompter Prompts;
    Prompts.AnswerFile(QStringLiteral("/x.html"));
    QEXPECT_FAIL("", "a file answer does not fit a message box", Continue);
    ShowInformation(QStringLiteral("File Not Found:\n\n/x.gif"));
    QCOMPARE(Prompts.MessageTexts(), QStringList{QStringLiteral("File Not Found:\n\n/x.gif")});
}

void tst_TScriptedPrompter::restoresThePreviousPrompter()
{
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
