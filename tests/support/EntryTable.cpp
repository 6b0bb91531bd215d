#include "EntryTable.h"

#include "ui/Forms.h"
#include "ui/SspTableModel.h"
#include "ui/Unit1.h"

#include <QTableView>
#include <QTest>

void clickEntryRow(int row) {
    QTableView* t = Form1->StringGrid2;
    const QModelIndex i = Form1->SspModel->index(row, ColNo);
    t->scrollTo(i);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
}

QString tableCell(int row, int column) {
    return Form1->SspModel->data(Form1->SspModel->index(row, column)).toString();
}
