#include "ui/UrutKolom.h"

#include <QHeaderView>
#include <QTableWidget>
#include <memory>
#include <utility>

void pasangUrutKolom(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    // The last sort of this list; the header flips its own indicator on a click, so the order
    // is kept here.
    auto terakhir = std::make_shared<std::pair<int, Qt::SortOrder>>(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, grid,
                     [grid, header, terakhir](int kolom) {
                         if (kolom <= 0)
                             return; // the hidden first column holds nothing
                         Qt::SortOrder arah = Qt::AscendingOrder;
                         if (header->isSortIndicatorShown() && terakhir->first == kolom &&
                             terakhir->second == Qt::AscendingOrder)
                             arah = Qt::DescendingOrder;
                         *terakhir = {kolom, arah};
                         header->setSortIndicatorShown(true);
                         header->setSortIndicator(kolom, arah);
                         grid->sortItems(kolom, arah);
                     });
}
