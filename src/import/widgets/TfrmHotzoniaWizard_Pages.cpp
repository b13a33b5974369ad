// The wizard's five pages and their controls.

#include "import/widgets/TMapChoicePanel.h"
#include "import/widgets/TfrmHotzoniaWizard.h"

#include "support/FileHelpers.h"
#include "support/ProductInfo.h"
#include "support/TargetChoices.h"
#include "support/widgets/DialogHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int WarningListHeight = 61;
// Descriptions stand indented under their radio buttons.
constexpr int DescriptionIndent = 20;

// Constructing the layout with Page as its parent makes it that page's layout. The margins of 12
// left, 8 top, 12 right and 4 bottom match those of the properties page grid, so the pages line
// up.
QVBoxLayout* NewPageLayout(QWidget* Page)
{
    auto* Layout = new QVBoxLayout(Page);
    Layout->setContentsMargins(12, 8, 12, 4);
    return Layout;
}

// The indent shifts the wrapped text right, so it sits under the radio button's caption rather
// than under its circle.
QLabel* NewDescription(const QString& Text, QWidget* Page)
{
    QLabel* Label = NewWrappedLabel(Text, Page);
    Label->setIndent(DescriptionIndent);
    return Label;
}

} // namespace

QWidget* TfrmHotzoniaWizard::CreateSelectTypePage()
{
    // Both radio buttons share tsSelectType as their parent, so Qt's auto-exclusivity lets only
    // one of them be checked at a time.
    tsSelectType = new QWidget;
    tsSelectType->setObjectName(QStringLiteral("tsSelectType"));
    QVBoxLayout* Layout = NewPageLayout(tsSelectType);
    Layout->addWidget(
        NewWrappedLabel(tr("The Hotzonia Wizard will walk you though creating an image map from an "
                           "existing image file, or from an image map already in an existing HTML "
                           "file."),
                        tsSelectType));
    Layout->addWidget(
        NewBoldLabel(tr("Select the type of action you wish to perform:"), tsSelectType));

    rbCreate = new QRadioButton(tr("&Create a New Image Map"), tsSelectType);
    rbCreate->setObjectName(QStringLiteral("rbCreate"));
    // With rbCreate checked from the start, creating a new map is the preselected choice.
    rbCreate->setChecked(true);
    Layout->addWidget(rbCreate);
    // %1 is filled with PictureFileExtensions itself, so the user sees the raw list
    // "*.gif;*.jpg;*.jpeg;*.png;" in the same form ExtInList reads.
    lblNewImageMapDesc =
        NewDescription(tr("Choose this option if you wish to create a new image map. You will need "
                          "to have an image in one the following formats: %1")
                           .arg(PictureFileExtensions),
                       tsSelectType);
    // The object names let each control be looked up by name with findChild.
    lblNewImageMapDesc->setObjectName(QStringLiteral("lblNewImageMapDesc"));
    Layout->addWidget(lblNewImageMapDesc);

    rbOpen = new QRadioButton(tr("&Open an Existing Image Map"), tsSelectType);
    rbOpen->setObjectName(QStringLiteral("rbOpen"));
    Layout->addWidget(rbOpen);
    Layout->addWidget(
        NewDescription(tr("If you have already created an image map, choose this option to re-open "
                          "it. You will then be able to modify it."),
                       tsSelectType));
    Layout->addStretch(1);

    // The box starts unchecked here; ShowOnStartup reports its state.
    chkShowOnStartup =
        new QCheckBox(tr("Show Wizard each time %1 Starts").arg(ProductInfo::Name()), tsSelectType);
    chkShowOnStartup->setObjectName(QStringLiteral("chkShowOnStartup"));
    Layout->addWidget(chkShowOnStartup);
    return tsSelectType;
}

QWidget* TfrmHotzoniaWizard::CreateSelectFilePage()
{
    tsSelectFile = new QWidget;
    tsSelectFile->setObjectName(QStringLiteral("tsSelectFile"));
    QVBoxLayout* Layout = NewPageLayout(tsSelectFile);
    // The heading and the notes below are created without text, so they show only whatever text is
    // set on them later.
    lblSelectFile = NewBoldLabel(QString(), tsSelectFile);
    lblSelectFile->setObjectName(QStringLiteral("lblSelectFile"));
    Layout->addWidget(lblSelectFile);

    auto* FileRow = new QHBoxLayout;
    editFileName = new QLineEdit(tsSelectFile);
    editFileName->setObjectName(QStringLiteral("editFileName"));
    // As the buddy, the file box takes the focus when the heading's mnemonic is used.
    lblSelectFile->setBuddy(editFileName);
    // Stretch 1 hands the row's spare width to the file box, while the Browse button keeps its
    // natural size.
    FileRow->addWidget(editFileName, 1);
    btnBrowseFile = new QPushButton(tr("Browse..."), tsSelectFile);
    btnBrowseFile->setObjectName(QStringLiteral("btnBrowseFile"));
    connect(btnBrowseFile, &QPushButton::clicked, this, &TfrmHotzoniaWizard::btnBrowseFileClick);
    FileRow->addWidget(btnBrowseFile);
    Layout->addLayout(FileRow);

    lblSelectFileNotes = NewWrappedLabel(QString(), tsSelectFile);
    lblSelectFileNotes->setObjectName(QStringLiteral("lblSelectFileNotes"));
    Layout->addWidget(lblSelectFileNotes);
    // The stretch pushes the drag-and-drop note down to the bottom of the page.
    Layout->addStretch(1);

    auto* NoteRow = new QHBoxLayout;
    // AlignTop keeps the 32-pixel icon level with the "Note:" line instead of centring it against
    // the two text lines.
    NoteRow->addWidget(NewIconLabel(QStyle::SP_MessageBoxInformation, 32, tsSelectFile), 0,
                       Qt::AlignTop);
    auto* NoteText = new QVBoxLayout;
    NoteText->addWidget(NewBoldLabel(tr("Note:"), tsSelectFile));
    NoteText->addWidget(
        new QLabel(tr("You may also Drag and Drop a file to this step."), tsSelectFile));
    NoteRow->addLayout(NoteText, 1);
    Layout->addLayout(NoteRow);

    // Files dropped on the page or on the file box arrive through eventFilter.
    tsSelectFile->setAcceptDrops(true);
    tsSelectFile->installEventFilter(this);
    // A line edit accepts drops over itself, so the page never sees a file dropped on the box. The
    // box therefore needs the filter as well.
    editFileName->installEventFilter(this);
    return tsSelectFile;
}

