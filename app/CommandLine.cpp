#include "app/CommandLine.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#ifndef SSP_VERSION
#define SSP_VERSION "4.5"
#endif

namespace {

constexpr const char* HelpText =
    "Pemakaian: temboraya-ssp [PILIHAN] [FILE.dssp]\n"
    "Program pengisian, penyimpanan dan pencetakan Surat Setoran Pajak (SSP).\n"
    "FILE.dssp, bila diberikan, dibuka saat mulai seperti dengan \"Buka File\".\n"
    "\n"
    "Pilihan:\n"
    "  --dir FOLDER     bekerja di FOLDER (dibuat bila belum ada)\n"
    "  --folder-data    bekerja di folder \"~/Temboraya SSP\" (dibuat bila belum ada)\n"
    "  --help, -h       tampilkan bantuan ini lalu keluar\n"
    "  --version        tampilkan versi program lalu keluar\n"
    "\n"
    "Tanpa pilihan folder, program bekerja di folder tempat ia dijalankan. File yang dipakai:\n"
    "tanpajudul1.dssp, Setor.kset, sejarah.dsj, logopajak.bmp dan gambar cap <NPWP>.png.\n"
    "Folder baru mendapat logo bawaan. Lihat juga: man temboraya-ssp, ssp-tool(1).\n";

// Options of the GUI toolkit itself, which it reads and removes on start; those in the first
// list take a value.
constexpr std::string_view ToolkitWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-title"};
constexpr std::string_view ToolkitFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                             "-sync"};

template <std::size_t N> bool among(std::string_view arg, const std::string_view (&list)[N]) {
    for (std::string_view known : list)
        if (arg == known)
            return true;
    return false;
}

int usageError(const std::string& what, std::ostream& err) {
    err << "temboraya-ssp: " << what << "\nLihat temboraya-ssp --help.\n";
    return 2;
}

// Walks the arguments after the help and version check: options with their values are
// skipped, every other argument is a data file. Returns the exit status of a usage error.
std::optional<int> walkArguments(int argc, const char* const* argv, std::ostream& err,
                                 std::string* dataFile) {
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dir" || among(arg, ToolkitWithValue)) {
            if (i + 1 >= argc)
                return usageError("pilihan " + std::string(arg) + " memerlukan nilai.", err);
            ++i;
            continue;
        }
        if (arg.starts_with("--dir=") || arg == "--folder-data" || among(arg, ToolkitFlags))
            continue;
        if (arg.starts_with("-") && arg != "-")
            return usageError("pilihan \"" + std::string(arg) + "\" tidak dikenal.", err);
        if (!file.empty())
            return usageError("hanya satu file data yang dapat dibuka (\"" + file + "\", \"" +
                                  std::string(arg) + "\").",
                              err);
        file = arg;
    }
    if (dataFile)
        *dataFile = file;
    return std::nullopt;
}

} // namespace

const char* programVersion() {
    return SSP_VERSION;
}

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    // Help and version win wherever they stand, so that nothing else is looked at first.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out << HelpText;
            return 0;
        }
        if (arg == "--version") {
            out << "temboraya-ssp (Temboraya SSP) " << programVersion() << "\n";
            return 0;
        }
    }
    return walkArguments(argc, argv, err, nullptr);
}

std::string dataFileArgument(int argc, const char* const* argv) {
    std::ostringstream ignored;
    std::string file;
    walkArguments(argc, argv, ignored, &file);
    return file;
}
