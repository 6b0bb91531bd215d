// Text fields: the cut to a field's byte capacity.
#include "data/Records.h"

#include <gtest/gtest.h>

TEST(TextFields, CutNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string expected;
    };
    const std::string e2 = "\xC3\xA9";         // é, two bytes
    const std::string e3 = "\xE2\x82\xAC";     // €, three bytes
    const std::string e4 = "\xF0\x9F\x98\x80"; // 😀, four bytes
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab" + e2, 3, "ab"},
        {"a" + e2, 3, "a" + e2},
        {"a" + e3, 3, "a"},
        {e3 + "x", 3, e3},
        {"aa" + e4, 5, "aa"},
        {"a" + e4, 5, "a" + e4},
        {e2 + e2, 3, e2},
        {"", 3, ""},
        {"\xFF\xFF\xFF\xFF", 3, "\xFF\xFF\xFF"}, // not UTF-8: cut by bytes
        {"ab\x80\x80\x80", 3, "ab\x80"},         // stray continuation bytes kept
        {std::string(60, 'u'), 50, std::string(50, 'u')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutUtf8(c.text, c.capacity), c.expected) << c.text << " / " << c.capacity;
}

TEST(TextFields, AssignCutsAndStrReadsAtMostTheCapacity) {
    ShortString<3> s;
    std::memset(&s, 'z', sizeof s);
    s.assign("a\xC3\xA9x");
    EXPECT_EQ(s.len, 3);
    EXPECT_EQ(s.str(), "a\xC3\xA9");
    s.assign("");
    EXPECT_EQ(s.len, 0);
    EXPECT_EQ(s.data[0], 'a'); // bytes after the text keep what they held
    s.len = 250;
    EXPECT_EQ(s.str(), "a\xC3\xA9");
    // A character split by an older program is returned as stored.
    s.len = 2;
    EXPECT_EQ(s.str(), "a\xC3");
}
