/*
 * Builds the map choice panel: a list of usable maps and a warning group for unusable ones. The
 * owner calls SetMaps to fill both, then reads SelectedIndex or SelectedMap. List events reach the
 * owner only through the OnSelectionChanged and OnChoose callbacks, each called only when set. The
 * warning group is shown or hidden as a whole, and WarningShown reports it so the owner can size
 * itself.
 */
#include "import/widgets/TMapChoicePanel.h"

#include "support/widgets/DialogHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TMapChoicePanel::TMapChoicePanel(int WarningListHeight, QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnlMaps"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);

    auto* Label3 = new QLabel(tr("The following image maps were found in the HTML file:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Layout->addWidget(Label3);
    QLabel* Label4 = NewBoldLabel(tr("&Select the image map you wish to modify:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Layout->addWidget(Label4);

    lstMaps = new QListWidget(this);
    lstMaps->setObjectName(QStringLiteral("lstMaps"));
    // With single selection there is at most one selected item, which SelectedIndex reads.
    lstMaps->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list takes the room the panel has, however small the list would like to be.
    lstMaps->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // With an Ignored vertical policy the list could be squeezed to nothing, so it keeps at least
    // three text lines.
    lstMaps->setMinimumHeight(3 * lstMaps->fontMetrics().height());
    // The label's mnemonic moves focus to the list.
    Label4->setBuddy(lstMaps);
    Layout->addWidget(lstMaps, 1);
    connect(lstMaps, &QListWidget::itemSelectionChanged, this, [this] {
        if (OnSelectionChanged)
            OnSelectionChanged();
    });
    // A double click chooses only when a line is selected.
    connect(lstMaps, &QListWidget::itemDoubleClicked, this, [this] {
        if (SelectedIndex() >= 0 && OnChoose)
            OnChoose();
    });

    auto* WarningRow = new QHBoxLayout;
    imgBadMaps = NewIconLabel(QStyle::SP_MessageBoxWarning, 16, this);
    imgBadMaps->setObjectName(QStringLiteral("imgBadMaps"));
    WarningRow->addWidget(imgBadMaps, 0, Qt::AlignTop);
    lblBadImagesAndMaps = NewWrappedLabel(
        tr("The following images and maps were found, but point to invalid maps or "
           "don't have images that point to the map, so they cannot be used, please "
           "verify the HTML."),
        this);
    lblBadImagesAndMaps->setObjectName(QStringLiteral("lblBadImagesAndMaps"));
    WarningRow->addWidget(lblBadImagesAndMaps, 1);
    Layout->addLayout(WarningRow);

    lstBadImagesAndMaps = new QListWidget(this);
    lstBadImagesAndMaps->setObjectName(QStringLiteral("lstBadImagesAndMaps"));
    lstBadImagesAndMaps->setFixedHeight(WarningListHeight);
    lstBadImagesAndMaps->setSelectionMode(QAbstractItemView::NoSelection);
    // The list of unusable references is for reading only: nothing can be selected or focused in
    // it.
    lstBadImagesAndMaps->setEnabled(false);
    Layout->addWidget(lstBadImagesAndMaps);
}

void TMapChoicePanel::SetMaps(const QStringList& Usable, const QStringList& BadImages,
                              const QStringList& UnusedMaps)
{
    lstMaps->clear();
    lstMaps->addItems(Usable);
    // In single selection mode, making the first row current also selects it, which fires
    // OnSelectionChanged.
    if (lstMaps->count() > 0)
        lstMaps->setCurrentRow(0);

    // Bad images come first, then unused maps; a warning shows when either list has entries.
    const QStringList Unusable = BadImages + UnusedMaps;
    lstBadImagesAndMaps->clear();
    lstBadImagesAndMaps->addItems(Unusable);
    // The layout hands the room of the hidden warning to the map list.
    for (QWidget* Warning :
         std::initializer_list<QWidget*>{imgBadMaps, lblBadImagesAndMaps, lstBadImagesAndMaps})
        Warning->setVisible(!Unusable.isEmpty());
}

int TMapChoicePanel::MapCount() const
{
    return lstMaps->count();
}

int TMapChoicePanel::SelectedIndex() const
{
    const QList<QListWidgetItem*> Selected = lstMaps->selectedItems();
    // The selection is read rather than the current row, so a current row with nothing selected
    // still gives -1.
    return Selected.isEmpty() ? -1 : lstMaps->row(Selected.constFirst());
}

QString TMapChoicePanel::SelectedMap() const
{
    const int Index = SelectedIndex();
    return Index < 0 ? QString() : lstMaps->item(Index)->text();
}

bool TMapChoicePanel::WarningShown() const
{
    // isHidden tells the state set by SetMaps even before the panel is shown, when isVisible would
    // still be false.
    return !lstBadImagesAndMaps->isHidden();
}
