/*
 * Does float arithmetic on x/y pairs for movement, interpolation, angles and reflection. Vectors
 * are passed and returned by value, so the static helpers leave their inputs alone; the in-place
 * operators, Normalize and the velocity argument of SmoothDamp are the places where a caller's
 * data changes. Most length-based helpers build on SqrMagnitude and compare squares first, taking
 * a root only when they must scale. SmoothDamp is defined after the struct and combines
 * ClampMagnitude, Dot and the operators into one spring step, with the velocity kept by the caller
 * from step to step.
 */
#pragma once

#include <cassert>
#include <cmath>

#include "platform/math/Mathf.h"

namespace tb {

// A 2D vector or point. Conversions to and from Vector3 live in Vector3.h.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 have no usable direction and normalize to zero.
    Vector2 Normalized() const {
        const float mag = Magnitude();
        return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
    }
    void Normalize() { *this = Normalized(); }

    // Indices other than 0 and 1 are a programming error; release builds read x.
    float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 1 ? y : x;
    }
    // Returns a copy, so elements of a const vector can be read but not assigned; the overload
    // above returns a reference into the vector.
    float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 1 ? y : x;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // t outside 0 to 1 extrapolates along the line: from (0, 0) to (10, 20), t = 1.5 gives (15,
    // 30). Lerp is the same formula with t clamped first.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 delta(target.x - current.x, target.y - current.y);
        const float sqrDist = delta.SqrMagnitude();
        // The zero-distance test comes first because the division below would otherwise be by
        // zero. The sign test matters because squaring loses the sign: with a delta of -1 and a
        // distance of 1, the squares are equal and the target would be returned instead of a step
        // away from it.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // A negative maxDistanceDelta gives a negative scale and moves away from the target. From
        // (0, 0) to (0, 10) with a delta of 4, the scale is 0.4 and the result (0, 4).
        const float scale = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + delta.x * scale, current.y + delta.y * scale};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // Also catches the zero vector, whose squared length of 0 is never above the limit's
        // square, so the root below is not zero when it divides. For (6, 8) and a limit of 5, 100
        // exceeds 25, the scale is 5 / 10 and the result is (3, 4).
        if (sqr <= maxLength * maxLength) return v;
        const float scale = maxLength / std::sqrt(sqr);
        return {v.x * scale, v.y * scale};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is too small to have a direction.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // atan2 keeps precision for nearly parallel vectors, where acos of the dot does not.
        const float cross = from.x * to.y - from.y * to.x;
        // Taking the absolute value of the cross product keeps the angle in the upper half turn;
        // SignedAngle puts the sign back from the same cross product.
        return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Positive when turning from `from` to `to` is anticlockwise (right towards up).
    static float SignedAngle(Vector2 from, Vector2 to) {
        const float cross = from.x * to.y - from.y * to.x;
        return Angle(from, to) * Mathf::Sign(cross);
    }
    // The vector turned 90° anticlockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Expects a unit normal, since the factor is not divided by the normal's squared length. For
    // (1, -1) against (0, 1) the dot is -1, the factor 2 and the result (1, 1).
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // The vector form of Mathf::SmoothDamp; maxSpeed caps the length of the velocity.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator*=(Vector2 o) {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    // s is a copy, so v /= v.x divides y by the old x even though x has already changed.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr Vector2& operator/=(Vector2 o) {
        x /= o.x;
        y /= o.y;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    // Approximate: squared distance below 1e-10, so values that went through a little arithmetic
    // still compare equal.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

// Advances a critically damped spring by one step. The caller must pass the same velocity variable
// each step, as it carries the motion over. From rest at 0 towards 10 with smoothTime 0.3 and a
// 1/60 s step, the first output is about 0.056 and the velocity about 6.6.
inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    // Written as a negated comparison so that NaN is caught as well as zero and negative steps;
    // velocity is left untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float omegaDt = omega * deltaTime;
    // Approximates exp(-omegaDt) with a rational polynomial. For omegaDt = 0.111 it gives about
    // 0.895.
    const float decay =
        1.0f / (1.0f + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt);
    const Vector2 originalTarget = target;
    const float maxChange = Mathf::Max(0.0f, maxSpeed) * smoothTime;
    const Vector2 change = ClampMagnitude(current - target, maxChange);
    // Where the distance was clamped, the spring pulls towards a nearer, temporary target. At 0
    // heading for 10 with smoothTime 0.3 and maxSpeed 5, maxChange is 1.5 and the temporary target
    // is 1.5.
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    // A positive dot means the output lies beyond the real target as seen from current. Snapping
    // there and zeroing the velocity stops the next step from carrying on past it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace tb
