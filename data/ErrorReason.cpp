#include "data/ErrorReason.h"

#include <cerrno>
#include <cstring>

namespace {

struct Wording {
    int code;
    const char* text;
};

// The reasons a user meets when opening, reading and writing files.
constexpr Wording Wordings[] = {
    {ENOENT, "File atau folder tidak ditemukan"},
    {EACCES, "Akses ditolak"},
    {EPERM, "Akses ditolak"},
    {EISDIR, "Yang dipilih adalah sebuah folder"},
    {ENOTDIR, "Bagian dari jalur bukan sebuah folder"},
    {ENOSPC, "Disk penuh"},
    {EDQUOT, "Kuota disk habis"},
    {EFBIG, "File terlalu besar"},
    {EROFS, "Sistem file hanya dapat dibaca"},
    {EIO, "Kesalahan baca/tulis perangkat (input/output)"},
    {EEXIST, "File sudah ada"},
    {ENAMETOOLONG, "Nama file terlalu panjang"},
    {ELOOP, "Terlalu banyak tautan simbolik pada jalur"},
    {EMFILE, "Terlalu banyak file terbuka"},
    {ENFILE, "Terlalu banyak file terbuka"},
    {EAGAIN, "Sumber daya sedang tidak tersedia, coba lagi"},
    {EBUSY, "Perangkat atau file sedang dipakai"},
    {ENOMEM, "Memori tidak cukup"},
    {ETXTBSY, "File sedang dipakai"},
    {ENXIO, "Perangkat tidak ditemukan"},
    {ENODEV, "Perangkat tidak ditemukan"},
    {ESPIPE, "File tidak dapat diakses secara acak (pipa atau perangkat)"},
    // The record files and the exports refuse a device or a pipe given as a file this way.
    {EINVAL, "Bukan file biasa atau permintaan tidak sah"},
};

// The highest error number whose text is looked for.
constexpr int LastErrorNumber = 200;

const char* wordingOf(int code) {
    for (const Wording& w : Wordings)
        if (w.code == code)
            return w.text;
    return nullptr;
}

// The longest system text inside `reason` and its error number; 0 when there is none.
int systemTextIn(const std::string& reason, std::string& text) {
    int found = 0;
    text.clear();
    for (int code = 1; code <= LastErrorNumber; ++code) {
        const std::string candidate = std::strerror(code);
        if (candidate.starts_with("Unknown error") || candidate.size() <= text.size())
            continue;
        if (reason.find(candidate) != std::string::npos) {
            found = code;
            text = candidate;
        }
    }
    return found;
}

} // namespace

std::string reasonInIndonesian(const std::string& reason) {
    std::string systemText;
    const int code = systemTextIn(reason, systemText);
    if (code == 0)
        return reason;
    const char* wording = wordingOf(code);
    const std::string replacement =
        wording ? std::string(wording) : "Kesalahan sistem (" + systemText + ")";
    std::string result = reason;
    result.replace(result.find(systemText), systemText.size(), replacement);
    return result;
}
