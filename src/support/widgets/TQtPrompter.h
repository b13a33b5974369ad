#pragma once

#include "support/widgets/TPrompter.h"

#include <QStringList>

// The program's prompter: QMessageBox, QFileDialog, QColorDialog and QDialog::exec.
class TQtPrompter : public TPrompter
{
public:
    TPromptAnswer Message(QWidget* Owner, const TMessagePrompt& Prompt) override;
    int Choose(QWidget* Owner, const TChoicePrompt& Prompt) override;
    std::optional<QString> OpenFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<QString> SaveFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<QString> ExecutableFileName(QWidget* Owner, const TFilePrompt& Prompt) override;
    std::optional<TColor> ChooseColor(QWidget* Owner, TColor Initial) override;
    int ExecDialog(QDialog& Dialog) override;
};

// A "Description (*.a;*.b;)|*.a;*.b;" filter as QFileDialog name filters:
// "Description (*.a *.b)", one per pair.
QStringList QtNameFilters(const QString& Filter);
