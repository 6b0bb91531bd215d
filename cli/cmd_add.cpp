// ssp-tool add FILE ...: the main window's "Simpan  SSP" with the given form contents, with
// the same checks and messages, under the data file's lock.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/WriteCommon.h"
#include "data/EntrySave.h"
#include "data/SSPFile.h"

#include <algorithm>

namespace {

constexpr const char* Pemakaian =
    "Pemakaian: ssp-tool add FILE [--no N] --akun A --setor S [--uraian1 T] [--uraian2 T] "
    "[--uraian3 T] [--bulan 1,2,12] --tahun Y [--ketetapan K] --nilai V [--tanggal T] --ttd NAMA "
    "[--ganti].";

// The options without the flag --ganti, and whether it was given.
CommandArgs tanpaGanti(const CommandArgs& args, bool& ganti) {
    CommandArgs rest;
    ganti = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Only where an option name stands (odd places after FILE), not as a value.
        if (args[i] == "--ganti" && rest.size() % 2 == 1) {
            ganti = true;
            continue;
        }
        rest.push_back(args[i]);
    }
    return rest;
}

int add(const CommandArgs& args) {
    bool ganti = false;
    auto dibaca =
        readFileAndOptions(tanpaGanti(args, ganti),
                           {"--no", "--akun", "--setor", "--uraian1", "--uraian2", "--uraian3",
                            "--bulan", "--tahun", "--ketetapan", "--nilai", "--tanggal", "--ttd"},
                           Pemakaian);
    if (!dibaca)
        return 1;
    auto& opsi = dibaca->options;
    for (const char* wajib : {"--akun", "--setor", "--tahun", "--nilai", "--ttd"})
        if (!opsi.count(wajib))
            return gagal(std::string("Pilihan ") + wajib + " harus diisi. " + Pemakaian);
    EntryForm form;
    form.kodeAkun = opsi["--akun"];
    form.kodeSetor = opsi["--setor"];
    form.uraian1 = opsi["--uraian1"];
    form.uraian2 = opsi["--uraian2"];
    form.uraian3 = opsi["--uraian3"];
    form.noKetetapan = opsi["--ketetapan"];
    form.tahun = opsi["--tahun"];
    form.nilai = opsi["--nilai"].empty() ? "0" : opsi["--nilai"]; // an empty amount is 0
    form.tanggal = opsi.count("--tanggal") ? opsi["--tanggal"] : tanggalHariIni();
    form.ttd = opsi["--ttd"];
    auto bulan = bacaBulan(opsi["--bulan"]);
    if (!bulan)
        return gagal("Bulan \"" + field(opsi["--bulan"]) +
                     "\" salah; pakai nomor bulan 1 sd 12 dipisah koma, mis. 1,2,12.");
    form.bulan = *bulan;

    SSPFile file;
    if (!bukaUntukTulis(file, dibaca->file))
        return 1;
    try {
        const auto wp = file.findTaxpayer();
        if (auto pesan = checkBeforeSave(wp ? wp->NPWP.str() : std::string(), form.ttd))
            return gagal(*pesan);
        form.no = opsi.count("--no") ? opsi["--no"] : std::to_string(file.checkedNoBaru());
        peringatanBulan(form);
        switch (saveEntry(file, form, ganti)) {
        case SaveResult::NumberExists:
            return gagal("Data SSP nomor " + field(form.no) +
                         " sudah ada; pakai --ganti untuk menimpanya (\"Data SSP akan diedit?\").");
        case SaveResult::Saved:
        case SaveResult::Replaced:
            break;
        }
        return tulis(std::to_string(file.RecSSP.NoSSP) + "\n");
    } catch (const EntryFieldError& e) {
        return gagal(field(e.what()) + "; data tidak disimpan.");
    } catch (const NumbersExhausted& e) {
        return gagal(e.what());
    } catch (const FileError& e) {
        return gagal("File data \"" + field(e.fileName()) +
                     "\" tidak dapat ditulis: " + field(e.reason()) + ".");
    }
}

RegisterCommand reg("add",
                    "add FILE [--no N] --akun A --setor S [--uraian1 T] [--uraian2 T] "
                    "[--uraian3 T] [--bulan 1,2,12] --tahun Y [--ketetapan K] --nilai V "
                    "[--tanggal T] --ttd NAMA [--ganti]\n"
                    "      simpan entri SSP seperti \"Simpan  SSP\"; tanpa --no memakai nomor "
                    "berikutnya; nomor yang sudah ada hanya ditimpa dengan --ganti; mencetak "
                    "nomor yang disimpan",
                    add);
} // namespace
