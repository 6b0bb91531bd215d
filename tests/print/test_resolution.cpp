// Resolution texts of PPDs and job options read as dots per inch across.
#include "print/PrinterResolution.h"

#include <gtest/gtest.h>

TEST(ParseResolution, Texts) {
    const struct {
        const char* text;
        std::optional<int> dpi;
    } cases[] = {
        {"300dpi", 300},
        {"600dpi", 600},
        {"1200x600dpi", 1200},
        {"600x1200dpi", 600},
        {"118dpcm", 300},
        {"236dpc", 599},
        {"", std::nullopt},
        {"dpi", std::nullopt},
        {"300", std::nullopt},
        {"300dpix", std::nullopt},
        {"0dpi", std::nullopt},
        {"-300dpi", std::nullopt},
        {"300x dpi", std::nullopt},
        {"99999999dpi", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseResolution(c.text), c.dpi) << c.text;
}
