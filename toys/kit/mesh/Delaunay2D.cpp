#include "toys/kit/mesh/Delaunay2D.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace toykit {

namespace {

struct P {
    double x, y;
};

// Twice the signed area of abc: positive when counter-clockwise.
double Orient(const P& a, const P& b, const P& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Positive when d lies inside the circle through the counter-clockwise a, b, c.
double InCircle(const P& a, const P& b, const P& c, const P& d) {
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
    return adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
}

// Corners counter-clockwise; neighbour i lies across the edge opposite corner i (-1: none).
struct Tri {
    int v[3];
    int n[3];
    bool alive = true;
};

class Triangulation {
public:
    explicit Triangulation(std::vector<P> points) : p_(std::move(points)) {}

    int Add(int a, int b, int c) {
        Tri t{{a, b, c}, {-1, -1, -1}};
        if (!free_.empty()) {
            const int slot = free_.back();
            free_.pop_back();
            tris_[static_cast<size_t>(slot)] = t;
            return slot;
        }
        tris_.push_back(t);
        mark_.push_back(0);
        return static_cast<int>(tris_.size() - 1);
    }

    // Bowyer-Watson: walk to the triangle holding the point, grow the cavity of triangles whose
    // circumcircles hold it through their neighbours, and fan the cavity's boundary to it.
    void Insert(int point) {
        const P& q = p_[static_cast<size_t>(point)];
        const int start = Locate(q);
        ++stamp_;
        cavity_.clear();
        boundary_.clear();
        cavity_.push_back(start);
        mark_[static_cast<size_t>(start)] = stamp_;
        for (size_t k = 0; k < cavity_.size(); ++k) {
            const Tri t = tris_[static_cast<size_t>(cavity_[k])];
            for (int i = 0; i < 3; ++i) {
                const int nb = t.n[i];
                if (nb >= 0 && mark_[static_cast<size_t>(nb)] == stamp_) continue;
                if (nb >= 0 && Contains(nb, q)) {
                    mark_[static_cast<size_t>(nb)] = stamp_;
                    cavity_.push_back(nb);
                } else {
                    boundary_.push_back({t.v[(i + 1) % 3], t.v[(i + 2) % 3], nb});
                }
            }
        }
        for (int dead : cavity_) {
            tris_[static_cast<size_t>(dead)].alive = false;
            free_.push_back(dead);
        }
        made_.clear();
        for (const Edge& e : boundary_) {
            const int t = Add(e.a, e.b, point);
            tris_[static_cast<size_t>(t)].n[2] = e.outside;
            if (e.outside >= 0) {
                Tri& o = tris_[static_cast<size_t>(e.outside)];
                for (int j = 0; j < 3; ++j) {
                    if (o.v[(j + 1) % 3] == e.b && o.v[(j + 2) % 3] == e.a) o.n[j] = t;
                }
            }
            made_.push_back(t);
        }
        // Each new triangle (a, b, p) meets the one that starts at b across (b, p).
        for (int t : made_) {
            Tri& tri = tris_[static_cast<size_t>(t)];
            for (int u : made_) {
                if (tris_[static_cast<size_t>(u)].v[0] == tri.v[1]) {
                    tri.n[0] = u;
                    tris_[static_cast<size_t>(u)].n[1] = t;
                }
            }
        }
        last_ = made_.empty() ? last_ : made_.back();
    }

    const std::vector<Tri>& Tris() const { return tris_; }

private:
    struct Edge {
        int a, b, outside;
    };

    bool Contains(int t, const P& q) const {
        const Tri& tri = tris_[static_cast<size_t>(t)];
        return InCircle(p_[static_cast<size_t>(tri.v[0])], p_[static_cast<size_t>(tri.v[1])],
                        p_[static_cast<size_t>(tri.v[2])], q) > 0.0;
    }

    // A walk toward the point from the last triangle made; points are inserted in runs along
    // curves, so the walk is short. A walk that does not settle falls back to a scan.
    int Locate(const P& q) const {
        int t = last_;
        for (size_t steps = 0; steps < tris_.size() + 8; ++steps) {
            const Tri& tri = tris_[static_cast<size_t>(t)];
            int next = -1;
            for (int i = 0; i < 3 && next < 0; ++i) {
                const P& a = p_[static_cast<size_t>(tri.v[(i + 1) % 3])];
                const P& b = p_[static_cast<size_t>(tri.v[(i + 2) % 3])];
                if (Orient(a, b, q) < 0.0 && tri.n[i] >= 0) next = tri.n[i];
            }
            if (next < 0) return t;
            t = next;
        }
        for (size_t i = 0; i < tris_.size(); ++i) {
            if (tris_[i].alive && Contains(static_cast<int>(i), q)) return static_cast<int>(i);
        }
        return last_;
    }

    std::vector<P> p_;
    std::vector<Tri> tris_;
    std::vector<int> free_;
    std::vector<unsigned> mark_;
    unsigned stamp_ = 0;
    int last_ = 0;
    std::vector<int> cavity_;
    std::vector<Edge> boundary_;
    std::vector<int> made_;
};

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

    Triangulation triangulation(std::move(p));
    triangulation.Add(n, n + 1, n + 2);
    // A point that repeats an earlier one (to a micro-unit) would make a degenerate cavity.
    std::set<std::pair<long long, long long>> seen;
    for (int i = 0; i < n; ++i) {
        const tb::Vector2 q = points[static_cast<size_t>(i)];
        if (!seen.insert({std::llround(q.x * 1e6), std::llround(q.y * 1e6)}).second) continue;
        triangulation.Insert(i);
    }
    for (const Tri& t : triangulation.Tris()) {
        if (!t.alive || t.v[0] >= n || t.v[1] >= n || t.v[2] >= n) continue;
        result.push_back({t.v[0], t.v[1], t.v[2]});
    }
    return result;
}

}  // namespace toykit
