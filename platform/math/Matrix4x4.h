#pragma once

#include <cassert>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace tb {

// A 4×4 matrix acting on column vectors (p' = M·p), stored column-major (m[col*4 + row]) so that
// Data() uploads to GL as it is. A default-constructed matrix is the identity.
//
// Camera conventions: a camera's view space is its local space (left-handed, looking down +Z,
// +Y up), so its view matrix is simply the inverse of its world transform, with no z flip.
// Perspective and Ortho map that view space to GL clip space: view z = near lands on NDC z = -1
// and z = far on +1. GL's NDC with depth growing into the screen is itself left-handed, so no
// handedness flip is needed anywhere on the way.
struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() { return {{}}; }

    // Indices outside 0..3 are a programming error; release builds wrap them into range.
    float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[(col & 3) * 4 + (row & 3)];
    }
    float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[(col & 3) * 4 + (row & 3)];
    }

    // Scale first, then rotate, then translate: TRS = T · R · S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Vertical field of view in degrees, in (0, 180); view z in [zNear, zFar] maps to NDC [-1, 1].
    // Degenerate input (zero aspect or fov, zNear == zFar) gives identity.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // An off-axis perspective: the near plane's rectangle [left, right] × [bottom, top] at view
    // depth zNear (in view units, so its edges need not sit round the axis) maps to NDC x and y
    // [-1, 1] and depth zNear..zFar to z [-1, 1], clip w being the view depth as in Perspective.
    // An empty range, or zNear or zFar at or behind the eye, gives identity.
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Maps the view-space box to NDC [-1, 1]³, z = zNear to -1. An empty range gives identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The world-to-view matrix of a camera at eye looking at target: the inverse of its world
    // transform TRS(eye, LookRotation(target - eye, up), one).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

    // The zero matrix when this one is singular; TryInverse says so instead.
    Matrix4x4 Inverse() const;
    bool TryInverse(Matrix4x4& result) const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    // A full projective transform: divides by the resulting w (skipped when w is 0).
    Vector3 MultiplyPoint(Vector3 p) const {
        const float px = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        const float py = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        const float pz = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        const float pw = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (pw == 0.0f) return {px, py, pz};
        return {px / pw, py / pw, pz / pw};
    }
    // The affine part only (ignores the bottom row): cheaper for transforms without projection.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Directions: the upper 3×3 only, no translation.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    Vector4 operator*(Vector4 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col) {
            const float* b = &o.m[col * 4];
            for (int row = 0; row < 4; ++row) {
                r.m[col * 4 + row] =
                    m[row] * b[0] + m[4 + row] * b[1] + m[8 + row] * b[2] + m[12 + row] * b[3];
            }
        }
        return r;
    }
    Matrix4x4& operator*=(const Matrix4x4& o) { return *this = *this * o; }

    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation part, with scale divided out. A mirrored matrix (negative determinant) is read
    // as a rotation with a negative x scale, so TRS(GetPosition(), Rotation(), LossyScale())
    // rebuilds any matrix made by TRS.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    // Indices outside 0..3 are a programming error; release builds wrap them into range.
    Vector4 GetColumn(int i) const {
        const float* c = &m[(i & 3) * 4];
        return {c[0], c[1], c[2], c[3]};
    }
    Vector4 GetRow(int i) const {
        const int r = i & 3;
        return {m[r], m[4 + r], m[8 + r], m[12 + r]};
    }
    void SetColumn(int i, Vector4 v) {
        float* c = &m[(i & 3) * 4];
        c[0] = v.x;
        c[1] = v.y;
        c[2] = v.z;
        c[3] = v.w;
    }
    void SetRow(int i, Vector4 v) {
        const int r = i & 3;
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }
    bool IsIdentity() const;

    const float* Data() const { return m; }
    float* Data() { return m; }

    // Approximate, column by column, like vector equality.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 4; ++i) {
            if (a.GetColumn(i) != b.GetColumn(i)) return false;
        }
        return true;
    }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace tb
