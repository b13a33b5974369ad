/*
 * Builds the warning shown before a save replaces an existing page, and runs it. The constructor
 * sets the check box from the ShowWarningAboutSave setting, inverted, so a dialog closed untouched
 * writes back the value it read. ShowOverwriteWarning runs the dialog through the prompter and
 * stores the check box in the setting whichever way the dialog closes. It then reports whether
 * Continue was pressed.
 */
#include "app/TfrmHotzoniaOverwriteWarning.h"

#include "support/THotzoniaSettings.h"
#include "support/widgets/DialogHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize ClientSize(442, 146);

} // namespace

TfrmHotzoniaOverwriteWarning::TfrmHotzoniaOverwriteWarning(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmHotzoniaOverwriteWarning"));
    setWindowTitle(tr("File Overwrite Notice"));

    auto* Layout = new QGridLayout(this);
    Layout->setColumnStretch(1, 1);
    Layout->addWidget(NewIconLabel(QStyle::SP_MessageBoxWarning, 32, this), 0, 0, Qt::AlignTop);
    Layout->addWidget(
        NewWrappedLabel(tr("This option will only save the current image map in an "
                           "empty HTML file. \n\nThe file you have chosen already "
                           "exists, please be aware that ALL of its contents will be "
                           "replaced with a new page.\n\nIf you do not wish to replace "
                           "the file you have selected, press cancel now."),
                        this),
        0, 1);
    chkWarning = new QCheckBox(tr("Do not show this warning again"), this);
    chkWarning->setObjectName(QStringLiteral("chkWarning"));
    // The box is ticked when the stored flag says not to warn, the opposite of the flag.
    chkWarning->setChecked(!Settings().ShowWarningAboutSave());
    Layout->addWidget(chkWarning, 1, 1);

    const TDialogButtons Buttons =
        NewOkCancelButtons(*this, tr("Continue"), QStringLiteral("btnOK"));
    btnOK = Buttons.Ok;
    btnCancel = Buttons.Cancel;
    btnCancel->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    Layout->addWidget(Buttons.Box, 2, 0, 1, 2);

    // Starting on Cancel keeps Enter on it; a focused Continue would take Enter.
    btnCancel->setFocus();
    // Fixes the client area at ClientSize, 442 by 146 pixels.
    SetFixedClientSize(*this, ClientSize);
}

bool TfrmHotzoniaOverwriteWarning::DoNotWarnAgain() const
{
    return chkWarning->isChecked();
}

bool ShowOverwriteWarning(QWidget* Owner)
{
    TfrmHotzoniaOverwriteWarning Dialog(Owner);
    // Only Continue is connected to accept here, so any other way of closing counts as not going
    // on.
    const bool Continue = Prompter().ExecDialog(Dialog) == QDialog::Accepted;
    // Written before returning so that ticking the box takes effect even when the user stops the
    // save.
    Settings().SetShowWarningAboutSave(!Dialog.DoNotWarnAgain());
    return Continue;
}
