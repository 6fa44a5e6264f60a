/*
 * Turns the loose directed edges of a cut into triangles that close it. The edges are first
 * chained into loops, whose signed area tells outlines (counter-clockwise, positive) from holes
 * (clockwise, negative). Each hole is then given to an outline, and each outline is triangulated
 * together with its holes. Direction therefore carries meaning all the way through: edges passed
 * in reversed would make outlines read as holes, and nothing would be filled.
 */
#include "platform/mesh/split/detail/CapFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/mesh/PolygonTriangulation.h"
#include "platform/mesh/detail/Loops2D.h"

namespace tb::detail {

namespace {

struct Loop {
    std::vector<uint32_t> points;
    double area = 0;  // twice the signed area
};

// Shoelace sum, in double because large products nearly cancel for small loops far from the
// origin. The unit square taken counter-clockwise gives 2, clockwise -2.
double Area2(const std::vector<uint32_t>& loop, std::span<const Vector2> pts) {
    double sum = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = pts[loop[i]], b = pts[loop[(i + 1) % loop.size()]];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// Chains edges end to end, using each at most once. A chain that reaches a dead end or closes with
// fewer than three points is dropped, and its edges stay used. Every index in an edge must be
// below the number of points.
std::vector<Loop> TraceLoops(std::span<const std::pair<uint32_t, uint32_t>> edges,
                             std::span<const Vector2> pts) {
    // Outgoing edges by point, as a compressed list.
    std::vector<uint32_t> start(pts.size() + 1, 0);
    // Counts go one slot late so that the running sum turns them into ranges: the edges leaving
    // point p end up in slots start[p] up to, but not including, start[p + 1].
    for (const auto& e : edges) ++start[e.first + 1];
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<uint32_t> to(edges.size());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (const auto& e : edges) to[fill[e.first]++] = e.second;
    std::vector<char> used(edges.size(), 0);

    std::vector<Loop> loops;
    for (size_t first = 0; first < to.size(); ++first) {
        if (used[first]) continue;
        used[first] = 1;
        // Finds the point whose range holds this slot, passing over points with no outgoing edge:
        // with start = {0, 2, 2, 3}, slot 2 belongs to point 2, not to the empty point 1.
        const uint32_t origin = static_cast<uint32_t>(
            std::upper_bound(start.begin(), start.end(), static_cast<uint32_t>(first)) - start.begin() - 1);
        Loop loop;
        loop.points.push_back(origin);
        uint32_t prev = origin, cur = to[first];
        bool closed = false;
        for (size_t guard = 0; guard <= edges.size(); ++guard) {
            if (cur == origin) {
                closed = true;
                break;
            }
            loop.points.push_back(cur);
            const Vector2 in = pts[cur] - pts[prev];
            int pick = -1;
            double best = -std::numeric_limits<double>::infinity();
            // Where several edges leave a point, the sharpest left turn wins. Two
            // counter-clockwise outlines touching at a corner thus come out as two loops: arriving
            // upwards, the walk takes the edge going left (+90 degrees), which is its own
            // outline's, over the one going right (-90).
            for (uint32_t k = start[cur]; k < start[cur + 1]; ++k) {
                if (used[k]) continue;
                const Vector2 out = pts[to[k]] - pts[cur];
                const double turn =
                    std::atan2(static_cast<double>(in.x) * out.y - static_cast<double>(in.y) * out.x,
                               static_cast<double>(in.x) * out.x + static_cast<double>(in.y) * out.y);
                if (pick < 0 || turn > best) {
                    best = turn;
                    pick = static_cast<int>(k);
                }
            }
            if (pick < 0) break;
            used[static_cast<size_t>(pick)] = 1;
            prev = cur;
            cur = to[static_cast<size_t>(pick)];
        }
        if (!closed || loop.points.size() < 3) continue;
        loop.area = Area2(loop.points, pts);
        loops.push_back(std::move(loop));
    }
    return loops;
}

// Twice the signed area of triangle abc: positive for a left turn at b, near zero when the three
// are almost in line.
double Turn2(Vector2 a, Vector2 b, Vector2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Ear clipping on float outlines can come up short where a curved surface was cut nearly along
// its tangent: runs of corners so close to straight that no triangle over them passes the ear
// test, and the last triangle left is dropped as flat, leaving a pinhole. Such corners are set
// aside (the flattest first, each loop keeping three), the rest triangulated, and each put back
// on the edge it lay on by splitting the triangle there (the last set aside first, so its edge is
// there again), so the cap still meets every point of the outline.
std::vector<uint32_t> Triangulate(const std::vector<std::vector<Vector2>>& polygon, double flatArea2) {
    std::vector<uint32_t> triangles = TriangulatePolygon(polygon);
    size_t points = 0;
    for (const auto& loop : polygon) points += loop.size();
    // A polygon with n points in all and h holes fills with n + 2h - 2 triangles; a square with a
    // square hole needs 8 + 2 - 2 = 8. Fewer means that the ear clipping left a gap.
    const size_t expected = points + 2 * (polygon.size() - 1) - 2;
    if (triangles.size() / 3 >= expected) return triangles;

    struct SetAside {
        // Indices into the given polygon, with the neighbours as they were when the point was
        // taken out, which may not be its neighbours in the full loop.
        uint32_t point, before, after;
    };
    std::vector<SetAside> aside;
    std::vector<std::vector<Vector2>> kept;
    std::vector<uint32_t> keptIndex;  // kept polygon's index → the given polygon's
    uint32_t first = 0;
    for (const auto& loop : polygon) {
        std::vector<uint32_t> ring(loop.size());
        for (size_t i = 0; i < loop.size(); ++i) ring[i] = static_cast<uint32_t>(i);
        for (bool removed = true; removed && ring.size() > 3;) {
            removed = false;
            size_t flattest = 0;
            // Starting from the limit means only corners at or below it qualify. One goes per
            // pass, because removing it changes the turn at both neighbours.
            double least = flatArea2;
            for (size_t i = 0; i < ring.size(); ++i) {
                const size_t n = ring.size();
                const double t =
                    std::fabs(Turn2(loop[ring[(i + n - 1) % n]], loop[ring[i]], loop[ring[(i + 1) % n]]));
                if (t <= least) {
                    least = t;
                    flattest = i;
                    removed = true;
                }
            }
            if (!removed) break;
            const size_t n = ring.size();
            aside.push_back({first + ring[flattest], first + ring[(flattest + n - 1) % n],
                             first + ring[(flattest + 1) % n]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(flattest));
        }
        std::vector<Vector2>& out = kept.emplace_back();
        for (uint32_t i : ring) {
            out.push_back(loop[i]);
            keptIndex.push_back(first + i);
        }
        first += static_cast<uint32_t>(loop.size());
    }
    if (aside.empty()) return triangles;
    std::vector<uint32_t> reduced = TriangulatePolygon(kept);
    for (uint32_t& index : reduced) index = keptIndex[index];
    // A later point may have had an earlier one's edge cut short, so undoing in reverse restores
    // each edge before it is looked for. A point whose edge is in no triangle is passed over.
    for (auto it = aside.rbegin(); it != aside.rend(); ++it) {
        for (size_t t = 0; t + 2 < reduced.size(); t += 3) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t u = reduced[t + static_cast<size_t>(k)],
                               v = reduced[t + static_cast<size_t>((k + 1) % 3)];
                // Matched in either direction, since a hole's or outline's edge may run against
                // the triangle's winding.
                if (!((u == it->before && v == it->after) || (u == it->after && v == it->before))) continue;
                const uint32_t w = reduced[t + static_cast<size_t>((k + 2) % 3)];
                // Triangle (u, v, w) becomes (u, point, w) and (point, v, w), both wound as
                // before. All three corners were read beforehand because these writes overwrite
                // them.
                reduced[t] = u;
                reduced[t + 1] = it->point;
                reduced[t + 2] = w;
                reduced.insert(reduced.end(), {it->point, v, w});
                goto placed;
            }
        }
    placed:;
    }
    // The retry counts only if it covers more; on a tie the first result stands.
    return reduced.size() > triangles.size() ? reduced : triangles;
}

}  // namespace

// The result's triangles index its own corner list, and those corners index pts. With no closed
// loop, both lists are empty.
CapFaces FillCap(std::span<const std::pair<uint32_t, uint32_t>> edges, std::span<const Vector2> pts) {
    CapFaces cap;
    std::vector<Loop> loops = TraceLoops(edges, pts);
    if (loops.empty()) return cap;
    double extent = 0;
    {
        float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        float hi[2] = {-lo[0], -lo[1]};
        for (const Vector2& p : pts) {
            lo[0] = std::min(lo[0], p.x);
            lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x);
            hi[1] = std::max(hi[1], p.y);
        }
        extent = std::max(static_cast<double>(hi[0] - lo[0]), static_cast<double>(hi[1] - lo[1]));
    }
    // Loops thinner than this enclose nothing worth a face (a chain that runs out and back).
    const double minArea2 = extent * extent * 1e-10;

