#include "platform/base/Rng.h"

#include <algorithm>
#include <cmath>

namespace tb {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment selects a stream; this is the reference one.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr float kValueSteps = 16777215.0f;  // 2^24 - 1: every step is exact in a float

}  // namespace

Rng::Rng() {
    InitState(0);
}

Rng::Rng(std::uint32_t seed) {
    InitState(seed);
}

void Rng::InitState(std::uint32_t seed) {
    // The reference seeding: step once, add the seed, step again, so nearby seeds diverge at once.
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Rng::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Rng::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift maps 32 bits onto the span; the rare low products that would favour some
    // results are drawn again, which removes the bias that a modulo leaves.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(product >> 32));
}

float Rng::Value() {
    return static_cast<float>(NextUInt() >> 8) / kValueSteps;
}

float Rng::Range(float a, float b) {
    const float t = Value();
    if (t >= 1.0f) return b;
    const float value = a + (b - a) * t;
    // Rounding must not step outside the two ends.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Rng::SignedValue() {
    return Value() * 2.0f - 1.0f;
}

Vector2 Rng::InsideUnitCircle() {
    while (true) {
        const Vector2 point(SignedValue(), SignedValue());
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 Rng::InsideUnitSphere() {
    while (true) {
        const Vector3 point(SignedValue(), SignedValue(), SignedValue());
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 Rng::OnUnitSphere() {
    // A point of the ball pushed out to the surface is uniform on it; points near the centre
    // are drawn again since their direction is poorly resolved.
    while (true) {
        const Vector3 point(SignedValue(), SignedValue(), SignedValue());
        const float lengthSquared = point.SqrMagnitude();
        if (lengthSquared <= 1.0f && lengthSquared > 1e-4f) {
            const float inverse = 1.0f / std::sqrt(lengthSquared);
            return {point.x * inverse, point.y * inverse, point.z * inverse};
        }
    }
}

Quaternion Rng::RotationUniform() {
    // The same idea one dimension up: a point of the 4D ball, scaled to length 1, is uniform
    // over rotations.
    while (true) {
        const float x = SignedValue(), y = SignedValue(), z = SignedValue(), w = SignedValue();
        const float lengthSquared = x * x + y * y + z * z + w * w;
        if (lengthSquared <= 1.0f && lengthSquared > 1e-4f) {
            const float inverse = 1.0f / std::sqrt(lengthSquared);
            return {x * inverse, y * inverse, z * inverse, w * inverse};
        }
    }
}

Color Rng::ColorHSV() {
    return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Rng::ColorHSV(float hueMin, float hueMax) {
    return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                    float valueMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                    float valueMax, float alphaMin, float alphaMax) {
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float value = Range(valueMin, valueMax);
    Color color = Color::HSVToRGB(hue, saturation, value);
    color.a = Range(alphaMin, alphaMax);
    return color;
}

}  // namespace tb