QWidget* TfrmHotzoniaWizard::CreateSelectMapPage()
{
    tsSelectMap = new QWidget;
    tsSelectMap->setObjectName(QStringLiteral("tsSelectMap"));
    // The panel is built with WarningListHeight as its first argument.
    pnlMaps = new TMapChoicePanel(WarningListHeight, tsSelectMap);
    // When the panel reports a choice through OnChoose, the wizard runs btnNextClick, so a choice
    // moves on just as the Next button does.
    pnlMaps->OnChoose = [this] { btnNextClick(); };
    NewPageLayout(tsSelectMap)->addWidget(pnlMaps);
    return tsSelectMap;
}

QWidget* TfrmHotzoniaWizard::CreateSelectPropertiesPage()
{
    tsSelectProperties = new QWidget;
    tsSelectProperties->setObjectName(QStringLiteral("tsSelectProperties"));
    auto* Layout = new QGridLayout(tsSelectProperties);
    Layout->setContentsMargins(12, 8, 12, 4);
    // Only column 1 stretches, so the fields take the width while the captions in column 0 keep
    // their size.
    Layout->setColumnStretch(1, 1);
    // Each call appends two rows after those already in use: the explanation across both columns,
    // then the caption and the field. The three calls below therefore stack in call order.
    auto AddField = [&](const QString& Explanation, const QString& Caption, QWidget* Field) {
        const int Row = Layout->rowCount();
        Layout->addWidget(NewWrappedLabel(Explanation, tsSelectProperties), Row, 0, 1, 2);
        auto* Label = new QLabel(Caption, tsSelectProperties);
        Label->setBuddy(Field);
        Layout->addWidget(Label, Row + 1, 0);
        Layout->addWidget(Field, Row + 1, 1);
    };

    editMapName = new QLineEdit(tsSelectProperties);
    editMapName->setObjectName(QStringLiteral("editMapName"));
    AddField(tr("Enter a name for your image map. This name is required to be unique "
                "if you use more than one map file in an HTML page. (Not available "
                "when opening an existing map file.)"),
             tr("Map Name:"), editMapName);
    editDefaultURL = new QLineEdit(tsSelectProperties);
    editDefaultURL->setObjectName(QStringLiteral("editDefaultURL"));
    AddField(tr("Enter a default URL. If someone clicks outside a defined area, they "
                "will be directed to this URL. (Optional)"),
             tr("Default URL:"), editDefaultURL);
    cboFrame = new QComboBox(tsSelectProperties);
    cboFrame->setObjectName(QStringLiteral("cboFrame"));
    // Editable, so any frame name can be typed. NoInsert keeps a typed name out of the list.
    cboFrame->setEditable(true);
    cboFrame->setInsertPolicy(QComboBox::NoInsert);
    // A typed frame name is taken as typed, never completed to an entry.
    cboFrame->setCompleter(nullptr);
    // Our first entry is spelt with a capital N; Result() knows it by its place.
    cboFrame->addItem(tr("Page Default (None)"));
    // Only TargetChoices' first entry is dropped, so the list has as many entries as TargetChoices
    // with just the first one replaced.
    cboFrame->addItems(TargetChoices().mid(1));
    cboFrame->setCurrentIndex(0);
    AddField(tr("Enter the frame to open the clicked area in. This is only required "
                "when using frames, and only if you want the clicked area to open a "
                "page in a different frame. (Optional)"),
             tr("Frame:"), cboFrame);
    // rowCount() is one past the last row in use, so this empty stretching row holds the fields at
    // the top of the page.
    Layout->setRowStretch(Layout->rowCount(), 1);
    return tsSelectProperties;
}

QWidget* TfrmHotzoniaWizard::CreateFinishedPage()
{
    tsFinished = new QWidget;
    tsFinished->setObjectName(QStringLiteral("tsFinished"));
    QVBoxLayout* Layout = NewPageLayout(tsFinished);
    Layout->addWidget(NewBoldLabel(tr("The Image Map Wizard is now finished."), tsFinished));
    // The "\n\n" puts a blank line between the two paragraphs of the wrapped label.
    Layout->addWidget(NewWrappedLabel(
        tr("You may define areas according to your needs. \n\nWhen finished, you can "
           "save the file as a new HTML file, or copy the image map "
           "(Document->Copy Image Map menu) to the clipboard and paste it in an "
           "existing HTML file."),
        tsFinished));
    Layout->addStretch(1);
    return tsFinished;
}
