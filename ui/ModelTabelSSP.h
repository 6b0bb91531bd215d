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

class ModelTabelSSP : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int JumlahKolom = EntryColumnCount;
    // Column numbers.
    enum Kolom {
        KNo = ColNo,
        KTahun = ColTahun,
        KTanggal = ColTanggal,
        KNilai = ColNilai,
        KKodeAkun = ColKodeAkun,
        KKodeSetor = ColKodeSetor,
        KUraian = ColUraian,
        KNoKetetapan = ColNoKetetapan,
        KJan = ColJan, // 9 .. 20: January .. December
        KBayar = ColBayar,
        KUraian2 = ColUraian2,
        KUraian3 = ColUraian3,
        KTTD = ColTTD
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows with `entriFileOrder` (the kind-3 records in file order), sorted by
    // number from highest to lowest; equal numbers keep their file order.
    void isi(std::vector<TSSP> entriFileOrder);
    void kosongkan();

    // The record shown in `row` (in the current order).
    const TSSP& entri(int row) const { return entri_[urutan_[static_cast<std::size_t>(row)]]; }
    // The text of a cell (entryCell).
    static std::string teks(const TSSP& r, int kolom);
    std::string teks(int row, int kolom) const { return teks(entri(row), kolom); }
    static QString judul(int kolom);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts the rows by the column's text, as the grid does on a click on a column title; the
    // sort is stable, so rows with equal text keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<TSSP> entri_;           // file order
    std::vector<std::uint32_t> urutan_; // row -> index into entri_
};
