#include "cli/WriteCommon.h"

#include "cli/Commands.h"
#include "data/SafeWrite.h"
#include "text/Text.h"

#include <ctime>
#include <iostream>

bool bukaUntukTulis(SSPFile& file, const std::string& fileName) {
    try {
        file.open(fileName);
        return true;
    } catch (const FileInUse& e) {
        gagal(field(e.message()));
    } catch (const FileError& e) {
        gagal("File data \"" + field(e.fileName()) +
              "\" tidak dapat dibuka untuk ditulis: " + field(e.reason()) + ".");
    }
    return false;
}

std::optional<std::array<bool, 12>> bacaBulan(const std::string& text) {
    std::array<bool, 12> bulan{};
    std::string item;
    auto ambil = [&]() {
        if (item.empty())
            return true;
        if (item.size() > 2 || item.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int m = std::stoi(item);
        item.clear();
        if (m < 1 || m > 12)
            return false;
        bulan[static_cast<std::size_t>(m - 1)] = true;
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == ';') {
            if (!ambil())
                return std::nullopt;
        } else
            item += c;
    }
    if (!ambil())
        return std::nullopt;
    return bulan;
}

namespace {
std::tm hariIni() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}
} // namespace

std::string tanggalHariIni() {
    const std::tm t = hariIni();
    return TanggalTeks(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

void peringatanBulan(const EntryForm& form) {
    int tahun = 0;
    try {
        tahun = StrToInt(form.tahun);
    } catch (const ConvertError&) {
        return; // the save reports the year
    }
    const std::tm t = hariIni();
    for (int m = 1; m <= 12; ++m)
        if (form.bulan[static_cast<std::size_t>(m - 1)] &&
            monthAfterToday(tahun, m, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday)) {
            std::cerr << "Anda Akan membayar pada bulan yang lebih besar dari hari ini\n";
            return;
        }
}
