#include "FuzzFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

// Kept as plain characters so the clean-up at exit does not depend on destruction order.
static char scratchName[4096];

static const fs::path& scratchDir() {
    static const fs::path dir = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("ssp-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        d.string().copy(scratchName, sizeof scratchName - 1);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(fs::path(scratchName), ignored);
        });
        return d;
    }();
    return dir;
}

std::string scratchPath(const std::string& name) {
    return (scratchDir() / name).string();
}

std::string writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = scratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size)
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
