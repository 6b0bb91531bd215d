#pragma once
// The names of the common tax codes beside the entry form's code lists: pointing at an account
// code in ComboBox1's list, or at a deposit-type code in ComboBox2's list (under the account
// code the form shows), shows its name as tool tip, and each box's own tool tip names the code
// it shows. The lists and the texts stay the bare codes: the names are never put into the
// items, so nothing the user typed changes.
#include <QString>

class QComboBox;
class TForm1;

void installCodeNames(TForm1* form);

// The name shown for item `row` of `box` (ComboBox1 or ComboBox2 of `form`); empty when the
// reference list has none.
QString codeNameTip(const TForm1* form, const QComboBox* box, int row);
