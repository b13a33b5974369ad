#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <vector>

// The entries of the area list: one label per area, sorted by label, each carrying its
// area's index in Qt::UserRole. The entries are replaced all at once, so a map of many
// thousand areas fills the list with one reset instead of a row insertion per area.
class TAreaListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct TEntry
    {
        QString Label;
        int Area = -1;
    };

    using QAbstractListModel::QAbstractListModel;

    // Sorts Entries by label, case-insensitively, keeping the given order among equal
    // labels, and shows them in place of the old entries.
    void SetEntries(QList<TEntry> Entries);
    // The row that shows the area, -1 when no row does.
    int RowOfArea(int Area) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    QList<TEntry> FEntries;
    // Entry i is the row of area i, or -1.
    std::vector<int> FRowOfArea;
};
