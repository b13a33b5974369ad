#pragma once

#include "support/TColor.h"

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QWidget;

// Every modal question the program asks goes through the current TPrompter: message
// boxes, file choosers, the colour chooser and the program's own dialogs. The program uses the real
// Qt dialogs (TQtPrompter); tests install a scripted prompter that records each question and
// answers it, so no test ever waits on a modal window.

enum class TMessageIcon
{
    None,
    Information,
    Warning,
    Question,
    Error
};

enum class TMessageButtons
{
    Ok,
    YesNo,
    YesNoCancel
};

// The button that closed a message box. Closing a box without a button gives Cancel
// for Yes/No/Cancel, No for Yes/No and Ok for a box with only OK.
enum class TPromptAnswer
{
    Ok,
    Yes,
    No,
    Cancel
};

struct TMessagePrompt
{
    QString Caption{}; // empty: the program's title, "Quillfern Hotzonia 4.0"
    QString Text{};
    TMessageIcon Icon = TMessageIcon::Information;
    TMessageButtons Buttons = TMessageButtons::Ok;
    TPromptAnswer DefaultAnswer = TPromptAnswer::Ok;
    QString OkText{}; // the OK button's caption; empty: the standard one
};

// A question answered by buttons of its own, such as Restore, Discard and Later.
struct TChoicePrompt
{
    QString Caption{}; // empty: the program's title
    QString Text{};
    TMessageIcon Icon = TMessageIcon::Question;
    QStringList Buttons{}; // the buttons' captions, in order
    int DefaultButton = 0;
    // What closing the box without a button answers.
    int EscapeButton = 0;
};

struct TFilePrompt
{
    QString Caption{}; // empty: the dialog's standard title
    QString Folder{};  // where the dialog starts
    QString FileName{};
    // "Description|*.a;*.b;" pairs, several joined by '|', as the program's texts give
    // them, for example "HTML Files (*.html;*.htm;)|*.html;*.htm;". Empty: all files.
    QString Filter{};
    QString DefaultSuffix{};      // save only, without the dot: "html"
    bool ConfirmOverwrite = true; // save only
};

class TPrompter
{
public:
    virtual ~TPrompter() = default;

    virtual TPromptAnswer Message(QWidget* Owner, const TMessagePrompt& Prompt) = 0;
    // The index of the button the user chose.
    virtual int Choose(QWidget* Owner, const TChoicePrompt& Prompt) = 0;
    // The chosen file, or empty when the user cancelled. Open needs an existing file.
    virtual std::optional<QString> OpenFileName(QWidget* Owner, const TFilePrompt& Prompt) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* Owner, const TFilePrompt& Prompt) = 0;
    // An existing program file the user may run; the filter is not used.
    virtual std::optional<QString> ExecutableFileName(QWidget* Owner,
                                                      const TFilePrompt& Prompt) = 0;
    // The chosen colour, or empty when the user cancelled.
    virtual std::optional<TColor> ChooseColor(QWidget* Owner, TColor Initial) = 0;
    // Shows one of the program's own dialogs modally; its result code (QDialog::Accepted,
    // QDialog::Rejected or the code given to done()).
    virtual int ExecDialog(QDialog& Dialog) = 0;
};

// The prompter in use: the one installed last, else the Qt dialogs.
TPrompter& Prompter();
// Makes Prompter (not owned) the one in use; nullptr returns to the Qt dialogs.
// Returns the one installed before.
TPrompter* InstallPrompter(TPrompter* Prompter);

// The fixed shapes of the program's questions ----------------------------------------
// An information box with an OK button, captioned with the program's title.
void ShowInformation(const QString& Text, QWidget* Owner = nullptr);
// True only for Yes. A question icon; No is the default unless Default says Yes.
bool AskYesNo(const QString& Caption, const QString& Text, QWidget* Owner = nullptr,
              TPromptAnswer Default = TPromptAnswer::No);
// Yes, No or Cancel, with a question icon and Yes as the default.
TPromptAnswer AskYesNoCancel(const QString& Caption, const QString& Text, QWidget* Owner = nullptr);
