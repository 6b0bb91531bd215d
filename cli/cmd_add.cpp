// ssp-tool add FILE ...: the main window's "Simpan  SSP" with the given form contents, with
// the same checks and messages, under the data file's lock.
#include "cli/Commands.h"
#include "cli/WriteCommon.h"
#include "data/EntrySave.h"
#include "data/SSPFile.h"

namespace {
// The entry form as the options fill it; the number is left to the caller.
EntryForm formFrom(const Arguments& args) {
    EntryForm form;
    form.accountCode = args.value("--account");
    form.depositCode = args.value("--deposit");
    form.description1 = args.value("--description1");
    form.description2 = args.value("--description2");
    form.description3 = args.value("--description3");
    form.assessmentNo = args.value("--assessment");
    form.year = args.value("--year");
    form.amount = args.value("--amount"); // checked by runAdd
    form.date = args.has("--date") ? args.value("--date") : todayText();
    form.signerName = args.value("--signer");
    return form;
}
} // namespace

int runAdd(const Arguments& args) {
    EntryForm form = formFrom(args);
    const auto digits = amountDigits(form.amount);
    if (!digits)
        return fail(amountRefused(form.amount) + "; data tidak disimpan.");
    form.amount = *digits;
    const std::string months = args.value("--months");
    auto month = readMonths(months);
    if (!month)
        throw UsageError{"Bulan \"" + field(quotedPart(months)) +
                         "\" pada --months salah; pakai bulan 1 sd 12 dipisah koma, mis. 1,2,12."};
    form.month = *month;

    SSPFile file;
    if (!openForWriting(file, args.positional[0]))
        return 1;
    try {
        const auto taxpayerRecord = file.findTaxpayer();
        std::string number; // the number the save looks up
        SaveCallbacks steps;
        steps.refused = [](const SaveRefusal& refusal) { fail(refusal.message); };
        steps.checked = [&](EntryForm& f) {
            f.no = args.has("--number") ? args.value("--number")
                                        : std::to_string(file.checkedNoBaru());
            number = f.no;
            monthWarning(f);
            // A value that does not convert is named before an existing number is: the
            // options are all given at once, there is no question in between.
            (void)entryFromForm(f, TSSP{});
            return true;
        };
        // The window's "Data SSP akan diedit?" is answered by --replace.
        steps.confirmReplace = [&] { return args.flag("--replace"); };
        switch (saveEntry(file, taxpayerRecord ? taxpayerRecord->NPWP.str() : std::string(), form,
                          steps)) {
        case SaveResult::Refused:
        case SaveResult::Stopped:
            return 1;
        case SaveResult::NumberExists:
            return fail(
                "Data SSP nomor " + field(number) +
                " sudah ada; pakai --replace untuk menimpanya (\"Data SSP akan diedit?\").");
        case SaveResult::Saved:
        case SaveResult::Replaced:
            break;
        }
        savedNote("Data SSP nomor " + std::to_string(file.RecSSP.NoSSP));
        output(std::to_string(file.RecSSP.NoSSP) + "\n");
        return 0;
    } catch (const EntryFieldError& e) {
        return fail(field(e.what()) + "; data tidak disimpan.");
    } catch (const NumbersExhausted& e) {
        return fail(e.what());
    } catch (const FileError& e) {
        return fileFailed("File data", e, "ditulis");
    }
}
