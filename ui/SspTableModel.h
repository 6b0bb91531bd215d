#pragma once
// The SSP table's model: the kind-3 records of the data file, highest number first, shown in
// the 25 columns of the table. Of each entry it keeps only what its row shows and its row click
// loads (EntryRows); cells are formatted when the view asks for them. The find bar narrows the
// rows to those where a shown cell contains a text.
#include "data/EntryRows.h"
#include "data/EntryView.h"
#include "data/Records.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class SSPFile;

class SspTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = EntryColumnCount;
    // Column numbers: EntryColumn (ColNo .. ColSigner).

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows with the kind-3 records of `file`, read through the file's one block
    // buffer into the memory of the rows before, sorted by number from highest to lowest;
    // equal numbers keep their file order. A failure while reading (FileError) leaves the rows
    // as they were.
    void fill(SSPFile& file);
    // The same from `entriesFileOrder` (the kind-3 records in file order); with `positions`,
    // the record index of each entry, which putEntry() needs.
    void contents(const std::vector<TSSP>& entriesFileOrder,
                  const std::vector<std::int32_t>& positions = {});
    void clearAll();
    // Shows `record`, just written at record index `position`, as fill() would after reading
    // the file again: it replaces the entry held for that record, or joins the others in file
    // order; the rows go back to number order. Returns false, changing nothing, when the rows
    // were filled without positions.
    bool putEntry(std::int32_t position, const TSSP& record);

    // The record shown in `row` (in the current order), with the fields the table shows.
    TSSP entryAt(int row) const { return rows_.entry(rowIndex(row)); }
    // The first row shown of entry `no` (in the current order), or -1.
    int rowOfNumber(int no) const;
    // The text of a cell (entryCell).
    std::string text(int row, int column) const { return rows_.cell(rowIndex(row), column); }
    static QString title(int column);
    // The columns the table shows, which the find bar searches.
    static bool isShownColumn(int column);

    // Shows only the rows where a shown cell contains `text`, ignoring case, and those whose
    // amount contains it with or without the dots that group the digits; an empty text shows
    // every row. Rows added or sorted meanwhile follow the same text.
    void setFilter(const QString& text);
    bool filtering() const { return !needle_.isEmpty(); }
    // Makes the texts that setFilter() searches ready (when the find bar opens), so that the
    // first keystroke costs no more than the next.
    void prepareFilter();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts the rows by the column's text, as the grid does on a click on a column title; the
    // sort is stable, so rows with equal text keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::size_t rowIndex(int row) const {
        return filtering() ? shown_[static_cast<std::size_t>(row)]
                           : order_[static_cast<std::size_t>(row)];
    }
    const std::vector<std::uint32_t>& visible() const { return filtering() ? shown_ : order_; }
    // After the rows changed: number order, and the filter applied again.
    void rowsChanged();
    void buildHaystack();
    bool matches(std::size_t i) const;
    void applyFilter(bool narrower);

    EntryRows rows_;                   // file order
    EntryRows spare_;                  // filled by fill(), then swapped with rows_
    bool hasPositions_ = false;        // the rows came with their record indexes
    std::vector<std::uint32_t> order_; // row -> index into rows_, every row
    // The find bar's text, case-folded; the digits of a text of digits and dots; the rows of
    // order_ that match, in its order.
    QString needle_, digitsNeedle_;
    std::vector<std::uint32_t> shown_;
    // Per row of rows_: its shown cells, case-folded, amount first as shown and as digits only,
    // at hayStart_[i] .. hayStart_[i + 1] of haystack_, the amount part amountLength_[i] long.
    QString haystack_;
    std::vector<std::uint32_t> hayStart_;
    std::vector<std::uint8_t> amountLength_;
    bool hayReady_ = false;
};
