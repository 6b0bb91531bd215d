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
    virtual bool pilihPrinter() = 0;
    // Horizontal resolution of the chosen printer in dots per inch.
    virtual int resolusiX() = 0;
    // Height and width of the printable area of the chosen paper, in printer pixels.
    virtual int tinggiCetak() = 0;
    virtual int lebarCetak() = 0;
    // The title of the next print job.
    virtual void setJudul(const std::string& judul) = 0;
    // Picture loading, print jobs and the page canvas of this printer.
    virtual PageDevice& halaman() = 0;
    // The run of copies is over (also after a failed copy).
    virtual void selesaiCetak() {}
};

// What the commands need from the windows around them.
struct CetakHooks {
    // Shows a message box with one sentence.
    std::function<void(const std::string&)> pesan;
    // Shows the taxpayer window (not modal), after "NPWP harus 15 Angka".
    std::function<void()> tampilkanDataWP;
};

// One print command: its menu component, caption and the copies it prints, in order.
struct PerintahCetak {
    const char* komponen;
    const char* caption;
    std::vector<int> lembar;
};
// The nine commands in menu order; command number k (1..9) is DaftarPerintahCetak[k - 1]:
// 1..5 "Cetak Hal 1".."Cetak Hal 5", 6 "Cetak Hal 4 s/d 1", 7 "Cetak Hal 5 s/d 1",
// 8 "Cetak Hal 1 s/d 4 ", 9 "Cetak Hal 1 s/d 5".
extern const std::vector<PerintahCetak> DaftarPerintahCetak;

// The page state of printing, kept between copies and commands (KetLembar2 keeps the last
// value a copy 3, 4 or 5 gave it).
extern PageState Lembar;

// The job title of copy `n`: JudulAplikasi + " Hal " + n.
std::string judulLembar(int n);
// The title of a run of copies: the copy's title for one copy, else JudulAplikasi + " Hal " +
// first + " s/d " + last.
std::string judulRangkaian(const std::vector<int>& lembar);
// The name of the PDF file a print job titled `judul` is offered to be printed to: the title
// without "/" (which would make it a path into a folder), with ".pdf".
std::string namaFilePdf(const std::string& judul);

// Validates the data: the NPWP must be 15 characters, the signer not empty. Returns false
// (Gagal) after showing the message; an NPWP of the wrong length also shows the taxpayer window.
bool CekCetak(const PageInputs& isi, const CetakHooks& hooks);
// The paper length test: the printable height must reach Skala(3220).
bool Pkertas(int tinggiCetak, float faktor, const CetakHooks& hooks);
// The paper width test: the printable width must reach Skala(2350).
bool Lkertas(int lebarCetak, float faktor, const CetakHooks& hooks);

// The preparation shared by all commands: CekCetak, the print dialog (cancel stops silently),
// FaktorSkala from the printer's horizontal resolution, Pkertas, Lkertas. True when printing
// may go on.
bool SiapCetak(PrinterPort& printer, const PageInputs& isi, const CetakHooks& hooks);
// One copy (1..5): sets the job title, NoLembar, KetLembar1 (and KetLembar2 for copies 3 to 5)
// and draws the page with the current TebalGaris. Throws when "logopajak.bmp" cannot be loaded.
void CetakHal(int n, PrinterPort& printer, const PageInputs& isi);
// SiapCetak once, then the copies in order; false when SiapCetak stopped it. A copy that
// throws ends the run: the exception propagates and no later copy is printed.
bool cetakLembar(const std::vector<int>& lembar, PrinterPort& printer, const PageInputs& isi,
                 const CetakHooks& hooks);
// Print command `perintah` (1..9, see DaftarPerintahCetak).
void cetakPerintah(int perintah, PrinterPort& printer, const PageInputs& isi,
                   const CetakHooks& hooks);
