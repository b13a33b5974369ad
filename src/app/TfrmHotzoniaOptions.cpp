/*
 * Lets the user edit the program's settings: the three area colours, the favourite browser, the
 * save warning and start-up wizard options, the Trace Region tolerance and the map code style. The
 * constructor builds every group and only then loads each control from Settings(). OK checks the
 * favourite browser path, then StoreSettings writes every control back and the dialog closes.
 * Cancel writes nothing. ShowOptionsDialog runs the dialog through the prompter and tells whether
 * it was accepted.
 */
#include "app/TfrmHotzoniaOptions.h"

#include "app/TColorSample.h"
#include "support/FileHelpers.h"
#include "support/ProductInfo.h"
#include "support/THotzoniaSettings.h"
#include "support/widgets/DialogHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// ClientSize is applied as the fixed client area at the end of the constructor, and SampleSize is
// the fixed size of each colour swatch.
constexpr QSize ClientSize(492, 440);
constexpr QSize SampleSize(205, 25);

} // namespace

TfrmHotzoniaOptions::TfrmHotzoniaOptions(QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmHotzoniaOptions"));
    setWindowTitle(tr("Options"));
    auto* Layout = new QVBoxLayout(this);

    auto* grpColors = new QGroupBox(tr(" Display Colors "), this);
    auto* ColorRows = new QGridLayout(grpColors);
    // Only the label column stretches, so the swatches and buttons keep their size at the right.
    ColorRows->setColumnStretch(0, 1);
    // AddColorRow appends at the grid's current row count, so the rows appear in call order.
    shpRegular = AddColorRow(ColorRows, tr("&Default Area Color:"), QStringLiteral("shpRegular"),
                             QStringLiteral("btnColorRegular"));
    shpMouseOver = AddColorRow(ColorRows, tr("&MouseOver Area Color:"),
                               QStringLiteral("shpMouseOver"), QStringLiteral("btnColorMouseOver"));
    shpSelected = AddColorRow(ColorRows, tr("&Selected Area Color:"), QStringLiteral("shpSelected"),
                              QStringLiteral("btnColorSelected"));
    Layout->addWidget(grpColors);

    auto* grpBrowsers = new QGroupBox(tr(" Browsers "), this);
    auto* BrowserRow = new QHBoxLayout(grpBrowsers);
    auto* lblFavBrowser = new QLabel(tr("&Favorite Browser:"), grpBrowsers);
    BrowserRow->addWidget(lblFavBrowser);
    editFavBrowser = new QLineEdit(grpBrowsers);
    editFavBrowser->setObjectName(QStringLiteral("editFavBrowser"));
    lblFavBrowser->setBuddy(editFavBrowser);
    BrowserRow->addWidget(editFavBrowser, 1);
    btnBrowseFavorite = new QPushButton(tr("Change..."), grpBrowsers);
    btnBrowseFavorite->setObjectName(QStringLiteral("btnBrowseFavorite"));
    connect(btnBrowseFavorite, &QPushButton::clicked, this,
            &TfrmHotzoniaOptions::btnBrowseFavoriteClick);
    BrowserRow->addWidget(btnBrowseFavorite);
    Layout->addWidget(grpBrowsers);

    auto* grpMisc = new QGroupBox(tr(" Misc "), this);
    auto* MiscRows = new QVBoxLayout(grpMisc);
    chkOverwriteWarning = new QCheckBox(
        tr("Show &Warning about Overwriting files when saving a map to HTML"), grpMisc);
    chkOverwriteWarning->setObjectName(QStringLiteral("chkOverwriteWarning"));
    MiscRows->addWidget(chkOverwriteWarning);
    chkShowOnStartup = new QCheckBox(grpMisc);
    chkShowOnStartup->setObjectName(QStringLiteral("chkShowOnStartup"));
    MiscRows->addWidget(chkShowOnStartup);
    Layout->addWidget(grpMisc);

    auto* grpTrace = new QGroupBox(tr(" Trace Region "), this);
    auto* TraceRow = new QHBoxLayout(grpTrace);
    auto* lblTolerance = new QLabel(tr("&Tolerance (0 to 255):"), grpTrace);
    TraceRow->addWidget(lblTolerance);
    spnTraceTolerance = new QSpinBox(grpTrace);
    spnTraceTolerance->setObjectName(QStringLiteral("spnTraceTolerance"));
    // The range matches the label's 0 to 255 and keeps stored values inside it.
    spnTraceTolerance->setRange(0, 255);
    spnTraceTolerance->setToolTip(tr("How far a colour may be from the clicked one to belong to "
                                     "the traced region"));
    lblTolerance->setBuddy(spnTraceTolerance);
    TraceRow->addWidget(spnTraceTolerance);
    TraceRow->addStretch(1);
    Layout->addWidget(grpTrace);

    auto* grpCode = new QGroupBox(tr(" Map Code "), this);
    auto* CodeRows = new QGridLayout(grpCode);
    auto* lblCodeStyle = new QLabel(tr("Code st&yle:"), grpCode);
    CodeRows->addWidget(lblCodeStyle, 0, 0);
    cboCodeStyle = new QComboBox(grpCode);
    cboCodeStyle->setObjectName(QStringLiteral("cboCodeStyle"));
    // Each item carries int(Style) as its data, and StoreSettings reads that data back.
    for (TMapCodeStyle Style : MapCodeStyles)
        cboCodeStyle->addItem(MapCodeStyleCaption(Style), int(Style));
    lblCodeStyle->setBuddy(cboCodeStyle);
    CodeRows->addWidget(cboCodeStyle, 0, 1);
    CodeRows->setColumnStretch(2, 1);
    lblCodeStyleHint = new QLabel(grpCode);
    lblCodeStyleHint->setObjectName(QStringLiteral("lblCodeStyleHint"));
    lblCodeStyleHint->setWordWrap(true);
    CodeRows->addWidget(lblCodeStyleHint, 1, 0, 1, 3);
    // The hint and the initial selection treat the index as the style value, while StoreSettings
    // uses the item data; the two agree when MapCodeStyles lists the styles in numeric order from
    // zero.
    connect(cboCodeStyle, &QComboBox::currentIndexChanged, this, [this](int Index) {
        lblCodeStyleHint->setText(MapCodeStyleDescription(TMapCodeStyle(Index)));
    });
    Layout->addWidget(grpCode);
    Layout->addStretch(1);

    const TDialogButtons Buttons = NewOkCancelButtons(*this, tr("OK"), QStringLiteral("btnOk"));
    btnOk = Buttons.Ok;
    btnCancel = Buttons.Cancel;
    // As the default button, OK is triggered by Enter.
    btnOk->setDefault(true);
    // OK may refuse to close.
    connect(btnOk, &QPushButton::clicked, this, &TfrmHotzoniaOptions::btnOkClick);
    Layout->addWidget(Buttons.Box);

    shpRegular->SetColor(Settings().ColorRegular());
    shpMouseOver->SetColor(Settings().ColorMouseOver());
    shpSelected->SetColor(Settings().ColorSelected());
    chkOverwriteWarning->setChecked(Settings().ShowWarningAboutSave());
    editFavBrowser->setText(Settings().FavoriteBrowser());
    chkShowOnStartup->setChecked(Settings().ShowWizardOnStart());
    spnTraceTolerance->setValue(Settings().TraceTolerance());
    cboCodeStyle->setCurrentIndex(int(Settings().MapCodeStyle()));
    // The hint is set directly because setCurrentIndex emits nothing when the stored style is
    // already the selected first item, since that item became current while the items were added,
    // before the connection existed.
    lblCodeStyleHint->setText(MapCodeStyleDescription(Settings().MapCodeStyle()));
    chkShowOnStartup->setText(tr("Show Wizard each time %1 Starts").arg(ProductInfo::Name()));

    SetFixedClientSize(*this, ClientSize);
}

