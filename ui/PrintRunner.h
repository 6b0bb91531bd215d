#pragma once
// The nine print commands as the main window runs them: the checks, the print dialog and the
// copies on the printer chosen there, with messages in message boxes.
#include "print/PrintCommands.h"

class QPrintDialog;
class QPrinter;
class QWidget;

// The printer of the print commands; the one chosen in the dialog stays chosen for later
// commands.
QPrinter& printerSSP();

// Offers "print to file" in `dialog` as the file pdfFileName(job title of its printer) in the
// working folder. The toolkit would offer the job title as it is, whose "s/d" names a folder,
// and in the home folder whenever the working folder lies outside it.
void suggestPrintFile(QPrintDialog& dialog);

// Runs print command `command` (1..9, in the order of PrintCommandList: "Cetak Hal 1" ..
// "Cetak Hal 5", "Cetak Hal 4 s/d 1", "Cetak Hal 5 s/d 1", "Cetak Hal 1 s/d 4 ",
// "Cetak Hal 1 s/d 5") for what the entry form and the taxpayer window show in `contents`.
// A failed check shows its message (an NPWP of the wrong length also shows the taxpayer
// window); a cancelled dialog prints nothing; a copy that cannot be printed (the logo) goes to
// the central error report and ends the run.
void runPrint(int command, const PageInputs& contents, QWidget* parent);

// "Pratinjau Cetak": the checks of the print commands (the data, the paper of the printer chosen
// last, the logo), then the copies "Hal 1" to "Hal 5" in the toolkit's print preview window,
// drawn exactly as the printer gets them; the user can print from there. A failed check shows
// its message and no preview; a missing logo goes to the central error report as it does when
// printing.
void runPreview(const PageInputs& contents, QWidget* parent);
