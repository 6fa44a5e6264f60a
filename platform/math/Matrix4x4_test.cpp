/*
 * Checks the matrix type mostly by sending known points and directions through it, so that a
 * mistake in storage order, multiplication order or handedness shows up as a wrong position.
 * Results of one route are also compared with another, such as TRS against a product of three
 * matrices or LookAt against a general inverse. Near and NearMatrix take an optional tolerance,
 * which is loosened where rounding accumulates and set to 0 where the values must match exactly.
 * Each test builds its own matrices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

using test::Near;
using test::NearMatrix;
using test::SameRotation;

TEST(Matrix4x4Layout, IsColumnMajorAndDefaultsToIdentity) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.Data()[12], 1.0f);
    EXPECT_EQ(t.Data()[13], 2.0f);
    EXPECT_EQ(t.Data()[14], 3.0f);
    // Row 0 of column 3 is the same element as index 12 above, which ties the accessor to the raw
    // layout.
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));

    Matrix4x4 m;
    EXPECT_TRUE(m.IsIdentity());
    m(2, 1) = 7;
    // Row 2 of column 1 is index 6; swapping row and column would have written index 9.
    EXPECT_EQ(m.m[1 * 4 + 2], 7.0f);
    m.SetRow(3, {4, 5, 6, 8});
    // The third value written to row 3 is the bottom element of column 2.
    EXPECT_EQ(m.GetColumn(2), Vector4(0, 0, 1, 6));
    m.SetColumn(0, {9, 9, 9, 9});
    // The column write replaced the 4 in the shared corner and left the rest of the row alone.
    EXPECT_EQ(m.GetRow(3), Vector4(9, 5, 6, 8));
    EXPECT_FALSE(Matrix4x4::zero().IsIdentity());
    EXPECT_EQ(Matrix4x4::zero().m[15], 0.0f);
}

TEST(Matrix4x4Transform, TrsScalesThenRotatesThenTranslates) {
    // The scale is uneven on purpose, since a uniform one would hide a wrong order. Rotating
    // before scaling would send (1, 0, 0) to (1, 2, 2) instead of (1, 2, 1).
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    // (1, 0, 0) -> scaled (2, 0, 0) -> turned to (0, 0, -2) -> moved.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
    // The turn takes +Z to +X, where the x scale no longer applies, giving (1, 0, 0) plus the
    // offset.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), {2, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 1}), {2, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero()), {1, 2, 3}));
    // With w = 0 the translation column is multiplied away, so a Vector4 direction agrees with
    // MultiplyVector.
    const Vector4 h = m * Vector4(0, 0, 1, 0);
    EXPECT_TRUE(Near(Vector3(h), {1, 0, 0}));

    const Matrix4x4 product = Matrix4x4::Translate({1, 2, 3}) *
                              Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 1, 1});
    EXPECT_TRUE(NearMatrix(product, m));
    // The rotation matrix agrees with rotating by the quaternion.
    const Quaternion q = Quaternion::Euler(12, -50, 77);
    const Vector3 v(0.5f, -2, 3);
    EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v));
}

TEST(Matrix4x4Transform, ProductsComposeRightToLeft) {
    const Matrix4x4 a = Matrix4x4::TRS({1, -1, 2}, Quaternion::Euler(30, 0, 10), {1, 2, 3});
    const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(0, 70, -20), {0.5f, 0.5f, 2});
    const Vector3 p(0.3f, 0.7f, -1.1f);
    // The right-hand matrix acts first, so b is applied to the point before a.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    // Transposing a product reverses the order of its factors.
    EXPECT_TRUE(NearMatrix((a * b).Transpose(), b.Transpose() * a.Transpose(), 1e-4f));
}

TEST(Matrix4x4Inverse, InverseTimesMatrixIsIdentity) {
    // The scales 0.01 to 250 in the third matrix test precision across a wide spread, the -1 a
    // mirrored matrix, and the perspective a bottom row that is not 0, 0, 0, 1, which an
    // affine-only inverse would get wrong.
    const std::vector<Matrix4x4> matrices = {
        Matrix4x4::identity(),
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1}),
        Matrix4x4::TRS({-100, 50, 7}, Quaternion::Euler(-80, 200, 5), {0.01f, 3, 250}),
        Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 45, 0), {-1, 2, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-5, 5, -3, 3, 0.1f, 100),
        Matrix4x4::LookAt({3, 4, -5}, {0, 1, 0}, Vector3::up()),
    };
    for (const Matrix4x4& m : matrices) {
        Matrix4x4 inverse;
        // This must be fatal: on failure inverse would still be the identity and the products
        // below would be meaningless.
        ASSERT_TRUE(m.TryInverse(inverse)) << m;
        EXPECT_TRUE(NearMatrix(inverse * m, Matrix4x4::identity(), 1e-4f)) << m;
        EXPECT_TRUE(NearMatrix(m * inverse, Matrix4x4::identity(), 1e-4f)) << m;
    }
}

TEST(Matrix4x4Inverse, SingularMatrixGivesZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    // Filled with a recognisable matrix so that a write on the failure path would be noticed.
    Matrix4x4 out = Matrix4x4::Translate({1, 1, 1});
    EXPECT_FALSE(flat.TryInverse(out));
    EXPECT_TRUE(NearMatrix(out, Matrix4x4::Translate({1, 1, 1}), 0));  // untouched
    EXPECT_TRUE(NearMatrix(flat.Inverse(), Matrix4x4::zero(), 0));
    EXPECT_EQ(flat.Determinant(), 0.0f);
}

TEST(Matrix4x4Inverse, DeterminantTracksVolumeAndMirroring) {
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-5f);
    // Translation and rotation leave the determinant alone, so it is the product of the scales, -1
    // * 2 * 1.
    EXPECT_NEAR(Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(10, 80, 3), {-1, 2, 1}).Determinant(), -2.0f,
                1e-4f);
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(33, 44, 55)).Determinant(), 1.0f, 1e-5f);
}

TEST(Matrix4x4Decompose, RebuildsTrsIncludingMirroredScale) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
        {{-4, 0, 9}, {80, -120, 45}, {2, 0.5f, 3}},
        {{0, 0, 0}, {0, 90, 0}, {-2, 1, 1}},
        {{7, 7, 7}, {-30, 10, 170}, {1, -1, 4}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
        // The whole matrix is compared because the parts of a mirrored one are not unique. Scale
        // (1, -1, 4) reads back as (-1, 1, 4) with a different rotation, yet both build the same
        // matrix.
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale());
        EXPECT_TRUE(NearMatrix(rebuilt, m, 1e-4f)) << "TRS " << c.position << c.euler << c.scale;
        // With no negative scale the split is unique, so rotation and scale can be compared with
        // the inputs directly.
        if (c.scale.x > 0 && c.scale.y > 0 && c.scale.z > 0) {
            EXPECT_TRUE(SameRotation(m.Rotation(), Quaternion::Euler(c.euler)));
            EXPECT_TRUE(Near(m.LossyScale(), c.scale, 1e-5f));
        }
    }
}

TEST(Matrix4x4Projection, PerspectiveMapsNearToMinusOneAndFarToPlusOne) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zNear}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zFar}), {0, 0, 1}, 1e-4f));
    // The centre ray stays at the centre at every depth; clip w is the view depth.
    EXPECT_TRUE(Near(Vector3(p.MultiplyPoint({0, 0, 10})) * Vector3(1, 1, 0), Vector3::zero()));
    EXPECT_NEAR((p * Vector4(0, 0, 10, 1)).w, 10.0f, 1e-5f);
    // The frustum's edges land on the NDC edges: +X right, +Y up, no flip.
    const float tanHalf = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const float depth = 10;
    // The visible half-height at depth 10 is 10 * tan(30°), about 5.77, and aspect 2 doubles it to
    // a half-width of about 11.55.
    const Vector3 topRight(depth * tanHalf * aspect, depth * tanHalf, depth);
    const Vector3 ndc = p.MultiplyPoint(topRight);
    EXPECT_NEAR(ndc.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ndc.y, 1.0f, 1e-5f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
    // Depth grows monotonically from near to far.
    EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z);
}

TEST(Matrix4x4Projection, FrustumMapsAnOffCentreWindowOntoTheNdcSquare) {
    struct Case {
        float l, r, b, t, n, f;
    };
    // The windows are one centred on the axis, one wholly to the right and below it, and one
    // wholly to the left and above, so a wrong sign in the shift of either axis shows.
    const Case cases[] = {
        {-1, 1, -0.5f, 0.5f, 1, 50}, {0.2f, 1.4f, -0.9f, -0.1f, 0.5f, 20}, {-3, -1, 2, 5, 2, 9}};
    for (const Case& c : cases) {
        const Matrix4x4 p = Matrix4x4::Frustum(c.l, c.r, c.b, c.t, c.n, c.f);
        // The window's corners on the near plane land on the NDC corners at depth -1.
        EXPECT_TRUE(Near(p.MultiplyPoint({c.l, c.b, c.n}), {-1, -1, -1}, 1e-5f));
        EXPECT_TRUE(Near(p.MultiplyPoint({c.r, c.t, c.n}), {1, 1, -1}, 1e-5f));
        // The rays through them reach the NDC corners at the far plane at depth +1.
        const float k = c.f / c.n;
        EXPECT_TRUE(Near(p.MultiplyPoint({c.r * k, c.b * k, c.f}), {1, -1, 1}, 1e-4f));
        EXPECT_NEAR((p * Vector4(0, 0, 7, 1)).w, 7.0f, 1e-5f);
    }
    // A centred window is the ordinary perspective.
    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);
    // At near distance 1 a 60 degree view has half-height tan(30°), and aspect 2 doubles the
    // width.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Frustum(-2 * tanHalf, 2 * tanHalf, -tanHalf, tanHalf, 1, 80),
                           Matrix4x4::Perspective(60, 2, 1, 80), 1e-5f));
    // A window at depth 0 would lie at the eye itself, where no perspective exists.
    EXPECT_TRUE(Matrix4x4::Frustum(-1, 1, -1, 1, 0, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Frustum(1, 1, -1, 1, 1, 10).IsIdentity());
}

TEST(Matrix4x4Projection, DegenerateProjectionsGiveIdentity) {
    EXPECT_TRUE(Matrix4x4::Perspective(60, 0, 0.1f, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60, 1, 5, 5).IsIdentity());
    // A zero field of view has tangent 0, whose reciprocal would be infinite.
    EXPECT_TRUE(Matrix4x4::Perspective(0, 1, 0.1f, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(0, 1, 0, 1, 2, 2).IsIdentity());
}

TEST(Matrix4x4Projection, OrthoMapsTheBoxToTheNdcCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -2, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({6, 3, 11}), {1, 1, 1}));
    // The midpoint of each range, (1, 0.5, 6), has to land on the origin, which checks the offsets
    // apart from the scales.
    EXPECT_TRUE(Near(o.MultiplyPoint({1, 0.5f, 6}), {0, 0, 0}));
    // The tolerance is 0 because the bottom row stays that of the identity, leaving w exactly 1.
    EXPECT_NEAR((o * Vector4(1, 1, 1, 1)).w, 1.0f, 0);
}

TEST(Matrix4x4Projection, LookAtIsTheInverseOfTheCameraTransform) {
    const Vector3 eye(3, 4, -5), target(0, 1, 0);
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target, Vector3::up());
    const Matrix4x4 world =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye, Vector3::up()), Vector3::one());
    // LookAt writes the inverse directly from the camera axes, so the general inverse of the world
    // transform serves as an independent check.
    EXPECT_TRUE(NearMatrix(view, world.Inverse(), 1e-5f));
    // The target lies straight ahead of the camera, at positive view z.
    EXPECT_TRUE(Near(view.MultiplyPoint(target), {0, 0, Vector3::Distance(eye, target)}, 1e-5f));
    EXPECT_TRUE(Near(view.MultiplyPoint(eye), Vector3::zero()));
    // A point above the target is up in view space.
    EXPECT_GT(view.MultiplyPoint(target + Vector3::up()).y, 0.0f);
    // Through a projection, the target lands at the centre of the screen.
    const Vector3 ndc = (Matrix4x4::Perspective(60, 1, 0.1f, 100) * view).MultiplyPoint(target);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
}

TEST(Matrix4x4Equality, ComparesApproximately) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(5, 6, 7), {1, 1, 1});
    Matrix4x4 b = a;
    // A nudge of about one part in ten million must still count as equal, while the later 1e-3
    // must not.
    b.m[5] += 1e-7f;
    EXPECT_TRUE(a == b);
    b.m[5] += 1e-3f;
    EXPECT_TRUE(a != b);
}

}  // namespace
}  // namespace tb
