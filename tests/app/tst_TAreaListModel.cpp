/*
 * Tests TAreaListModel through the widget that uses it. A QComboBox placed on the model must read
 * exactly like a QComboBox filled with addItem in the expected order, row by row, in its current
 * item and in area lookups. A second test checks that SetEntries swaps the whole list with a
 * single model reset and no row insertions. Entries builds the model's input in each test.
 */
#include "app/TAreaListModel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using TEntries = QList<TAreaListModel::TEntry>;

namespace {

TEntries Entries(const QStringList& Labels)
{
    TEntries Result;
    for (int I = 0; I < Labels.size(); ++I)
        Result.append({Labels[I], I});
    return Result;
}

} // namespace

class tst_TAreaListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheEntriesAsAComboFilledItemByItem_data();
    void showsTheEntriesAsAComboFilledItemByItem();
    void newEntriesReplaceTheOldInOneReset();
};

void tst_TAreaListModel::showsTheEntriesAsAComboFilledItemByItem_data()
{
    // The three columns form one expectation: shown[k] is the text of row k and shownAreas[k] is
    // the area that row carries.
    QTest::addColumn<QStringList>("labels");    // area i's label
    QTest::addColumn<QStringList>("shown");     // the list from the top
    QTest::addColumn<QList<int>>("shownAreas"); // the area each shown entry carries
    QTest::newRow("no areas") << QStringList{} << QStringList{} << QList<int>{};
    QTest::newRow("sorted by label whatever the case")
        << QStringList{"home (Rectangle)", "Annex (Circle)", "cellar (Polygon)"}
        << QStringList{"Annex (Circle)", "cellar (Polygon)", "home (Rectangle)"}
        << QList<int>{1, 2, 0};
    // Areas 0 and 3 are both "b (Circle)" and area 1 is "B (Circle)". All three compare equal when
    // case is ignored, so they stay in map order 0, 1, 3 after "a" (area 2).
    QTest::newRow("labels differing only in case keep the map's order")
        << QStringList{"b (Circle)", "B (Circle)", "a (Circle)", "b (Circle)"}
        << QStringList{"a (Circle)", "b (Circle)", "B (Circle)", "b (Circle)"}
        << QList<int>{2, 0, 1, 3};
    // Plain text order, not numeric: "[Unnamed Area 10" beats "[Unnamed Area 1]" because '0' comes
    // before ']' in the character set.
    QTest::newRow("unnamed areas sort by their text, 10 before 1")
        << QStringList{"[Unnamed Area 0] (Rectangle)", "[Unnamed Area 1] (Rectangle)",
                       "[Unnamed Area 2] (Rectangle)", "[Unnamed Area 10] (Rectangle)"}
        << QStringList{"[Unnamed Area 0] (Rectangle)", "[Unnamed Area 10] (Rectangle)",
                       "[Unnamed Area 1] (Rectangle)", "[Unnamed Area 2] (Rectangle)"}
        << QList<int>{0, 3, 1, 2};
}

// The list once held a combo's own items; a combo on the model must read exactly as one
// filled item by item, whatever the host asks of it.
void tst_TAreaListModel::showsTheEntriesAsAComboFilledItemByItem()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, shownAreas);

    QComboBox Filled;
    // The reference combo, built in the expected order with each area as the item's data.
    for (int I = 0; I < shown.size(); ++I)
        Filled.addItem(shown[I], shownAreas[I]);

    QComboBox OnModel;
    // Parented to the combo, which then owns and deletes the model.
    auto* Model = new TAreaListModel(&OnModel);
    OnModel.setModel(Model);
    Model->SetEntries(Entries(labels));

    QCOMPARE(OnModel.count(), Filled.count());
    for (int Row = 0; Row < Filled.count(); ++Row) {
        QCOMPARE(OnModel.itemText(Row), Filled.itemText(Row));
        QCOMPARE(OnModel.itemData(Row), Filled.itemData(Row));
    }
    // Starting at -1 and ending at labels.size() covers one area below and one above the valid
    // range. For those, RowOfArea must return -1, just as findData does for data no item holds.
    for (int Area = -1; Area <= labels.size(); ++Area) {
        QCOMPARE(Model->RowOfArea(Area), Filled.findData(Area));
        // For every area the model does find, selecting its row in both combos must give the same
        // current text and data.
        if (const int Row = Model->RowOfArea(Area); Row >= 0) {
            OnModel.setCurrentIndex(Row);
            Filled.setCurrentIndex(Row);
            QCOMPARE(OnModel.currentText(), Filled.currentText());
            QCOMPARE(OnModel.currentData(), Filled.currentData());
        }
    }
}

void tst_TAreaListModel::newEntriesReplaceTheOldInOneReset()
{
    TAreaListModel Model;
    Model.SetEntries(Entries({"c", "b", "a"}));
    // The spies are attached after the first SetEntries, so only the replacing call's signals are
    // counted.
    QSignalSpy Resets(&Model, &QAbstractItemModel::modelReset);
    QSignalSpy Inserts(&Model, &QAbstractItemModel::rowsInserted);

    Model.SetEntries(Entries({"z", "y"}));
    QCOMPARE(Resets.count(), 1);
    QCOMPARE(Inserts.count(), 0);
    QCOMPARE(Model.rowCount(), 2);
    // "y" sorts before "z", so row 0 carries area 1 and row 1 carries area 0.
    QCOMPARE(Model.index(0).data().toString(), "y");
    QCOMPARE(Model.RowOfArea(1), 0);
    QCOMPARE(Model.RowOfArea(0), 1);
    // The third area is gone with the old entries.
    QCOMPARE(Model.RowOfArea(2), -1);
}

QTEST_MAIN(tst_TAreaListModel)
#include "tst_TAreaListModel.moc"
