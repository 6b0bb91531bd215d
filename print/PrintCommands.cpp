#include "print/PrintCommands.h"

#include "text/Text.h"
#include "text/Titles.h"

#include <stdexcept>

const std::vector<PrintCommand> PrintCommandList = {
    {"mnCetak1", "Cetak Hal 1", {1}},
    {"mnCetak2", "Cetak Hal 2", {2}},
    {"mnCetak3", "Cetak Hal 3", {3}},
    {"mnCetak4", "Cetak Hal 4", {4}},
    {"mnCetak5", "Cetak Hal 5", {5}},
    {"mnCetakall", "Cetak Hal 4 s/d 1", {4, 3, 2, 1}},
    {"mnCetak15", "Cetak Hal 5 s/d 1", {5, 4, 3, 2, 1}},
    {"MenuItem3", "Cetak Hal 1 s/d 4 ", {1, 2, 3, 4}},
    {"MenuItem4", "Cetak Hal 1 s/d 5", {1, 2, 3, 4, 5}},
};

PageState PageSheet;

namespace {

struct SspSheet {
    const char* caption1;
    const char* caption2; // nullptr: copies 1 and 2 leave KetLembar2 as it is
};

const SspSheet sheetList[5] = {
    {"Untuk Arsip WP", nullptr},
    {"Untuk KPPN", nullptr},
    {"Untuk Dilaporkan Oleh", "Wajib Pajak ke KPP"},
    {"Untuk Bank Persepsi/", "Kantor Pos dan Giro"},
    {"Untuk Arsip Wajib Pungut", "Atau Pihak Lain"},
};

void display(const PrintHooks& hooks, const std::string& sentence) {
    if (hooks.message)
        hooks.message(sentence);
}

} // namespace

std::string sheetTitle(int n) {
    return std::string(JudulAplikasi) + " Hal " + std::to_string(n);
}

std::string runTitle(const std::vector<int>& sheet) {
    if (sheet.empty())
        return std::string(JudulAplikasi);
    if (sheet.size() == 1)
        return sheetTitle(sheet.front());
    return sheetTitle(sheet.front()) + " s/d " + std::to_string(sheet.back());
}

std::string pdfFileName(const std::string& title) {
    std::string name;
    for (char c : title)
        if (c != '/' && c != '\0')
            name += c;
    return name + ".pdf";
}

bool CekCetak(const PageInputs& contents, const PrintHooks& hooks) {
    if (!npwpLengthRight(contents.NPWP)) {
        display(hooks, "NPWP harus 15 Angka");
        if (hooks.showTaxpayerWindow)
            hooks.showTaxpayerWindow();
        return false;
    }
    if (contents.TTD.empty()) {
        display(hooks, "Tanda Tangan Masih Kosong");
        return false;
    }
    return true;
}

bool Pkertas(int printableHeight, float factor, const PrintHooks& hooks) {
    if (printableHeight < Skala(3220, factor)) {
        display(hooks, "Panjang kertas kurang dari 27,9 cm (Letter)");
        return false;
    }
    return true;
}

bool Lkertas(int printableWidth, float factor, const PrintHooks& hooks) {
    if (printableWidth < Skala(2350, factor)) {
        display(hooks, "Lebar kertas kurang dari 21 cm (A4)");
        return false;
    }
    return true;
}

bool SiapCetak(PrinterPort& printer, const PageInputs& contents, const PrintHooks& hooks) {
    if (!CekCetak(contents, hooks))
        return false;
    if (!printer.choosePrinter())
        return false;
    PageSheet.FaktorSkala = scaleFactor(printer.resolutionX());
    if (!Pkertas(printer.printableHeight(), PageSheet.FaktorSkala, hooks))
        return false;
    return Lkertas(printer.printableWidth(), PageSheet.FaktorSkala, hooks);
}

void CetakHal(int n, PrinterPort& printer, const PageInputs& contents) {
    if (n < 1 || n > 5)
        throw std::out_of_range("Lembar SSP " + std::to_string(n) + " tidak ada");
    const SspSheet& ls = sheetList[n - 1];
    printer.setTitle(sheetTitle(n));
    PageSheet.NoLembar = std::to_string(n);
    PageSheet.KetLembar1 = ls.caption1;
    if (ls.caption2)
        PageSheet.KetLembar2 = ls.caption2;
    Button2Click(printer.page(), contents, PageSheet, TebalGaris);
}

bool printSheets(const std::vector<int>& sheet, PrinterPort& printer, const PageInputs& contents,
                 const PrintHooks& hooks) {
    if (!SiapCetak(printer, contents, hooks))
        return false;
    struct FinishOnExit {
        PrinterPort& p;
        ~FinishOnExit() { p.finishPrint(); }
    } finish{printer};
    for (int n : sheet)
        CetakHal(n, printer, contents);
    return true;
}

void runPrintCommand(int command, PrinterPort& printer, const PageInputs& contents,
                     const PrintHooks& hooks) {
    if (command < 1 || command > static_cast<int>(PrintCommandList.size()))
        throw std::out_of_range("Perintah cetak " + std::to_string(command) + " tidak ada");
    printSheets(PrintCommandList[static_cast<std::size_t>(command - 1)].sheet, printer, contents,
                hooks);
}
