#include "ui/ModelTabelSSP.h"

#include "data/EntryView.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "text/Text.h"

#include <QString>
#include <algorithm>

void ModelTabelSSP::isi(std::vector<TSSP> entriFileOrder) {
    beginResetModel();
    entri_ = std::move(entriFileOrder);
    urutan_ = orderByNumber(entri_); // highest number first, equal numbers in file order
    endResetModel();
}

void ModelTabelSSP::kosongkan() {
    beginResetModel();
    entri_.clear();
    entri_.shrink_to_fit();
    urutan_.clear();
    urutan_.shrink_to_fit();
    endResetModel();
}

std::string ModelTabelSSP::teks(const TSSP& r, int kolom) {
    return entryCell(r, kolom);
}

QString ModelTabelSSP::judul(int kolom) {
    static const char* const judul[JumlahKolom] = {"",
                                                   "No",
                                                   "Tahun",
                                                   "Tanggal",
                                                   "Nilai",
                                                   "Kode Akun Pajak",
                                                   "Kode Jenis Setoran",
                                                   "Uraian",
                                                   "No_Ketetapan",
                                                   "Jan",
                                                   "Feb",
                                                   "Mar",
                                                   "Apr",
                                                   "Mei",
                                                   "Jun",
                                                   "Jul",
                                                   "Ags",
                                                   "Sep",
                                                   "Okt",
                                                   "Nov",
                                                   "Des",
                                                   "Bayar",
                                                   "Uraian2",
                                                   "Uraian3",
                                                   "TTD"};
    return kolom >= 0 && kolom < JumlahKolom ? QString(judul[kolom]) : QString();
}

int ModelTabelSSP::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(urutan_.size());
}

int ModelTabelSSP::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : JumlahKolom;
}

QVariant ModelTabelSSP::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole) {
        // Cells are valid UTF-8: bytes of a stored text that are not show as replacement
        // characters.
        return QString::fromStdString(teks(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        const int k = index.column();
        if (k == KNo || k == KTahun || k == KNilai)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant ModelTabelSSP::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return judul(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(section >= KNo && section <= KNilai
                                       ? Qt::AlignCenter
                                       : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

void ModelTabelSSP::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= JumlahKolom || urutan_.empty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList lama = persistentIndexList();
    std::vector<std::uint32_t> sebelum = urutan_;

    // The grid compares cell texts, case-insensitively; keys are made once per row.
    std::vector<QString> kunci(entri_.size());
    for (std::uint32_t i : urutan_)
        kunci[i] = QString::fromStdString(teks(entri_[i], column));
    auto kurang = [&](std::uint32_t a, std::uint32_t b) {
        return QString::compare(kunci[a], kunci[b], Qt::CaseInsensitive) < 0;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(urutan_.begin(), urutan_.end(), kurang);
    else
        std::stable_sort(urutan_.begin(), urutan_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return kurang(b, a); });

    // Keep the view's current row and selection on the same records.
    std::vector<int> barisBaru(entri_.size());
    for (std::size_t r = 0; r < urutan_.size(); ++r)
        barisBaru[urutan_[r]] = static_cast<int>(r);
    QModelIndexList baru;
    baru.reserve(lama.size());
    for (const QModelIndex& i : lama)
        baru.append(index(barisBaru[sebelum[static_cast<std::size_t>(i.row())]], i.column()));
    changePersistentIndexList(lama, baru);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
