/*
 * Builds small widgets for the program's dialogs: bold, wrapping or icon labels, an OK/Cancel
 * button box, and a fixed size that never goes below what the layout needs. The label and button
 * helpers create their widgets with the given parent or dialog as Qt parent, which then owns them.
 * They return raw pointers for the caller to place in a layout.
 */
#include "support/widgets/DialogHelpers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

void SetFixedClientSize(QWidget& Dialog, QSize ClientSize)
{
    // The larger value is taken in each dimension; for example, a requested 300×100 with a hint of
    // 350×80 gives 350×100.
    QSize Needed = ClientSize.expandedTo(Dialog.minimumSizeHint());
    // Wrapped labels need more height the narrower they are.
    if (const QLayout* Layout = Dialog.layout(); Layout && Layout->hasHeightForWidth())
        Needed.setHeight(
            std::max(Needed.height(), Layout->totalMinimumHeightForWidth(Needed.width())));
    // Fixing the size also sets the minimum and maximum, so the user cannot resize the dialog.
    Dialog.setFixedSize(Needed);
}

QLabel* NewBoldLabel(const QString& Text, QWidget* Parent)
{
    auto* Label = new QLabel(Text, Parent);
    QFont Bold = Label->font();
    Bold.setBold(true);
    Label->setFont(Bold);
    return Label;
}

QLabel* NewWrappedLabel(const QString& Text, QWidget* Parent)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setWordWrap(true);
    return Label;
}

QLabel* NewIconLabel(QStyle::StandardPixmap Icon, int Size, QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    // The pixmap is taken at Size×Size and the label is fixed to that size, so a layout cannot
    // stretch it.
    Label->setPixmap(Label->style()->standardIcon(Icon).pixmap(Size, Size));
    Label->setFixedSize(Size, Size);
    return Label;
}

TDialogButtons NewOkCancelButtons(QDialog& Dialog, const QString& OkCaption, const QString& OkName)
{
    auto* Box = new QDialogButtonBox(&Dialog);
    QPushButton* Ok = Box->addButton(OkCaption, QDialogButtonBox::AcceptRole);
    Ok->setObjectName(OkName);
    QPushButton* Cancel = Box->addButton(QCoreApplication::translate("DialogHelpers", "Cancel"),
                                         QDialogButtonBox::RejectRole);
    Cancel->setObjectName(QStringLiteral("btnCancel"));
    // Only Cancel is connected. The box's accepted signal is not wired to the dialog, so OK closes
    // nothing by itself.
    QObject::connect(Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    return {Box, Ok, Cancel};
}
