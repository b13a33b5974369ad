#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class THeaderPanel;
class TMapChoicePanel;

// Asks which of the usable image maps of an HTML page to edit, and shows the
// references that cannot be used. OK needs a selected map; a double click on one
// chooses it.
class TfrmHotzoniaChooseMap : public QDialog
{
    Q_OBJECT

public:
    TfrmHotzoniaChooseMap(const QStringList& UsableMaps, const QStringList& BadImageMaps,
                          const QStringList& OrphanMaps, QWidget* Owner = nullptr);

    // The selected line of the map list, or -1.
    int SelectedIndex() const;

private:
    void UpdateOkButton();

    THeaderPanel* pnlHeader = nullptr;
    TMapChoicePanel* pnlMaps = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Shows the dialog modally: the index in UsableMaps of the chosen map, or -1 when the
// user cancelled.
int ChooseMap(const QStringList& UsableMaps, const QStringList& BadImageMaps,
              const QStringList& OrphanMaps, QWidget* Owner = nullptr);
