#include <gtest/gtest.h>

#include <cmath>

#include "toys/kit/SpinRate.h"

namespace toykit {
namespace {

constexpr float kDt = 1.0f / 60.0f;
const tb::Vector2 kHub{270.0f, 480.0f};

tb::Vector2 OnCircle(float degrees, float radius = 150.0f) {
    const float r = degrees * 0.017453292f;
    return kHub + tb::Vector2(std::cos(r), std::sin(r)) * radius;
}

// Holds at `from`, then turns the finger by `step` degrees a frame for `frames` frames.
float Turn(SpinRate& spin, float from, float step, int frames) {
    float swept = 0.0f;
    for (int i = 1; i <= frames; ++i)
        swept += spin.Move(kHub, OnCircle(from + step * static_cast<float>(i)), kDt);
    return swept;
}

TEST(SpinRate, DeltaAngleGoesTheShortWayRound) {
    struct Case {
        float from, to, delta;
    };
    for (const Case c : {Case{170, -170, 20}, Case{-170, 170, -20}, Case{0, 180, 180}, Case{0, -180, 180},
                         Case{10, 370, 0}, Case{-90, 90, 180}, Case{359, 1, 2}}) {
        EXPECT_NEAR(SpinRate::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
    }
}

TEST(SpinRate, AFingerCrossingTheLeftOfTheHubKeepsItsSense) {
    for (const float step : {6.0f, -6.0f}) {
        SpinRate spin;
        spin.Begin(kHub, OnCircle(150.0f));
        // Through 180° (where the pointer's angle jumps from +180 to −180) and on round.
        const float swept = Turn(spin, 150.0f, step, 20);
        EXPECT_NEAR(swept, 20.0f * step, 1e-2f) << "step " << step;
        EXPECT_NEAR(spin.Swept(), 20.0f * step, 1e-2f);
        EXPECT_NEAR(spin.Release(), step * 60.0f, 0.5f) << "degrees per second";
    }
}

TEST(SpinRate, TheReleaseSpeedIsTheFlicksNotTheHoldsAverage) {
    SpinRate spin;
    spin.Begin(kHub, OnCircle(0.0f));
    Turn(spin, 0.0f, 0.0f, 120);  // two seconds holding still
    Turn(spin, 0.0f, 10.0f, 12);  // then a flick of 600°/s
    EXPECT_NEAR(spin.Release(), 600.0f, 1.0f);

    spin.Begin(kHub, OnCircle(0.0f));
    Turn(spin, 0.0f, 10.0f, 12);
    Turn(spin, 120.0f, 0.0f, 12);  // the flick stopped before the finger let go
    EXPECT_EQ(spin.Release(), 0.0f);

    spin.Begin(kHub, OnCircle(0.0f));
    EXPECT_EQ(spin.Release(), 0.0f) << "pressed and let go without moving";
}

TEST(SpinRate, NearTheHubTheAngleTurnsNothing) {
    SpinRate spin;
    spin.Begin(kHub, OnCircle(0.0f));
    // A drag straight across the hub, a hair above it: its angle flips by nearly 180° within a
    // frame or two, which is noise, not a turn the finger meant.
    float swept = 0.0f;
    for (int i = 0; i <= 30; ++i) swept += spin.Move(kHub, kHub + tb::Vector2(150.0f - 10.0f * i, 0.5f), kDt);
    EXPECT_LT(std::fabs(swept), 5.0f);
}

TEST(SpinRate, AFreeSpinSlowsToAStopAndNeverTurnsBack) {
    SpinRate spin;
    spin.maxSpeed = 900.0f;
    spin.decay = 300.0f;
    spin.SetSpeed(-2000.0f);
    EXPECT_EQ(spin.Speed(), -900.0f) << "capped";
    float turned = 0.0f;
    for (int i = 0; i < 600; ++i) {
        const float step = spin.Advance(kDt);
        EXPECT_LE(step, 0.0f) << "frame " << i;
        turned += step;
    }
    EXPECT_EQ(spin.Speed(), 0.0f);
    EXPECT_NEAR(turned, -900.0f * 900.0f / (2.0f * 300.0f), 15.0f) << "v²/2a";

    spin.SetSpeed(400.0f);
    spin.Begin(kHub, OnCircle(0.0f));
    EXPECT_EQ(spin.Advance(kDt), 0.0f) << "a finger on it holds it";
    spin.SetSpeed(std::nanf(""));
    EXPECT_EQ(spin.Speed(), 0.0f);
}

}  // namespace
}  // namespace toykit
