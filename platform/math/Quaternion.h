#pragma once

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace tb {

// A rotation as a unit quaternion (x, y, z, w).
//
// Rotations follow the left-hand rule of the left-handed world: a positive angle about an axis
// turns clockwise when seen looking along the axis, so +90° about +Y takes +Z to +X. The numbers
// are the usual ones: AngleAxis(θ, n) = (n·sin(θ/2), cos(θ/2)), products are Hamilton products,
// and a vector turns as v' = q v q*. Only the meaning of the axes is left-handed.
//
// Euler angles are degrees. Euler(x, y, z) turns z about Z, then x about X, then y about Y, all
// about the parent's fixed axes: q = qy * qx * qz.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles that rebuild this rotation through Euler, each in [0, 360). At the poles (x = 90 or
    // 270) only y ∓ z is defined; z is then read as 0.
    Vector3 EulerAngles() const;

    // The axis need not be unit length; a zero axis gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // degrees in [0, 360]; identity reads as 0 degrees about +X.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // The rotation that takes +Z to forward and +Y as close to upwards as forward allows. A zero
    // forward gives identity; an up parallel to forward gives the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // The shortest rotation taking the direction of from to that of to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Always takes the shorter way round.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear blend along the shorter way: cheaper than Slerp, uneven in speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // The inverse of any non-zero quaternion (the conjugate for unit ones); zero stays zero.
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees in [0, 180] between two rotations; 0 when they compare equal.
    static float Angle(Quaternion a, Quaternion b);

    // Unit length; a zero or non-finite quaternion gives identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    constexpr Quaternion& operator*=(Quaternion r) { return *this = *this * r; }
    // Rotates v (q v q* for a unit q).
    Vector3 operator*(Vector3 v) const {
        const Vector3 u(x, y, z);
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Same rotation: q and -q both count, and a tiny difference is tolerated (|Dot| > 1 - 1e-6).
    bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace tb
