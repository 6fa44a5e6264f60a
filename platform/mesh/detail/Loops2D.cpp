/*
 * Cleans closed 2D loops and finds where their edges cross, touch or fold back. A loop is a list
 * of points whose last one joins the first. LoopsAreSimple asks FindCrossings for a single hit and
 * looks only at whether it got one; FindCrossings sorts the edges of all loops along x and tests
 * the overlapping pairs with Orient and OnSegment. No state is kept between calls.
 */
#include "platform/mesh/detail/Loops2D.h"

#include <algorithm>
#include <cmath>

namespace tb::detail {

namespace {

// Twice the signed area of the triangle a, b, c: above 0 when c lies left of a → b, 0 when the
// three are in line. The differences are taken in double, since callers compare the result with
// exactly 0.
double Orient(Vector2 a, Vector2 b, Vector2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Only a bounding box test, so it answers for the segment only once Orient has given 0 for the
// same points.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments that share any point.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const double d1 = Orient(c, d, a), d2 = Orient(c, d, b), d3 = Orient(a, b, c), d4 = Orient(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
           (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

struct Edge {
    Vector2 a, b;
    float minX, maxX, minY, maxY;
    int loop, index, count;
};

}  // namespace

std::vector<Vector2> CleanLoop(std::span<const Vector2> loop, float tolerance) {
    std::vector<Vector2> out;
    out.reserve(loop.size());
    const float t2 = tolerance * tolerance;
    for (const Vector2& p : loop) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Measured from the last point kept, not the last one seen: with tolerance 0.1, x = 0,
        // 0.06, 0.12 keeps 0 and 0.12.
        if (out.empty() || (p - out.back()).SqrMagnitude() > t2) out.push_back(p);
    }
    while (out.size() > 1 && (out.front() - out.back()).SqrMagnitude() <= t2) out.pop_back();
    return out;
}

bool LoopsAreSimple(std::span<const std::vector<Vector2>> loops) {
    return FindCrossings(loops, 1).empty();
}

std::vector<std::pair<EdgeRef, EdgeRef>> FindCrossings(std::span<const std::vector<Vector2>> loops,
                                                       size_t limit) {
    std::vector<std::pair<EdgeRef, EdgeRef>> found;
    std::vector<Edge> edges;
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<Vector2>& loop = loops[l];
        const int n = static_cast<int>(loop.size());
        for (int i = 0; i < n; ++i) {
            const Vector2 a = loop[static_cast<size_t>(i)], b = loop[static_cast<size_t>((i + 1) % n)];
            edges.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                             std::max(a.y, b.y), static_cast<int>(l), i, n});
        }
    }
    // Sweep along x: only edges whose x ranges overlap are compared.
    std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) { return p.minX < q.minX; });
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        for (size_t j = i + 1; j < edges.size() && edges[j].minX <= e.maxX; ++j) {
            const Edge& f = edges[j];
            if (f.minY > e.maxY || f.maxY < e.minY) continue;
            if (e.loop == f.loop) {
                // How many edges f comes after e, wrapping round: in a loop of 5, e at 4 and f at
                // 0 give (0 - 4 + 5) % 5 = 1.
                const int gap = (f.index - e.index + e.count) % e.count;
                // Neighbours share a point by construction: they may not overlap beyond it.
                if (gap == 1 || gap == e.count - 1) {
                    if (e.count == 3) continue;
                    // p and q are the far ends of the two edges. When they are in line with the
                    // shared point and on the same side of it, the edges overlap.
                    const Vector2 shared = gap == 1 ? e.b : e.a;
                    const Vector2 p = gap == 1 ? e.a : e.b;
                    const Vector2 q = gap == 1 ? f.b : f.a;
                    if (Orient(p, shared, q) == 0 &&
                        Vector2::Dot(p - shared, q - shared) > 0) {  // folds back along itself
                        found.push_back({{e.loop, e.index}, {f.loop, f.index}});
                        if (found.size() >= limit) return found;
                    }
                    continue;
                }
            }
            if (SegmentsMeet(e.a, e.b, f.a, f.b)) {
                found.push_back({{e.loop, e.index}, {f.loop, f.index}});
                if (found.size() >= limit) return found;
            }
        }
    }
    return found;
}

bool PointInLoop(std::span<const Vector2> loop, Vector2 p) {
    bool inside = false;
    const size_t n = loop.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        // The half-open test on y counts a corner at p's height once and skips level edges, so the
        // division is never by 0.
        const Vector2 a = loop[i], b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace tb::detail
