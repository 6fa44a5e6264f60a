/*
 * Maps a tween's progress to eased progress without keeping any state. EvaluateEase clamps the
 * input, hands the flash curves to FlashCurve, pins the two ends of the other curves and then
 * picks a formula. The helpers rely on that clamp and do not check t themselves. EaseName is
 * separate and depends on its table matching the enum's order.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace tb {

namespace {

constexpr float Pi = Mathf::PI;
constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}
// The In curve turned half round, 1 - In(1 - t): with n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
// The factors make both halves meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas that meet at height 1. Each later piece moves t to its own centre and adds the
// height of its lowest point: t = 0.5 lies in the second, becomes about -0.045 and gives 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An amplitude below 1 cannot reach the end value, so it is raised to 1 with the phase that
// makes the curve pass through the end exactly.
void ElasticShape(float amplitude, float& period, float& a, float& s) {
    a = amplitude;
    if (a < 1.0f) {
        a = 1.0f;
        s = period / 4.0f;
    } else {
        // Picks s so that a * sin(s * TwoPi / period) is exactly 1, which is what brings the
        // curves to their ends. For a = 2 this is period / 12; for a = 1 it would be the period /
        // 4 used above.
        s = period / TwoPi * std::asin(1.0f / a);
    }
}

// At t = 1 the sine term gives exactly 1 in theory. At t = 0 a remainder of up to a / 1024 is
// left, which EvaluateEase hides by returning the ends itself.
float InElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) period = 0.3f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    const float u = t - 1.0f;
    return -(a * std::exp2(10.0f * u) * std::sin((u - s) * TwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) period = 0.3f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) period = 0.45f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    const float u = t * 2.0f - 1.0f;
    const float wave = std::sin((u - s) * TwoPi / period);
    if (u < 0.0f) return -0.5f * a * std::exp2(10.0f * u) * wave;
    return 0.5f * a * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Negative until t reaches s / (s + 1), about 0.63 for the default overshoot, so the value first
// moves backwards.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float InOutBack(float t, float s) {
    // Each half is drawn at half height, which would halve the overshoot. The larger s makes up
    // for it: 1.70158 becomes about 2.595, whose dip of about 0.2 is halved to the 0.1 that InBack
    // has.
    s *= 1.525f;
    if (t < 0.5f) {
        const float u = t * 2.0f;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
    }
    const float u = t * 2.0f - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// A triangle wave between 0 and 1 with `count` strokes, each stroke a straight run from one end to
// the other, so an odd count finishes on 1 and an even count back on 0. The power bends the
// envelope: above 0 the swings shrink towards the final value, below 0 they grow out of 0.
float FlashCurve(float t, float count, float power) {
    // Rounds to a whole number of strokes, so the default overshoot of 1.70158 means two and ends
    // on 0.
    const int strokes = count < 1.0f ? 1 : static_cast<int>(std::lround(count));
    const float finalValue = (strokes % 2 == 1) ? 1.0f : 0.0f;
    if (t >= 1.0f) return finalValue;
    const float scaled = t * static_cast<float>(strokes);
    const int stroke = static_cast<int>(scaled);
    const float u = scaled - static_cast<float>(stroke);
    // Even strokes rise and odd ones fall. With four strokes, t = 0.3125 scales to 1.25: stroke 1,
    // a quarter of the way down, so 0.75.
    const float wave = (stroke % 2 == 0) ? u : 1.0f - u;
    // Within -1 to 1 the envelope factors below stay in 0..1, and so does the result. For the wave
    // of 0.75 above, power 1 gives 0.516 and power -1 gives 0.234.
    power = Mathf::Clamp(power, -1.0f, 1.0f);
    if (power >= 0.0f) return finalValue + (wave - finalValue) * (1.0f - power * t);
    return wave * (1.0f + power * (1.0f - t));
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    if (t > 1.0f) t = 1.0f;
    // Flash curves go first because an even count must end on 0, which the exact ends below would
    // turn into 1. Their In and Out forms ease the time, so the strokes change pace and not
    // height.
    switch (ease) {
        case Ease::Flash:
            return FlashCurve(t, overshoot, period);
        case Ease::InFlash:
            return FlashCurve(t * t, overshoot, period);
        case Ease::OutFlash:
            return FlashCurve(OutPow(t, 2), overshoot, period);
        case Ease::InOutFlash:
            return FlashCurve(InOutPow(t, 2), overshoot, period);
        default:
            break;
    }
    // Exact ends, so a finished tween lands exactly on its end value whatever the curve's rounding.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // Only approaches 0, with 1/1024 left at the start, so it needs the exact ends above.
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Each half is a bounce at double speed and half height: t = 0.25 gives 0.5 * (1 -
        // 0.7656), about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
        default:
            return t;
    }
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so a curve added to Ease needs its name at the same position
    // here.
    static constexpr const char* names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
    };
    // A negative value turns into a large unsigned one, so the single upper bound check covers
    // both sides.
    const auto i = static_cast<unsigned>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

}  // namespace tb
