#include "ui/SspTableModel.h"

#include "data/EntryView.h"
#include "data/Report.h"
#include "data/SSPFile.h"
#include "text/Text.h"

#include <QString>
#include <algorithm>

void SspTableModel::fill(SSPFile& file) {
    spare_.fill(file); // throws before any row of the table changed
    beginResetModel();
    std::swap(rows_, spare_);
    spare_.clear();
    hasPositions_ = true;
    rowsChanged();
    endResetModel();
}

void SspTableModel::contents(const std::vector<TSSP>& entriesFileOrder,
                             const std::vector<std::int32_t>& positions) {
    beginResetModel();
    hasPositions_ = positions.size() == entriesFileOrder.size();
    rows_.clear();
    for (std::size_t i = 0; i < entriesFileOrder.size(); ++i)
        rows_.add(hasPositions_ ? positions[i] : -1, entriesFileOrder[i]);
    rowsChanged();
    endResetModel();
}

bool SspTableModel::putEntry(std::int32_t position, const TSSP& record) {
    if (!hasPositions_)
        return false;
    const std::size_t i = rows_.lowerBound(position);
    beginResetModel();
    rows_.put(i, i == rows_.size() || rows_.position(i) != position, position, record);
    rowsChanged();
    endResetModel();
    return true;
}

int SspTableModel::rowOfNumber(int no) const {
    const std::vector<std::uint32_t>& rows = visible();
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows_.number(rows[row]) == no)
            return static_cast<int>(row);
    return -1;
}

void SspTableModel::clearAll() {
    beginResetModel();
    rows_.release();
    spare_.release();
    hasPositions_ = false;
    std::vector<std::uint32_t>().swap(order_);
    std::vector<std::uint32_t>().swap(shown_);
    haystack_ = QString();
    std::vector<std::uint32_t>().swap(hayStart_);
    std::vector<std::uint8_t>().swap(amountLength_);
    hayReady_ = false;
    endResetModel();
}

void SspTableModel::rowsChanged() {
    // Highest number first, equal numbers in file order.
    orderByNumber(order_, rows_.size(), [this](std::size_t i) { return rows_.number(i); });
    hayReady_ = false;
    if (filtering())
        applyFilter(false);
}

bool SspTableModel::isShownColumn(int column) {
    // No_Ketetapan, the twelve month flags and Bayar are carried for the row click only.
    return column >= ColNo && column < ColumnCount &&
           !(column >= ColAssessmentNo && column <= ColAmountPlain);
}

void SspTableModel::prepareFilter() {
    if (!hayReady_)
        buildHaystack();
}

void SspTableModel::buildHaystack() {
    haystack_.clear();
    hayStart_.assign(1, 0);
    amountLength_.clear();
    hayStart_.reserve(rows_.size() + 1);
    amountLength_.reserve(rows_.size());
    haystack_.reserve(static_cast<qsizetype>(rows_.size()) * 64);
    TSSP r{};
    std::string cells;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_.entry(i, r);
        cells.clear();
        appendEntryCell(cells, r, ColAmount); // digits and dots, or an ASCII sentence
        const std::size_t grouped = cells.size();
        for (std::size_t k = 0; k < grouped; ++k)
            if (cells[k] >= '0' && cells[k] <= '9')
                cells += cells[k];
        amountLength_.push_back(
            static_cast<std::uint8_t>(std::min<std::size_t>(cells.size(), 255)));
        for (int k = ColNo; k < ColumnCount; ++k)
            if (k != ColAmount && isShownColumn(k)) {
                // A line break never comes from the find bar, so no match spans two cells.
                cells += '\n';
                appendEntryCell(cells, r, k);
            }
        // ASCII, the common row, is folded in place; other rows through the full case folding.
        bool ascii = true;
        for (char& c : cells) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        if (ascii)
            haystack_ += QLatin1StringView(cells.data(), static_cast<qsizetype>(cells.size()));
        else
            haystack_ += QString::fromUtf8(cells).toCaseFolded();
        hayStart_.push_back(static_cast<std::uint32_t>(haystack_.size()));
    }
    hayReady_ = true;
}

bool SspTableModel::matches(std::size_t i) const {
    const QStringView row =
        QStringView(haystack_).sliced(hayStart_[i], hayStart_[i + 1] - hayStart_[i]);
    if (row.contains(needle_))
        return true;
    return !digitsNeedle_.isEmpty() && row.first(amountLength_[i]).contains(digitsNeedle_);
}

void SspTableModel::applyFilter(bool narrower) {
    prepareFilter();
    if (narrower) {
        std::erase_if(shown_, [this](std::uint32_t i) { return !matches(i); });
        return;
    }
    shown_.clear();
    for (std::uint32_t i : order_)
        if (matches(i))
            shown_.push_back(i);
}

void SspTableModel::setFilter(const QString& text) {
    const QString needle = text.toCaseFolded();
    if (needle == needle_)
        return;
    // Every row that contains the new text contains the old one, when the new one contains it.
    const bool narrower = filtering() && needle.contains(needle_);
    beginResetModel();
    needle_ = needle;
    // An amount typed with the dots that group its digits, or some of them, matches without.
    digitsNeedle_.clear();
    bool digitsAndDots = true;
    for (QChar c : needle_) {
        if (c.isDigit() && c.unicode() < 128)
            digitsNeedle_ += c;
        else if (c != QLatin1Char('.'))
            digitsAndDots = false;
    }
    if (!digitsAndDots || digitsNeedle_.size() == needle_.size())
        digitsNeedle_.clear();
    if (filtering())
        applyFilter(narrower);
    else
        std::vector<std::uint32_t>().swap(shown_);
    endResetModel();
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
    return parent.isValid() ? 0 : static_cast<int>(visible().size());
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
    const std::vector<std::uint32_t> before = visible();

    // The grid compares cell texts, case-insensitively; keys are made once per row.
    std::vector<QString> keys(rows_.size());
    TSSP r{};
    for (std::uint32_t i : order_) {
        rows_.entry(i, r);
        keys[i] = QString::fromStdString(entryCell(r, column));
    }
    auto less = [&](std::uint32_t a, std::uint32_t b) {
        return QString::compare(keys[a], keys[b], Qt::CaseInsensitive) < 0;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(order_.begin(), order_.end(), less);
    else
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return less(b, a); });
    if (filtering())
        applyFilter(false); // the same rows, in the new order

    // Keep the view's current row and selection on the same records.
    const std::vector<std::uint32_t>& after = visible();
    std::vector<int> newRow(rows_.size());
    for (std::size_t row = 0; row < after.size(); ++row)
        newRow[after[row]] = static_cast<int>(row);
    QModelIndexList fresh;
    fresh.reserve(oldIndexes.size());
    for (const QModelIndex& i : oldIndexes)
        fresh.append(index(newRow[before[static_cast<std::size_t>(i.row())]], i.column()));
    changePersistentIndexList(oldIndexes, fresh);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
