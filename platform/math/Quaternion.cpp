#include "platform/math/Quaternion.h"

#include <cfloat>

namespace tb {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Double-precision working copy, so that chains of trigonometry do not pile up float error.
struct QuatD {
    double x, y, z, w;
};

QuatD Multiply(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

QuatD Conjugate(const QuatD& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

// Wraps degrees into [0, 360) in float: a value just below 0 would otherwise round up to 360.
float WrapDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    if (f >= 360.0f) f = 0.0f;
    return f + 0.0f;  // turns -0 into +0
}

Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix are the rotated axes; m<row><col>.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay well-conditioned.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz multiplied out.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    const double norm = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (!(norm > 0.0) || !std::isfinite(norm)) return Vector3::zero();
    const QuatD q{x / norm, y / norm, z / norm, w / norm};

    // With R = Ry·Rx·Rz: R12 = -sin(x), R02 = sin(y)cos(x), R22 = cos(y)cos(x),
    // R10 = cos(x)sin(z), R11 = cos(x)cos(z).
    const double r12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double r02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double r22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    const double r10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double cosX = std::sqrt(r02 * r02 + r22 * r22);
    const double ex = std::atan2(-r12, cosX);
    // Near the poles z and y blur into one angle; z is then read as 0.
    const double ez = cosX > 1e-6 ? std::atan2(r10, r11) : 0.0;
    // y from what is left once x and z are undone. Any error in z is taken up here, so the angles
    // still rebuild the rotation close to the poles, where y and z are ill-conditioned one by one.
    const QuatD qx{std::sin(ex * 0.5), 0.0, 0.0, std::cos(ex * 0.5)};
    const QuatD qz{0.0, 0.0, std::sin(ez * 0.5), std::cos(ez * 0.5)};
    const QuatD rest = Multiply(q, Conjugate(Multiply(qx, qz)));
    const double ey = 2.0 * std::atan2(rest.y, rest.w);
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::zero()) return identity();
    const double half = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return {static_cast<float>(n.x * s), static_cast<float>(n.y * s), static_cast<float>(n.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    const double vectorLength = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    // atan2 rather than acos(w): accurate for small angles too.
    degrees = static_cast<float>(2.0 * std::atan2(vectorLength, double(q.w)) * kRad2Deg);
    if (vectorLength < 1e-7) {
        axis = Vector3::right();
        if (q.w > 0.0f) degrees = 0.0f;
        return;
    }
    axis = Vector3(static_cast<float>(q.x / vectorLength), static_cast<float>(q.y / vectorLength),
                   static_cast<float>(q.z / vectorLength));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Cross(upwards, f);
    const float rLength = r.Magnitude();
    if (rLength < 1e-6f) return FromToRotation(Vector3::forward(), f);
    const Vector3 right = r / rLength;
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any perpendicular.
        const Vector3 axis = Vector3::Orthogonal(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    double sign = 1.0;
    if (d < 0.0) {
        d = -d;
        sign = -1.0;
    }
    double wa, wb;
    if (d > 0.9995) {
        // Nearly the same rotation: sin θ vanishes, and a straight blend is as good.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(d);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb))
        .Normalized();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n < FLT_MIN) return {-q.x, -q.y, -q.z, q.w};
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion na = a.Normalized();
    const Quaternion nb = b.Normalized();
    if (na == nb) return 0.0f;
    const double d =
        std::fabs(double(na.x) * nb.x + double(na.y) * nb.y + double(na.z) * nb.z + double(na.w) * nb.w);
    return static_cast<float>(std::acos(d < 1.0 ? d : 1.0) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (!(mag > FLT_MIN) || !std::isfinite(mag)) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

}  // namespace tb
