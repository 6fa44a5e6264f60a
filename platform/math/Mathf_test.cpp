/*
 * Pins down the numeric contract of the scalar Mathf helpers, including what they return for NaN,
 * infinities, zero lengths and values at the ends of the int range. Where many inputs share one
 * rule, a table of rows runs through a loop that prints the failing input, and the rest are single
 * assertions. Exact comparison is used where the result is representable or clamped, and a
 * tolerance where rounding enters. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

TEST(MathfApproximately, IsRelativeForLargeValuesAndAbsoluteNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // About 9.5e-7. The two rows built from it bracket the absolute floor, since a gap from zero
    // of 0.9 times this passes and 1.1 times fails.
    const float tiny = 8 * FLT_EPSILON;
    const std::vector<Case> cases = {
        {1.0f, 1.0f, true},
        {0.0f, 0.0f, true},
        {0.0f, -0.0f, true},
        {0.0f, tiny * 0.9f, true},
        {0.0f, tiny * 1.1f, false},
        {1e-20f, -1e-20f, true},    // both well inside the absolute floor
        {1e6f, 1e6f + 0.5f, true},  // 1e-6 relative is 1.0 at this size
        {1e6f, 1e6f + 2.0f, false},
        {100.0f, 100.0f + 5e-5f, true},
        {100.0f, 100.0f + 2e-4f, false},
        {1.0f, 1.0f + FLT_EPSILON, true},
        {-1.0f, 1.0f, false},
        {Mathf::Infinity, Mathf::Infinity, true},
        {Mathf::Infinity, -Mathf::Infinity, false},
        {NAN, NAN, false},
        {1.0f, NAN, false},
    };
    // At 100 the relative limit of 1e-6 allows a gap of 1e-4, so 5e-5 passes and 2e-4 fails. Each
    // pair is tried in both orders because a tolerance scaled by one argument alone could give
    // different answers.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(MathfWrap, RepeatAndPingPongHandleNegatives) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const std::vector<Case> cases = {
        {0, 3, 0, 0},           {1, 3, 1, 1},          {3, 3, 0, 3},  {4, 3, 1, 2},
        {7, 3, 1, 1},           {-1, 3, 2, 1},         {-3, 3, 0, 3}, {-4, 3, 2, 2},
        {-0.5f, 1, 0.5f, 0.5f}, {5.5f, 2, 1.5f, 1.5f}, {-7, 3, 2, 1}, {370, 360, 10, 350},
        {-10, 360, 350, 10},
    };
    // Negative t has to continue the pattern instead of mirroring it at zero, as fmod would. For t
    // = -1 and length 3, Repeat gives -1 + 3 = 2, while PingPong has a period of 6, so -1 is the
    // same as 5, which is on the way back down at 6 - 5 = 1.
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f)
            << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f)
            << "PingPong(" << c.t << ", " << c.length << ")";
    }
    // Half-open: a negative t too small to register never yields length itself.
    EXPECT_LT(Mathf::Repeat(-1e-9f, 360), 360.0f);
    // With length 0 the plain formula t - floor(t / length) * length would be NaN, so the expected
    // result is a defined 0.
    EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5, -2), 0.0f);
}

// Rounding halves to even differs from std::round, which would turn 0.5 into 1 and 2.5 into 3.
TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    const std::vector<Case> cases = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},  {-0.5f, 0},
                                     {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-2.6f, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        // Negative zero equals zero in this comparison, so the row for -0.5 does not fix the sign
        // of the zero that Round returns.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Out-of-range values saturate rather than being undefined.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    // NaN has no nearest integer, and casting it to int is undefined in C++, so 0 is the agreed
    // answer.
    EXPECT_EQ(Mathf::CeilToInt(NAN), 0);
}

TEST(MathfAngles, DeltaLerpAndMoveTakeTheShortWay) {
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
    // A half turn could go either way; this fixes the sign as positive.
    EXPECT_NEAR(Mathf::DeltaAngle(0, 180), 180.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(720, -30), -30.0f, 1e-4f);
    // The result is the start plus part of the short way, 350 + 20 * 0.5 = 360, and is not wrapped
    // back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // A step larger than the remaining 20 degrees ends on the target as given, 10, and not on the
    // equivalent 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(MathfInterpolation, LerpInverseLerpMoveTowardsAndSmoothStep) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 3), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 3), 8.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    // An empty range would divide by zero, so it gives 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // The curve is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(MathfBasics, MixedArgumentCallsPickTheFloatOverload) {
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-2.5, 0, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Min(3, 2), 2);
    EXPECT_EQ(Mathf::Min({4.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({4, 9, 2}), 9);
    // The element type is spelled out because a bare {} has none to choose an overload by. An
    // empty list gives 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-3.5f), 3.5f);
    // The negation of INT_MIN does not fit in an int, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MAX, 1), INT_MAX);
    // This sum reaches the limit exactly without passing it, which catches an off-by-one in the
    // overflow check.
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(Mathf::SaturatingAdd(-5, 3), -2);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2, 0.0f);  // nothing smaller is positive
}

TEST(MathfPowersOfTwo, DetectAndRoundUp) {
    struct Case {
        int value;
        bool isPower;
        int next;
    };
    // Values below 1 round up to 1. Past 1 << 30 the next power would be 2^31, which an int cannot
    // hold, so the result stays at 1 << 30.
    const std::vector<Case> cases = {{-4, false, 1},
                                     {0, false, 1},
                                     {1, true, 1},
                                     {2, true, 2},
                                     {3, false, 4},
                                     {64, true, 64},
                                     {65, false, 128},
                                     {1 << 30, true, 1 << 30},
                                     {(1 << 30) + 1, false, 1 << 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    }
    // 100 is 28 from 128 and 36 from 64, whereas 90 is 26 from 64 and 38 from 128.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
}

TEST(MathfColorSpace, GammaAndLinearAreInversesOnTheSrgbCurve) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.21404f), 0.5f, 1e-4f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(0), 0.0f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(1), 1.0f, 1e-6f);
    // Starting at 0 takes the round trip through both the straight segment near black and the
    // power curve above it. Rounding builds up in v, so the end point 1 has its own check above.
    for (float v = 0; v <= 1.0f; v += 0.01f) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    }
}

TEST(MathfPerlinNoise, IsDeterministicBoundedSmoothAndVaried) {
    float minSeen = 1, maxSeen = 0;
    double sum = 0;
    int count = 0;
    // The uneven steps land at many different offsets inside the lattice cells. The assertions in
    // the loop are fatal, so a broken function reports once and not for tens of thousands of
    // samples.
    for (float y = -20.0f; y < 20.0f; y += 0.173f) {
        for (float x = -20.0f; x < 20.0f; x += 0.191f) {
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            // Continuous: a small step moves the value a little.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f) << x << ", " << y;
            minSeen = std::min(minSeen, n);
            maxSeen = std::max(maxSeen, n);
            sum += n;
            ++count;
        }
    }
    // Bounds alone would accept a constant 0.5, so the samples must also spread widely and average
    // near the middle.
    EXPECT_LT(minSeen, 0.25f);
    EXPECT_GT(maxSeen, 0.75f);
    EXPECT_NEAR(sum / count, 0.5, 0.05);
    // Lattice points are where the gradients all vanish.
    EXPECT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    // The lattice repeats every 256 cells, and wild inputs still give a value in range.
    EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f + 256, 2.7f - 512), 1e-4f);
    EXPECT_EQ(Mathf::PerlinNoise(NAN, Mathf::Infinity), 0.5f);
    // Floats this large are 64 and 32 apart, so the inputs have no fractional part left.
    const float big = Mathf::PerlinNoise(1e9f, -3e8f);
    EXPECT_GE(big, 0.0f);
    EXPECT_LE(big, 1.0f);
}

}  // namespace
}  // namespace tb
