#pragma once
// The toolkit's own texts in Indonesian: the program's translation of the toolkit's strings
// (ui/translations/qt_id.ts) and the file dialog's size and date columns.

// Installs the translation. A string is looked up under its own context first, then under the
// context "AnyContext", which holds the toolkit strings whose context differs between versions
// of the toolkit (the print dialog's options, the printer properties' job tab, the page order).
void installIndonesianTranslation();

// Every file dialog the program opens shows its "Ukuran" and "Tanggal Diubah" columns the
// Indonesian way ("744 byte", "1,5 kB", "15 Des 2026 10.00"): the toolkit writes them in the
// system's locale, which is not the program's.
void showFileColumnsInIndonesian();
