/*
 * Fulfils the TPrompter calls of a test from answers queued beforehand. Each prompt method first
 * appends what was asked to FAsked, then takes the front of FAnswers through TakeAnswer, which
 * fails the test when the queue is empty or the answer is of a kind the question cannot take. On
 * such a failure, or when the scripted button is not offered by the prompt, the method still
 * returns, giving the answer that closing the window would give. The constructor installs the
 * object as the prompter and the destructor puts the earlier one back.
 */
#include "TScriptedPrompter.h"

#include <QDialog>
#include <QtTest>

namespace {

void FailTest(const QString& Message)
{
    // qFail records the failure and returns, so every caller goes on to hand back a fallback
    // answer rather than stopping.
    QTest::qFail(qPrintable(Message), __FILE__, __LINE__);
}

// What closing the box with its window button answers.
TPromptAnswer EscapeAnswer(TMessageButtons Buttons)
{
    // Example: a YesNo box closed this way answers No, a YesNoCancel box Cancel, and an Ok box, or
    // any other value, Ok.
    switch (Buttons) {
    case TMessageButtons::YesNo:
        return TPromptAnswer::No;
    case TMessageButtons::YesNoCancel:
        return TPromptAnswer::Cancel;
    case TMessageButtons::Ok:
        break;
    }
    return TPromptAnswer::Ok;
}

// Whether the box shows a button for Answer; a YesNoCancel box takes anything but Ok, and a value
// outside the three cases offers nothing.
bool Offers(TMessageButtons Buttons, TPromptAnswer Answer)
{
    switch (Buttons) {
    case TMessageButtons::Ok:
        return Answer == TPromptAnswer::Ok;
    case TMessageButtons::YesNo:
        return Answer == TPromptAnswer::Yes || Answer == TPromptAnswer::No;
    case TMessageButtons::YesNoCancel:
        return Answer != TPromptAnswer::Ok;
    }
    return false;
}

} // namespace

// Keeps what InstallPrompter returns when this object is installed, so the destructor can hand it
// back.
TScriptedPrompter::TScriptedPrompter() : FPrevious(InstallPrompter(this)) {}

TScriptedPrompter::~TScriptedPrompter()
{
    // The earlier prompter is back in place before the leftover check can fail the test.
    InstallPrompter(FPrevious);
    if (!FAnswers.empty())
        FailTest(QStringLiteral("%1 scripted answer(s) were never asked for").arg(FAnswers.size()));
}

