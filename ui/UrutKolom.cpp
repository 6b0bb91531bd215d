#include "ui/UrutKolom.h"

#include <QHeaderView>
#include <QTableWidget>

void pasangUrutKolom(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sectionClicked, grid, [grid, header](int kolom) {
        if (kolom <= 0)
            return; // the hidden first column holds nothing
        Qt::SortOrder arah = Qt::AscendingOrder;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == kolom &&
            header->sortIndicatorOrder() == Qt::AscendingOrder)
            arah = Qt::DescendingOrder;
        header->setSortIndicatorShown(true);
        header->setSortIndicator(kolom, arah);
        grid->sortItems(kolom, arah);
    });
}
