/*
 * Checks the easing curves through EvaluateEase alone, with no tween system involved. One test
 * sweeps every listed curve for its end values, another compares chosen points with known results,
 * and the last two look at how the overshoot and period arguments shape the back, elastic and
 * flash curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace tb {
namespace {

// Kept by hand: a curve missing from this list is not covered by the sweep below.
constexpr Ease AllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,  Ease::Flash,   Ease::InFlash,  Ease::OutFlash,   Ease::InOutFlash,
};

// Flash curves read the overshoot argument as a number of strokes, so the sweep has to give them a
// different one.
bool IsFlash(Ease e) {
    return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : AllEases) {
        // Three flashes: an odd count ends on the end value.
        const float overshoot = IsFlash(e) ? 3.0f : Eases::DefaultOvershoot;
        // Compared exactly, without a tolerance, so that a finished tween lands on its end value
        // and not just near it.
        EXPECT_EQ(EvaluateEase(e, 0.0f, overshoot, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f, overshoot, 0.0f), 1.0f) << EaseName(e);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(EvaluateEase(e, -0.5f, overshoot, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 2.0f, overshoot, 0.0f), 1.0f) << EaseName(e);
        // An inner point catches a NaN or infinity that the clamped ends would not show.
        EXPECT_TRUE(std::isfinite(EvaluateEase(e, 0.37f, overshoot, 0.0f))) << EaseName(e);
    }
}

// The expected numbers follow from the usual formulas. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2,
// and InBounce at 0.5 is 1 minus OutBounce there, 1 - 0.765625 = 0.234375.
TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, BackOvershootsByItsParameterAndElasticRingsPastTheEnd) {
    // InBack dips below 0 before rising; a larger overshoot dips deeper.
    const float mild = EvaluateEase(Ease::InBack, 0.3f, 1.0f);
    // By the usual back formula, t * t * ((s + 1) * t - s), overshoot 1 gives about -0.036 at 0.3
    // and overshoot 3 about -0.162.
    const float strong = EvaluateEase(Ease::InBack, 0.3f, 3.0f);
    EXPECT_LT(mild, 0.0f);
    EXPECT_LT(strong, mild);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    float highest = 0.0f;
    // The end points are left out; only a sample strictly above 1 can satisfy the check.
    for (int i = 1; i < 100; ++i) highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.0f);
    // A shorter period rings faster: more sign changes around the end value.
    auto crossings = [](float period) {
        int n = 0;
        // Starts negative because the curve sets out below its end value.
        float previous = -1.0f;
        for (int i = 1; i < 400; ++i) {
            const float d = EvaluateEase(Ease::OutElastic, i / 400.0f, 1.0f, period) - 1.0f;
            if (d * previous < 0.0f) ++n;
            // A sample exactly on the end value is skipped, so the signs -, 0, + still count as
            // one crossing.
            if (d != 0.0f) previous = d;
        }
        return n;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.4f));
}

TEST(EaseTest, FlashCountsStrokesAndPowerShapesThem) {
    // Two strokes: up to 1 at the middle, back to 0 at the end.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f, 0.0f), 1.0f, 1e-6f);
    EXPECT_EQ(EvaluateEase(Ease::Flash, 1.0f, 2.0f, 0.0f), 0.0f);
    // Four strokes peak at 0.25 and 0.75 and touch 0 at 0.5 and 1.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 4.0f, 0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 4.0f, 0.0f), 0.0f, 1e-6f);
    // Power 1 makes the late flashes smaller than the early ones; -1 the other way round.
    const float early = EvaluateEase(Ease::Flash, 1.0f / 6.0f, 6.0f, 1.0f);
    // With six strokes, 1/6 and 5/6 are both peaks, so the power alone makes them differ.
    const float late = EvaluateEase(Ease::Flash, 5.0f / 6.0f, 6.0f, 1.0f);
    EXPECT_GT(early, late);
    const float growingEarly = EvaluateEase(Ease::Flash, 1.0f / 6.0f, 6.0f, -1.0f);
    const float growingLate = EvaluateEase(Ease::Flash, 5.0f / 6.0f, 6.0f, -1.0f);
    EXPECT_LT(growingEarly, growingLate);
    // The In/Out variants bend time: InFlash is still rising at the plain curve's peak.
    EXPECT_LT(EvaluateEase(Ease::InFlash, 0.5f, 1.0f, 0.0f), EvaluateEase(Ease::Flash, 0.5f, 1.0f, 0.0f));
    // OutFlash bends time the other way and is ahead of the plain curve at the same moment.
    EXPECT_GT(EvaluateEase(Ease::OutFlash, 0.5f, 1.0f, 0.0f), EvaluateEase(Ease::Flash, 0.5f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace tb
