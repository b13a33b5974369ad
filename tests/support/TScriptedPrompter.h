#pragma once

#include "support/widgets/TPrompter.h"

#include <QList>

#include <deque>
#include <functional>

enum class TPromptKind
{
    Message,
    Choice,
    OpenFile,
    SaveFile,
    Executable,
    Color,
    Dialog
};

// One question as the program asked it.
struct TAskedPrompt
{
    TPromptKind Kind = TPromptKind::Message;
    QWidget* Owner = nullptr;
    TMessagePrompt Message{}; // for Message
    TChoicePrompt Choice{};   // for Choice
    TFilePrompt File{};       // for OpenFile, SaveFile and Executable
    TColor InitialColor = 0;
    QString DialogName{}; // for Dialog: the dialog's objectName
};

// Stands in for the modal dialogs while it lives: it records every question and
// answers it from a queue filled by the test, in order. A question with no queued
// answer, or with an answer of the wrong kind, fails the running test and is
// answered as if the user had closed the window; answers left unused when the
// prompter goes fail the test too.
//
// The program's own dialogs are shown, not modally, and handed to the answer, which
// works their controls as the user would and returns the result code:
//
//     TScriptedPrompter Prompts;
//     Prompts.Answer(TPromptAnswer::No).AnswerFile(Path);
//     Prompts.AnswerDialog([](QDialog& Dialog) {
//         Dialog.findChild<QCheckBox*>("chkWarning")->click();
//         Dialog.findChild<QPushButton*>("btnOK")->click();
//         return Dialog.result();
//     });
//     ... run the code under test ...
//     QCOMPARE(Prompts.Asked().size(), 2);
class TScriptedPrompter : public TPrompter
{
public:
    TScriptedPrompter();
    ~TScriptedPrompter() override;
    TScriptedPrompter(const TScriptedPrompter&) = delete;
    TScriptedPrompter& operator=(const TScriptedPrompter&) = delete;

    // The button that closes the next message box.
    TScriptedPrompter& Answer(TPromptAnswer Button);
    // The button, by its caption, that answers the next question with buttons of its
    // own.
    TScriptedPrompter& AnswerChoice(const QString& Button);
    // The file the next file chooser returns.
    TScriptedPrompter& AnswerFile(const QString& FileName);
    // The colour the next colour chooser returns.
    TScriptedPrompter& AnswerColor(TColor Color);
    // The next file chooser, colour chooser or dialog is cancelled (closed unseen).
    TScriptedPrompter& CancelDialog();
    // Answers the next dialog of the program's own: Answer gets the shown dialog and
    // returns its result code. A dialog Answer leaves open is hidden afterwards.
    TScriptedPrompter& AnswerDialog(std::function<int(QDialog&)> Answer);

    const QList<TAskedPrompt>& Asked() const { return FAsked; }
    // The texts of the message boxes asked so far, in order.
    QStringList MessageTexts() const;

    TPromptAnswer Message(QWidget* Owner, const TMessagePrompt& Prompt) override;
    int Choose(QWidget* Owner, const TChoicePrompt& Prompt) override;
    std::optional<QString> OpenFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<QString> SaveFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<QString> ExecutableFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<TColor> ChooseColor(QWidget* Owner, TColor Initial) override;
    int ExecDialog(QDialog& Dialog) override;

private:
    struct TAnswer
    {
        enum TKind
        {
            akButton,
            akChoice,
            akFile,
            akColor,
            akCancel,
            akDialog
        };
        TKind Kind = akButton;
        TPromptAnswer Button = TPromptAnswer::Ok;
        QString FileName{}; // or the chosen button's caption
        TColor Color = 0;
        std::function<int(QDialog&)> DialogAnswer{};
    };

    std::optional<QString> FileAnswer(TPromptKind Kind, QWidget* Owner, const TFilePrompt& Prompt);
    // The next answer when it is one of Accepted; otherwise fails the test.
    std::optional<TAnswer> TakeAnswer(std::initializer_list<TAnswer::TKind> Accepted,
                                      const QString& Question);

    std::deque<TAnswer> FAnswers;
    QList<TAskedPrompt> FAsked;
    TPrompter* FPrevious = nullptr;
};
