#include "platform/math/Vector3.h"

namespace tb {

namespace {

// Rodrigues' rotation of v about the unit axis; the same numbers as the quaternion rotation.
Vector3 RotateAboutAxis(Vector3 v, Vector3 axis, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// The axis that turns unit direction a towards unit direction b; any perpendicular when they are
// opposite (the turn is then the same either way round).
Vector3 TurnAxis(Vector3 a, Vector3 b) {
    const Vector3 axis = Vector3::Cross(a, b);
    const float length = axis.Magnitude();
    return length > 1e-6f ? axis / length : Vector3::Orthogonal(a);
}

float AngleBetweenUnit(Vector3 a, Vector3 b) {
    return std::atan2(Vector3::Cross(a, b).Magnitude(), Vector3::Dot(a, b));
}

}  // namespace

Vector3 Vector3::Orthogonal(Vector3 v) {
    // Cross with the axis least aligned with v, so the result is never close to zero.
    const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    Vector3 other = ax <= ay && ax <= az ? right() : (ay <= az ? up() : forward());
    return Cross(v, other).Normalized();
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = AngleBetweenUnit(dirA, dirB);
    const float length = lengthA + (lengthB - lengthA) * t;
    if (angle < 1e-5f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    return RotateAboutAxis(dirA, TurnAxis(dirA, dirB), angle * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 dirCurrent = current / lengthCurrent;
    const Vector3 dirTarget = target / lengthTarget;
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    const float angle = AngleBetweenUnit(dirCurrent, dirTarget);
    if (angle <= maxRadiansDelta) return dirTarget * length;
    // A negative delta turns away, but never past the opposite direction.
    const float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    return RotateAboutAxis(dirCurrent, TurnAxis(dirCurrent, dirTarget), step) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float omegaDt = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-omegaDt) over the range a frame step covers.
    const float decay =
        1.0f / (1.0f + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt);
    const Vector3 originalTarget = target;
    const float maxChange = Mathf::Max(0.0f, maxSpeed) * smoothTime;
    const Vector3 change = ClampMagnitude(current - target, maxChange);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    if (normal == zero()) normal = forward();
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    if (tangent == zero()) tangent = Orthogonal(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).Normalized();
    if (binormal == zero()) binormal = Cross(normal, tangent);
}

}  // namespace tb
