/*
 * Checks which texts parse as a date and time, through a table of accepted and rejected examples,
 * and then that a parsed time can stand in for the clock within a scope. The second test goes
 * through parsing, fixing, reading and release in that order, so it covers the two halves working
 * together.
 */
#include "platform/base/WallClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParseCase {
    std::string text;
    bool ok;
};

class WallClockParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WallClockParse, TakesOnlyARealDateAndTime) {
    // The text is streamed into the failure message, so a failing row can be told from the others.
    EXPECT_EQ(tb::WallClock::Parse(GetParam().text).has_value(), GetParam().ok) << GetParam().text;
}

// Rejected rows fail at different checks. "2026-12-31T9:41" has 15 characters and stops at the
// length, "2026-12-31 09:41" has the right length but no T, and "2026-12-31T+9:41" gets as far as
// the digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallClockParse,
    ::testing::Values(ParseCase{"2026-12-31T09:41", true}, ParseCase{"2026-12-31T09:41:07", true},
                      ParseCase{"2028-02-29T00:00", true}, ParseCase{"2000-02-29T23:59:59", true},
                      ParseCase{"2027-02-29T12:00", false},  // not a leap year
                      ParseCase{"1900-02-29T12:00", false}, ParseCase{"2026-04-31T12:00", false},
                      ParseCase{"2026-13-01T12:00", false}, ParseCase{"2026-00-10T12:00", false},
                      ParseCase{"2026-12-00T12:00", false}, ParseCase{"2026-12-31T24:00", false},
                      ParseCase{"2026-12-31T09:60", false}, ParseCase{"2026-12-31T09:41:60", false},
                      ParseCase{"2026-12-31 09:41", false}, ParseCase{"2026-12-31T9:41", false},
                      ParseCase{"2026-12-31T09:41:", false}, ParseCase{"2026-12-31T+9:41", false},
                      ParseCase{"2026-12-31", false}, ParseCase{"", false}, ParseCase{"now", false}));

TEST(WallClock, AFixedTimeStandsUntilClearedAndHasItsWeekday) {
    const auto t = tb::WallClock::Parse("2026-12-31T09:41");
    // ASSERT leaves the test here on failure, before the empty optional would be dereferenced.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tm_year, 126);
    EXPECT_EQ(t->tm_mon, 11);
    EXPECT_EQ(t->tm_mday, 31);
    EXPECT_EQ(t->tm_hour, 9);
    EXPECT_EQ(t->tm_min, 41);
    EXPECT_EQ(t->tm_wday, 4);  // a Thursday
    // Days of the year count from 0, so the last day of a 365-day year is 364.
    EXPECT_EQ(t->tm_yday, 364);
    {
        tb::ScopedFixedLocalTime fixed(*t);
        EXPECT_TRUE(tb::WallClock::IsFixed());
        const std::tm now = tb::WallClock::LocalNow();
        EXPECT_EQ(now.tm_hour, 9);
        EXPECT_EQ(now.tm_min, 41);
        EXPECT_EQ(now.tm_mday, 31);
    }
    // The guard's destructor ran at the closing brace above, which is what ends the fixed time.
    EXPECT_FALSE(tb::WallClock::IsFixed());
    EXPECT_GT(tb::WallClock::LocalNow().tm_year, 100);  // the device's clock again
}

}  // namespace
