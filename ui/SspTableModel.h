#pragma once
// The SSP table's model: the kind-3 records of the data file, highest number first, shown in
// the 25 columns of the table. Cells are formatted when the view asks for them, so a file of
// 65,535 entries costs the records themselves and one index per row.
#include "data/EntryView.h"
#include "data/Records.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <string>
#include <vector>

class SspTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = EntryColumnCount;
    // Column numbers: EntryColumn (ColNo .. ColSigner).

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows with `entriesFileOrder` (the kind-3 records in file order), sorted by
    // number from highest to lowest; equal numbers keep their file order.
    // With `positions`, the record index of each entry, which putEntry() needs.
    void contents(std::vector<TSSP> entriesFileOrder, std::vector<std::int32_t> positions = {});
    void clearAll();
    // Shows `record`, just written at record index `position`, as contents() would after
    // reading the file again: it replaces the entry held for that record, or joins the others
    // in file order; the rows go back to number order. Returns false, changing nothing, when
    // the rows were filled without positions.
    bool putEntry(std::int32_t position, const TSSP& record);

    // The record shown in `row` (in the current order).
    const TSSP& entryAt(int row) const { return entries_[order_[static_cast<std::size_t>(row)]]; }
    // The text of a cell (entryCell).
    static std::string text(const TSSP& r, int column);
    std::string text(int row, int column) const { return text(entryAt(row), column); }
    static QString title(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts the rows by the column's text, as the grid does on a click on a column title; the
    // sort is stable, so rows with equal text keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<TSSP> entries_;           // file order
    std::vector<std::int32_t> positions_; // record index of each of entries_
    bool hasPositions_ = false;           // positions_ came with the rows
    std::vector<std::uint32_t> order_;    // row -> index into entri_
};
