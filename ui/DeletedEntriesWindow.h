#pragma once
// "Data SSP Terhapus": the deleted SSP entries that their free records still hold, with
// "Pulihkan", which makes the chosen one an entry again.
#include "data/DeletedEntries.h"

#include <QWidget>
#include <vector>

class QPushButton;
class QTableWidget;

class DeletedEntriesWindow : public QWidget {
    Q_OBJECT
public:
    explicit DeletedEntriesWindow(QWidget* parent = nullptr);

    QTableWidget* table;    // No, Tahun, Tanggal, Nilai, the codes, Uraian
    QPushButton* restore;   // "Pulihkan"
    QPushButton* closeItem; // "Tutup"

    // Fills the list from the main window's data file.
    void refill();
    // "Pulihkan" for the current row: under its own number when that is free, otherwise,
    // after "Ya", under the next free number. The main window's table follows.
    void restoreCurrent();
    // The entries listed, in row order.
    const std::vector<DeletedEntry>& entries() const { return entries_; }

private:
    std::vector<DeletedEntry> entries_;
};

// The window, created on first use and kept.
DeletedEntriesWindow* deletedEntriesWindow();
