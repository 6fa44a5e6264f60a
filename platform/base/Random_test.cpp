/*
 * Checks the generator in two ways: exact outputs for fixed seeds, and the bounds and statistics
 * of large samples. Nearly every test draws from its own fixed-seed Rng, so the samples repeat
 * from run to run and the tolerances cannot fail by chance. Each draw advances the stream, so
 * adding, removing or reordering calls changes the values that later checks see.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace {

TEST(RandomTest, SeedGivesTheSameSequenceEverywhere) {
    // Pinned outputs: a change here changes every seeded run, test and recorded demo.
    tb::Rng rng(42);
    // Braced initialisers are evaluated left to right, so the four draws land in stream order.
    const std::array<std::uint32_t, 4> expected = {rng.NextUInt(), rng.NextUInt(), rng.NextUInt(),
                                                   rng.NextUInt()};
    tb::Rng again(42);
    for (std::uint32_t value : expected) EXPECT_EQ(again.NextUInt(), value);
    tb::Rng pinned(1);
    EXPECT_EQ(pinned.NextUInt(), 0x54352D7Fu);
    EXPECT_EQ(pinned.Range(0, 100), 41);
    EXPECT_EQ(pinned.Range(0, 100), 2);
    EXPECT_EQ(pinned.Value(), 0.458344132f);

    tb::Random::InitState(7);
    const float first = tb::Random::Value();
    const int second = tb::Random::Range(0, 1000);
    // Reseeding restarts the shared stream, so the same float-then-int order of calls must give
    // the same pair.
    tb::Random::InitState(7);
    EXPECT_EQ(tb::Random::Value(), first);
    EXPECT_EQ(tb::Random::Range(0, 1000), second);

    tb::Rng nearby(43);
    EXPECT_NE(nearby.NextUInt(), expected[0]);
}

TEST(RandomTest, IntRangeIsHalfOpenAndUnbiased) {
    tb::Rng rng(3);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, -5), 5);
    // With a span of 1 the high half of the product is 0 for any draw, so the result is always the
    // lower end.
    EXPECT_EQ(rng.Range(-3, -2), -3);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        int value = rng.Range(1, 7);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 7);
        ++counts[value - 1];
    }
    // Each face expects 60000 / 6 = 10000 hits, with 1000 allowed either way.
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 60);
    for (int i = 0; i < 1000; ++i) {
        // The widest span, 2^32 - 1, overflows int but still fits the unsigned 32-bit span,
        // because the subtraction is done in 64 bits.
        int value = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    tb::Rng rng(11);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = rng.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        // Reversed ends make b - a negative, so this also covers the min/max ordering in the
        // clamp.
        const float reversed = rng.Range(0.7f, 0.1f);
        ASSERT_GE(reversed, 0.1f);
        ASSERT_LE(reversed, 0.7f);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, GeometricSamplesHaveTheRightShapeAndSpread) {
    tb::Rng rng(5);
    const int draws = 20000;
    tb::Vector3 onSum, inSum;
    int onUpper = 0, inOuterShell = 0;
    for (int i = 0; i < draws; ++i) {
        tb::Vector2 circle = rng.InsideUnitCircle();
        ASSERT_LE(circle.SqrMagnitude(), 1.0f);
        tb::Vector3 inside = rng.InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        inSum = inSum + inside;
        // Uniform in volume: the shell beyond radius 0.5^(1/3) holds half of the points.
        if (inside.Magnitude() > std::cbrt(0.5f)) ++inOuterShell;
        tb::Vector3 on = rng.OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
        onSum = onSum + on;
        if (on.y > 0.5f) ++onUpper;  // a cap holding a quarter of a uniform sphere's area
        tb::Quaternion q = rng.RotationUniform();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
    // Directions spread evenly cancel out, so the mean vector must lie close to the origin.
    EXPECT_LT((onSum * (1.0f / draws)).Magnitude(), 0.03f);
    EXPECT_LT((inSum * (1.0f / draws)).Magnitude(), 0.03f);
    EXPECT_NEAR(onUpper, draws / 4, draws / 50);
    EXPECT_NEAR(inOuterShell, draws / 2, draws / 50);
}

TEST(RandomTest, ColorHsvDrawsEachChannelFromItsRange) {
    tb::Rng rng(9);
    // A range with equal ends returns that end whatever is drawn, so this is exactly hue 0 at full
    // saturation and value: pure red.
    tb::Color red = rng.ColorHSV(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.b, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    for (int i = 0; i < 500; ++i) {
        tb::Color color = rng.ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.2f, 0.4f, 0.5f, 0.6f);
        // In HSV the largest channel equals the value, so it shows what was drawn from 0.2 to 0.4;
        // the slack covers rounding in the conversion.
        const float maxChannel = std::max({color.r, color.g, color.b});
        ASSERT_GE(maxChannel, 0.2f - 1e-6f);
        ASSERT_LE(maxChannel, 0.4f + 1e-6f);
        // Alpha is drawn after the conversion and stored directly, so it needs no slack.
        ASSERT_GE(color.a, 0.5f);
        ASSERT_LE(color.a, 0.6f);
    }
    tb::Color any = tb::Random::ColorHSV();
    EXPECT_EQ(any.a, 1.0f);
}

}  // namespace
