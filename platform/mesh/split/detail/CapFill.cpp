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

double Area2(const std::vector<uint32_t>& loop, std::span<const Vector2> pts) {
    double sum = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = pts[loop[i]], b = pts[loop[(i + 1) % loop.size()]];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

std::vector<Loop> TraceLoops(std::span<const std::pair<uint32_t, uint32_t>> edges,
                             std::span<const Vector2> pts) {
    // Outgoing edges by point, as a compressed list.
    std::vector<uint32_t> start(pts.size() + 1, 0);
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

}  // namespace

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
        std::vector<uint32_t> corners = loops[outers[o]].points;
        for (size_t h : holesOf[o]) {
            polygon.push_back(toPolygon(loops[h]));
            corners.insert(corners.end(), loops[h].points.begin(), loops[h].points.end());
        }
        const uint32_t base = static_cast<uint32_t>(cap.corners.size());
        for (uint32_t index : TriangulatePolygon(polygon)) cap.triangles.push_back(base + index);
        cap.corners.insert(cap.corners.end(), corners.begin(), corners.end());
    }
    return cap;
}

}  // namespace tb::detail