    // Loops between the two limits go in neither list and get no face. The limit grows with the
    // square of the cut's extent, so the same shape is judged alike at any size.
    std::vector<size_t> outers, holes;
    for (size_t i = 0; i < loops.size(); ++i) {
        if (loops[i].area > minArea2)
            outers.push_back(i);
        else if (loops[i].area < -minArea2)
            holes.push_back(i);
    }
    auto toPolygon = [&](const Loop& loop) {
        std::vector<Vector2> poly;
        poly.reserve(loop.points.size());
        for (uint32_t p : loop.points) poly.push_back(pts[p]);
        return poly;
    };
    std::vector<std::vector<Vector2>> outerPolys;
    for (size_t o : outers) outerPolys.push_back(toPolygon(loops[o]));

    // Each hole belongs to the smallest outline around it: one inside an island inside a hole
    // belongs to the island.
    std::vector<std::vector<size_t>> holesOf(outers.size());
    for (size_t h : holes) {
        const Loop& hole = loops[h];
        // The middle of an edge rather than a corner, since a hole may touch an outline at a
        // corner, where inside and outside are hard to tell apart.
        const Vector2 probe = (pts[hole.points[0]] + pts[hole.points[1]]) * 0.5f;
        int owner = -1;
        for (size_t o = 0; o < outers.size(); ++o) {
            if (!PointInLoop(outerPolys[o], probe)) continue;
            if (owner < 0 || loops[outers[o]].area < loops[outers[static_cast<size_t>(owner)]].area)
                owner = static_cast<int>(o);
        }
        if (owner < 0) {
            LogOnce("split.cap.strayHole", LogLevel::Warning,
                    "Hull split: a hole of a cut's outline lies inside no outline; it is left open");
            continue;
        }
        holesOf[static_cast<size_t>(owner)].push_back(h);
    }

    for (size_t o = 0; o < outers.size(); ++o) {
        std::vector<std::vector<Vector2>> polygon{outerPolys[o]};
        // Outline first, then holes in the same order as in the polygon, so that the
        // triangulation's indices fit this list too.
        std::vector<uint32_t> corners = loops[outers[o]].points;
        for (size_t h : holesOf[o]) {
            polygon.push_back(toPolygon(loops[h]));
            corners.insert(corners.end(), loops[h].points.begin(), loops[h].points.end());
        }
        // Taken before this outline's corners are appended: after a first outline with 4 corners,
        // index 2 of the second becomes 6.
        const uint32_t base = static_cast<uint32_t>(cap.corners.size());
        for (uint32_t index : Triangulate(polygon, minArea2)) cap.triangles.push_back(base + index);
        cap.corners.insert(cap.corners.end(), corners.begin(), corners.end());
    }
    return cap;
}

}  // namespace tb::detail