// Builds one colour row in the group's grid: label, fixed-size swatch and a Change button. It
// returns the swatch, which the caller keeps to read the colour back.
TColorSample* TfrmHotzoniaOptions::AddColorRow(QGridLayout* Rows, const QString& Caption,
                                               const QString& SampleName, const QString& ButtonName)
{
    // The grid was constructed on the group box, so its parent widget is that group and owns the
    // new widgets.
    QWidget* Group = Rows->parentWidget();
    const int Row = Rows->rowCount();
    auto* Label = new QLabel(Caption, Group);
    Rows->addWidget(Label, Row, 0);
    auto* Sample = new TColorSample(Group);
    Sample->setObjectName(SampleName);
    Sample->setFixedSize(SampleSize);
    Rows->addWidget(Sample, Row, 1);
    auto* Button = new QPushButton(tr("Change..."), Group);
    Button->setObjectName(ButtonName);
    Rows->addWidget(Button, Row, 2);
    // Each button captures its own swatch, so one slot serves all three rows.
    connect(Button, &QPushButton::clicked, this, [this, Sample] { ChangeColorClick(Sample); });

    // The label's accelerator should move the focus to the button, not click it, so
    // it reaches the button through the sample, which hands its focus on.
    Sample->setFocusProxy(Button);
    Sample->setFocusPolicy(Qt::TabFocus);
    Label->setBuddy(Sample);
    return Sample;
}

