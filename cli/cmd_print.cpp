// ssp-tool print: one SSP entry printed into a PDF file, page by page as the print commands
// print it, without the print dialog. Reads the data file and "Setor.kset" only.
#include "cli/Commands.h"
#include "data/EntryView.h"
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"
#include "print/QtCanvas.h"
#include "text/Characters.h"
#include "text/Text.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

namespace {

constexpr const char* Pemakaian =
    "Pemakaian: ssp-tool print FILE --entry NOMOR --copies DAFTAR --pdf KELUARAN.pdf "
    "[--dpi RESOLUSI] (DAFTAR misalnya 4,3,2,1 atau 1-5 atau 5-1).";

// Digits only (no sign), within dari..sampai.
std::optional<int> bilangan(const std::string& s, int dari, int sampai) {
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return std::nullopt;
    const std::optional<std::int32_t> n = wholeNumber(s);
    if (!n || *n < dari || *n > sampai)
        return std::nullopt;
    return *n;
}

// "4,3,2,1", "1-5", "5-1", "1,3-4": copy numbers 1 to 5, ranges in either direction.
std::optional<std::vector<int>> daftarLembar(const std::string& teks) {
    std::vector<int> out;
    std::size_t awal = 0;
    while (true) {
        std::size_t koma = teks.find(',', awal);
        std::string bagian = teks.substr(awal, koma == std::string::npos ? koma : koma - awal);
        std::size_t strip = bagian.find('-');
        if (strip == std::string::npos) {
            auto n = bilangan(bagian, 1, 5);
            if (!n)
                return std::nullopt;
            out.push_back(*n);
        } else {
            auto a = bilangan(bagian.substr(0, strip), 1, 5);
            auto b = bilangan(bagian.substr(strip + 1), 1, 5);
            if (!a || !b)
                return std::nullopt;
            for (int n = *a;; n += (*b >= *a ? 1 : -1)) {
                out.push_back(n);
                if (n == *b)
                    break;
            }
        }
        if (koma == std::string::npos)
            break;
        awal = koma + 1;
    }
    return out;
}

// The line thickness as start-up reads it, without creating or changing "Setor.kset": 0 without
// a settings record (or without the file), 1 when its text is not a whole number.
std::uint8_t bacaTebalGaris() {
    std::error_code ec;
    if (!std::filesystem::exists(NamaFileKode, ec))
        return 0;
    // Record by record, and as a rollback of a leftover journal would leave it.
    return readTaxCodeFileReadOnly(NamaFileKode).thickness.TebalGaris;
}

// The entry form after a click on the entry's row, and the taxpayer window loaded from the
// same file.
PageInputs isiDari(const ShownForm& f, const std::optional<TSSP>& wp) {
    PageInputs isi;
    if (wp) {
        isi.NPWP = wp->NPWP.str();
        isi.NamaWP = wp->NamaWP.str();
        isi.Alamat1 = wp->Alamat1.str();
        isi.Alamat2 = wp->Alamat2.str();
        isi.NOP = wp->NOP.str();
        isi.AlamatOP1 = wp->AlamatOP1.str();
        isi.AlamatOP2 = wp->AlamatOP2.str();
        isi.Kota = wp->Kota.str();
    }
    isi.KodeAkun = f.KodeAkun;
    isi.KodeSetor = f.KodeSetor;
    isi.Uraian1 = f.Uraian1;
    isi.Uraian2 = f.Uraian2;
    isi.Uraian3 = f.Uraian3;
    isi.Bulan = f.Bulan;
    isi.Tahun = f.Tahun;
    isi.No_Ketetapan = f.No_Ketetapan;
    isi.Nilai = f.Nilai;
    isi.Tanggal = f.Tanggal;
    isi.TTD = f.TTD;
    return isi;
}

bool berakhiran(const std::string& s, const std::string& akhir) {
    return upperAscii(s).ends_with(upperAscii(akhir));
}

int print(const CommandArgs& args) {
    auto dibaca = readFileAndOptions(args, {"--entry", "--copies", "--pdf", "--dpi"}, Pemakaian);
    if (!dibaca)
        return 1;
    const std::string namaFile = dibaca->file;
    std::map<std::string, std::string>& opsi = dibaca->options;
    if (!opsi.count("--entry") || !opsi.count("--copies") || !opsi.count("--pdf"))
        return gagal(Pemakaian);
    auto nomor = bilangan(opsi["--entry"], 1, MaxNoSSP);
    if (!nomor)
        return gagal("Nomor SSP \"" + field(opsi["--entry"]) + "\" harus bilangan bulat 1 sd " +
                     std::to_string(MaxNoSSP) + ".");
    auto lembar = daftarLembar(opsi["--copies"]);
    if (!lembar)
        return gagal("Daftar lembar \"" + field(opsi["--copies"]) +
                     "\" salah; pakai nomor 1 sd 5 dipisah koma, atau rentang seperti 1-5 atau "
                     "5-1.");
    int dpi = 300;
    if (opsi.count("--dpi")) {
        auto d = bilangan(opsi["--dpi"], 72, 2400);
        if (!d)
            return gagal("Resolusi \"" + field(opsi["--dpi"]) +
                         "\" harus bilangan bulat 72 sd 2400.");
        dpi = *d;
    }
    const std::string keluaran = opsi["--pdf"];
    // The PDF never replaces one of the program's record files.
    std::error_code ec;
    if (berakhiran(keluaran, ".dssp") || berakhiran(keluaran, ".kset") ||
        berakhiran(keluaran, ".dsj") || std::filesystem::equivalent(keluaran, namaFile, ec))
        return gagal("File keluaran \"" + field(keluaran) + "\" bukan file PDF baru.");

    PageInputs isi;
    std::uint8_t tebal = 0;
    try {
        SSPFile file;
        file.openReadOnly(namaFile);
        if (!file.findEntry(static_cast<std::uint16_t>(*nomor)))
            return gagal("Data SSP nomor " + std::to_string(*nomor) + " tidak ada di \"" +
                         field(namaFile) + "\".");
        const ShownForm form = formFromEntry(file.RecSSP);
        // Printed as the window prints it after a click on the row, with the window's warning.
        if (!form.nilaiTepat)
            std::cerr << amountNotExactMessage(form) << "\n";
        isi = isiDari(form, file.findTaxpayer());
    } catch (const FileError& e) {
        return gagal("File data \"" + field(e.fileName()) + "\" tidak dapat dibaca: " + e.reason() +
                     ".");
    }
    try {
        tebal = bacaTebalGaris();
    } catch (const FileError& e) {
        return gagal("File \"" + field(e.fileName()) + "\" tidak dapat dibaca: " + e.reason() +
                     ".");
    }

    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nama[] = "ssp-tool";
    char* argv[] = {nama, nullptr};
    // Standard error carries the command's own sentences only, not the toolkit's notes.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);

    TebalGaris = tebal;
    bool ditolak = false;
    CetakHooks hooks;
    hooks.pesan = [&ditolak](const std::string& kalimat) {
        ditolak = true;
        std::cerr << kalimat << "\n";
    };
    try {
        if (!cetakPdf(QString::fromStdString(keluaran), *lembar, dpi, isi, hooks))
            return 1;
    } catch (const std::exception& e) {
        return gagal(e.what());
    }
    return ditolak ? 1 : 0;
}

RegisterCommand reg("print",
                    "print FILE --entry NOMOR --copies DAFTAR --pdf KELUARAN.pdf [--dpi RESOLUSI]\n"
                    "      cetak SSP nomor NOMOR ke PDF A4, satu halaman per lembar menurut DAFTAR "
                    "(mis. 4,3,2,1 atau 1-5 atau 5-1); logopajak.bmp dan gambar cap dari folder "
                    "kerja, tebal garis dari Setor.kset; resolusi bawaan 300",
                    print);
} // namespace