TScriptedPrompter& TScriptedPrompter::Answer(TPromptAnswer Button)
{
    FAnswers.push_back({.Kind = TAnswer::akButton, .Button = Button});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerChoice(const QString& Button)
{
    FAnswers.push_back({.Kind = TAnswer::akChoice, .FileName = Button});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerFile(const QString& FileName)
{
    FAnswers.push_back({.Kind = TAnswer::akFile, .FileName = FileName});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerColor(TColor Color)
{
    FAnswers.push_back({.Kind = TAnswer::akColor, .Color = Color});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::CancelDialog()
{
    FAnswers.push_back({.Kind = TAnswer::akCancel});
    return *this;
}

TScriptedPrompter& TScriptedPrompter::AnswerDialog(std::function<int(QDialog&)> Answer)
{
    FAnswers.push_back({.Kind = TAnswer::akDialog, .DialogAnswer = std::move(Answer)});
    return *this;
}

QStringList TScriptedPrompter::MessageTexts() const
{
    QStringList Texts;
    for (const TAskedPrompt& Prompt : FAsked) {
        if (Prompt.Kind == TPromptKind::Message)
            Texts.append(Prompt.Message.Text);
    }
    return Texts;
}

TPromptAnswer TScriptedPrompter::Message(QWidget* Owner, const TMessagePrompt& Prompt)
{
    // Recorded before the answer is taken, so a question that fails the test still shows in Asked
    // and MessageTexts.
    FAsked.append({.Kind = TPromptKind::Message, .Owner = Owner, .Message = Prompt});
    const QString Question =
        QStringLiteral("message box \"%1\": %2").arg(Prompt.Caption, Prompt.Text);
    const auto Next = TakeAnswer({TAnswer::akButton}, Question);
    if (!Next)
        return EscapeAnswer(Prompt.Buttons);
    if (!Offers(Prompt.Buttons, Next->Button)) {
        FailTest(QStringLiteral("The scripted button is not offered by the %1").arg(Question));
        return EscapeAnswer(Prompt.Buttons);
    }
    return Next->Button;
}

int TScriptedPrompter::Choose(QWidget* Owner, const TChoicePrompt& Prompt)
{
    FAsked.append({.Kind = TPromptKind::Choice, .Owner = Owner, .Choice = Prompt});
    const QString Question = QStringLiteral("question \"%1\": %2").arg(Prompt.Caption, Prompt.Text);
    const auto Next = TakeAnswer({TAnswer::akChoice}, Question);
    if (!Next)
        return Prompt.EscapeButton;
    // An exact caption match picks the index: with Buttons {"Save", "Discard"} and "Discard"
    // scripted, Choose returns 1; a caption not in the list fails the test and gives EscapeButton.
    const qsizetype Chosen = Prompt.Buttons.indexOf(Next->FileName);
    if (Chosen < 0) {
        FailTest(QStringLiteral("The scripted button \"%1\" is not offered by the %2")
                     .arg(Next->FileName, Question));
        return Prompt.EscapeButton;
    }
    return int(Chosen);
}

std::optional<QString> TScriptedPrompter::OpenFileName(QWidget* Owner, const TFilePrompt& Prompt)
{
    return FileAnswer(TPromptKind::OpenFile, Owner, Prompt);
}

std::optional<QString> TScriptedPrompter::SaveFileName(QWidget* Owner, const TFilePrompt& Prompt)
{
    return FileAnswer(TPromptKind::SaveFile, Owner, Prompt);
}

std::optional<QString> TScriptedPrompter::ExecutableFileName(QWidget* Owner,
                                                             const TFilePrompt& Prompt)
{
    return FileAnswer(TPromptKind::Executable, Owner, Prompt);
}

std::optional<TColor> TScriptedPrompter::ChooseColor(QWidget* Owner, TColor Initial)
{
    FAsked.append({.Kind = TPromptKind::Color, .Owner = Owner, .InitialColor = Initial});
    // The colour chooser has no caption, so failures name it only as colour.
    const auto Next = TakeAnswer({TAnswer::akColor, TAnswer::akCancel}, QStringLiteral("colour"));
    if (!Next || Next->Kind == TAnswer::akCancel)
        return std::nullopt;
    return Next->Color;
}

int TScriptedPrompter::ExecDialog(QDialog& Dialog)
{
    FAsked.append({.Kind = TPromptKind::Dialog,
                   .Owner = Dialog.parentWidget(),
                   .DialogName = Dialog.objectName()});
    const QString Question = QStringLiteral("dialog \"%1\"").arg(Dialog.windowTitle());
    const auto Next = TakeAnswer({TAnswer::akDialog, TAnswer::akCancel}, Question);
    // A cancelled dialog returns Rejected without ever being shown.
    if (!Next || Next->Kind == TAnswer::akCancel)
        return QDialog::Rejected;
    // Shown without a modal loop so the answer can click its controls and read its state; hidden
    // afterwards whether or not the answer closed it.
    Dialog.show();
    const int Result = Next->DialogAnswer(Dialog);
    Dialog.hide();
    return Result;
}

std::optional<QString> TScriptedPrompter::FileAnswer(TPromptKind Kind, QWidget* Owner,
                                                     const TFilePrompt& Prompt)
{
    FAsked.append({.Kind = Kind, .Owner = Owner, .File = Prompt});
    const QString Question = QStringLiteral("file chooser \"%1\"").arg(Prompt.Caption);
    const auto Next = TakeAnswer({TAnswer::akFile, TAnswer::akCancel}, Question);
    if (!Next || Next->Kind == TAnswer::akCancel)
        return std::nullopt;
    return Next->FileName;
}

std::optional<TScriptedPrompter::TAnswer>
TScriptedPrompter::TakeAnswer(std::initializer_list<TAnswer::TKind> Accepted,
                              const QString& Question)
{
    if (FAnswers.empty()) {
        FailTest(QStringLiteral("No scripted answer for the %1").arg(Question));
        return std::nullopt;
    }
    // The front answer is removed even when its kind does not fit, so a wrong answer is spent and
    // the next question gets the answer after it.
    const TAnswer Next = FAnswers.front();
    FAnswers.pop_front();
    if (std::find(Accepted.begin(), Accepted.end(), Next.Kind) == Accepted.end()) {
        FailTest(QStringLiteral("The next scripted answer does not fit the %1").arg(Question));
        return std::nullopt;
    }
    return Next;
}
