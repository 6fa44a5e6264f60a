/*
 * Does component-wise arithmetic on four floats, treating w exactly like x, y and z in lengths,
 * dots, blends and comparisons. Smaller vectors widen into it implicitly with the extra components
 * at zero, so they can be mixed into its expressions, while going back takes a cast. The compound
 * assignments forward to the binary friend operators, and Distance, MoveTowards and Project are
 * built from those operators too, so a change to one of them reaches all of these.
 */
#pragma once

#include <cassert>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// A 4-component vector: homogeneous points, shader parameters, plane equations.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w keeps its member default of 0.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    // Widening is implicit (w = 0, a direction); narrowing must be asked for.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Sets w explicitly. In homogeneous coordinates a point needs w = 1 to be moved by a
    // translation, which the implicit widening above would not give.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Being
    // explicit also keeps Vector3 + Vector4 unambiguous; with implicit conversions both ways, the
    // operators of both types would match equally well.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The length includes w, so (0, 3, 0, 4) is divided by 5 and gives (0, 0.6, 0, 0.8). This is
    // neither a perspective divide nor a scaling by the length of xyz alone. Lengths of 1e-5 or
    // less give zero.
    Vector4 Normalized() const {
        const float mag = Magnitude();
        return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
    }
    void Normalize() { *this = Normalized(); }

    // Indices outside 0..3 are a programming error; release builds read x.
    float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 1 ? y : (i == 2 ? z : (i == 3 ? w : x));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 1 ? y : (i == 2 ? z : (i == 3 ? w : x));
    }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 delta = target - current;
        const float sqrDist = delta.SqrMagnitude();
        // The equality test prevents a division by zero below. The sign test keeps a negative
        // delta, which moves away from the target, from matching through its square.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + delta * (maxDistanceDelta / std::sqrt(sqrDist));
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // b need not be unit length, because the dot is divided by its squared length. Projecting (3,
    // 4, 5, 6) onto (0, 2, 0, 0) gives 8 / 4 = 2 times b, which is (0, 4, 0, 0).
    static Vector4 Project(Vector4 a, Vector4 b) {
        const float sqr = b.SqrMagnitude();
        // Returns zero for a b too short to divide by. FLT_MIN is available here because Vector3.h
        // includes <cfloat>.
        return sqr < FLT_MIN ? zero() : b * (Dot(a, b) / sqr);
    }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    // Computes the whole result before assigning, so v += v and v /= v read the old components
    // throughout.
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator*=(Vector4 o) { return *this = *this * o; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr Vector4& operator/=(Vector4 o) { return *this = *this / o; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    friend constexpr Vector4 operator/(Vector4 a, Vector4 b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
    }
    // Approximate: squared distance below 1e-10.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    // A NaN component makes the squared distance NaN and the comparison above false, so such a
    // vector is unequal even to itself.
    friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

}  // namespace tb
