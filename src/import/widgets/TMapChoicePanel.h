#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;

// The choice of one image map of an HTML page: the usable map references to choose
// from and, when the page has any, the references that cannot be used, under a
// warning. Without such references the warning goes and the map list takes its room.
class TMapChoicePanel : public QWidget
{
    Q_OBJECT

public:
    // WarningListHeight: the height of the list of unusable references.
    explicit TMapChoicePanel(int WarningListHeight, QWidget* Parent = nullptr);

    // Lists Usable in order, duplicates kept, and selects its first line; lists
    // BadImages followed by UnusedMaps under the warning, shown exactly when there
    // are any.
    void SetMaps(const QStringList& Usable, const QStringList& BadImages,
                 const QStringList& UnusedMaps);

    int MapCount() const;
    // The selected line of the map list, or -1.
    int SelectedIndex() const;
    QString SelectedMap() const;
    bool WarningShown() const;

    // After every change of the selection.
    std::function<void()> OnSelectionChanged;
    // A double click on a selected line.
    std::function<void()> OnChoose;

private:
    QListWidget* lstMaps = nullptr;
    QLabel* imgBadMaps = nullptr;
    QLabel* lblBadImagesAndMaps = nullptr;
    QListWidget* lstBadImagesAndMaps = nullptr;
};
