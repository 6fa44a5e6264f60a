#include "toys/kit/mesh/Delaunay2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace toykit {

namespace {

struct P {
    double x, y;
};

struct Tri {
    int a, b, c;
    double cx, cy, r2;  // circumcircle
    bool dead = false;
};

Tri MakeTri(const std::vector<P>& p, int a, int b, int c) {
    const P& A = p[static_cast<size_t>(a)];
    const P& B = p[static_cast<size_t>(b)];
    const P& C = p[static_cast<size_t>(c)];
    const double cross = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
    if (cross < 0) std::swap(b, c);
    const P& B2 = p[static_cast<size_t>(b)];
    const P& C2 = p[static_cast<size_t>(c)];
    const double d = 2.0 * (A.x * (B2.y - C2.y) + B2.x * (C2.y - A.y) + C2.x * (A.y - B2.y));
    Tri t{a, b, c, 0, 0, 0};
    if (std::fabs(d) < 1e-300) {
        t.r2 = 1e300;  // collinear: contains everything, so the next insertion replaces it
        return t;
    }
    const double a2 = A.x * A.x + A.y * A.y, b2 = B2.x * B2.x + B2.y * B2.y, c2 = C2.x * C2.x + C2.y * C2.y;
    t.cx = (a2 * (B2.y - C2.y) + b2 * (C2.y - A.y) + c2 * (A.y - B2.y)) / d;
    t.cy = (a2 * (C2.x - B2.x) + b2 * (A.x - C2.x) + c2 * (B2.x - A.x)) / d;
    t.r2 = (A.x - t.cx) * (A.x - t.cx) + (A.y - t.cy) * (A.y - t.cy);
    return t;
}

}  // namespace

std::vector<std::array<int, 3>> Delaunay2D(const std::vector<tb::Vector2>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<std::array<int, 3>> result;
    if (n < 3) return result;

    std::vector<P> p;
    p.reserve(static_cast<size_t>(n) + 3);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const tb::Vector2& q : points) {
        p.push_back({q.x, q.y});
        minX = std::min(minX, static_cast<double>(q.x));
        minY = std::min(minY, static_cast<double>(q.y));
        maxX = std::max(maxX, static_cast<double>(q.x));
        maxY = std::max(maxY, static_cast<double>(q.y));
    }
    // A triangle far around everything; its corners and their triangles go at the end.
    const double span = std::max({maxX - minX, maxY - minY, 1e-9}) * 64.0;
    const double mx = 0.5 * (minX + maxX), my = 0.5 * (minY + maxY);
    p.push_back({mx - 2 * span, my - span});
    p.push_back({mx + 2 * span, my - span});
    p.push_back({mx, my + 2 * span});

    std::vector<Tri> tris;
    tris.push_back(MakeTri(p, n, n + 1, n + 2));
    std::vector<std::pair<int, int>> edges;
    std::map<std::pair<int, int>, int> edgeCount;

    // A point that repeats an earlier one (to a micro-unit) would make a degenerate cavity.
    std::vector<bool> keep(static_cast<size_t>(n), true);
    {
        std::set<std::pair<long long, long long>> seen;
        for (int i = 0; i < n; ++i) {
            const P& q = p[static_cast<size_t>(i)];
            const std::pair<long long, long long> key{std::llround(q.x * 1e6), std::llround(q.y * 1e6)};
            keep[static_cast<size_t>(i)] = seen.insert(key).second;
        }
    }

    for (int i = 0; i < n; ++i) {
        if (!keep[static_cast<size_t>(i)]) continue;
        const P& q = p[static_cast<size_t>(i)];
        edges.clear();
        for (Tri& t : tris) {
            if (t.dead) continue;
            const double dx = q.x - t.cx, dy = q.y - t.cy;
            if (dx * dx + dy * dy >= t.r2) continue;
            t.dead = true;
            edges.emplace_back(t.a, t.b);
            edges.emplace_back(t.b, t.c);
            edges.emplace_back(t.c, t.a);
        }
        // The cavity's boundary is made of the edges that only one removed triangle has.
        edgeCount.clear();
        for (const auto& e : edges) ++edgeCount[{std::min(e.first, e.second), std::max(e.first, e.second)}];
        for (const auto& e : edges) {
            if (edgeCount[{std::min(e.first, e.second), std::max(e.first, e.second)}] != 1) continue;
            tris.push_back(MakeTri(p, e.first, e.second, i));
        }
        // Keep the list short: drop removed triangles now and then.
        if (tris.size() > 64 && (i & 63) == 0) {
            tris.erase(std::remove_if(tris.begin(), tris.end(), [](const Tri& t) { return t.dead; }),
                       tris.end());
        }
    }

    for (const Tri& t : tris) {
        if (t.dead || t.a >= n || t.b >= n || t.c >= n) continue;
        result.push_back({t.a, t.b, t.c});
    }
    return result;
}

}  // namespace toykit
