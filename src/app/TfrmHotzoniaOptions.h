#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColorSample;

// Edits the area colours, the favourite browser, the overwrite warning, the start-up
// wizard and the tolerance of Trace Region. The changes reach Settings() only when OK accepts them.
class TfrmHotzoniaOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHotzoniaOptions(QWidget* Owner = nullptr);

private:
    // One "Change..." row of the colour group.
    TColorSample* AddColorRow(QGridLayout* Rows, const QString& Caption, const QString& SampleName,
                              const QString& ButtonName);
    void ChangeColorClick(TColorSample* Sample);
    void btnBrowseFavoriteClick();
    void btnOkClick();
    void StoreSettings() const;

    TColorSample* shpRegular = nullptr;
    TColorSample* shpMouseOver = nullptr;
    TColorSample* shpSelected = nullptr;
    QLineEdit* editFavBrowser = nullptr;
    QPushButton* btnBrowseFavorite = nullptr;
    QCheckBox* chkOverwriteWarning = nullptr;
    QCheckBox* chkShowOnStartup = nullptr;
    QSpinBox* spnTraceTolerance = nullptr;
    QComboBox* cboCodeStyle = nullptr;
    QLabel* lblCodeStyleHint = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Shows the dialog modally; true when it was closed with OK and the options were
// stored. The caller then hands the new colours to the editor.
bool ShowOptionsDialog(QWidget* Owner = nullptr);
