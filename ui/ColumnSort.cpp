#include "ui/ColumnSort.h"

#include <QHeaderView>
#include <QTableWidget>
#include <memory>
#include <utility>

void installColumnSort(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    // The last sort of this list; the header flips its own indicator on a click, so the order
    // is kept here.
    auto last = std::make_shared<std::pair<int, Qt::SortOrder>>(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, grid, [grid, header, last](int column) {
        if (column <= 0)
            return; // the hidden first column holds nothing
        Qt::SortOrder direction = Qt::AscendingOrder;
        if (header->isSortIndicatorShown() && last->first == column &&
            last->second == Qt::AscendingOrder)
            direction = Qt::DescendingOrder;
        *last = {column, direction};
        header->setSortIndicatorShown(true);
        header->setSortIndicator(column, direction);
        grid->sortItems(column, direction);
    });
}
