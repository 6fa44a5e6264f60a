#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Vector2.h"

// Signed distances of 2D shapes: negative inside, zero on the edge, in the units of the point.
// Exact where the formula allows; the ellipse is a close approximation, which is all an
// antialiased edge needs.
namespace tb::Sdf {

inline float Length(Vector2 p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}
inline Vector2 Abs(Vector2 p) {
    return {std::fabs(p.x), std::fabs(p.y)};
}
inline Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * 0.01745329252f;
    const float c = std::cos(r), s = std::sin(r);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

inline float Circle(Vector2 p, float r) {
    return Length(p) - r;
}

inline float Ellipse(Vector2 p, Vector2 r) {
    const float k = Length(Vector2(p.x / r.x, p.y / r.y));
    return (k - 1.0f) * std::min(r.x, r.y);
}

// Half size `b`, corner radius `r`.
inline float RoundBox(Vector2 p, Vector2 b, float r) {
    const Vector2 q = Abs(p) - b + Vector2(r, r);
    return Length(Vector2::Max(q, Vector2::zero())) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A capsule from a to b of radius r.
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
}

inline float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    auto proj = [](Vector2 v, Vector2 e) {
        const float h = std::clamp(Vector2::Dot(v, e) / Vector2::Dot(e, e), 0.0f, 1.0f);
        return v - e * h;
    };
    const Vector2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    const float s = (e0.x * e2.y - e0.y * e2.x) > 0 ? 1.0f : -1.0f;
    const float d0 = Vector2::Dot(pq0, pq0), d1 = Vector2::Dot(pq1, pq1), d2 = Vector2::Dot(pq2, pq2);
    const float c0 = s * (v0.x * e0.y - v0.y * e0.x);
    const float c1 = s * (v1.x * e1.y - v1.y * e1.x);
    const float c2 = s * (v2.x * e2.y - v2.y * e2.x);
    const float d = std::min({d0, d1, d2});
    const float c = std::min({c0, c1, c2});
    return -std::sqrt(d) * (c > 0 ? 1.0f : (c < 0 ? -1.0f : 0.0f));
}

// A five-pointed star of outer radius r; rf (0..1) sets how deep the notches go.
inline float Star5(Vector2 p, float r, float rf) {
    const Vector2 k1(0.809016994375f, -0.587785252292f);
    const Vector2 k2(-k1.x, k1.y);
    p.x = std::fabs(p.x);
    p = p - k1 * (2.0f * std::max(Vector2::Dot(k1, p), 0.0f));
    p = p - k2 * (2.0f * std::max(Vector2::Dot(k2, p), 0.0f));
    p.x = std::fabs(p.x);
    p.y -= r;
    const Vector2 ba = Vector2(-k1.y, k1.x) * rf - Vector2(0, 1);
    const float h = std::clamp(Vector2::Dot(p, ba) / Vector2::Dot(ba, ba), 0.0f, r);
    return Length(p - ba * h) * (p.y * ba.x - p.x * ba.y > 0 ? 1.0f : -1.0f);
}

// An arc of radius ra and thickness 2·rb with round caps, opening `aperture` degrees either side
// of +Y.
inline float Arc(Vector2 p, float apertureDegrees, float ra, float rb) {
    const float a = apertureDegrees * 0.01745329252f;
    const Vector2 sc(std::sin(a), std::cos(a));
    p.x = std::fabs(p.x);
    const float d = (sc.y * p.x > sc.x * p.y) ? Length(p - sc * ra) : std::fabs(Length(p) - ra);
    return d - rb;
}

// A heart about 1.1 units tall and 1.2 wide: its tip at (0, -0.5), its lobes' tops at y = 0.6.
inline float Heart(Vector2 p) {
    p = Vector2(std::fabs(p.x), p.y + 0.5f);
    if (p.x + p.y > 1.0f) return Length(p - Vector2(0.25f, 0.75f)) - 0.35355339f;
    const Vector2 a = p - Vector2(0.0f, 1.0f);
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const Vector2 b = p - Vector2(m, m);
    return std::sqrt(std::min(Vector2::Dot(a, a), Vector2::Dot(b, b))) * (p.x - p.y > 0 ? 1.0f : -1.0f);
}

// A rhombus (a diamond) of half diagonals b.x across and b.y up.
inline float Rhombus(Vector2 p, Vector2 b) {
    p = Abs(p);
    const Vector2 q = b - p * 2.0f;
    const float h = std::clamp((q.x * b.x - q.y * b.y) / Vector2::Dot(b, b), -1.0f, 1.0f);
    const float d = Length(p - Vector2(b.x * (1.0f - h), b.y * (1.0f + h)) * 0.5f);
    return d * (p.x * b.y + p.y * b.x - b.x * b.y > 0 ? 1.0f : -1.0f);
}

// A crescent: a disc of radius ra less a disc of radius rb whose centre is d to the right.
inline float Moon(Vector2 p, float d, float ra, float rb) {
    p.y = std::fabs(p.y);
    const float a = (ra * ra - rb * rb + d * d) / (2.0f * d);
    const float b = std::sqrt(std::max(ra * ra - a * a, 0.0f));
    if (d * (p.x * b - p.y * a) > d * d * std::max(b - p.y, 0.0f)) return Length(p - Vector2(a, b));
    return std::max(Length(p) - ra, -(Length(p - Vector2(d, 0)) - rb));
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
// Rounds a shape's corners (and grows it) by r.
inline float Round(float d, float r) {
    return d - r;
}
// The outline of a shape, w thick on each side of its edge.
inline float Annular(float d, float w) {
    return std::fabs(d) - w;
}

}  // namespace tb::Sdf
