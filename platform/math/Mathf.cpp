/*
 * Provides spring-like smoothing of a value toward a target, and two-dimensional gradient noise.
 * SmoothDamp keeps its state in the caller's velocity, so each smoothed value needs its own
 * velocity variable, passed back in on the next step; the angle version picks the short way round
 * and delegates to it. PerlinNoise hashes the four corners of a grid cell through a table built at
 * compile time, then blends their gradients, so equal inputs give equal results.
 */
#include "platform/math/Mathf.h"

#include <array>
#include <cstdint>

namespace tb::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Written as a negation so that NaN is caught along with zero and negative steps; velocity is
    // left as it was.
    if (!(deltaTime > 0.0f)) return current;
    // The lower limit keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float omegaDt = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x) over the range a frame step covers.
    const float decay =
        1.0f / (1.0f + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt);
    const float originalTarget = target;
    // Limits speed by limiting the gap the spring sees: with maxSpeed 10 and smoothTime 0.5, a gap
    // of 20 is treated as 5.
    const float maxChange = Max(0.0f, maxSpeed) * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the real target from either side. Snapping to it
    // and clearing the velocity prevents overshoot and oscillation.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // From 350 toward 10 the target becomes 370, so the value climbs 20 degrees instead of falling
    // 340. The result is not wrapped back into one turn.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
}

namespace {

// A fixed shuffle of 0..255 (Fisher-Yates over a xorshift stream), doubled so that corner lookups
// never wrap. Built at compile time so the noise needs no start-up work and is the same everywhere.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 512> perm{};
    for (int i = 0; i < 256; ++i) perm[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // The state must not start at zero, since xorshift would then stay at zero. Changing this
    // number or the shifts changes the noise pattern.
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
        const uint8_t tmp = perm[static_cast<size_t>(i)];
        perm[static_cast<size_t>(i)] = perm[static_cast<size_t>(j)];
        perm[static_cast<size_t>(j)] = tmp;
    }
    // Corner lookups index up to 255 + 256 = 511, which this second copy covers.
    for (int i = 0; i < 256; ++i) perm[static_cast<size_t>(i + 256)] = perm[static_cast<size_t>(i)];
    return perm;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so neighbouring
// cells join smoothly.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Eight gradients: the four diagonals (length √2) and the four axes. With them the raw noise stays
// within [-1, 1].
double Gradient(uint8_t hash, double x, double y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

double Wrap256(float v) {
    if (!std::isfinite(v)) return 0.0;
    const double d = v;
    // Brings the input into one period of 256, negatives included: -1 becomes 255. The noise
    // therefore repeats every 256 units.
    return d - 256.0 * std::floor(d / 256.0);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const double px = Wrap256(x);
    const double py = Wrap256(y);
    const double fx = std::floor(px);
    const double fy = std::floor(py);
    // A tiny negative input can round to exactly 256 when wrapped; the mask turns that into cell
    // 0.
    const int xi = static_cast<int>(fx) & 255;
    const int yi = static_cast<int>(fy) & 255;
    const double dx = px - fx;
    const double dy = py - fy;
    const double u = Fade(dx);
    const double v = Fade(dy);

    const auto corner = [](int cx, int cy) {
        return kPerm[static_cast<size_t>(kPerm[static_cast<size_t>(cx)] + cy)];
    };
    // Each corner's gradient is applied to the offset from that corner. At a grid point dx and dy
    // are 0, so n is 0 and the result is 0.5.
    const double n00 = Gradient(corner(xi, yi), dx, dy);
    const double n10 = Gradient(corner(xi + 1, yi), dx - 1.0, dy);
    const double n01 = Gradient(corner(xi, yi + 1), dx, dy - 1.0);
    const double n11 = Gradient(corner(xi + 1, yi + 1), dx - 1.0, dy - 1.0);
    const double nx0 = n00 + u * (n10 - n00);
    const double nx1 = n01 + u * (n11 - n01);
    const double n = nx0 + v * (nx1 - nx0);
    return Clamp01(static_cast<float>(0.5 + 0.5 * n));
}

}  // namespace tb::Mathf
