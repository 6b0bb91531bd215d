#pragma once
// The main window's SSP table as a person uses it in the window tests: a row clicked with the
// mouse (which loads that entry into the entry form) and the text a cell shows.
#include <QString>

// Scrolls row `row` of the table into view and clicks its number with the mouse.
void clickEntryRow(int row = 0);

// The text the table shows in row `row`, column `column`.
QString tableCell(int row, int column);
