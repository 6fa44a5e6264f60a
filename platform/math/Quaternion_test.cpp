/*
 * Checks the quaternion math against hand-worked rotations, from axis conventions through
 * conversions to interpolation and algebra. Most tests walk a table of inputs, build a quaternion
 * through one of the static factories, then compare either a turned vector (Near) or the whole
 * rotation (SameRotation). Euler is pinned first by literal axis results and later serves as the
 * expected value for LookRotation, FromToRotation, Slerp, Lerp and RotateTowards, so a broken
 * Euler makes those tests fail too. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

using test::Near;
using test::SameRotation;

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// The left-hand rule and the z-then-x-then-y order, in the numbers game code relies on.
TEST(QuaternionConventions, EulerRotatesAxesByTheLeftHandRule) {
    // To trace an order case, take Euler (0, 90, 90) on +Y: the z turn takes +Y to -X, then the y
    // turn takes -X to +Z. With y first, +Y would stay put and then end at -X.
    const std::vector<RotateCase> cases = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        // Order: z first, then x, then y, about fixed axes. Any other order sends these elsewhere.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
    };
    for (const RotateCase& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << c.euler << " * " << c.input;
    }
}

TEST(QuaternionConventions, EulerIsYawTimesPitchTimesRoll) {
    // All three angles are non-zero, because with a single non-zero angle any order of the factors
    // would give the same product.
    const Vector3 angles(25, -40, 70);
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up()) *
                                Quaternion::AngleAxis(angles.x, Vector3::right()) *
                                Quaternion::AngleAxis(angles.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
    // And the product applies right to left: (a * b) * v == a * (b * v).
    const Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-50, 5, 80);
    const Vector3 v(0.3f, -1.2f, 2.0f);
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
}

TEST(QuaternionEuler, ReadsBackEachAngleInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Euler(0, 360, 0) builds w = -1, so EulerAngles first gets about 360 for y, and WrapDegrees
    // has to bring that to 0. The -0.001 case checks the other side of the seam: it must stay just
    // below 360 and not collapse to 0.
    const std::vector<Case> cases = {
        {{0, -30, 0}, {0, 330, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 370, -30}, {350, 10, 330}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, 0, 0}, {45, 0, 0}},
        {{0, 0, -0.001f}, {0, 0, 359.999f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).EulerAngles(), c.out, 2e-3f)) << "Euler" << c.in;
    }
    // An x beyond ±90 reads back as the equivalent pose with x in range.
    EXPECT_TRUE(Near(Quaternion::Euler(180, 0, 0).EulerAngles(), {0, 180, 180}, 2e-3f));
}

TEST(QuaternionEuler, RoundTripsIncludingThePoles) {
    // The poles are listed by hand because the grid below steps over them: from -180 in steps of
    // 37, x goes from -106 to -69 and from 79 to 116. The values close to 90 exercise the branch
    // where z is still computed although y and z are poorly separated.
    std::vector<Vector3> angles = {{90, 30, 20},     {-90, 45, 10},    {270, 0, 0},        {90, 0, 0},
                                   {89.99f, 10, 20}, {90.01f, 10, 20}, {-89.9f, 200, 300}, {0, 0, 0}};
    for (float x = -180; x <= 180; x += 37) {
        for (float y = -180; y <= 360; y += 41) {
            for (float z = -90; z <= 360; z += 53) angles.emplace_back(x, y, z);
        }
    }
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The upper bound is strict: a tiny negative angle plus 360 can round to 360 as a
            // float, which WrapDegrees turns into 0.
            EXPECT_GE(back[i], 0.0f) << a;
            EXPECT_LT(back[i], 360.0f) << a;
        }
        // Rotations are compared, not angles, since an x beyond 90 comes back as another triple:
        // (116, y, z) reads as (64, y + 180, z + 180), wrapped.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f))
            << "Euler" << a << " read back as " << back;
    }
    // At the poles only y ∓ z is defined, and z reads as 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 20).EulerAngles(), {90, 10, 0}, 2e-3f));
    // With x at 90 the y and z turns oppose each other, so 30 and 20 leave y = 10. At -90 they add
    // up to 50, and x itself wraps to 270.
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 30, 20).EulerAngles(), {270, 50, 0}, 2e-3f));
}

TEST(QuaternionLookRotation, AimsForwardAndKeepsUpUpright) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0)));

    // A long, tilted forward and an up that is not perpendicular to it.
    const Vector3 forward(3, 4, 5);
    const Vector3 up(0.2f, 1, 0);
    // LookRotation takes right from the cross product of up and forward, then rebuilds its own up
    // from forward and right. The given up therefore only fixes the roll, and the checks below ask
    // for a right perpendicular to it and an up on its side, not for an exact match.
    const Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_TRUE(Near(q * Vector3::forward(), forward.Normalized()));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), up), 0.0f, 1e-5f);  // right stays level to up
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), up), 0.0f);
    EXPECT_NEAR(std::fabs(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
}

TEST(QuaternionLookRotation, DegenerateInputStaysFinite) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Up parallel to forward: still aims forward, by the shortest turn from +Z.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0)));
    // Each of these is parallel to up, so the cross product vanishes and FromToRotation takes
    // over. Only the aim is checked, as up says nothing about roll here.
    for (const Vector3 f : {Vector3::up(), Vector3::down(), Vector3(0, 5, 0)}) {
        const Quaternion q = Quaternion::LookRotation(f, Vector3::up());
        EXPECT_TRUE(Near(q * Vector3::forward(), f.Normalized())) << f;
    }
}

TEST(QuaternionAngleAxis, RoundTripsThroughToAngleAxis) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    // Angles above 180 must survive without turning into the shorter turn about the opposite axis.
    // For 250, w = cos(125°) is negative, and ToAngleAxis keeps that sign, so atan2 gives 125 and
    // not 55. At 0.01 degrees the vector part is about 8.7e-5, still above the 1e-7 cutoff below
    // which the axis is given up.
    const std::vector<Case> cases = {{30, Vector3::up()}, {170, {1, 2, 3}},  {0.01f, Vector3::right()},
                                     {90, {0, 0, -4}},    {250, {-1, 1, 0}}, {359, Vector3::forward()}};
    for (const Case& c : cases) {
        float degrees = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f) << c.axis;
        EXPECT_TRUE(Near(axis, c.axis.Normalized())) << c.degrees;
    }
    // Starting from -1 shows that ToAngleAxis writes the 0 itself.
    float degrees = -1;
    Vector3 axis;
    Quaternion::identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionFromToRotation, TurnsFromOntoTo) {
    // The last pair is so nearly opposite that its dot product falls under the -1 + 1e-6 limit. It
    // takes the half-turn branch like the exact opposites and lands on -X, about 1e-4 from the
    // target.
    const std::vector<std::pair<Vector3, Vector3>> cases = {{Vector3::forward(), Vector3::right()},
                                                            {{1, 2, 3}, {-2, 0.5f, 1}},
                                                            {Vector3::up(), Vector3::down()},
                                                            {{1, 1, 0}, {-1, -1, 0}},
                                                            {{0, 0, 2}, {0, 0, 7}},
                                                            {{1, 0, 0}, {-1, 1e-4f, 0}}};
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.Normalized(), to.Normalized(), 1e-4f)) << from << " -> " << to;
        // The half-turn branch returns without normalizing, so its unit length depends on
        // Vector3::Orthogonal giving a unit vector.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(QuaternionInterpolation, SlerpAndLerpFollowTheShorterArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b with the opposite sign, which makes its dot product with a negative.
    // Without the sign flip, halfway would be -135 degrees about Y instead of 45.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Clamped versus unclamped t.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // Here θ is 45 degrees, so t = 2 gives weights of -1 and about 1.414. They sum to (0, 1, 0,
    // 0), the half turn about Y.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Nearly equal rotations take the straight-blend path and stay unit length.
    const Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    // The blend path starts at a dot product above 0.9995, that is for turns under about 3.6
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 0.005f, 0), 1e-4f));
    // Lerp meets Slerp at the ends and the middle of a symmetric arc.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3.0f), b));
    // Before normalizing, the blend at 0.3 has length of about 0.94, so this fails if Lerp skips
    // that step.
    EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1.0f, 1e-5f);
}

TEST(QuaternionInterpolation, RotateTowardsStepsByAtMostTheDelta) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // The angle is 90, so a delta of 30 becomes t = 1/3, while 100 is capped at t = 1. Equal
    // rotations return before the division by a zero angle.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 100), to));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0), from));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
}

TEST(QuaternionAngle, MeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The raw dot product is cos(170°), which is negative; taking its absolute value yields 20
    // degrees instead of 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(180, 0, 0)), 180.0f, 1e-3f);
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // Exact equality holds because Angle returns 0 early when the rotations compare equal, rather
    // than passing a rounded dot product to acos.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
    // Within the equality tolerance the angle is exactly 0.
    EXPECT_EQ(Quaternion::Angle(q, q * Quaternion::Euler(0, 0.01f, 0)), 0.0f);
}

TEST(QuaternionAlgebra, InverseUndoesAndEqualityIgnoresSign) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // Inverse of a non-unit quaternion is a true inverse, not just the conjugate.
    const Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
    // The squared length is 4, and Inverse divides by it. The conjugate alone would give w = 4
    // here.
    const Quaternion product = scaled * Quaternion::Inverse(scaled);
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);

    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // One degree apart gives a dot product of about 0.99996, well outside the 1e-6 tolerance, so
    // equality still tells such poses apart.
    EXPECT_FALSE(q == Quaternion::Euler(33, -70, 12));
    EXPECT_TRUE(q != Quaternion::identity());
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::identity()));
}

}  // namespace
}  // namespace tb
