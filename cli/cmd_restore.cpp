// ssp-tool restore FILE N [--as M] [--record R]: "Pulihkan" of "Data SSP Terhapus" for the
// deleted entry number N, under the data file's lock. With --as the entry comes back under
// number M; --record (earlier --rekaman) picks one of several deleted entries that carry the same
// number.
#include "cli/Commands.h"
#include "cli/WriteCommon.h"
#include "data/DeletedEntries.h"
#include "data/SSPFile.h"
#include "text/Text.h"

#include <optional>

namespace {
// A number 1..max, or nothing.
std::optional<long> numberIn(const std::string& text, long max) {
    try {
        const int n = StrToInt(text);
        if (n >= 1 && n <= max)
            return n;
    } catch (const ConvertError&) {
    }
    return std::nullopt;
}
} // namespace

int runRestore(const Arguments& args) {
    const std::string& fileName = args.positional[0];
    const auto no = numberIn(args.positional[1], MaxNoSSP);
    if (!no)
        throw UsageError{"Nomor SSP \"" + field(quotedPart(args.positional[1])) +
                         "\" harus bilangan bulat 1 sd " + std::to_string(MaxNoSSP) + "."};
    std::optional<long> as;
    if (args.has("--as") && !(as = numberIn(args.value("--as"), MaxNoSSP)))
        throw UsageError{"Nomor baru \"" + field(quotedPart(args.value("--as"))) +
                         "\" pada --as harus bilangan bulat 1 sd " + std::to_string(MaxNoSSP) +
                         "."};
    std::optional<long> position;
    if (args.has("--record")) {
        const std::string r = args.value("--record");
        if (r.empty() || r.size() > 9 || r.find_first_not_of("0123456789") != std::string::npos)
            throw UsageError{"Rekaman \"" + field(quotedPart(r)) +
                             "\" pada --record harus bilangan bulat 0 atau lebih."};
        position = std::stol(r);
    }

    SSPFile file;
    if (!openForWriting(file, fileName))
        return 1;
    try {
        std::vector<DeletedEntry> match;
        for (const DeletedEntry& d : deletedEntries(file))
            if (d.record.NoSSP == *no && (!position || d.position == *position))
                match.push_back(d);
        if (match.empty())
            return fail("Tidak ada data SSP terhapus nomor " + std::to_string(*no) +
                        (position ? " di rekaman " + std::to_string(*position) : std::string()) +
                        " di \"" + field(fileName) + "\".");
        if (match.size() > 1) {
            std::string where;
            for (const DeletedEntry& d : match)
                where += (where.empty() ? "" : ", ") + std::to_string(d.position);
            return fail("Ada " + std::to_string(match.size()) + " data SSP terhapus nomor " +
                        std::to_string(*no) + " (rekaman " + where +
                        "); pilih satu dengan --record.");
        }
        const std::uint16_t target = static_cast<std::uint16_t>(as.value_or(*no));
        switch (restoreEntry(file, match[0], target)) {
        case RestoreResult::Restored:
            output(std::to_string(target) + "\n");
            return 0;
        case RestoreResult::NumberInUse: {
            const int next = file.NoBaru();
            return fail("Nomor SSP " + std::to_string(target) + " sudah dipakai" +
                        (next <= MaxNoSSP ? "; pulihkan dengan --as " + std::to_string(next) +
                                                " (nomor berikutnya)."
                                          : "."));
        }
        case RestoreResult::Gone:
            break;
        }
        return fail("Data SSP terhapus nomor " + std::to_string(*no) + " sudah tidak ada.");
    } catch (const FileError& e) {
        return fileFailed("File data", e, "ditulis");
    }
}
