#include "platform/mesh/PolygonTriangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"

namespace tb {

namespace {

struct P2 {
    double x, y;
};

double Cross(P2 o, P2 a, P2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Same(P2 a, P2 b) {
    return a.x == b.x && a.y == b.y;
}

// A polygon being cut: a ring of nodes over point indices (a bridged hole visits its bridge's
// two ends twice, so nodes, not points, are the ring).
class EarClipper {
public:
    EarClipper(const std::vector<P2>& points, const std::vector<uint32_t>& ring, double eps)
        : pts_(points), eps_(eps) {
        const int n = static_cast<int>(ring.size());
        nodes_.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Node& node = nodes_[static_cast<size_t>(i)];
            node.point = ring[static_cast<size_t>(i)];
            node.prev = (i + n - 1) % n;
            node.next = (i + 1) % n;
        }
        for (int i = 0; i < n; ++i) Classify(i);
        count_ = n;
    }

    void Run(std::vector<uint32_t>& out) {
        bool warned = false;
        int start = 0;
        while (count_ > 3) {
            int best = -1;
            double bestQuality = -1.0;
            for (int i = start, k = 0; k < count_; i = nodes_[static_cast<size_t>(i)].next, ++k) {
                const Node& node = nodes_[static_cast<size_t>(i)];
                if (node.ear && node.quality > bestQuality) {
                    best = i;
                    bestQuality = node.quality;
                }
            }
            if (best < 0) {
                // Only crossing or touching loops get here: cut the most convex corner and go on.
                if (!warned) {
                    LogOnce("TriangulatePolygon.noEar", LogLevel::Warning,
                            "TriangulatePolygon: no ear left (crossing or touching loops); the result may "
                            "overlap");
                    warned = true;
                }
                double most = -std::numeric_limits<double>::infinity();
                for (int i = start, k = 0; k < count_; i = nodes_[static_cast<size_t>(i)].next, ++k) {
                    const double c = Turn(i);
                    if (c > most) {
                        most = c;
                        best = i;
                    }
                }
            }
            Node& cut = nodes_[static_cast<size_t>(best)];
            Emit(cut.prev, best, cut.next, out);
            nodes_[static_cast<size_t>(cut.prev)].next = cut.next;
            nodes_[static_cast<size_t>(cut.next)].prev = cut.prev;
            --count_;
            start = cut.next;
            Classify(cut.prev);
            Classify(cut.next);
        }
        const Node& last = nodes_[static_cast<size_t>(start)];
        if (Turn(start) > eps_) Emit(last.prev, start, last.next, out);
    }

private:
    struct Node {
        uint32_t point = 0;
        int prev = 0, next = 0;
        bool ear = false;
        double quality = 0;
    };

    P2 At(int node) const { return pts_[nodes_[static_cast<size_t>(node)].point]; }
    double Turn(int i) const {
        const Node& n = nodes_[static_cast<size_t>(i)];
        return Cross(At(n.prev), At(i), At(n.next));
    }

    void Classify(int i) {
        Node& node = nodes_[static_cast<size_t>(i)];
        node.ear = false;
        const P2 a = At(node.prev), b = At(i), c = At(node.next);
        const double area = Cross(a, b, c);
        if (area <= eps_) return;
        // Anything on or inside the triangle blocks it, except copies of its own corners.
        for (int j = nodes_[static_cast<size_t>(node.next)].next; j != node.prev;
             j = nodes_[static_cast<size_t>(j)].next) {
            const P2 p = At(j);
            if (Same(p, a) || Same(p, b) || Same(p, c)) continue;
            if (Turn(j) > eps_) continue;  // a convex corner never lies in an ear of a simple ring
            if (Cross(a, b, p) >= -eps_ && Cross(b, c, p) >= -eps_ && Cross(c, a, p) >= -eps_) return;
        }
        node.ear = true;
        const auto sq = [](P2 u, P2 v) { return (u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y); };
        node.quality = area / (sq(a, b) + sq(b, c) + sq(c, a));
    }

    void Emit(int a, int b, int c, std::vector<uint32_t>& out) const {
        out.push_back(nodes_[static_cast<size_t>(a)].point);
        out.push_back(nodes_[static_cast<size_t>(b)].point);
        out.push_back(nodes_[static_cast<size_t>(c)].point);
    }

    const std::vector<P2>& pts_;
    double eps_;
    std::vector<Node> nodes_;
    int count_ = 0;
};

// Is m inside the corner the ring makes at position k (between its edge in and its edge out)?
bool InsideCorner(const std::vector<P2>& pts, const std::vector<uint32_t>& ring, size_t k, P2 m) {
    const size_t n = ring.size();
    const P2 a = pts[ring[(k + n - 1) % n]], b = pts[ring[k]], c = pts[ring[(k + 1) % n]];
    if (Cross(a, b, c) >= 0) return Cross(a, b, m) >= 0 && Cross(b, c, m) >= 0;
    return Cross(a, b, m) >= 0 || Cross(b, c, m) >= 0;
}

// Joins a clockwise hole to the counter-clockwise ring by a bridge from the hole's rightmost point
// to a ring point it can see (the nearest edge to its right, then the reflex corner with the
// smallest angle inside the triangle that edge's end makes).
void Bridge(const std::vector<P2>& pts, std::vector<uint32_t>& ring, const std::vector<uint32_t>& hole) {
    size_t mi = 0;
    for (size_t i = 1; i < hole.size(); ++i) {
        const P2 p = pts[hole[i]], q = pts[hole[mi]];
        if (p.x > q.x || (p.x == q.x && p.y < q.y)) mi = i;
    }
    const P2 m = pts[hole[mi]];
    const size_t n = ring.size();
    double bestX = std::numeric_limits<double>::infinity();
    size_t pick = n;
    for (size_t i = 0; i < n; ++i) {
        const P2 a = pts[ring[i]], b = pts[ring[(i + 1) % n]];
        if (a.y == b.y || m.y < std::min(a.y, b.y) || m.y > std::max(a.y, b.y)) continue;
        const double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x < m.x || x >= bestX) continue;
        bestX = x;
        // The end of the edge furthest right, or the end the ray meets exactly.
        if (x == a.x && m.y == a.y)
            pick = i;
        else if (x == b.x && m.y == b.y)
            pick = (i + 1) % n;
        else
            pick = a.x > b.x ? i : (i + 1) % n;
    }
    if (pick == n) {
        // Outside the outline: bridge to the nearest point so that every point is still used.
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            const P2 p = pts[ring[i]];
            const double d = (p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y);
            if (d < nearest) {
                nearest = d;
                pick = i;
            }
        }
        LogOnce("TriangulatePolygon.holeOutside", LogLevel::Warning,
                "TriangulatePolygon: a hole is not inside the outline");
    } else {
        const P2 hit{bestX, m.y};
        const P2 p = pts[ring[pick]];
        if (!Same(hit, p)) {
            // Reflex corners inside (m, hit, p) would hide p; take the one seen at the smallest angle.
            double bestTan = std::numeric_limits<double>::infinity(), bestDist = bestTan;
            const size_t first = pick;
            for (size_t i = 0; i < n; ++i) {
                if (i == first) continue;
                const P2 r = pts[ring[i]];
                const P2 a = pts[ring[(i + n - 1) % n]], c = pts[ring[(i + 1) % n]];
                if (Cross(a, r, c) >= 0) continue;
                const double s = p.y < m.y ? -1.0 : 1.0;  // orient (m, hit, p) counter-clockwise
                const bool inside =
                    s * Cross(m, hit, r) >= 0 && s * Cross(hit, p, r) >= 0 && s * Cross(p, m, r) >= 0;
                if (!inside || r.x < m.x) continue;
                const double dx = r.x - m.x, tangent = std::fabs(r.y - m.y) / std::max(dx, 1e-300);
                const double dist = dx * dx + (r.y - m.y) * (r.y - m.y);
                if (tangent < bestTan || (tangent == bestTan && dist < bestDist)) {
                    bestTan = tangent;
                    bestDist = dist;
                    pick = i;
                }
            }
        }
    }
    // A point visited twice already (an earlier bridge) must be entered where m lies in its corner.
    for (size_t i = 0; i < n; ++i) {
        if (ring[i] == ring[pick] && InsideCorner(pts, ring, i, m)) {
            pick = i;
            break;
        }
    }
    std::vector<uint32_t> joined;
    joined.reserve(n + hole.size() + 2);
    joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(mi + k) % hole.size()]);
    joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(pick), ring.end());
    ring = std::move(joined);
}

}  // namespace

