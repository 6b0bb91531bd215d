#pragma once
// What the program shows of a stored SSP entry: the texts of its row in the SSP table, and the
// entry form as a click on that row fills it. The main window, its print preview and ssp-tool
// (list, print) all take them from here, so that every stored value, however odd, is shown,
// listed and printed alike.
#include "data/Records.h"

#include <array>
#include <functional>
#include <string>

// Columns of the SSP table; column 0 is the empty fixed column.
enum EntryColumn : int {
    ColNo = 1,
    ColYear = 2,
    ColDate = 3,
    ColAmount = 4, // grouped by threes, "Nilai Terlalu Besar" when there are no digits to group
    ColAccountCode = 5,
    ColDepositCode = 6,
    ColDescription1 = 7,
    ColAssessmentNo = 8,
    ColJanuary = 9,      // 9 .. 20: the month flags January .. December, the stored byte in decimal
    ColAmountPlain = 21, // the amount in the general number format, ungrouped
    ColDescription2 = 22,
    ColDescription3 = 23,
    ColSigner = 24,
    EntryColumnCount = 25
};

// The text of table column `column` for a stored entry; empty for column 0 and any other
// column. Stored texts come out as valid UTF-8: a byte that is not part of a well-formed
// character becomes U+FFFD.
std::string entryCell(const TSSP& entry, int column);
// The same, added to the end of `out`.
void appendEntryCell(std::string& out, const TSSP& entry, int column);
// The column shows a stored text (any bytes); the others show numbers, digits and signs only.
bool isTextColumn(int column);

// The entry form after a click on a row: the texts the controls get.
struct ShownForm {
    std::string NoSSP;                 // Label1
    std::string KodeAkun;              // ComboBox1
    std::string KodeSetor;             // ComboBox2
    std::string Uraian1;               // Edit7
    std::string Uraian2;               // Edit8
    std::string Uraian3;               // Edit9
    std::string No_Ketetapan;          // Edit6
    std::string Tahun;                 // Edit12
    std::string Nilai;                 // Edit13: whole rupiah as plain digits, or empty
    std::string Tanggal;               // Edit15
    std::array<std::string, 12> Bulan; // captions of Button4 .. Button15: "X" or empty
    std::string TTD;                   // ComboBox3
    std::string StoredAmount;          // the row's "Bayar" text, the amount as stored
    // False when the stored amount (column "Bayar") is not a whole number of rupiah that the
    // amount edit can hold; the edit then has the whole rupiah part, or stays empty when the
    // amount is negative, too large or not a number.
    bool amountExact = true;
};

// The form filled from a row whose column texts `cell` gives: every value comes from the row
// itself, so a row loads the same after the table was sorted.
ShownForm formFromRow(const std::function<std::string(int column)>& cell);
// The form for a stored entry: formFromRow over that entry's row.
ShownForm formFromEntry(const TSSP& entry);

// The sentence telling the user that the amount of `form` was not taken as stored (for a form
// whose amountExact is false).
std::string amountNotExactMessage(const ShownForm& form);
