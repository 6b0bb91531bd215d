#pragma once
// Sorting of a list by a click on a column title, as the lists of the tax-code and report
// windows do it: the rows are sorted once by the texts of that column (a second click on the
// same title reverses the order); a later refill shows the rows in file order again.
class QTableWidget;

void installColumnSort(QTableWidget* grid);
