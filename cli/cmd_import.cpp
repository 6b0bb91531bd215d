// ssp-tool import FILE CSV: one new entry per row of a spreadsheet's CSV, numbered from the
// next free number in row order. Every row is checked before anything is written; a bad row
// is named with its row number and column, and then nothing is written.
#include "cli/Commands.h"
#include "cli/DataOutput.h"
#include "cli/WriteCommon.h"
#include "data/EntrySave.h"
#include "data/FileIO.h"
#include "data/SSPFile.h"

#include <map>
#include <set>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The columns, named as the options of ssp-tool add.
const std::set<std::string> Kolom = {"akun",  "setor",     "uraian1", "uraian2", "uraian3", "bulan",
                                     "tahun", "ketetapan", "nilai",   "tanggal", "ttd"};
const char* const KolomWajib[] = {"akun", "setor", "tahun", "nilai", "ttd"};

// The separator of the header line: a semicolon (as spreadsheets write in many locales) when
// it comes before any comma, otherwise a comma.
char pemisah(const std::string& text) {
    const auto koma = text.find(','), titikKoma = text.find(';');
    const auto akhirBaris = text.find('\n');
    return titikKoma < koma && titikKoma < akhirBaris ? ';' : ',';
}

// RFC 4180 records: quoted fields may hold separators, quotes ("") and line breaks. Each row
// comes with the line number it starts on. Blank lines are skipped.
std::vector<std::pair<int, Row>> bacaCsv(const std::string& text, char sep) {
    std::vector<std::pair<int, Row>> rows;
    Row row;
    std::string cell;
    bool quoted = false, anything = false;
    int line = 1, rowLine = 1;
    auto endCell = [&] {
        row.push_back(cell);
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        if (anything)
            rows.emplace_back(rowLine, row);
        row.clear();
        anything = false;
    };
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else {
                line += c == '\n';
                cell += c;
            }
            continue;
        }
        if (!anything)
            rowLine = line;
        if (c == '"') {
            quoted = anything = true;
        } else if (c == sep) {
            anything = true;
            endCell();
        } else if (c == '\n') {
            endRow();
            ++line;
        } else if (c != '\r') {
            anything = true;
            cell += c;
        }
    }
    endRow();
    return rows;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string galatBaris(int baris, const std::string& kolom, const std::string& sebab) {
    return "Baris " + std::to_string(baris) + ", kolom " + kolom + ": " + sebab +
           "; tidak ada data yang disimpan.";
}

// The entry forms of every row, or the first error's message.
struct Rencana {
    std::vector<EntryForm> forms;
    std::string galat;
};

Rencana periksa(const std::vector<std::pair<int, Row>>& rows,
                const std::map<std::string, std::size_t>& posisi, const std::string& npwp,
                int noAwal) {
    Rencana r;
    auto sel = [&](const Row& row, const char* nama) {
        auto it = posisi.find(nama);
        return it == posisi.end() ? std::string() : row[it->second];
    };
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto& [baris, row] = rows[k];
        if (row.size() != rows[0].second.size()) {
            r.galat = "Baris " + std::to_string(baris) + ": " + std::to_string(row.size()) +
                      " kolom, seharusnya " + std::to_string(rows[0].second.size()) +
                      "; tidak ada data yang disimpan.";
            return r;
        }
        EntryForm f;
        f.kodeAkun = sel(row, "akun");
        f.kodeSetor = sel(row, "setor");
        f.uraian1 = sel(row, "uraian1");
        f.uraian2 = sel(row, "uraian2");
        f.uraian3 = sel(row, "uraian3");
        f.noKetetapan = sel(row, "ketetapan");
        f.tahun = trim(sel(row, "tahun"));
        f.nilai = trim(sel(row, "nilai"));
        if (f.nilai.empty())
            f.nilai = "0";
        f.tanggal = posisi.count("tanggal") ? sel(row, "tanggal") : tanggalHariIni();
        f.ttd = sel(row, "ttd");
        const auto bulan = bacaBulan(sel(row, "bulan"));
        if (!bulan) {
            r.galat = galatBaris(baris, "bulan",
                                 "\"" + field(sel(row, "bulan")) + "\" bukan daftar bulan 1 sd 12");
            return r;
        }
        f.bulan = *bulan;
        const long no = noAwal + static_cast<long>(r.forms.size());
        if (no > MaxNoSSP) {
            r.galat = galatBaris(baris, "no", NumbersExhausted().what());
            return r;
        }
        f.no = std::to_string(no);
        if (auto pesan = checkBeforeSave(npwp, f.ttd)) {
            r.galat = galatBaris(baris, f.ttd.empty() ? "ttd" : "npwp", *pesan);
            return r;
        }
        try {
            (void)entryFromForm(f, TSSP{});
        } catch (const EntryFieldError& e) {
            r.galat = galatBaris(baris, e.field(), field(e.what()));
            return r;
        }
        r.forms.push_back(f);
    }
    return r;
}

int import(const CommandArgs& args) {
    if (args.size() != 2)
        return gagal("Pemakaian: ssp-tool import FILE CSV.");
    std::string csv;
    try {
        fileio::File in(args[1], fileio::Mode::ReadOnly);
        const std::vector<unsigned char> bytes = in.readAll();
        csv.assign(bytes.begin(), bytes.end());
    } catch (const FileError& e) {
        return gagalBaca(e);
    }
    const auto rows = bacaCsv(csv, pemisah(csv));
    if (rows.empty())
        return gagal("File CSV \"" + field(args[1]) + "\" kosong: baris judul tidak ada.");
    std::map<std::string, std::size_t> posisi;
    for (std::size_t k = 0; k < rows[0].second.size(); ++k) {
        std::string nama = trim(rows[0].second[k]);
        for (char& c : nama)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (!Kolom.count(nama) || posisi.count(nama))
            return gagal("Baris 1, kolom " + std::to_string(k + 1) + ": judul \"" + field(nama) +
                         "\" tidak dikenal atau ganda; judul yang dikenal: akun, setor, uraian1, "
                         "uraian2, uraian3, bulan, tahun, ketetapan, nilai, tanggal, ttd.");
        posisi[nama] = k;
    }
    for (const char* wajib : KolomWajib)
        if (!posisi.count(wajib))
            return gagal(std::string("Baris 1: kolom ") + wajib + " tidak ada.");

    SSPFile file;
    if (!bukaUntukTulis(file, args[0]))
        return 1;
    std::string keluaran;
    try {
        const auto wp = file.findTaxpayer();
        const Rencana rencana =
            periksa(rows, posisi, wp ? wp->NPWP.str() : std::string(), file.NoBaru());
        if (!rencana.galat.empty())
            return gagal(rencana.galat);
        for (const EntryForm& f : rencana.forms) {
            writeNewEntry(file, entryFromForm(f, TSSP{}));
            keluaran += f.no + "\n";
        }
    } catch (const FileError& e) {
        tulis(keluaran); // the entries saved before the failure
        return gagal("File data \"" + field(e.fileName()) +
                     "\" tidak dapat ditulis: " + field(e.reason()) + ".");
    }
    return tulis(keluaran);
}

RegisterCommand reg("import",
                    "import FILE CSV\n"
                    "      satu entri SSP baru per baris CSV, nomor berikutnya menurut urutan "
                    "baris; judul kolom: akun, setor, uraian1, uraian2, uraian3, bulan, tahun, "
                    "ketetapan, nilai, tanggal, ttd; semua baris diperiksa dulu, satu baris "
                    "salah berarti tidak ada yang disimpan; mencetak nomor yang disimpan",
                    import);
} // namespace
