/*
 * Maps the program's prompt structs onto Qt's standard dialogs and maps their results back.
 * Message and Choose build a QMessageBox and translate the enums through the small converters
 * below. The three file methods share ChooseFile and ChosenFile, which set up a QFileDialog,
 * preselect the suggested name and return the first selected file. ChooseColor converts between
 * TColor's packed bytes and QColor. QtNameFilters rewrites the program's pipe-separated filter
 * text into the name filters QFileDialog takes.
 */
#include "support/widgets/TQtPrompter.h"
#include "support/ProductInfo.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon QtIcon(TMessageIcon Icon)
{
    switch (Icon) {
    case TMessageIcon::Information:
        return QMessageBox::Information;
    case TMessageIcon::Warning:
        return QMessageBox::Warning;
    case TMessageIcon::Question:
        return QMessageBox::Question;
    case TMessageIcon::Error:
        return QMessageBox::Critical;
    case TMessageIcon::None:
        break;
    }
    // None, and any value outside the enum, falls through to NoIcon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(TMessageButtons Buttons)
{
    switch (Buttons) {
    case TMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TMessageButtons::Ok:
        break;
    }
    // Ok is the fallback, so a box with TMessageButtons::Ok, or an unknown value, still has a
    // button to close it.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton QtButton(TPromptAnswer Answer)
{
    switch (Answer) {
    case TPromptAnswer::Yes:
        return QMessageBox::Yes;
    case TPromptAnswer::No:
        return QMessageBox::No;
    case TPromptAnswer::Cancel:
        return QMessageBox::Cancel;
    case TPromptAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Every code that is not Yes, No or Ok becomes Cancel, so an unexpected result reads as the user
// backing out.
TPromptAnswer AnswerOf(int Button)
{
    switch (Button) {
    case QMessageBox::Yes:
        return TPromptAnswer::Yes;
    case QMessageBox::No:
        return TPromptAnswer::No;
    case QMessageBox::Ok:
        return TPromptAnswer::Ok;
    default:
        return TPromptAnswer::Cancel;
    }
}

std::optional<QString> ChosenFile(QFileDialog& Dialog, const TFilePrompt& Prompt)
{
    // Preselects the suggested name, since the constructor gives the dialog only its caption and
    // folder.
    if (!Prompt.FileName.isEmpty())
        Dialog.selectFile(Prompt.FileName);
    // An accepted dialog with an empty selection still counts as cancelled; with several files
    // selected, only the first is returned.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Dialog.selectedFiles().constFirst();
}

std::optional<QString> ChooseFile(QWidget* Owner, const TFilePrompt& Prompt,
                                  QFileDialog::AcceptMode Mode)
{
    QFileDialog Dialog(Owner, Prompt.Caption, Prompt.Folder);
    Dialog.setAcceptMode(Mode);
    // Open accepts only an existing file; save also accepts a new name.
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // An empty Filter yields an empty list here, because split gives a single part and the pair
    // loop never runs.
    Dialog.setNameFilters(QtNameFilters(Prompt.Filter));
    if (Mode == QFileDialog::AcceptSave) {
        Dialog.setDefaultSuffix(Prompt.DefaultSuffix);
        // The option is the negation, so ConfirmOverwrite false turns DontConfirmOverwrite on.
        Dialog.setOption(QFileDialog::DontConfirmOverwrite, !Prompt.ConfirmOverwrite);
    }
    return ChosenFile(Dialog, Prompt);
}

} // namespace

TPromptAnswer TQtPrompter::Message(QWidget* Owner, const TMessagePrompt& Prompt)
{
    // An empty caption falls back to the product title.
    const QString Caption = Prompt.Caption.isEmpty() ? ProductInfo::Title() : Prompt.Caption;
    QMessageBox Box(QtIcon(Prompt.Icon), Caption, Prompt.Text, QtButtons(Prompt.Buttons), Owner);
    Box.setDefaultButton(QtButton(Prompt.DefaultAnswer));
    // Only a box with an OK button gets the custom caption; for a Yes/No box button() returns null
    // and OkText goes unused.
    if (!Prompt.OkText.isEmpty() && Box.button(QMessageBox::Ok))
        Box.button(QMessageBox::Ok)->setText(Prompt.OkText);
    return AnswerOf(Box.exec());
}

int TQtPrompter::Choose(QWidget* Owner, const TChoicePrompt& Prompt)
{
    const QString Caption = Prompt.Caption.isEmpty() ? ProductInfo::Title() : Prompt.Caption;
    // With no standard buttons, the box shows only the captions added below, each as an ActionRole
    // button. Their order in Buttons therefore matches their indices in Prompt.Buttons.
    QMessageBox Box(QtIcon(Prompt.Icon), Caption, Prompt.Text, QMessageBox::NoButton, Owner);
    QList<QAbstractButton*> Buttons;
    for (const QString& Text : Prompt.Buttons)
        Buttons << Box.addButton(Text, QMessageBox::ActionRole);
    // QList::value returns null for an out-of-range index, so an invalid DefaultButton sets no
    // default.
    if (QAbstractButton* Default = Buttons.value(Prompt.DefaultButton))
        Box.setDefaultButton(qobject_cast<QPushButton*>(Default));
    // Likewise, an out-of-range EscapeButton passes a null escape button.
    Box.setEscapeButton(Buttons.value(Prompt.EscapeButton));
    Box.exec();
    const qsizetype Chosen = Buttons.indexOf(Box.clickedButton());
    // indexOf gives -1 when no added button was clicked, and that case answers EscapeButton, as
    // closing without a button should.
    return Chosen >= 0 ? int(Chosen) : Prompt.EscapeButton;
}

std::optional<QString> TQtPrompter::OpenFileName(QWidget* Owner, const TFilePrompt& Prompt)
{
    return ChooseFile(Owner, Prompt, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtPrompter::SaveFileName(QWidget* Owner, const TFilePrompt& Prompt)
{
    return ChooseFile(Owner, Prompt, QFileDialog::AcceptSave);
}

std::optional<QString> TQtPrompter::ExecutableFileName(QWidget* Owner, const TFilePrompt& Prompt)
{
    // Programs are told by their execute permission, not by an extension.
    QFileDialog Dialog(Owner, Prompt.Caption, Prompt.Folder);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    // There are no name filters here: the listing offers folders to browse into and only files
    // with execute permission. FileName is still preselected by ChosenFile.
    Dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    return ChosenFile(Dialog, Prompt);
}

std::optional<TColor> TQtPrompter::ChooseColor(QWidget* Owner, TColor Initial)
{
    // TColor keeps red in the low byte, green in the next and blue in the third. For 0x00336699
    // that gives red 0x99, green 0x66 and blue 0x33.
    QColorDialog Dialog(
        QColor(int(Initial & 0xFF), int((Initial >> 8) & 0xFF), int((Initial >> 16) & 0xFF)),
        Owner);
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor Chosen = Dialog.selectedColor();
    // Packs the choice back in the same byte order. The top byte stays zero and any alpha the
    // dialog holds is dropped.
    return TColor(Chosen.red()) | TColor(Chosen.green()) << 8 | TColor(Chosen.blue()) << 16;
}

int TQtPrompter::ExecDialog(QDialog& Dialog)
{
    return Dialog.exec();
}

QStringList QtNameFilters(const QString& Filter)
{
    QStringList Result;
    const QStringList Parts = Filter.split(u'|');
    // Steps over description/pattern pairs. A trailing part with no partner is ignored, and so is
    // a lone description.
    for (qsizetype Index = 0; Index + 1 < Parts.size(); Index += 2) {
        QString Description = Parts.at(Index).trimmed();
        // Strips a pattern list already written into the description, so "HTML Files
        // (*.html;*.htm;)" becomes "HTML Files" before the patterns are added back in Qt's form.
        if (Description.endsWith(u')') && Description.contains(u'('))
            Description = Description.left(Description.lastIndexOf(u'(')).trimmed();
        // The patterns end in ';', so empty parts are skipped. "*.html;*.htm;" gives two patterns,
        // joined to "*.html *.htm", which makes "HTML Files (*.html *.htm)".
        const QStringList Patterns = Parts.at(Index + 1).split(u';', Qt::SkipEmptyParts);
        Result.append(Description + QStringLiteral(" (") + Patterns.join(u' ') + u')');
    }
    return Result;
}
