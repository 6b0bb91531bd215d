#include "ui/SspTableModel.h"

#include "data/EntryView.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "text/Text.h"

#include <QString>
#include <algorithm>

void SspTableModel::contents(std::vector<TSSP> entriesFileOrder,
                             std::vector<std::int32_t> positions) {
    beginResetModel();
    entries_ = std::move(entriesFileOrder);
    hasPositions_ = positions.size() == entries_.size();
    positions_ = hasPositions_ ? std::move(positions) : std::vector<std::int32_t>{};
    order_ = orderByNumber(entries_); // highest number first, equal numbers in file order
    endResetModel();
}

bool SspTableModel::putEntry(std::int32_t position, const TSSP& record) {
    if (!hasPositions_)
        return false;
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    const auto i = static_cast<std::size_t>(at - positions_.begin());
    beginResetModel();
    if (at != positions_.end() && *at == position) {
        entries_[i] = record;
    } else {
        positions_.insert(at, position);
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), record);
    }
    order_ = orderByNumber(entries_);
    endResetModel();
    return true;
}

void SspTableModel::clearAll() {
    beginResetModel();
    entries_.clear();
    entries_.shrink_to_fit();
    positions_.clear();
    positions_.shrink_to_fit();
    hasPositions_ = false;
    order_.clear();
    order_.shrink_to_fit();
    endResetModel();
}

std::string SspTableModel::text(const TSSP& r, int column) {
    return entryCell(r, column);
}

QString SspTableModel::title(int column) {
    static const char* const title[ColumnCount] = {"",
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
    return column >= 0 && column < ColumnCount ? QString(title[column]) : QString();
}

int SspTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int SspTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SspTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole) {
        // Cells are valid UTF-8: bytes of a stored text that are not show as replacement
        // characters.
        return QString::fromStdString(text(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        const int k = index.column();
        if (k == ColNo || k == ColYear || k == ColAmount)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant SspTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return title(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(section >= ColNo && section <= ColAmount
                                       ? Qt::AlignCenter
                                       : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

void SspTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount || order_.empty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList oldIndexes = persistentIndexList();
    std::vector<std::uint32_t> before = order_;

    // The grid compares cell texts, case-insensitively; keys are made once per row.
    std::vector<QString> keys(entries_.size());
    for (std::uint32_t i : order_)
        keys[i] = QString::fromStdString(text(entries_[i], column));
    auto less = [&](std::uint32_t a, std::uint32_t b) {
        return QString::compare(keys[a], keys[b], Qt::CaseInsensitive) < 0;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(order_.begin(), order_.end(), less);
    else
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return less(b, a); });

    // Keep the view's current row and selection on the same records.
    std::vector<int> newRow(entries_.size());
    for (std::size_t r = 0; r < order_.size(); ++r)
        newRow[order_[r]] = static_cast<int>(r);
    QModelIndexList fresh;
    fresh.reserve(oldIndexes.size());
    for (const QModelIndex& i : oldIndexes)
        fresh.append(index(newRow[before[static_cast<std::size_t>(i.row())]], i.column()));
    changePersistentIndexList(oldIndexes, fresh);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
