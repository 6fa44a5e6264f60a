/*
 * Map picks one of two ways to lay a texture on a flat cap, and both write one uv per point and
 * one tangent shared by the whole cap. MapWorldPlanar projects the points in world space, then
 * brings the tangent back to local space; MapTargetRegion measures the cap in its own plane and
 * fits it into the target. Both only read the mapper's settings and write to the output spans,
 * where uv must be at least as long as points.
 */
#include "platform/mesh/split/CapUvMapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/mesh/split/detail/PlaneBasis.h"

namespace tb {

namespace {

void MapWorldPlanar(const CapUvMapper& m, std::span<const Vector3> points, Vector3 normal,
                    std::span<Vector2> uv, std::span<Vector4> tangents) {
    const Matrix4x4& toWorld = m.localToWorld;
    Matrix4x4 toLocal;
    // With a matrix that has no inverse (a zero scale, say) the normal and tangent are used
    // untransformed; the points still go through toWorld.
    if (!toWorld.TryInverse(toLocal)) toLocal = Matrix4x4::identity();
    // Normals go through the inverse transpose; tangents, being directions along the surface,
    // come back through the inverse.
    const Vector3 worldNormal = toLocal.Transpose().MultiplyVector(normal).Normalized();
    Vector3 u, v;
    detail::PlaneBasis(worldNormal.SqrMagnitude() > 0 ? worldNormal : Vector3::up(), u, v);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 w = toWorld.MultiplyPoint3x4(points[i]);
        uv[i] = Vector2(Vector3::Dot(w, u), Vector3::Dot(w, v)) * m.scale + m.offset;
    }
    if (tangents.empty()) return;
    const Vector3 t = toLocal.MultiplyVector(u).Normalized();
    const Vector3 b = toLocal.MultiplyVector(v);
    // w becomes -1 when localToWorld mirrors, as the texture then runs the other way round on the
    // local surface.
    const float handedness = Vector3::Dot(Vector3::Cross(normal, t), b) < 0 ? -1.0f : 1.0f;
    std::fill(tangents.begin(), tangents.end(), Vector4(t.x, t.y, t.z, handedness));
}

void MapTargetRegion(const CapUvMapper& m, std::span<const Vector3> points, Vector3 normal,
                     std::span<Vector2> uv, std::span<Vector4> tangents) {
    Vector3 e1, e2;
    detail::PlaneBasis(normal, e1, e2);
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {-lo[0], -lo[1]};
    for (const Vector3& p : points) {
        const float a = Vector3::Dot(p, e1), b = Vector3::Dot(p, e2);
        lo[0] = std::min(lo[0], a);
        hi[0] = std::max(hi[0], a);
        lo[1] = std::min(lo[1], b);
        hi[1] = std::max(hi[1], b);
    }
    const float w = hi[0] - lo[0], h = hi[1] - lo[1];
    const float sx = w > 0 ? std::fabs(m.target.width) / w : 0.0f;
    const float sy = h > 0 ? std::fabs(m.target.height) / h : 0.0f;
    // A cap 2 by 1 in a target 1 by 1 gives the ratios 0.5 and 1, and the smaller keeps it inside.
    // A cap with no width or no height has a ratio of 0 there, so the larger is taken.
    const float s = w > 0 && h > 0 ? std::min(sx, sy) : std::max(sx, sy);
    const Vector2 centre = m.target.Center();
    const float ca = 0.5f * (lo[0] + hi[0]), cb = 0.5f * (lo[1] + hi[1]);
    for (size_t i = 0; i < points.size(); ++i) {
        uv[i] =
            centre + Vector2((Vector3::Dot(points[i], e1) - ca) * s, (Vector3::Dot(points[i], e2) - cb) * s);
    }
    // Cross(normal, e1) is e2, the way v grows.
    std::fill(tangents.begin(), tangents.end(), Vector4(e1.x, e1.y, e1.z, 1.0f));
}

}  // namespace

void CapUvMapper::Map(std::span<const Vector3> points, Vector3 normal, std::span<Vector2> uv,
                      std::span<Vector4> tangents) const {
    if (kind == Kind::TargetRegion)
        MapTargetRegion(*this, points, normal, uv, tangents);
    else
        MapWorldPlanar(*this, points, normal, uv, tangents);
}

}  // namespace tb
