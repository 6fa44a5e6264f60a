/*
 * Turns a viewer's projection into a near distance and four side planes, and uses them to decide
 * whether a pane of glass is in view and how far it can be cut down along each axis. The side
 * planes pass through the origin, so the corners handed to OutOfView and ShrinkSpan must already
 * be relative to the eye. WidthPass and HeightPass only pair planes with corners for ShrinkSpan.
 * Reflect supplies the eye from which MirrorFrustum builds its off-axis window. Nothing is stored
 * between calls, and degenerate input comes back as an empty optional.
 */
#include "toys/MirrorGlass/MirrorMath.h"

#include <algorithm>
#include <cmath>

namespace MirrorGlass::MirrorMath {

using tb::Vector3;

std::optional<ViewFrustum> ViewerFrustum(const tb::Matrix4x4& m, tb::Quaternion rotation) {
    // A perspective matrix has clip w = view z (m11 = 1, m15 = 0); anything else has no eye.
    if (std::fabs(m.m[11] - 1.0f) > 1e-4f || std::fabs(m.m[15]) > 1e-4f) return std::nullopt;
    // Each of these values would make a divisor below zero.
    if (m.m[0] == 0.0f || m.m[5] == 0.0f || m.m[10] == 1.0f || m.m[10] == -1.0f) return std::nullopt;
    ViewFrustum f;
    // With m10 = 2 and m14 = -3, near is 3 / 3 = 1 and far is 3 / 1 = 3.
    f.nearDistance = -m.m[14] / (m.m[10] + 1.0f);
    f.farDistance = -m.m[14] / (m.m[10] - 1.0f);
    // The negated comparisons also turn away NaN.
    if (!(f.nearDistance > 0.0f) || !(f.farDistance > f.nearDistance)) return std::nullopt;
    const float n = f.nearDistance;
    // The near window's edges, in view units.
    const float right = n * (1.0f - m.m[8]) / m.m[0];
    const float left = -n * (1.0f + m.m[8]) / m.m[0];
    const float top = n * (1.0f - m.m[9]) / m.m[5];
    const float bottom = -n * (1.0f + m.m[9]) / m.m[5];
    f.forward = rotation * Vector3::forward();
    // Each normal is square to its window edge: (0, n, -top) dotted with (0, top, n) gives zero,
    // and a point above that edge gives a positive result.
    f.normals[Top] = (rotation * Vector3(0.0f, n, -top)).Normalized();
    f.normals[Right] = (rotation * Vector3(n, 0.0f, -right)).Normalized();
    f.normals[Bottom] = (rotation * Vector3(0.0f, -n, bottom)).Normalized();
    f.normals[Left] = (rotation * Vector3(-n, 0.0f, left)).Normalized();
    return f;
}

Vector3 Reflect(Vector3 eye, Vector3 p, Vector3 f) {
    // Needs f at unit length. With the plane at z = 0 and f along z, an eye at z = 2 moves by -4
    // to z = -2.
    return eye - f * (2.0f * Vector3::Dot(f, eye - p));
}

Corners GlassCorners(Vector3 p, Vector3 r, Vector3 u, float hx, float hy) {
    return {p - r * hx + u * hy, p + r * hx + u * hy, p + r * hx - u * hy, p - r * hx - u * hy};
}

bool OutOfView(const Corners& relative, const ViewFrustum& frustum) {
    bool allBeforeNear = true;
    for (const Vector3& c : relative) {
        // Negated so that a NaN corner counts as in view rather than hiding the glass.
        if (!(Vector3::Dot(frustum.forward, c - frustum.forward * frustum.nearDistance) < 0.0f))
            allBeforeNear = false;
    }
    if (allBeforeNear) return true;
    // Corners that are outside different planes don't count together, so a glass passing just
    // beyond a corner of the view can still be reported as visible.
    for (const Vector3& normal : frustum.normals) {
        bool allOutside = true;
        for (const Vector3& c : relative) {
            if (!(Vector3::Dot(normal, c) > 0.0f)) allOutside = false;
        }
        if (allOutside) return true;
    }
    return false;
}

std::optional<Vector3> LineMeetsPlane(Vector3 a, Vector3 b, Vector3 n) {
    const Vector3 d = b - a;
    const float along = Vector3::Dot(n, d);
    // The tolerance grows with the line's length, and the "or equal" also catches a and b being
    // the same point.
    if (std::fabs(along) <= 1e-6f * d.Magnitude()) return std::nullopt;
    // The hit may lie beyond a or b; ShrinkSpan deals with that at its end.
    return a + d * (-Vector3::Dot(n, a) / along);
}

ShrinkAxis WidthPass(Vector3 r, float hx, const ViewFrustum& frustum) {
    return {r, hx, frustum.normals[Right], {LT, LB}, frustum.normals[Left], {RT, RB}, {{{LT, RT}, {LB, RB}}}};
}

ShrinkAxis HeightPass(Vector3 u, float hy, const ViewFrustum& frustum) {
    return {u, hy, frustum.normals[Bottom], {LB, RB}, frustum.normals[Top], {LT, RT}, {{{LT, LB}, {RT, RB}}}};
}

Span ShrinkSpan(const Corners& relative, Vector3 centre, const ShrinkAxis& pass) {
    auto along = [&](Vector3 x) { return Vector3::Dot(pass.axis, x - centre); };
    auto outside = [&](const std::array<int, 2>& corners, Vector3 normal) {
        return Vector3::Dot(normal, relative[static_cast<size_t>(corners[0])]) > 0.0f ||
               Vector3::Dot(normal, relative[static_cast<size_t>(corners[1])]) > 0.0f;
    };
    // Starts from the whole glass, so an end stays put if no cut is found for it.
    Span span{-pass.half, pass.half};
    auto cut = [&](Vector3 normal, bool low) {
        std::optional<float> best;
        for (const auto& edge : pass.edges) {
            const auto hit = LineMeetsPlane(relative[static_cast<size_t>(edge[0])],
                                            relative[static_cast<size_t>(edge[1])], normal);
            if (!hit) continue;
            const float x = along(*hit);
            // Hits at -0.3 and -0.1 give a low end of -0.3; the high end takes the larger one
            // instead.
            if (!best || (low ? x < *best : x > *best)) best = x;
        }
        return best;
    };
    if (outside(pass.lowCorners, pass.lowPlane)) {
        if (const auto x = cut(pass.lowPlane, true)) span.lo = *x;
    }
    if (outside(pass.highCorners, pass.highPlane)) {
        if (const auto x = cut(pass.highPlane, false)) span.hi = *x;
    }
    // An end out of range goes back to its own edge: with half = 0.5, a low end of 0.7 becomes
    // -0.5, not 0.5.
    if (std::fabs(span.lo) > pass.half) span.lo = -pass.half;
    if (std::fabs(span.hi) > pass.half) span.hi = pass.half;
    return span;
}

Decision Decide(Vector3 offset, float hx, float hy, bool outOfView, bool stopBehind, bool stopNotViewed) {
    const float forward = offset.x, right = offset.y, up = offset.z;
    // Tested first, so Behind wins when both reasons apply.
    if (stopBehind && forward <= -0.1f) return Decision::Behind;
    const bool atGlass = forward < 0.5f && std::fabs(right) <= hx && std::fabs(up) <= hy;
    if (stopNotViewed && outOfView && !atGlass) return Decision::NotViewed;
    return Decision::Render;
}

std::optional<OffAxis> MirrorFrustum(Vector3 m, Vector3 p, Vector3 r, Vector3 u, Vector3 f, float w, float h,
                                     float farDistance) {
    const Vector3 d = m - p;
    const float g = Vector3::Dot(r, d), k = Vector3::Dot(u, d), e = Vector3::Dot(f, d);
    OffAxis o;
    // With w = 2 and g = 0.5 the window runs from -1.5 to 0.5: the width stays 2 while the eye's
    // offset slides it sideways.
    o.left = -g - w / 2;
    o.right = w / 2 - g;
    o.top = h / 2 - k;
    o.bottom = -h / 2 - k;
    o.nearDistance = -e;
    o.farDistance = farDistance;
    if (!(o.nearDistance >= 0.001f) || !(w >= 1e-4f) || !(h >= 1e-4f) || !(o.farDistance > o.nearDistance))
        return std::nullopt;
    return o;
}

}  // namespace MirrorGlass::MirrorMath
