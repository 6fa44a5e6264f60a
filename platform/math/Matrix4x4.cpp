/*
 * Builds 4×4 transforms and projections, and inverts and decomposes them. The builders start from
 * identity or zero and write only the entries that differ, either as (row, col) or straight into
 * the column-major array, where column c starts at m[4 * c]. TryInverse and Determinant both rest
 * on ComputeMinors, and Inverse wraps TryInverse. Rotation and LossyScale must be changed
 * together, because they share the convention that mirroring is carried by the x scale.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace tb {

namespace {

// The 2×2 minors of the top two and bottom two rows, shared by the determinant and the inverse
// (Laplace expansion by complementary minors). Worked in double: a float inverse of a matrix with
// a wide spread of scales loses most of its digits.
struct Minors {
    // A copy of the matrix indexed [row][col], the reverse of the storage order of m.
    double a[4][4];
    // Minors of rows 0 and 1 for the column pairs 01, 02, 03, 12, 13, 23, in that order.
    double s0, s1, s2, s3, s4, s5;
    // The same column pairs taken from rows 2 and 3.
    double c0, c1, c2, c3, c4, c5;
    double det;
};

Minors ComputeMinors(const Matrix4x4& mat) {
    Minors k{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) k.a[r][c] = mat(r, c);
    }
    const auto& a = k.a;
    k.s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    k.s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    k.s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    k.s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    k.s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    k.s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    k.c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    k.c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    k.c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    k.c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    k.c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    k.c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Each s is paired with the c that covers the other two columns, so the indices add up to 5.
    // The signs follow the parity of the column order, which makes s1 and s4 negative. For the
    // identity only s0 and c5 are non-zero, giving 1.
    k.det = k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
    return k;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling whole columns is the product R · S without a full multiply; scaling rows would give
    // S · R and shear a rotated object. The translation column is outside the loop, so position is
    // not scaled.
    for (int row = 0; row < 3; ++row) {
        r.m[0 + row] *= scale.x;
        r.m[4 + row] *= scale.y;
        r.m[8 + row] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r;
    r.m[12] = offset.x;
    r.m[13] = offset.y;
    r.m[14] = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The columns are the images of the three axes under q.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r;
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    const float tanHalf = std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // A zero tangent fails the negated comparison, while NaN passes it and is stopped by isfinite.
    if (aspect == 0.0f || zNear == zFar || !(tanHalf != 0.0f) || !std::isfinite(tanHalf)) return identity();
    const float f = 1.0f / tanHalf;
    const float depth = zFar - zNear;
    // Starting from zero leaves (3, 3) at 0, so that w carries no constant term.
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two entries are chosen so that dividing by view z gives -1 and +1 at the ends. With
    // near 1 and far 3 they are 2 and -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3
    // = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    // Clip w is the view depth itself: the camera looks down +Z.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    // The negated comparisons also send a NaN zNear or zFar to identity.
    if (left == right || bottom == top || zNear == zFar || !(zNear > 0.0f) || !(zFar > 0.0f))
        return identity();
    const float width = right - left, height = top - bottom, depth = zFar - zNear;
    Matrix4x4 r = zero();
    // For left 1, right 3 and near 2, this entry is 2 and the shift below is -2, so x = 1 at z = 2
    // gives (2 - 4) / 2 = -1 and x = 3 gives 1.
    r(0, 0) = 2.0f * zNear / width;
    // The view looks down +Z, so the shift of an off-centre window is taken off, not added.
    r(0, 2) = -(right + left) / width;
    r(1, 1) = 2.0f * zNear / height;
    r(1, 2) = -(top + bottom) / height;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) return identity();
    // Starting from identity keeps w at 1, so depth does not shrink anything. Each axis is a scale
    // and an offset: for -4 to 6 they are 0.2 and -0.2, which takes -4 to -1 and 6 to 1.
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The inverse of a rotation-and-translation: the camera axes become the rows.
    const Quaternion rotation = Quaternion::LookRotation(target - eye, up);
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    Matrix4x4 r;
    for (int row = 0; row < 3; ++row) {
        r(row, 0) = axes[row].x;
        r(row, 1) = axes[row].y;
        r(row, 2) = axes[row].z;
        // The offset is the eye position measured along each camera axis and negated, so the eye
        // itself maps to the origin.
        r(row, 3) = -Vector3::Dot(axes[row], eye);
    }
    return r;
}

bool Matrix4x4::TryInverse(Matrix4x4& result) const {
    const Minors k = ComputeMinors(*this);
    // Only an exact zero, an infinity or NaN is rejected, so a nearly singular matrix still
    // inverts, to very large entries. On failure result is left untouched.
    if (k.det == 0.0 || !std::isfinite(k.det)) return false;
    const double inv = 1.0 / k.det;
    const auto& a = k.a;
    // The adjugate, that is the transposed cofactors. Its first two columns use the minors of the
    // bottom rows and its last two those of the top rows.
    const double b[4][4] = {
        {(a[1][1] * k.c5 - a[1][2] * k.c4 + a[1][3] * k.c3),
         (-a[0][1] * k.c5 + a[0][2] * k.c4 - a[0][3] * k.c3),
         (a[3][1] * k.s5 - a[3][2] * k.s4 + a[3][3] * k.s3),
         (-a[2][1] * k.s5 + a[2][2] * k.s4 - a[2][3] * k.s3)},
        {(-a[1][0] * k.c5 + a[1][2] * k.c2 - a[1][3] * k.c1),
         (a[0][0] * k.c5 - a[0][2] * k.c2 + a[0][3] * k.c1),
         (-a[3][0] * k.s5 + a[3][2] * k.s2 - a[3][3] * k.s1),
         (a[2][0] * k.s5 - a[2][2] * k.s2 + a[2][3] * k.s1)},
        {(a[1][0] * k.c4 - a[1][1] * k.c2 + a[1][3] * k.c0),
         (-a[0][0] * k.c4 + a[0][1] * k.c2 - a[0][3] * k.c0),
         (a[3][0] * k.s4 - a[3][1] * k.s2 + a[3][3] * k.s0),
         (-a[2][0] * k.s4 + a[2][1] * k.s2 - a[2][3] * k.s0)},
        {(-a[1][0] * k.c3 + a[1][1] * k.c1 - a[1][2] * k.c0),
         (a[0][0] * k.c3 - a[0][1] * k.c1 + a[0][2] * k.c0),
         (-a[3][0] * k.s3 + a[3][1] * k.s1 - a[3][2] * k.s0),
         (a[2][0] * k.s3 - a[2][1] * k.s1 + a[2][2] * k.s0)},
    };
    // The inputs were copied into k and b is complete by now, so result may be the same object as
    // this matrix. Narrowing to float comes last to keep the precision of the double arithmetic.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) result(r, c) = static_cast<float>(b[r][c] * inv);
    }
    return true;
}

Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 result;
    return TryInverse(result) ? result : zero();
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
    }
    return r;
}

float Matrix4x4::Determinant() const {
    // A determinant too small for a float becomes 0 here although TryInverse, which tests the
    // double, can still succeed.
    return static_cast<float>(ComputeMinors(*this).det);
}

Quaternion Matrix4x4::Rotation() const {
    // Built from the z and y columns only, so a mirrored x column reads as negative x scale.
    return Quaternion::LookRotation(Vector3(m[8], m[9], m[10]), Vector3(m[4], m[5], m[6]));
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 cx(m[0], m[1], m[2]), cy(m[4], m[5], m[6]), cz(m[8], m[9], m[10]);
    // The triple product is the determinant of the upper 3×3, and its sign tells whether the axes
    // are mirrored. A collapsed axis gives 0 and counts as not mirrored.
    const float mirror = Vector3::Dot(cx, Vector3::Cross(cy, cz)) < 0.0f ? -1.0f : 1.0f;
    return {cx.Magnitude() * mirror, cy.Magnitude(), cz.Magnitude()};
}

bool Matrix4x4::IsIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // Indices 0, 5, 10 and 15 are the diagonal. The comparison is exact, unlike operator==.
        if (m[i] != ((i % 5 == 0) ? 1.0f : 0.0f)) return false;
    }
    return true;
}

}  // namespace tb
