/*
 * Turns collider outlines into convex pieces that Box2D accepts. AddPolygon brings an outline to
 * counter-clockwise order, which the convexity and ear tests rely on, and tries it whole before
 * cutting it into triangles. Whole or cut, a piece enters the list through AddConvex, which may
 * refuse it.
 */
#include "platform/physics2d/detail/Shapes2D.h"

#include <algorithm>

namespace tb::detail {

namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1, twice the triangle's area.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<b2Vec2>& p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Corners in a straight line give zero and pass; a clockwise outline would fail at its first real
// corner.
bool IsConvex(const std::vector<b2Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    }
    return true;
}

// Points on the border count as inside, so a corner that merely touches a candidate ear blocks it.
bool InTriangle(const b2Vec2& q, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

}  // namespace

bool AddConvex(ShapeList2D& out, const std::vector<b2Vec2>& points) {
    // These checks come before Set, which asserts or substitutes a box on bad input.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    if (std::fabs(SignedArea(points)) < 1e-6f) return false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (b2DistanceSquared(points[i], points[(i + 1) % points.size()]) <
            4.0f * b2_linearSlop * b2_linearSlop) {
            return false;
        }
    }
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int32>(points.size()));
    out.polygons.push_back(shape);
    return true;
}

void AddPolygon(ShapeList2D& out, std::vector<b2Vec2> points) {
    // Drop a closing point that repeats the first, then work counter-clockwise.
    if (points.size() > 1 && b2DistanceSquared(points.front(), points.back()) < 1e-12f) points.pop_back();
    if (points.size() < 3) return;
    if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
    if (points.size() <= b2_maxPolygonVertices && IsConvex(points) && AddConvex(out, points)) return;

    // Ear clipping: cut off a corner whose triangle holds no other point, until three are left.
    std::vector<b2Vec2> ring = points;
    // Each useful pass removes one corner, so n squared passes are more than enough.
    int guard = static_cast<int>(ring.size() * ring.size());
    while (ring.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < ring.size() && !cut; ++i) {
            const size_t prev = (i + ring.size() - 1) % ring.size(), next = (i + 1) % ring.size();
            const b2Vec2 &a = ring[prev], &b = ring[i], &c = ring[next];
            if (Cross(a, b, c) <= 0.0f) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t k = 0; k < ring.size() && empty; ++k) {
                if (k != prev && k != i && k != next && InTriangle(ring[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // A sliver may be refused here, but its corner still goes so that clipping can move
            // on.
            AddConvex(out, {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) break;  // not a simple polygon: keep what was cut
    }
    if (ring.size() == 3) AddConvex(out, ring);
}

}  // namespace tb::detail
