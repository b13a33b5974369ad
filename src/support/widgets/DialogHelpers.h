#pragma once

#include <QSize>
#include <QStyle>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// Building blocks shared by the program's dialogs.

// Fixes Dialog's size at ClientSize, or at the size its contents need when that is
// larger (big fonts, long translations), so no text is ever cut off.
void SetFixedClientSize(QWidget& Dialog, QSize ClientSize);

// A label in the dialog's font, made bold.
QLabel* NewBoldLabel(const QString& Text, QWidget* Parent);
// A label that wraps its text at the width it is given.
QLabel* NewWrappedLabel(const QString& Text, QWidget* Parent);
// A label showing one of the style's standard icons, Size pixels square.
QLabel* NewIconLabel(QStyle::StandardPixmap Icon, int Size, QWidget* Parent);

// The buttons that close a dialog, in the platform's order.
struct TDialogButtons
{
    QDialogButtonBox* Box = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
// An OK button with OkCaption, named OkName, and "Cancel" named btnCancel, which rejects
// Dialog. The caller wires OK, as some dialogs check their input before they close,
// and chooses the default button.
TDialogButtons NewOkCancelButtons(QDialog& Dialog, const QString& OkCaption, const QString& OkName);