void TfrmHotzoniaOptions::ChangeColorClick(TColorSample* Sample)
{
    // A cancelled colour dialog gives no value, and the swatch keeps its colour.
    if (const auto Chosen = Prompter().ChooseColor(this, Sample->Color()))
        Sample->SetColor(*Chosen);
}

void TfrmHotzoniaOptions::btnBrowseFavoriteClick()
{
    // Programs are known by their execute permission, so there is no filter.
    const auto Chosen = Prompter().ExecutableFileName(this, {.Folder = DialogStartFolder()});
    if (!Chosen)
        return;
    RememberDialogFolder(*Chosen);
    // The chosen program is shown as an absolute path with native separators.
    editFavBrowser->setText(QDir::toNativeSeparators(QFileInfo(*Chosen).absoluteFilePath()));
}

void TfrmHotzoniaOptions::btnOkClick()
{
    const QString Browser = editFavBrowser->text();
    // An empty field is accepted and means no favourite browser, which makes TestInBrowser ask for
    // one. Any other text must name an existing file, or the dialog stays open with the focus on
    // the field.
    if (!Browser.isEmpty() && !QFileInfo(Browser).isFile()) {
        ShowInformation(tr("The file specified for the Favorite Browser could not be "
                           "found.\n\nPlease select an existing file, or clear the "
                           "Favorite Browser edit box."),
                        this);
        editFavBrowser->setFocus();
        return;
    }
    StoreSettings();
    accept();
}

// Writes every control back to Settings(), and is reached only after btnOkClick's check.
void TfrmHotzoniaOptions::StoreSettings() const
{
    Settings().SetColorRegular(shpRegular->Color());
    Settings().SetColorMouseOver(shpMouseOver->Color());
    Settings().SetColorSelected(shpSelected->Color());
    Settings().SetShowWarningAboutSave(chkOverwriteWarning->isChecked());
    Settings().SetFavoriteBrowser(editFavBrowser->text());
    Settings().SetShowWizardOnStart(chkShowOnStartup->isChecked());
    Settings().SetTraceTolerance(spnTraceTolerance->value());
    Settings().SetMapCodeStyle(TMapCodeStyle(cboCodeStyle->currentData().toInt()));
}

bool ShowOptionsDialog(QWidget* Owner)
{
    // The dialog lives on the stack, so it is destroyed when the function returns, whatever the
    // result.
    TfrmHotzoniaOptions Dialog(Owner);
    return Prompter().ExecDialog(Dialog) == QDialog::Accepted;
}
