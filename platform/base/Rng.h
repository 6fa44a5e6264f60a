#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// A small seedable generator (PCG32, XSH-RR output). Every result is derived from its 32-bit
// outputs with integer arithmetic, rejection and +, *, /, sqrt only, never with the standard
// library's distributions or trigonometry, so a seed gives the same sequence with any standard
// library. Not thread-safe: give each thread or each procedural sound its own Rng.
class Rng {
public:
    // Seeded with 0.
    Rng();
    explicit Rng(std::uint32_t seed);

    // Restarts the sequence; the same seed always gives the same sequence.
    void InitState(std::uint32_t seed);

    // 32 uniformly distributed bits.
    std::uint32_t NextUInt();

    // An integer in [a, b), without modulo bias; `a` when b <= a.
    int Range(int a, int b);
    // A float between a and b, both ends included (either order).
    float Range(float a, float b);
    // A float in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    float Value();

    // Uniform in the disc / ball of radius 1 (border included).
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // Uniform on the sphere of radius 1.
    Vector3 OnUnitSphere();
    // Uniform over all rotations; always a unit quaternion.
    Quaternion RotationUniform();

    // Hue, saturation and value are each drawn from their range, then turned into an opaque
    // colour; hue wraps at 1. The alpha overload also draws alpha.
    Color ColorHSV();
    Color ColorHSV(float hueMin, float hueMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                   float valueMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                   float valueMax, float alphaMin, float alphaMax);

private:
    // A float in [-1, 1] for the rejection samplers.
    float SignedValue();

    std::uint64_t state_ = 0;
};

}  // namespace tb
