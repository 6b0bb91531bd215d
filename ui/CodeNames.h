#pragma once
// The names of the common tax codes beside the entry form's code lists: each account code of
// ComboBox1 and each deposit-type code of ComboBox2 (under the account code shown) carries its
// name as tool tip, and so does each box for the code it shows. The stored texts stay the bare
// codes.
class TForm1;

void installCodeNames(TForm1* form);
