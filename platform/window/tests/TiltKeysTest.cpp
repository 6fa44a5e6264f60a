/*
 * Drives TiltKeys frame by frame without a window or engine. One test checks the lean that an
 * arrow key leads to and the way back to upright; the other counts how many frames a tap and a
 * long hold of Space keep shaking. Since Step returns nothing while the reading is unchanged, both
 * tests have to remember the last reading they were given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/window/TiltKeys.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps `seconds` of frames; the last reading given, if any.
std::optional<Vector3> Hold(TiltKeys& keys, float seconds) {
    std::optional<Vector3> last;
    // Rounded, because the float quotient of 0.5 s and a frame may land just under 30 and lose a
    // frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
        if (auto reading = keys.Step(kFrame)) last = reading;
    }
    return last;
}

TEST(TiltKeys, ArrowsLeanTheDeviceAndLettingGoBringsItBackUpright) {
    const float s = std::sin(TiltKeys::kMaxDegrees * 3.14159265f / 180.0f);
    const float c = std::cos(TiltKeys::kMaxDegrees * 3.14159265f / 180.0f);
    const struct {
        KeyCode key;
        Vector3 leaning;
    } cases[] = {
        {KeyCode::RightArrow, {s, -c, 0}},  // the right edge down: gravity towards it
        {KeyCode::LeftArrow, {-s, -c, 0}},
        {KeyCode::UpArrow, {0, -c, -s}},  // the top away: towards lying face up, (0, 0, -1)
        {KeyCode::DownArrow, {0, -c, s}},
    };
    for (const auto& testCase : cases) {
        // A fresh object per key, so no lean is left over from the case before.
        TiltKeys keys;
        EXPECT_FALSE(keys.Step(kFrame)) << "upright and untouched, it leaves the reading alone";
        EXPECT_TRUE(keys.OnKey(testCase.key, true));
        // One second allows 180 degrees of turn, well past the 60 degree limit.
        const std::optional<Vector3> leaning = Hold(keys, 1.0f);
        ASSERT_TRUE(leaning);
        EXPECT_NEAR(leaning->x, testCase.leaning.x, 1e-5f);
        EXPECT_NEAR(leaning->y, testCase.leaning.y, 1e-5f);
        EXPECT_NEAR(leaning->z, testCase.leaning.z, 1e-5f);
        EXPECT_NEAR(leaning->Magnitude(), 1.0f, 1e-5f);
        EXPECT_FALSE(keys.Step(kFrame)) << "held at its limit, the reading stays";

        keys.OnKey(testCase.key, false);
        const std::optional<Vector3> back = Hold(keys, 0.5f);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, Vector3(0, -1, 0));
        // -0 compares equal to 0, so the line above would not notice a negative zero.
        EXPECT_FALSE(std::signbit(back->z));
        EXPECT_FALSE(keys.Step(kFrame));
    }
    TiltKeys keys;
    EXPECT_FALSE(keys.OnKey(KeyCode::A, true));
    keys.OnKey(KeyCode::RightArrow, true);
    Hold(keys, 1.0f);
    keys.ReleaseAll();  // the window lost the focus with the key held
    EXPECT_EQ(*Hold(keys, 0.5f), Vector3(0, -1, 0));
}

TEST(TiltKeys, SpaceShakesWhileHeldAndATapStillShakes) {
    for (const float held : {0.05f, 1.0f}) {
        TiltKeys keys;
        keys.OnKey(KeyCode::Space, true);
        int shaking = 0;
        std::optional<Vector3> reading;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == static_cast<int>(held * 60)) keys.OnKey(KeyCode::Space, false);
            // A step without a reading repeats the one before, or upright if there has been none
            // yet.
            reading = keys.Step(kFrame).value_or(reading.value_or(Vector3(0, -1, 0)));
            if (reading->Magnitude() >= 4.5f) ++shaking;
        }
        // A tap of 0.05 s is stretched to 0.3 s, so at least 18 - 1 = 17 frames must shake; a hold
        // of 1 s needs 59. The one frame less allows for rounding of the summed time.
        EXPECT_GE(shaking,
                  static_cast<int>(std::max(held, static_cast<float>(TiltKeys::kShortestShake)) * 60) - 1)
            << held;
        EXPECT_EQ(*reading, Vector3(0, -1, 0)) << "upright again after the shake";
    }
}

}  // namespace
}  // namespace tb
