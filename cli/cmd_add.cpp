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
CommandArgs withoutReplace(const CommandArgs& args, bool& replace) {
    CommandArgs rest;
    replace = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Only where an option name stands (odd places after FILE), not as a value.
        if (args[i] == "--ganti" && rest.size() % 2 == 1) {
            replace = true;
            continue;
        }
        rest.push_back(args[i]);
    }
    return rest;
}

int add(const CommandArgs& args) {
    bool replace = false;
    auto readCount =
        readFileAndOptions(withoutReplace(args, replace),
                           {"--no", "--akun", "--setor", "--uraian1", "--uraian2", "--uraian3",
                            "--bulan", "--tahun", "--ketetapan", "--nilai", "--tanggal", "--ttd"},
                           Pemakaian);
    if (!readCount)
        return 1;
    auto& options = readCount->options;
    for (const char* required : {"--akun", "--setor", "--tahun", "--nilai", "--ttd"})
        if (!options.count(required))
            return fail(std::string("Pilihan ") + required + " harus diisi. " + Pemakaian);
    EntryForm form;
    form.accountCode = options["--akun"];
    form.depositCode = options["--setor"];
    form.description1 = options["--uraian1"];
    form.description2 = options["--uraian2"];
    form.description3 = options["--uraian3"];
    form.assessmentNo = options["--ketetapan"];
    form.year = options["--tahun"];
    form.amount = options["--nilai"].empty() ? "0" : options["--nilai"]; // an empty amount is 0
    form.date_ = options.count("--tanggal") ? options["--tanggal"] : todayText();
    form.signerName = options["--ttd"];
    auto month = readMonths(options["--bulan"]);
    if (!month)
        return fail("Bulan \"" + field(options["--bulan"]) +
                    "\" salah; pakai nomor bulan 1 sd 12 dipisah koma, mis. 1,2,12.");
    form.month = *month;

    SSPFile file;
    if (!openForWriting(file, readCount->file))
        return 1;
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        if (auto message = checkBeforeSave(
                taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string(), form.signerName))
            return fail(*message);
        form.no = options.count("--no") ? options["--no"] : std::to_string(file.checkedNoBaru());
        monthWarning(form);
        switch (saveEntry(file, form, replace)) {
        case SaveResult::NumberExists:
            return fail("Data SSP nomor " + field(form.no) +
                        " sudah ada; pakai --ganti untuk menimpanya (\"Data SSP akan diedit?\").");
        case SaveResult::Saved:
        case SaveResult::Replaced:
            break;
        }
        return write(std::to_string(file.RecSSP.NoSSP) + "\n");
    } catch (const EntryFieldError& e) {
        return fail(field(e.what()) + "; data tidak disimpan.");
    } catch (const NumbersExhausted& e) {
        return fail(e.what());
    } catch (const FileError& e) {
        return fail("File data \"" + field(e.fileName()) +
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
