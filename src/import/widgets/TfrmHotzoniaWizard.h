#pragma once

#include "import/TMapPage.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class THeaderPanel;
class TMapChoicePanel;

// What the wizard is doing, and the result code of RunWizard.
enum TWizardMode : quint8
{
    wmNone = 0, // not chosen yet; as a result: cancelled
    wmCreate = 1,
    wmOpen = 3
};

// What the user chose in the wizard. The default URL and target are only asked for a
// new map; an opened map keeps those of its page. Page is the page as the wizard read
// it, for opening the chosen map.
struct TWizardResult
{
    TWizardMode Code = wmNone;
    QString FileName{};
    QString MapName{};
    QString DefaultURL{};
    QString DefaultTarget{};
    TMapPage Page{};
};

// Walks the user page by page through starting a map: a new map from a picture file,
// with its name, default URL and frame, or an existing map of an HTML file, chosen
// from the file's maps when there are several. It only collects the choices; the
// main window carries them out. A file may also be dropped on the file page.
class TfrmHotzoniaWizard : public QDialog
{
    Q_OBJECT

public:
    enum TPage
    {
        wpSelectType = 0,
        wpSelectFile = 1,
        wpSelectMap = 2,
        wpSelectProperties = 3,
        wpFinished = 4,
        wpDone = 5 // finished with OK
    };

    explicit TfrmHotzoniaWizard(QWidget* Owner = nullptr);

    int Page() const { return FPage; }
    TWizardMode Mode() const { return FMode; }
    // The choices as they stand, with Mode() as the code.
    TWizardResult Result() const;
    bool ShowOnStartup() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* CreateSelectTypePage();
    QWidget* CreateSelectFilePage();
    QWidget* CreateSelectMapPage();
    QWidget* CreateSelectPropertiesPage();
    QWidget* CreateFinishedPage();

    void DisplayPage(int Page);
    TWizardMode ChosenMode() const;
    void btnNextClick();
    void btnBackClick();
    void NextFromSelectFile();
    void NextFromSelectMap();
    void btnBrowseFileClick();
    void timerFileDropTimer();

    TMapPage FMapPage; // the HTML file, read on leaving the file page
    TWizardMode FMode = wmNone;
    int FPage = wpSelectType;
    QString FDroppedFile;
    QTimer timerFileDrop;

    THeaderPanel* pnlHeader = nullptr;
    QStackedWidget* pcMain = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;

    QWidget* tsSelectType = nullptr;
    QRadioButton* rbCreate = nullptr;
    QRadioButton* rbOpen = nullptr;
    QLabel* lblNewImageMapDesc = nullptr;
    QCheckBox* chkShowOnStartup = nullptr;

    QWidget* tsSelectFile = nullptr;
    QLabel* lblSelectFile = nullptr;
    QLineEdit* editFileName = nullptr;
    QPushButton* btnBrowseFile = nullptr;
    QLabel* lblSelectFileNotes = nullptr;

    QWidget* tsSelectMap = nullptr;
    TMapChoicePanel* pnlMaps = nullptr;

    QWidget* tsSelectProperties = nullptr;
    QLineEdit* editMapName = nullptr;
    QLineEdit* editDefaultURL = nullptr;
    QComboBox* cboFrame = nullptr;

    QWidget* tsFinished = nullptr;
};

// Runs the wizard modally from its first page. Cancelled, the result has code wmNone
// and empty texts. Either way the start-up check box becomes the ShowWizardOnStart
// option.
TWizardResult RunWizard(QWidget* Owner = nullptr);
