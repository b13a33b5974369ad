/*
 * Keeps the area list's rows and an index from area number to row, both rebuilt together by
 * SetEntries inside one model reset. rowCount and data read the rows, and RowOfArea reads the
 * index, which therefore always matches the rows on show.
 */
#include "app/TAreaListModel.h"

#include <algorithm>

void TAreaListModel::SetEntries(QList<TEntry> Entries)
{
    // The sort is stable, so two areas that share a label, such as two called "Door", keep the
    // order they were given in.
    std::stable_sort(Entries.begin(), Entries.end(), [](const TEntry& A, const TEntry& B) {
        return QString::compare(A.Label, B.Label, Qt::CaseInsensitive) < 0;
    });
    beginResetModel();
    FEntries = std::move(Entries);
    FRowOfArea.clear();
    for (int Row = 0; Row < int(FEntries.size()); ++Row) {
        const int Area = FEntries[Row].Area;
        // An entry with a negative area still gets a row but no place in the index.
        if (Area < 0)
            continue;
        // The index grows only as far as the largest area number seen, and the gaps it opens are
        // filled with -1.
        if (size_t(Area) >= FRowOfArea.size())
            FRowOfArea.resize(size_t(Area) + 1, -1);
        // The first row wins, as a search from the top would find it.
        if (FRowOfArea[size_t(Area)] < 0)
            FRowOfArea[size_t(Area)] = Row;
    }
    endResetModel();
}

int TAreaListModel::RowOfArea(int Area) const
{
    // Negative areas and areas past the end of the index give -1 without reading the vector.
    return Area >= 0 && size_t(Area) < FRowOfArea.size() ? FRowOfArea[size_t(Area)] : -1;
}

int TAreaListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FEntries.size());
}

QVariant TAreaListModel::data(const QModelIndex& Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TEntry& Entry = FEntries[Index.row()];
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Entry.Label;
    case Qt::UserRole:
        return Entry.Area;
    default:
        return {};
    }
}
