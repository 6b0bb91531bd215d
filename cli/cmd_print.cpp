// ssp-tool print, in the print program: SSP entries printed into one PDF file, page by page as
// the print commands print them, without the print dialog. Reads the data file and
// "Setor.kset" only.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/WriteCommon.h"
#include "data/EntryView.h"
#include "data/FileError.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"
#include "print/QtCanvas.h"
#include "text/Text.h"

#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

namespace {

// Digits only (no sign), within from..until.
std::optional<int> parseNumber(const std::string& s, int from, int until) {
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return std::nullopt;
    const std::optional<std::int32_t> n = wholeNumber(s);
    if (!n || *n < from || *n > until)
        return std::nullopt;
    return *n;
}

// "4,3,2,1", "1-5", "5-1", "1,3-4": numbers from..until, ranges in either direction, in the
// order written (a number may repeat). Nothing for an empty part or a number out of range.
std::optional<std::vector<int>> numberList(const std::string& text, int from, int until) {
    std::vector<int> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? comma : comma - start);
        std::size_t dash = part.find('-');
        if (dash == std::string::npos) {
            auto n = parseNumber(part, from, until);
            if (!n)
                return std::nullopt;
            out.push_back(*n);
        } else {
            auto a = parseNumber(part.substr(0, dash), from, until);
            auto b = parseNumber(part.substr(dash + 1), from, until);
            if (!a || !b)
                return std::nullopt;
            for (int n = *a;; n += (*b >= *a ? 1 : -1)) {
                out.push_back(n);
                if (n == *b)
                    break;
            }
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// The line thickness as start-up reads it, without creating or changing "Setor.kset": 0 without
// a settings record (or without the file), 1 when its text is not a whole number.
std::uint8_t readLineThickness() {
    std::error_code ec;
    if (!std::filesystem::exists(TaxCodeFileName, ec))
        return 0;
    // Record by record, and as a rollback of a leftover journal would leave it.
    return readTaxCodeFileReadOnly(TaxCodeFileName).thickness.TebalGaris;
}

// The entry form after a click on the entry's row, and the taxpayer window loaded from the
// same file.
PageInputs contentsFrom(const ShownForm& f, const std::optional<TSSP>& taxpayerRecord) {
    PageInputs contents;
    if (taxpayerRecord) {
        contents.NPWP = taxpayerRecord->NPWP.str();
        contents.NamaWP = taxpayerRecord->NamaWP.str();
        contents.Alamat1 = taxpayerRecord->Alamat1.str();
        contents.Alamat2 = taxpayerRecord->Alamat2.str();
        contents.NOP = taxpayerRecord->NOP.str();
        contents.AlamatOP1 = taxpayerRecord->AlamatOP1.str();
        contents.AlamatOP2 = taxpayerRecord->AlamatOP2.str();
        contents.Kota = taxpayerRecord->Kota.str();
    }
    contents.KodeAkun = f.KodeAkun;
    contents.KodeSetor = f.KodeSetor;
    contents.Uraian1 = f.Uraian1;
    contents.Uraian2 = f.Uraian2;
    contents.Uraian3 = f.Uraian3;
    contents.Bulan = f.Bulan;
    contents.Tahun = f.Tahun;
    contents.No_Ketetapan = f.No_Ketetapan;
    contents.Nilai = f.Nilai;
    contents.Tanggal = f.Tanggal;
    contents.TTD = f.TTD;
    return contents;
}

} // namespace

int printPages(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const auto numbers = numberList(args.value("--entry"), 1, MaxNoSSP);
    if (!numbers)
        throw UsageError{"Daftar nomor SSP \"" + field(quotedPart(args.value("--entry"))) +
                         "\" pada --entry salah; pakai nomor 1 sd " + std::to_string(MaxNoSSP) +
                         " dipisah koma, atau rentang seperti 5-7."};
    auto sheet = numberList(args.value("--copies"), 1, 5);
    if (!sheet)
        throw UsageError{"Daftar lembar \"" + field(quotedPart(args.value("--copies"))) +
                         "\" pada --copies salah; pakai nomor 1 sd 5 dipisah koma, atau rentang "
                         "seperti 1-5 atau 5-1."};
    int dpi = 300;
    if (args.has("--dpi")) {
        auto d = parseNumber(args.value("--dpi"), 72, 2400);
        if (!d)
            throw UsageError{"Resolusi \"" + field(quotedPart(args.value("--dpi"))) +
                             "\" pada --dpi harus bilangan bulat 72 sd 2400."};
        dpi = *d;
    }
    const std::string pdfName = args.value("--pdf");
    if (isRecordFileTarget(pdfName, fileName))
        return fail("File keluaran \"" + field(pdfName) + "\" bukan file PDF baru.");

    // Every listed entry is read before anything is printed: a missing one prints nothing.
    std::vector<PageInputs> entries;
    std::uint8_t thickness = 0;
    try {
        SSPFile file;
        file.openReadOnly(fileName);
        const std::optional<TSSP> taxpayer = file.findTaxpayer();
        for (int number : *numbers) {
            if (!file.findEntry(static_cast<std::uint16_t>(number)))
                return fail("Data SSP nomor " + std::to_string(number) + " tidak ada di \"" +
                            field(fileName) + "\".");
            const ShownForm form = formFromEntry(file.RecSSP);
            // Printed as the window prints it after a click on the row, with the window's
            // warning.
            if (!form.amountExact)
                warn(amountNotExactMessage(form));
            entries.push_back(contentsFrom(form, taxpayer));
        }
    } catch (const FileError& e) {
        return fileFailed("File data", e, "dibaca");
    }
    try {
        thickness = readLineThickness();
    } catch (const FileError& e) {
        return readFailed(e);
    }

    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "ssp-tool";
    char* argv[] = {name, nullptr};
    // Standard error carries the command's own sentences only, not the toolkit's notes.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);

    TebalGaris = thickness;
    bool rejected = false;
    PrintHooks hooks;
    hooks.message = [&rejected](const std::string& sentence) {
        rejected = true;
        warn(sentence);
    };
    try {
        if (isStandardStream(pdfName)) {
            // The pages go to a private file first: the PDF writer needs a file it can seek.
            fileio::PrivateTempFile pages("ssp-pdf", pdfName);
            if (!printPdf(QString::fromStdString(pages.path()), *sheet, dpi, entries, hooks))
                return 1;
            if (!rejected) {
                const std::vector<unsigned char> pdf = pages.contents();
                output(std::string(pdf.begin(), pdf.end()));
            }
        } else if (!printPdf(QString::fromStdString(pdfName), *sheet, dpi, entries, hooks))
            return 1;
    } catch (const FileError& e) {
        return fileFailed("File PDF", e, "ditulis");
    } catch (const std::exception& e) {
        return fail(field(e.what())); // a picture that cannot be loaded
    }
    return rejected ? 1 : 0;
}
