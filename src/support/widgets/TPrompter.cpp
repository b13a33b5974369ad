/*
 * Keeps an optional installed prompter and falls back to one function-local TQtPrompter while none
 * is installed. Each call to Prompter() therefore reaches one of the two. The three question
 * helpers build a TMessagePrompt and send it to whichever prompter is current at the moment of the
 * call, so an installed prompter answers them too.
 */
#include "support/widgets/TPrompter.h"
#include "support/widgets/TQtPrompter.h"

namespace {

// Not owned by this file. It stays null until InstallPrompter is given a non-null pointer.
TPrompter* InstalledPrompter = nullptr;

} // namespace

TPrompter& Prompter()
{
    static TQtPrompter QtPrompter;
    return InstalledPrompter ? *InstalledPrompter : QtPrompter;
}

TPrompter* InstallPrompter(TPrompter* Prompter)
{
    // std::exchange stores the new pointer and returns the old one, so a caller can restore it
    // later with a second call.
    return std::exchange(InstalledPrompter, Prompter);
}

void ShowInformation(const QString& Text, QWidget* Owner)
{
    Prompter().Message(Owner, {.Text = Text});
}

bool AskYesNo(const QString& Caption, const QString& Text, QWidget* Owner, TPromptAnswer Default)
{
    // Any answer other than Yes gives false, including No from closing the box.
    return Prompter().Message(Owner, {.Caption = Caption,
                                      .Text = Text,
                                      .Icon = TMessageIcon::Question,
                                      .Buttons = TMessageButtons::YesNo,
                                      .DefaultAnswer = Default}) == TPromptAnswer::Yes;
}

TPromptAnswer AskYesNoCancel(const QString& Caption, const QString& Text, QWidget* Owner)
{
    return Prompter().Message(Owner, {.Caption = Caption,
                                      .Text = Text,
                                      .Icon = TMessageIcon::Question,
                                      .Buttons = TMessageButtons::YesNoCancel,
                                      .DefaultAnswer = TPromptAnswer::Yes});
}
