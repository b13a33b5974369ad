#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Warns that saving replaces the whole of an existing page. Cancel is both the default
// and the escape button, so only a deliberate "Continue" goes on.
class TfrmHotzoniaOverwriteWarning : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHotzoniaOverwriteWarning(QWidget* Owner = nullptr);

    bool DoNotWarnAgain() const;

private:
    QCheckBox* chkWarning = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Shows the warning modally; true only for "Continue". However it closes, the check
// box decides the ShowWarningAboutSave option.
bool ShowOverwriteWarning(QWidget* Owner = nullptr);
