/*
 * A modal dialog around TMapChoicePanel: a header, the panel, and OK and Cancel. The panel's
 * callbacks keep OK enabled only while a map is selected, and a double click accepts. The
 * constructor fills the panel before fixing the size, so a dialog without the warning can drop
 * that list's height. ChooseMap runs the dialog through the prompter and returns the selected
 * index.
 */
#include "import/widgets/TfrmHotzoniaChooseMap.h"

#include "import/widgets/THeaderPanel.h"
#include "import/widgets/TMapChoicePanel.h"
#include "support/ProductInfo.h"
#include "support/widgets/DialogHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(456, 320);
// Used both for the panel's warning list and for the height taken off when the warning is hidden:
// 320 - 59 leaves 261.
constexpr int WarningListHeight = 59;

} // namespace

TfrmHotzoniaChooseMap::TfrmHotzoniaChooseMap(const QStringList& UsableMaps,
                                             const QStringList& BadImageMaps,
                                             const QStringList& OrphanMaps, QWidget* Owner)
    : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmHotzoniaChooseMap"));
    setWindowTitle(tr("Select Image Map To Edit"));

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    pnlHeader = new THeaderPanel(tr("%1 - Choose Map").arg(ProductInfo::Name()), this);
    Layout->addWidget(pnlHeader);

    auto* Body = new QVBoxLayout;
    Body->setContentsMargins(12, 8, 12, 12);
    pnlMaps = new TMapChoicePanel(WarningListHeight, this);
    Body->addWidget(pnlMaps, 1);
    const TDialogButtons Buttons = NewOkCancelButtons(*this, tr("OK"), QStringLiteral("btnOk"));
    btnOk = Buttons.Ok;
    btnCancel = Buttons.Cancel;
    btnOk->setDefault(true);
    // OK accepts through this connection.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    Body->addWidget(Buttons.Box);
    Layout->addLayout(Body, 1);

    // The callbacks are set before SetMaps, so the first row it selects already reaches
    // UpdateOkButton.
    pnlMaps->OnSelectionChanged = [this] { UpdateOkButton(); };
    pnlMaps->OnChoose = [this] { accept(); };
    pnlMaps->SetMaps(UsableMaps, BadImageMaps, OrphanMaps);
    // Called again in case SetMaps selected nothing, as with an empty list.
    UpdateOkButton();

    // Without the warning the dialog is shorter by its list.
    SetFixedClientSize(*this, pnlMaps->WarningShown() ? ClientSize
                                                      : ClientSize - QSize(0, WarningListHeight));
}

int TfrmHotzoniaChooseMap::SelectedIndex() const
{
    return pnlMaps->SelectedIndex();
}

void TfrmHotzoniaChooseMap::UpdateOkButton()
{
    btnOk->setEnabled(SelectedIndex() >= 0);
}

int ChooseMap(const QStringList& UsableMaps, const QStringList& BadImageMaps,
              const QStringList& OrphanMaps, QWidget* Owner)
{
    TfrmHotzoniaChooseMap Dialog(UsableMaps, BadImageMaps, OrphanMaps, Owner);
    // The index is read while the dialog still exists. Any result but Accepted gives -1.
    return Prompter().ExecDialog(Dialog) == QDialog::Accepted ? Dialog.SelectedIndex() : -1;
}
