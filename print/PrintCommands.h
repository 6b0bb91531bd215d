#pragma once
// The nine print commands of the "Cetak_SSP" menu: the checks before printing, the paper
// tests, and the copy sheets (copy number, caption lines and job title of each copy).
#include "print/SSPPage.h"

#include <functional>
#include <string>
#include <vector>

// The chosen printer as the print commands see it.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Shows the printer-selection dialog; false when the user cancels.
    virtual bool choosePrinter() = 0;
    // Horizontal resolution of the chosen printer in dots per inch.
    virtual int resolutionX() = 0;
    // Height and width of the printable area of the chosen paper, in printer pixels.
    virtual int printableHeight() = 0;
    virtual int printableWidth() = 0;
    // The title of the next print job.
    virtual void setTitle(const std::string& title) = 0;
    // Picture loading, print jobs and the page canvas of this printer.
    virtual PageDevice& page() = 0;
    // The run of copies is over (also after a failed copy).
    virtual void finishPrint() {}
};

// What the commands need from the windows around them.
struct PrintHooks {
    // Shows a message box with one sentence.
    std::function<void(const std::string&)> message;
    // Shows the taxpayer window (not modal), after "NPWP harus 15 Angka".
    std::function<void()> showTaxpayerWindow;
};

// One print command: its menu component, caption and the copies it prints, in order.
struct PrintCommand {
    const char* component;
    const char* caption;
    std::vector<int> sheet;
};
// The nine commands in menu order; command number k (1..9) is PrintCommandList[k - 1]:
// 1..5 "Cetak Hal 1".."Cetak Hal 5", 6 "Cetak Hal 4 s/d 1", 7 "Cetak Hal 5 s/d 1",
// 8 "Cetak Hal 1 s/d 4 ", 9 "Cetak Hal 1 s/d 5".
extern const std::vector<PrintCommand> PrintCommandList;

// The page state of printing, kept between copies and commands (KetLembar2 keeps the last
// value a copy 3, 4 or 5 gave it).
extern PageState PageSheet;

// The job title of copy `n`: JudulAplikasi + " Hal " + n.
std::string sheetTitle(int n);
// The title of a run of copies: the copy's title for one copy, else JudulAplikasi + " Hal " +
// first + " s/d " + last.
std::string runTitle(const std::vector<int>& sheet);
// The name of the PDF file a print job titled `title` is offered to be printed to: the title
// without "/" (which would make it a path into a folder), with ".pdf".
std::string pdfFileName(const std::string& title);

// Validates the data: the NPWP must be 15 characters, the signer not empty. Returns false
// (Gagal) after showing the message; an NPWP of the wrong length also shows the taxpayer window.
bool CekCetak(const PageInputs& contents, const PrintHooks& hooks);
// The paper length test: the printable height must reach Skala(3220).
bool Pkertas(int printableHeight, float factor, const PrintHooks& hooks);
// The paper width test: the printable width must reach Skala(2350).
bool Lkertas(int printableWidth, float factor, const PrintHooks& hooks);

// The preparation shared by all commands: CekCetak, the print dialog (cancel stops silently),
// FaktorSkala from the printer's horizontal resolution, Pkertas, Lkertas. True when printing
// may go on.
bool SiapCetak(PrinterPort& printer, const PageInputs& contents, const PrintHooks& hooks);
// One copy (1..5): sets the job title, NoLembar, KetLembar1 (and KetLembar2 for copies 3 to 5)
// and draws the page with the current TebalGaris. Throws when "logopajak.bmp" cannot be loaded.
void CetakHal(int n, PrinterPort& printer, const PageInputs& contents);
// SiapCetak once, then the copies in order; false when SiapCetak stopped it. A copy that
// throws ends the run: the exception propagates and no later copy is printed.
bool printSheets(const std::vector<int>& sheet, PrinterPort& printer, const PageInputs& contents,
                 const PrintHooks& hooks);
// Print command `command` (1..9, see PrintCommandList).
void runPrintCommand(int command, PrinterPort& printer, const PageInputs& contents,
                     const PrintHooks& hooks);
