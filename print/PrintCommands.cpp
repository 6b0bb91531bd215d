#include "print/PrintCommands.h"

#include "text/Characters.h"
#include "text/Judul.h"

#include <stdexcept>

const std::vector<PerintahCetak> DaftarPerintahCetak = {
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

PageState Lembar;

namespace {

struct LembarSSP {
    const char* ket1;
    const char* ket2; // nullptr: copies 1 and 2 leave KetLembar2 as it is
};

const LembarSSP daftarLembar[5] = {
    {"Untuk Arsip WP", nullptr},
    {"Untuk KPPN", nullptr},
    {"Untuk Dilaporkan Oleh", "Wajib Pajak ke KPP"},
    {"Untuk Bank Persepsi/", "Kantor Pos dan Giro"},
    {"Untuk Arsip Wajib Pungut", "Atau Pihak Lain"},
};

void tampilkan(const CetakHooks& hooks, const std::string& kalimat) {
    if (hooks.pesan)
        hooks.pesan(kalimat);
}

} // namespace

std::string judulLembar(int n) {
    return std::string(JudulAplikasi) + " Hal " + std::to_string(n);
}

std::string judulRangkaian(const std::vector<int>& lembar) {
    if (lembar.empty())
        return std::string(JudulAplikasi);
    if (lembar.size() == 1)
        return judulLembar(lembar.front());
    return judulLembar(lembar.front()) + " s/d " + std::to_string(lembar.back());
}

std::string namaFilePdf(const std::string& judul) {
    std::string nama;
    for (char c : judul)
        if (c != '/' && c != '\0')
            nama += c;
    return nama + ".pdf";
}

bool CekCetak(const PageInputs& isi, const CetakHooks& hooks) {
    if (utf8Length(isi.NPWP) != 15) {
        tampilkan(hooks, "NPWP harus 15 Angka");
        if (hooks.tampilkanDataWP)
            hooks.tampilkanDataWP();
        return false;
    }
    if (isi.TTD.empty()) {
        tampilkan(hooks, "Tanda Tangan Masih Kosong");
        return false;
    }
    return true;
}

bool Pkertas(int tinggiCetak, float faktor, const CetakHooks& hooks) {
    if (tinggiCetak < Skala(3220, faktor)) {
        tampilkan(hooks, "Panjang kertas kurang dari 27,9 cm (Letter)");
        return false;
    }
    return true;
}

bool Lkertas(int lebarCetak, float faktor, const CetakHooks& hooks) {
    if (lebarCetak < Skala(2350, faktor)) {
        tampilkan(hooks, "Lebar kertas kurang dari 21 cm (A4)");
        return false;
    }
    return true;
}

bool SiapCetak(PrinterPort& printer, const PageInputs& isi, const CetakHooks& hooks) {
    if (!CekCetak(isi, hooks))
        return false;
    if (!printer.pilihPrinter())
        return false;
    Lembar.FaktorSkala = faktorSkala(printer.resolusiX());
    if (!Pkertas(printer.tinggiCetak(), Lembar.FaktorSkala, hooks))
        return false;
    return Lkertas(printer.lebarCetak(), Lembar.FaktorSkala, hooks);
}

void CetakHal(int n, PrinterPort& printer, const PageInputs& isi) {
    if (n < 1 || n > 5)
        throw std::out_of_range("Lembar SSP " + std::to_string(n) + " tidak ada");
    const LembarSSP& ls = daftarLembar[n - 1];
    printer.setJudul(judulLembar(n));
    Lembar.NoLembar = std::to_string(n);
    Lembar.KetLembar1 = ls.ket1;
    if (ls.ket2)
        Lembar.KetLembar2 = ls.ket2;
    Button2Click(printer.halaman(), isi, Lembar, TebalGaris);
}

bool cetakLembar(const std::vector<int>& lembar, PrinterPort& printer, const PageInputs& isi,
                 const CetakHooks& hooks) {
    if (!SiapCetak(printer, isi, hooks))
        return false;
    struct Selesai {
        PrinterPort& p;
        ~Selesai() { p.selesaiCetak(); }
    } selesai{printer};
    for (int n : lembar)
        CetakHal(n, printer, isi);
    return true;
}

void cetakPerintah(int perintah, PrinterPort& printer, const PageInputs& isi,
                   const CetakHooks& hooks) {
    if (perintah < 1 || perintah > static_cast<int>(DaftarPerintahCetak.size()))
        throw std::out_of_range("Perintah cetak " + std::to_string(perintah) + " tidak ada");
    cetakLembar(DaftarPerintahCetak[static_cast<std::size_t>(perintah - 1)].lembar, printer, isi,
                hooks);
}
