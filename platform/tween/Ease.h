#pragma once

namespace tb {

// Curves that map a tween's linear progress (0..1) to the progress of its value. Each named
// curve starts at 0 and ends at 1, except the flash curves with an even number of flashes,
// which come back to 0 on purpose (a blink that returns to where it began).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

namespace Eases {
// How far the Back curves overshoot, and the amplitude of the Elastic ones, unless told otherwise.
inline constexpr float DefaultOvershoot = 1.70158f;
// What a tween uses when no ease is named.
inline constexpr Ease Default = Ease::OutQuad;
}  // namespace Eases

// `t` is clamped to 0..1. `overshoot` is the overshoot of Back, the amplitude of Elastic and the
// number of flashes of the flash curves (rounded, at least 1); `period` is the period of Elastic
// (0 picks the usual one) and the power of the flash curves, from -1 (flashes grow towards the
// end) through 0 (every flash is full) to 1 (flashes die down towards the end value).
float EvaluateEase(Ease ease, float t, float overshoot = Eases::DefaultOvershoot, float period = 0.0f);

// The curve's name as written in code ("OutQuad"), for log lines and dumps.
const char* EaseName(Ease ease);

}  // namespace tb
