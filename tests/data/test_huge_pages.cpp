// The memory of the large tables: every size usable to its last byte, large blocks on a huge
// page boundary, and a vector and a string over it growing, shrinking and given back.
#include "data/HugePages.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(HugePages, EverySizeIsUsableAndLargeOnesStartOnAHugePage) {
    const std::size_t huge = std::size_t{2} << 20;
    for (std::size_t bytes : {std::size_t{1}, hugepages::MinBytes - 1, hugepages::MinBytes, huge,
                              huge + 1, 5 * huge + 4096}) {
        auto* p = static_cast<unsigned char*>(hugepages::allocate(bytes));
        std::memset(p, 0xA5, bytes);
        EXPECT_EQ(p[bytes - 1], 0xA5) << bytes;
        if (bytes >= hugepages::MinBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % huge, 0u) << bytes;
        }
        hugepages::release(p, bytes);
    }
}

TEST(HugePages, ContainersGrowAndKeepTheirContents) {
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> numbers;
    std::basic_string<char, std::char_traits<char>, HugePageAllocator<char>> text;
    for (std::uint32_t i = 0; i < 1'000'000; ++i) {
        numbers.push_back(i);
        text += static_cast<char>('a' + i % 26);
    }
    for (std::uint32_t i = 0; i < numbers.size(); i += 4099) {
        ASSERT_EQ(numbers[i], i);
        ASSERT_EQ(text[i], static_cast<char>('a' + i % 26));
    }
    numbers.resize(10);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers.back(), 9u);
    decltype(text)().swap(text);
    EXPECT_TRUE(text.empty());
}