double SignedArea2(std::span<const Vector2> loop) {
    double sum = 0;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = loop[i], b = loop[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

std::vector<uint32_t> TriangulatePolygon(std::span<const std::vector<Vector2>> loops) {
    std::vector<uint32_t> out;
    if (loops.empty() || loops[0].size() < 3) return out;
    std::vector<P2> pts;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    std::vector<std::vector<uint32_t>> rings;
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<Vector2>& loop = loops[l];
        std::vector<uint32_t> ring;
        for (const Vector2& v : loop) {
            ring.push_back(static_cast<uint32_t>(pts.size()));
            pts.push_back({v.x, v.y});
            lo = std::min({lo, pts.back().x, pts.back().y});
            hi = std::max({hi, pts.back().x, pts.back().y});
        }
        // The outline runs counter-clockwise, holes clockwise.
        const bool ccw = SignedArea2(loop) > 0;
        if (ccw != (l == 0)) std::reverse(ring.begin(), ring.end());
        if (ring.size() >= 3 || l == 0) rings.push_back(std::move(ring));
    }
    // Holes furthest right first, so that each bridge is made before a hole to its left needs it.
    auto maxX = [&](const std::vector<uint32_t>& r) {
        double x = -std::numeric_limits<double>::infinity();
        for (uint32_t i : r) x = std::max(x, pts[i].x);
        return x;
    };
    std::sort(rings.begin() + 1, rings.end(),
              [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
    std::vector<uint32_t> ring = std::move(rings[0]);
    for (size_t h = 1; h < rings.size(); ++h) Bridge(pts, ring, rings[h]);
    const double extent = std::max(hi - lo, 1e-30);
    EarClipper clipper(pts, ring, extent * extent * 1e-14);
    out.reserve((ring.size() - 2) * 3);
    clipper.Run(out);
    return out;
}

}  // namespace tb
