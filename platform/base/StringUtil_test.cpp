/*
 * Checks the string helpers by example, mostly at the edges: empty text, separators at either end,
 * signs, limits and leftover characters. The parser tests loop over a table of inputs and expected
 * optionals, so a new case is one more row.
 */
#include "platform/base/StringUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StringUtilTest, TrimSplitAndCase) {
    EXPECT_EQ(tb::Trim(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(tb::Trim("   "), "");
    EXPECT_EQ(tb::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(tb::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(tb::Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(tb::Split(",a,,b,", ',', true), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(tb::StartsWith("Game_63", "Game_"));
    EXPECT_FALSE(tb::StartsWith("Ga", "Game"));
    EXPECT_TRUE(tb::EndsWith("prefs.sqlite3", ".sqlite3"));
    // The two escaped bytes are the UTF-8 form of a capital A with diaeresis; they must come back
    // unchanged while the ASCII capitals do not.
    EXPECT_EQ(tb::ToLower("PopIt \xC3\x84"), "popit \xC3\x84");
}

TEST(StringUtilTest, ParseIntNeedsTheWholeText) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // The int limits are paired with 2147483648, the first value too large, to pin down where
    // overflow starts.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"2b", std::nullopt},
        {"1.0", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The quotes in the failure message make empty and space-padded inputs visible.
    for (const Case& c : cases) EXPECT_EQ(tb::ParseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StringUtilTest, ParseFloatNeedsAFiniteWholeNumber) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // 1e39 is above the largest float, about 3.4e38. "1,5" fails because parsing stops at the
    // comma.
    const Case cases[] = {
        {"1.0", 1.0f},         {"-2.5e3", -2500.0f},  {"+0.25", 0.25f},       {".5", 0.5f},
        {"3", 3.0f},           {"", std::nullopt},    {"2b", std::nullopt},   {" 1", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e39", std::nullopt}, {"1,5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(tb::ParseFloat(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
