/*
 * Checks the vector types against hand-computed values: handedness, angle and equality thresholds,
 * conversions, limited motion, projection and damping. EXPECT_EQ on vectors goes through their
 * approximate operator==, so it accepts a distance just under 1e-5, while on plain floats it is
 * exact. The damping tests share a helper that runs the Vector3, Vector2 and scalar versions in
 * step, so that a change to one formula without the others shows up as a disagreement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

using test::Near;

// Pins the sign conventions that Cross, both SignedAngle versions and Perpendicular must keep
// together; flipping one component formula breaks several of these lines at once.
TEST(VectorConventions, CrossAndSignedAngleAgreeWithTheLeftHandRule) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // A positive turn about up takes forward to right, as Euler(0, 90, 0) does.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // The same turn seen about the opposite axis changes sign: Cross(forward, right) is up, and
    // its dot with down is -1.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

// Covers ordinary angles and both sides of the 1e-15 cut-off. The 1e-4 tolerance is tight enough
// that the nearly parallel case, about 0.0057 degrees, would fail if Angle returned 0.
TEST(VectorAngle, IsUnsignedDegreesAndZeroForTinyVectors) {
    struct Case {
        Vector3 from, to;
        float expected;
    };
    const std::vector<Case> cases = {
        {Vector3::right(), Vector3::up(), 90},
        {Vector3::right(), Vector3::left(), 180},
        {{2, 0, 0}, {5, 0, 0}, 0},
        {{1, 1, 0}, {1, 0, 0}, 45},
        {{1, 0, 0}, {1, 1e-4f, 0}, 1e-4f * Mathf::Rad2Deg},  // acos of the dot would say 0 here
        // sqrt(|a|²·|b|²) = 1e-16 < 1e-15: no direction to speak of.
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0},
        {{1e-6f, 0, 0}, {0, 1e-12f, 0}, 0},
        {Vector3::zero(), Vector3::up(), 0},
        // Just above the threshold the angle is real.
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-4f) << c.from << " " << c.to;
    }
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);
    // Exact comparison works here because the early return gives a literal 0 rather than a
    // computed angle.
    EXPECT_EQ(Vector2::Angle({1e-8f, 0}, {0, 1e-8f}), 0.0f);
}

TEST(VectorEquality, IsSquaredDistanceBelowOneInTenBillion) {
    // 9e-6 squared is 8.1e-11, just under the limit of 1e-10; the 2e-5 on the next line squares to
    // 4e-10 and is over it.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1 + 9e-6f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 2e-5f, 2, 3));
    // The components add up before the comparison: twice 4.9e-11 is 9.8e-11 and still equal. With
    // 8e-6 each component alone would pass at 6.4e-11, but the sum of 1.28e-10 does not.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(7e-6f, 7e-6f));
    EXPECT_TRUE(Vector2(0, 0) != Vector2(8e-6f, 8e-6f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1 + 5e-6f));
    EXPECT_FALSE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.001f));
}

TEST(VectorBasics, NormalizeMagnitudeAndIndexing) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3(3, 0, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero());  // too short to have a direction
    Vector2 v2(3, 4);
    v2.Normalize();
    EXPECT_TRUE(Near(v2, {0.6f, 0.8f}));
    // All four components are divided by the length 5, so y becomes 0.6 although xyz alone has
    // length 3. The cast is needed because narrowing is explicit.
    EXPECT_TRUE(Near(Vector3(Vector4(0, 3, 0, 4).Normalized()), {0, 0.6f, 0}));

    Vector3 v(1, 2, 3);
    // Writes through the reference that operator[] returns, then reads the named member to prove
    // the index maps to the right component.
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_EQ(v[1], 2.0f);
    Vector4 w(1, 2, 3, 4);
    w[3] = 5;
    EXPECT_EQ(w.w, 5.0f);
}

TEST(VectorBasics, OperatorsAreComponentWise) {
    const Vector3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a + b, Vector3(5, 7, 9));
    EXPECT_EQ(b - a, Vector3(3, 3, 3));
    EXPECT_EQ(a * b, Vector3(4, 10, 18));
    EXPECT_EQ(b / a, Vector3(4, 2.5f, 2));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    // Runs the compound operators as a chain: (1, 2, 3) becomes (5, 7, 9), (4, 5, 6), (8, 10, 12)
    // and finally (4, 2, 4).
    Vector3 c = a;
    c += b;
    c -= a;
    c *= 2;
    c /= Vector3(2, 5, 3);
    EXPECT_EQ(c, Vector3(4, 2, 4));
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2(6, 8) / 2.0f, Vector2(3, 4));
}

// The copy-initialisations compile only while these conversions stay implicit, so this test also
// guards the constructors and the Vector2 conversion operator against being made explicit.
TEST(VectorBasics, ConvertsBetweenDimensions) {
    const Vector3 fromV2 = Vector2(1, 2);
    EXPECT_EQ(fromV2, Vector3(1, 2, 0));
    const Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3, Vector2(1, 2));
    const Vector4 fromV3w = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3w, Vector4(1, 2, 3, 0));
    const Vector4 fromV2w = Vector2(1, 2);
    EXPECT_EQ(fromV2w, Vector4(1, 2, 0, 0));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    // Game code passes a 2D point where a 3D one is expected.
    EXPECT_EQ(Vector3::Distance(Vector2(3, 4), Vector3::zero()), 5.0f);
}

TEST(VectorMotion, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The limit of 3 is larger than the distance of 1, so the target itself is returned rather
    // than a point beyond it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    // The distance equals the size of the negative delta here, which is the case where comparing
    // squares without looking at the sign would wrongly return the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, -1), Vector3(-1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 1}, 5), Vector3(0, 1, 1));
    EXPECT_EQ(Vector2::ClampMagnitude({6, 8}, 5), Vector2(3, 4));
    // t = 1.5 is clamped to 1 and ends on the target, while the unclamped version on the next line
    // goes half as far again.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(15, 30, 45));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, -1), Vector2(0, 0));
}

TEST(VectorMotion, SlerpAndRotateTowardsTurnDirectionsAndBlendLengths) {
    EXPECT_TRUE(
        Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f), Vector3(1, 0, 1).Normalized()));
    // Lengths blend linearly while the direction turns.
    EXPECT_TRUE(Near(Vector3::Slerp({0, 0, 2}, {4, 0, 0}, 0.5f), Vector3(1, 0, 1).Normalized() * 3));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 7), Vector3::right()));
    // Opposite directions still give a unit vector half way round.
    const Vector3 half = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    // Opposite vectors have a zero cross product, so the turning axis is an arbitrary
    // perpendicular. The test therefore checks only the length and the right angle to up, not
    // which way the vector went.
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::up()), 0.0f, 1e-5f);
    // A zero vector has no direction to turn from, so this takes the linear path: halfway from 0
    // to 2 is 1.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), {2, 0, 0}, 0.5f), {1, 0, 0}));

    // Both limits bite: the turn stops at 30 of the 90 degrees, and the length goes from 1 towards
    // 3 by at most 1, ending at 2.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3, Mathf::PI / 6, 1);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 2.0f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10, 10), Vector3::right()));
    // With a zero start the angle limit is ignored and the magnitude limit of 2 acts as the
    // distance moved.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero(), {5, 0, 0}, 1, 2), {2, 0, 0}));
}

TEST(VectorGeometry, ProjectReflectAndOrthoNormalize) {
    // The axis has length 2 on purpose: 8 / 4 = 2 times (0, 2, 0) gives (0, 4, 0), so the result
    // does not depend on the axis being unit length.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));

    // The first tangent is usable once flattened onto the plane; the second is parallel to the
    // normal and the third is zero, so both need the fallback to an arbitrary perpendicular. Each
    // must still end in three unit vectors at right angles.
    for (Vector3 tangentIn : {Vector3(1, 1, 0), Vector3(0, 3, 0), Vector3::zero()}) {
        Vector3 normal(0, 2, 0), tangent = tangentIn, binormal(1, 1, 1);
        Vector3::OrthoNormalize(normal, tangent, binormal);
        EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(tangent.Magnitude(), 1.0f, 1e-5f) << tangentIn;
        EXPECT_NEAR(binormal.Magnitude(), 1.0f, 1e-5f) << tangentIn;
        EXPECT_NEAR(Vector3::Dot(normal, tangent), 0.0f, 1e-5f) << tangentIn;
        EXPECT_NEAR(Vector3::Dot(normal, binormal), 0.0f, 1e-5f) << tangentIn;
        EXPECT_NEAR(Vector3::Dot(tangent, binormal), 0.0f, 1e-5f) << tangentIn;
    }
    // The inputs have their smallest component in x, x and z, so the helper axis is right for the
    // first two and forward for the last.
    for (const Vector3 v : {Vector3::up(), Vector3(1, 2, 3), Vector3(-5, 0.1f, 0)}) {
        const Vector3 o = Vector3::Orthogonal(v);
        EXPECT_NEAR(o.Magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(o, v), 0.0f, 1e-5f);
    }
}

// One spring run along a single axis; start and target may be equal or in either order.
struct DampCase {
    float start, target, velocity, smoothTime, maxSpeed;
};

// Steps a 3D SmoothDamp along x for `seconds` at 60 Hz and checks it never passes the target.
void ExpectDampsWithoutOvershoot(const DampCase& c, float seconds) {
    Vector3 position(c.start, 0, 0);
    Vector3 velocity(c.velocity, 0, 0);
    Vector2 position2(c.start, 0);
    Vector2 velocity2(c.velocity, 0);
    float scalar = c.start;
    float scalarVelocity = c.velocity;
    const float dt = 1.0f / 60.0f;
    // Turns "past the target" into a positive number for both directions. Going from 10 to -5,
    // side is -1, so a position of -5.1 gives (-0.1) * (-1) = 0.1 and fails the check.
    const float side = Mathf::Sign(c.target - c.start);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        // Each version keeps its own position and velocity between frames, so a small difference
        // in the formulas can build up and be noticed.
        position = Vector3::SmoothDamp(position, {c.target, 0, 0}, velocity, c.smoothTime, c.maxSpeed, dt);
        position2 = Vector2::SmoothDamp(position2, {c.target, 0}, velocity2, c.smoothTime, c.maxSpeed, dt);
        scalar = Mathf::SmoothDamp(scalar, c.target, scalarVelocity, c.smoothTime, c.maxSpeed, dt);
        // A failed ASSERT returns from this helper only, which is why it returns void; the calling
        // loop goes on to its next case.
        ASSERT_LE((position.x - c.target) * side, 1e-5f) << "frame " << frame;
        ASSERT_LE((scalar - c.target) * side, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(position2.x, position.x, 1e-4f);
        ASSERT_NEAR(scalar, position.x, 1e-4f);
    }
    // Not overshooting is also true of a spring that never moves, so the run must end close to the
    // target too.
    EXPECT_NEAR(position.x, c.target, 1e-3f);
    EXPECT_NEAR(scalar, c.target, 1e-3f);
}

TEST(SmoothDamp, ReachesTheTargetWithoutOvershoot) {
    const std::vector<DampCase> cases = {
        {0, 10, 0, 0.3f, Mathf::Infinity},
        {10, -5, 0, 1.0f, Mathf::Infinity},
        // Already flying towards the target fast: the spring must brake, not pass it.
        {0, 1, 50, 0.2f, Mathf::Infinity},
        {0, 10, 0, 0.3f, 5},
        {3, 3, 0, 0.5f, Mathf::Infinity},
        {0, 10, 0, 0, Mathf::Infinity},  // smooth time 0 is clamped, not a division by zero
    };
    for (const DampCase& c : cases) {
        // Adds the case's values to failures reported from inside the helper, which otherwise
        // would not tell which case was running.
        SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.target << " v0 " << c.velocity);
        // 8 seconds is 480 frames. That leaves room for the case capped at speed 5, which needs
        // about 2 seconds just to cover its 10 units.
        ExpectDampsWithoutOvershoot(c, 8);
    }
}

TEST(SmoothDamp, MaxSpeedLimitsTheApproachAndZeroTimeStepDoesNothing) {
    float velocity = 0;
    float value = 0;
    // Sixty steps make one second. The target at 100 is far enough away that the cap stays in
    // force throughout; the lower bound below allows for the time spent speeding up from rest.
    for (int i = 0; i < 60; ++i) value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, 1.0f / 60);
    EXPECT_LE(value, 5.5f);  // about maxSpeed · 1 s
    EXPECT_GT(value, 4.0f);

    Vector3 v(1, 2, 3);
    // A zero time step must return the position and also leave the non-zero velocity as it was, so
    // that a paused frame does not lose the motion.
    Vector3 pos = Vector3::SmoothDamp({0, 0, 0}, {5, 5, 5}, v, 0.3f, 10, 0);
    EXPECT_EQ(pos, Vector3::zero());
    EXPECT_EQ(v, Vector3(1, 2, 3));
    float angleVelocity = 0;
    float angle = 350;
    for (int i = 0; i < 600; ++i)
        angle = Mathf::SmoothDampAngle(angle, 10, angleVelocity, 0.2f, Mathf::Infinity, 0.02f);
    // The result is not wrapped back into 0 to 360, so the target of 10 is reached as 370.
    EXPECT_NEAR(angle, 370.0f, 1e-3f);  // went the short way, up through 360
}

}  // namespace
}  // namespace tb
