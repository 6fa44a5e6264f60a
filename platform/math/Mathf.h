#pragma once

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace tb::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), not the machine epsilon: "is this exactly zero" tests.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

namespace detail {
// Mixed calls such as Clamp(value, 0, 1) or Max(0, speed) must pick the float overload, not be
// ambiguous between the float and int ones.
template <class... T>
concept MixedWithFloat = (std::is_arithmetic_v<T> && ...) && (std::is_floating_point_v<T> || ...) &&
                         !(std::is_same_v<T, float> && ...);
}  // namespace detail

inline float Abs(float f) {
    return std::fabs(f);
}
// INT_MIN has no positive counterpart; it saturates to INT_MAX.
inline int Abs(int v) {
    return v == INT_MIN ? INT_MAX : (v < 0 ? -v : v);
}
template <class T>
requires detail::MixedWithFloat<T>
inline float Abs(T v) {
    return Abs(static_cast<float>(v));
}

inline float Min(float a, float b) {
    return a < b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
template <class A, class B>
requires detail::MixedWithFloat<A, B>
inline float Min(A a, B b) {
    return Min(static_cast<float>(a), static_cast<float>(b));
}
// An empty list gives 0.
inline float Min(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::min(values);
}
inline int Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}

inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
template <class A, class B>
requires detail::MixedWithFloat<A, B>
inline float Max(A a, B b) {
    return Max(static_cast<float>(a), static_cast<float>(b));
}
inline float Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
inline int Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

inline float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
inline int Clamp(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
// For counters kept across launches: a stored INT_MAX stays INT_MAX instead of wrapping (which
// is undefined, and in practice turns a count negative).
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}
template <class V, class L, class H>
requires detail::MixedWithFloat<V, L, H>
inline float Clamp(V value, L lo, H hi) {
    return Clamp(static_cast<float>(value), static_cast<float>(lo), static_cast<float>(hi));
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}
inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Exp(float p) {
    return std::exp(p);
}
inline float Log(float f) {
    return std::log(f);
}
inline float Log(float f, float base) {
    return std::log(f) / std::log(base);
}
inline float Log10(float f) {
    return std::log10(f);
}
inline float Sin(float f) {
    return std::sin(f);
}
inline float Cos(float f) {
    return std::cos(f);
}
inline float Tan(float f) {
    return std::tan(f);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}
// Halves go to the even neighbour (default rounding mode), so 0.5 -> 0 and 2.5 -> 2.
inline float Round(float f) {
    return std::nearbyint(f);
}

namespace detail {
// Float-to-int casts of NaN or out-of-range values are undefined; saturate them instead.
inline int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}
}  // namespace detail

inline int FloorToInt(float f) {
    return detail::SaturatingToInt(std::floor(f));
}
inline int CeilToInt(float f) {
    return detail::SaturatingToInt(std::ceil(f));
}
inline int RoundToInt(float f) {
    return detail::SaturatingToInt(std::nearbyint(f));
}

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where v lies between a and b, clamped to [0, 1]; 0 when the range is empty.
inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length); 0 when length is not positive.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float r = t - std::floor(t / length) * length;
    // A tiny negative t rounds up to exactly length; the interval is half-open.
    if (r >= length || r < 0.0f) r = 0.0f;
    return r;
}
// Goes 0 -> length -> 0 as t grows by 2·length; symmetric about t = 0.
inline float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to; t is clamped.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target that never overshoots it. velocity is the caller's
// state between frames; maxSpeed caps the approach speed (Infinity for none). A non-positive
// deltaTime leaves both value and velocity unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// SmoothDamp along the shortest way round; the result is not wrapped into [0, 360).
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);

// |a − b| < max(1e-6·max(|a|, |b|), 8·FLT_EPSILON): relative for large values, absolute near zero.
// Equal infinities are approximately equal too.
inline bool Approximately(float a, float b) {
    if (a == b) return true;
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
}

// Classic gradient noise on a 256-cell periodic lattice, in [0, 1], 0.5 at lattice points.
// The same input always gives the same output on every platform.
float PerlinNoise(float x, float y);

inline bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
// Smallest power of two >= value: 1 for value <= 1, saturating at 2^30.
inline int NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 1 << 30;
    unsigned v = static_cast<unsigned>(value - 1);
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}
inline int ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    return (value - prev) < (next - value) ? prev : next;
}

// The sRGB transfer curve, exact (not the 2.2 power approximation).
inline float GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}
inline float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace tb::Mathf
