/*
 * Checks both name lookups: one test takes each real code to its name and back, the other tries
 * chosen spellings and out-of-range codes.
 */
#include "platform/input/KeyCode.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(KeyCode, EveryCodeRoundTripsThroughItsName) {
    // Starts at 1 because "None" doesn't parse back to a code.
    for (int i = 1; i < KeyCodeCount; ++i) {
        const KeyCode key = static_cast<KeyCode>(i);
        const std::optional<KeyCode> parsed = KeyCodeFromName(KeyCodeName(key));
        // ASSERT leaves the test here, before an empty optional is dereferenced below.
        ASSERT_TRUE(parsed.has_value()) << KeyCodeName(key);
        EXPECT_EQ(*parsed, key) << KeyCodeName(key);
    }
}

TEST(KeyCode, NamesIgnoreCaseAndRejectUnknowns) {
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("LEFTCONTROL"), KeyCode::LeftControl);
    EXPECT_EQ(KeyCodeFromName("alpha7"), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromName("f12"), KeyCode::F12);
    EXPECT_FALSE(KeyCodeFromName("None").has_value());
    EXPECT_FALSE(KeyCodeFromName("").has_value());
    EXPECT_FALSE(KeyCodeFromName("Spacebar").has_value());
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(-3)), "None");
    EXPECT_EQ(KeyCodeName(KeyCode::Count), "None");
}

}  // namespace
}  // namespace tb
