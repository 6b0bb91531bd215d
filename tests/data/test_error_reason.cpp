// The reason of a failed file operation in Indonesian, as the windows and ssp-tool show it.
#include "data/ErrorReason.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

TEST(ErrorReason, EveryCommonSystemReasonInIndonesian) {
    const struct {
        int code;
        const char* wording; // nullptr: any Indonesian wording
    } cases[] = {
        {ENOENT, "File atau folder tidak ditemukan"},
        {EACCES, "Akses ditolak"},
        {EPERM, "Akses ditolak"},
        {EISDIR, "Yang dipilih adalah sebuah folder"},
        {ENOSPC, "Disk penuh"},
        {EFBIG, "File terlalu besar"},
        {EROFS, "Sistem file hanya dapat dibaca"},
        {EIO, "Kesalahan baca/tulis perangkat (input/output)"},
        {ENOTDIR, nullptr},
        {EEXIST, nullptr},
        {ENAMETOOLONG, nullptr},
        {ELOOP, nullptr},
        {EMFILE, nullptr},
        {ENFILE, nullptr},
        {EAGAIN, nullptr},
        {EWOULDBLOCK, nullptr},
        {EDQUOT, nullptr},
        {EINVAL, nullptr},
    };
    for (const auto& c : cases) {
        const std::string system = std::strerror(c.code);
        const std::string shown = reasonInIndonesian(system);
        EXPECT_EQ(shown.find(system), std::string::npos) << system << " -> " << shown;
        EXPECT_EQ(shown.find("Kesalahan sistem"), std::string::npos) << system;
        if (c.wording) {
            EXPECT_EQ(shown, c.wording) << system;
        }
    }
}

TEST(ErrorReason, WordsAroundTheSystemTextStay) {
    EXPECT_EQ(reasonInIndonesian(std::string("tulis: ") + std::strerror(ENOSPC) + " (2)"),
              "tulis: Disk penuh (2)");
    // "Not a directory" is not taken for the shorter text inside "Is a directory" or the
    // other way round.
    EXPECT_EQ(reasonInIndonesian(std::strerror(EISDIR)), "Yang dipilih adalah sebuah folder");
    EXPECT_NE(reasonInIndonesian(std::strerror(ENOTDIR)),
              reasonInIndonesian(std::strerror(EISDIR)));
}

TEST(ErrorReason, AnotherSystemReasonKeepsItsTextInParentheses) {
    const std::string system = std::strerror(EPIPE);
    EXPECT_EQ(reasonInIndonesian(system), "Kesalahan sistem (" + system + ")");
}

TEST(ErrorReason, TheProgramsOwnReasonsComeBackUnchanged) {
    for (const char* own : {"sedang dibuka di jendela lain", "lembar kerja tidak dapat dibuat",
                            "tidak ada file data yang terbuka", ""})
        EXPECT_EQ(reasonInIndonesian(own), own);
}
