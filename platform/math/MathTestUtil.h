#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "platform/math/Math.h"
#include "platform/math/MathIo.h"

namespace tb::test {

// Component-wise closeness with a caller-chosen tolerance, for results that went through
// trigonometry and are expected to be only float-close.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    const Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    return Near(Vector3(actual), Vector3(expected), tolerance);
}

// The same rotation (either sign of the quaternion) within a tolerance in degrees. Measured from
// the chord between the two, which stays accurate for tiny angles where acos of the dot does not.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float degrees = 1e-3f) {
    const Quaternion a = actual.Normalized(), e = expected.Normalized();
    const double s = Quaternion::Dot(a, e) < 0 ? -1.0 : 1.0;
    const double dx = a.x - s * e.x, dy = a.y - s * e.y, dz = a.z - s * e.z, dw = a.w - s * e.w;
    const double px = a.x + s * e.x, py = a.y + s * e.y, pz = a.z + s * e.z, pw = a.w + s * e.w;
    const double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    const double sum = std::sqrt(px * px + py * py + pz * pz + pw * pw);
    const double angle = 4.0 * std::atan2(chord, sum) * 180.0 / 3.14159265358979323846;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " differs from " << expected << " by " << angle << " degrees";
}

inline ::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                             float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << " differs:\n"
                                                 << actual << "\nexpected\n"
                                                 << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tb::test
