/*
 * Cuts a hull by a plane into the parts above and below it. Hull::Split settles the plane and
 * hands over to HullSplitter, whose Run sorts the shared points by side, sends each triangle whole
 * or in parts to one Side or both, caps the open cuts if asked and drops parts that are too thin.
 * Both sides draw on one list of crossings, so a cut edge has the same position in each. All
 * triangles must be through before the caps, because they supply the plane edges the caps are
 * built from. The source is only read until Split clears it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/base/Log.h"
#include "platform/mesh/split/Hull.h"
#include "platform/mesh/split/detail/CapFill.h"
#include "platform/mesh/split/detail/PlaneBasis.h"

namespace tb {

namespace {

// Order matters: (a, b) and (b, a) are different keys. Callers that want one key for both sort the
// pair first.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// One cut of one hull. Points of the outline ("nodes") are the source's shared points that lie
// on the plane, numbered as in the source, and the crossings of edges, numbered after them; both
// sides and their caps name the same node for the same place, which is what keeps them joined.
class HullSplitter {
public:
    // The source and the mapper are held by reference and must outlive the run.
    HullSplitter(const Hull& source, Vector3 point, Vector3 normal, bool fill, const CapUvMapper& mapper)
        : src_(source), point_(point), normal_(normal), fill_(fill), mapper_(mapper) {}

    HullPieces Run() {
        Classify();
        Side above(src_), below(src_);
        for (size_t s = 0; s < src_.subMeshes_.size(); ++s) {
            // Both sides get each submesh, even one they take no triangle of, so material numbers
            // match the source.
            above.hull.subMeshes_.emplace_back();
            below.hull.subMeshes_.emplace_back();
            const std::vector<uint32_t>& list = src_.subMeshes_[s];
            for (size_t i = 0; i + 2 < list.size(); i += 3) Triangle(s, &list[i], above, below);
        }
        if (fill_) {
            // Each cap faces out of its part: the upper part's looks against the plane's normal,
            // the lower part's along it.
            Cap(above, -normal_);
            Cap(below, normal_);
        }
        // Measured before the hulls are moved out, since Extent asks whether the side has
        // vertices.
        const float la = Extent(above), lb = Extent(below);
        HullPieces out{std::move(above.hull), std::move(below.hull)};
        SizeCheck(out, la, lb);
        return out;
    }

private:
    // A corner of a polygon being cut: a source vertex, or the crossing of the edge a → b.
    struct Corner {
        uint32_t a = 0, b = 0;
        bool crossing = false;
    };

    // One part as it grows, with maps from the source's numbering to its own; -1 marks what has
    // not been copied yet.
    struct Side {
        explicit Side(const Hull& src)
            : vertexOf(src.positions_.size(), -1), pointOf(src.pointPositions_.size(), -1) {
            hull.kind_ = src.kind_;
        }
        Hull hull;
        std::vector<int32_t> vertexOf;  // source vertex → vertex here
        std::vector<int32_t> pointOf;   // source point → point here
        std::vector<int32_t> crossingPointOf;
        std::unordered_map<uint64_t, uint32_t> crossingVertexOf;  // (a, b) source vertices
        // Directed edges in the plane, as the side's own triangles run along them.
        std::vector<std::pair<uint32_t, uint32_t>> planeEdges;
        float minD = std::numeric_limits<float>::max();
        float maxD = -std::numeric_limits<float>::max();
    };

    void Classify() {
        const size_t points = src_.pointPositions_.size();
        Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
        for (const Vector3& p : src_.pointPositions_) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        const Vector3 size = hi - lo;
        // As wide as the welding of shared points: a crossing is then never closer to a corner than
        // two points may be apart, so no piece has edges too short to tell from a point.
        const float eps = std::max(std::max({size.x, size.y, size.z}) * 1e-5f, 1e-12f);
        distance_.resize(points);
        sign_.resize(points);
        // Worked out per shared point, so vertices split along a seam never land on different
        // sides. In a hull 2 wide, a point 0.00001 off the plane is within eps (0.00002) and
        // counts as on it.
        for (size_t p = 0; p < points; ++p) {
            float d = Vector3::Dot(normal_, src_.pointPositions_[p] - point_);
            if (std::fabs(d) <= eps) d = 0.0f;
            distance_[p] = d;
            sign_[p] = static_cast<int8_t>(d > 0.0f ? 1 : (d < 0.0f ? -1 : 0));
        }
    }

    int8_t SignOf(uint32_t vertex) const { return sign_[src_.point_[vertex]]; }

    void Triangle(size_t subMesh, const uint32_t* t, Side& above, Side& below) {
        const int8_t s[3] = {SignOf(t[0]), SignOf(t[1]), SignOf(t[2])};
        const bool anyAbove = s[0] > 0 || s[1] > 0 || s[2] > 0;
        const bool anyBelow = s[0] < 0 || s[1] < 0 || s[2] < 0;
        if (!anyAbove || !anyBelow) {
            // Not crossed: the triangle goes whole to the side it has a corner on, even if other
            // corners touch the plane.
            Side* side = anyAbove ? &above : (anyBelow ? &below : nullptr);
            if (!side) {
                // In the plane: it bounds the side its back faces.
                const Vector3 a = src_.positions_[t[0]];
                const Vector3 face = Vector3::Cross(src_.positions_[t[1]] - a, src_.positions_[t[2]] - a);
                // A face looking along the normal is the top of the lower part. One with no area
                // gives 0 and goes below too.
                side = Vector3::Dot(face, normal_) >= 0.0f ? &below : &above;
            }
            const Corner c[3] = {{t[0]}, {t[1]}, {t[2]}};
            Polygon(*side, subMesh, c, 3);
            return;
        }
        // Four is the most: two corners on one side and two crossings. Signs 1, -1, -1 give up 3
        // corners (corner 0 and both crossings) and down 4.
        Corner up[4], down[4];
        int nu = 0, nd = 0;
        for (int k = 0; k < 3; ++k) {
            const uint32_t cur = t[k], next = t[(k + 1) % 3];
            const int8_t sc = s[k], sn = s[(k + 1) % 3];
            // A corner on the plane goes to both. Walking the edges in order keeps the triangle's
            // winding in both polygons.
            if (sc >= 0) up[nu++] = {cur};
            if (sc <= 0) down[nd++] = {cur};
            if (sc * sn < 0) {
                up[nu++] = {cur, next, true};
                down[nd++] = {cur, next, true};
            }
        }
        Polygon(above, subMesh, up, nu);
        Polygon(below, subMesh, down, nd);
    }

    // A convex polygon of 3 or 4 corners on one side, fanned into triangles.
    void Polygon(Side& side, size_t subMesh, const Corner* c, int count) {
        if (count < 3) return;
        uint32_t v[4];
        for (int k = 0; k < count; ++k) v[k] = Vertex(side, c[k]);
        std::vector<uint32_t>& list = side.hull.subMeshes_[subMesh];
        for (int k = 1; k + 1 < count; ++k) list.insert(list.end(), {v[0], v[k], v[k + 1]});
        if (!fill_) return;
        for (int k = 0; k < count; ++k) {
            const Corner& from = c[k];
            const Corner& to = c[(k + 1) % count];
            if (!OnPlane(from) || !OnPlane(to)) continue;
            const uint32_t a = Node(from), b = Node(to);
            // Two corners welded to one point make an edge of no length, which has no place in the
            // outline.
            if (a != b) side.planeEdges.emplace_back(a, b);
        }
    }

    bool OnPlane(const Corner& c) const { return c.crossing || SignOf(c.a) == 0; }

    // With 8 shared points, the source's nodes are 0 to 7 and the first crossing is 8.
    uint32_t Node(const Corner& c) {
        if (!c.crossing) return src_.point_[c.a];
        return static_cast<uint32_t>(src_.pointPositions_.size()) +
               Crossing(src_.point_[c.a], src_.point_[c.b]);
    }

    // The crossing of the edge between two shared points, made once whichever way it is asked for.
    uint32_t Crossing(uint32_t pa, uint32_t pb) {
        if (pa > pb) std::swap(pa, pb);
        const auto [it, added] =
            crossingIndex_.try_emplace(PairKey(pa, pb), static_cast<uint32_t>(crossings_.size()));
        if (added) {
            const float da = distance_[pa], db = distance_[pb];
            // The ends lie on opposite sides, so da - db is never 0: distances 3 and -1 give t = 3
            // / 4.
            const float t = da / (da - db);
            const Vector3 a = src_.pointPositions_[pa], b = src_.pointPositions_[pb];
            crossings_.push_back(a + (b - a) * t);
        }
        return it->second;
    }

    Vector3 NodePosition(uint32_t node) const {
        const size_t points = src_.pointPositions_.size();
        return node < points ? src_.pointPositions_[node] : crossings_[node - points];
    }

    uint32_t PointFor(Side& side, uint32_t node) {
        const size_t points = src_.pointPositions_.size();
        int32_t* slot;
        if (node < points) {
            slot = &side.pointOf[node];
        } else {
            // Crossings are still being made while triangles are cut, so the table grows on
            // demand.
            if (side.crossingPointOf.size() <= node - points)
                side.crossingPointOf.resize(node - points + 1, -1);
            slot = &side.crossingPointOf[node - points];
        }
        if (*slot < 0) {
            *slot = static_cast<int32_t>(side.hull.pointPositions_.size());
            side.hull.pointPositions_.push_back(NodePosition(node));
        }
        return static_cast<uint32_t>(*slot);
    }

    // Gives the corner's vertex in this side, made on first use with an entry in every array the
    // source has, so the arrays stay equally long.
    uint32_t Vertex(Side& side, const Corner& c) {
        Hull& h = side.hull;
        if (!c.crossing) {
            int32_t& slot = side.vertexOf[c.a];
            if (slot >= 0) return static_cast<uint32_t>(slot);
            slot = static_cast<int32_t>(h.positions_.size());
            const uint32_t i = c.a;
            h.positions_.push_back(src_.positions_[i]);
            h.normals_.push_back(src_.normals_[i]);
            if (!src_.tangents_.empty()) h.tangents_.push_back(src_.tangents_[i]);
            if (!src_.uv_.empty()) h.uv_.push_back(src_.uv_[i]);
            if (!src_.uv2_.empty()) h.uv2_.push_back(src_.uv2_[i]);
            if (!src_.colors_.empty()) h.colors_.push_back(src_.colors_[i]);
            const uint32_t p = src_.point_[i];
            h.point_.push_back(PointFor(side, p));
            side.minD = std::min(side.minD, distance_[p]);
            side.maxD = std::max(side.maxD, distance_[p]);
            return static_cast<uint32_t>(slot);
        }
        // Keyed by vertices where Crossing is keyed by points: across a texture seam the two
        // triangles get separate vertices with their own uv, at one shared position.
        const uint32_t a = std::min(c.a, c.b), b = std::max(c.a, c.b);
        const auto [it, added] =
            side.crossingVertexOf.try_emplace(PairKey(a, b), static_cast<uint32_t>(h.positions_.size()));
        if (!added) return it->second;
        const uint32_t node = Node(c);
        const float da = distance_[src_.point_[a]], db = distance_[src_.point_[b]];
        // t runs from a to b in vertex order, which may be the reverse of the point order in
        // Crossing; the position therefore comes from the node.
        const float t = da / (da - db);
        h.positions_.push_back(NodePosition(node));
        const Vector3 n = Vector3::LerpUnclamped(src_.normals_[a], src_.normals_[b], t).Normalized();
        // Normals that cancel out in the blend leave no direction, so a's is used.
        h.normals_.push_back(n.SqrMagnitude() > 0 ? n : src_.normals_[a]);
        if (!src_.tangents_.empty()) {
            const Vector4 ta = src_.tangents_[a], tb = src_.tangents_[b];
            const Vector3 dir =
                Vector3::LerpUnclamped({ta.x, ta.y, ta.z}, {tb.x, tb.y, tb.z}, t).Normalized();
            // w is a sign, not an amount, so it is taken from a and not blended.
            h.tangents_.emplace_back(dir.x, dir.y, dir.z, ta.w);
        }
        if (!src_.uv_.empty()) h.uv_.push_back(Vector2::LerpUnclamped(src_.uv_[a], src_.uv_[b], t));
        if (!src_.uv2_.empty()) h.uv2_.push_back(Vector2::LerpUnclamped(src_.uv2_[a], src_.uv2_[b], t));
        if (!src_.colors_.empty())
            h.colors_.push_back(Color::LerpUnclamped(src_.colors_[a], src_.colors_[b], t));
        h.point_.push_back(PointFor(side, node));
        side.minD = std::min(side.minD, 0.0f);
        side.maxD = std::max(side.maxD, 0.0f);
        return it->second;
    }

    // Closes the side over the edges its surface left open in the plane: edges met once each way
    // (by two of the side's own triangles) are inside its surface and cancel.
    void Cap(Side& side, Vector3 capNormal) {
        if (side.planeEdges.empty()) return;
        std::unordered_map<uint64_t, int> count;
        count.reserve(side.planeEdges.size() * 2);
        for (const auto& e : side.planeEdges) ++count[PairKey(e.first, e.second)];
        // Nodes renumbered 0..m-1 for the outline, and the cap's edges: the open edges reversed,
        // so the cap runs the other way along them and the seam is closed.
        std::unordered_map<uint32_t, uint32_t> local;
        std::vector<uint32_t> nodes;
        auto localOf = [&](uint32_t node) {
            const auto [it, added] = local.try_emplace(node, static_cast<uint32_t>(nodes.size()));
            if (added) nodes.push_back(node);
            return it->second;
        };
        std::vector<std::pair<uint32_t, uint32_t>> edges;
        for (const auto& [key, n] : count) {
            const uint32_t a = static_cast<uint32_t>(key >> 32), b = static_cast<uint32_t>(key);
            const auto back = count.find(PairKey(b, a));
            // An edge seen twice as a → b and once as b → a leaves 1 open; the opposite key gets 1
            // - 2 = -1 and adds nothing.
            const int open = n - (back == count.end() ? 0 : back->second);
            for (int k = 0; k < open; ++k) edges.emplace_back(localOf(b), localOf(a));
        }
        if (edges.size() < 3) return;
        // Sorted so that the loops, and so the pieces, do not depend on the hash map's order.
        std::sort(edges.begin(), edges.end());

        Vector3 e1, e2;
        detail::PlaneBasis(capNormal, e1, e2);
        // The outline in the cap's own plane: coordinates along e1 and e2, in the order of nodes.
        std::vector<Vector2> flat(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Vector3 p = NodePosition(nodes[i]);
            flat[i] = Vector2(Vector3::Dot(p, e1), Vector3::Dot(p, e2));
        }
        const detail::CapFaces faces = detail::FillCap(edges, flat);
        if (faces.triangles.empty()) return;

        Hull& h = side.hull;
        const size_t count3 = faces.corners.size();
        std::vector<Vector3> points(count3);
        for (size_t i = 0; i < count3; ++i) points[i] = NodePosition(nodes[faces.corners[i]]);
        std::vector<Vector2> uv(count3);
        std::vector<Vector4> tangents(count3);
        mapper_.Map(points, capNormal, uv, tangents);

        // Cap vertices are new ones, so the rim keeps a hard edge, but PointFor ties them to the
        // surface's shared points, which a later split relies on. The cap's indices count from 0
        // and are shifted by base.
        const uint32_t base = static_cast<uint32_t>(h.positions_.size());
        for (size_t i = 0; i < count3; ++i) {
            h.positions_.push_back(points[i]);
            h.normals_.push_back(capNormal);
            if (!src_.tangents_.empty()) h.tangents_.push_back(tangents[i]);
            if (!src_.uv_.empty()) h.uv_.push_back(uv[i]);
            // Caps have no second uv mapping; the entry keeps the array as long as the others.
            if (!src_.uv2_.empty()) h.uv2_.push_back(Vector2::zero());
            if (!src_.colors_.empty()) h.colors_.push_back(mapper_.capColor);
            h.point_.push_back(PointFor(side, nodes[faces.corners[i]]));
        }
        const int last = static_cast<int>(h.subMeshes_.size()) - 1;
        // With 2 submeshes, -1 and 5 both give 1. There is at least one here, since plane edges
        // come from triangles.
        const int target = mapper_.subMesh < 0 ? last : std::min(mapper_.subMesh, last);
        std::vector<uint32_t>& list = h.subMeshes_[static_cast<size_t>(target)];
        for (uint32_t index : faces.triangles) list.push_back(base + index);
    }

    // Thickness along the normal. A side without vertices still holds the reversed start values,
    // hence the 0.
    static float Extent(const Side& side) {
        return side.hull.positions_.empty() ? 0.0f : side.maxD - side.minD;
    }

    // The lengths are in the hull's own units, so a hull thinner than 0.01 along the normal loses
    // both parts. With la 0.004 and lb 0.096, la / sum is 0.04 and above is dropped.
    static void SizeCheck(HullPieces& out, float la, float lb) {
        const float sum = la + lb;
        if (sum < 0.01f) {
            out.above.Clear();
            out.below.Clear();
            return;
        }
        if (la / sum < 0.05f) {
            out.above.Clear();
        } else if (lb / sum < 0.05f) {
            out.below.Clear();
        }
    }

    const Hull& src_;
    Vector3 point_;
    Vector3 normal_;
    bool fill_;
    const CapUvMapper& mapper_;
    std::vector<float> distance_;
    std::vector<int8_t> sign_;
    // From a sorted pair of shared points to an index in crossings_, for both sides together.
    std::unordered_map<uint64_t, uint32_t> crossingIndex_;
    std::vector<Vector3> crossings_;
};

HullPieces Hull::Split(Vector3 point, Vector3 normal, bool fillCut, const CapUvMapper& mapper) {
    if (IsEmpty()) {
        Clear();
        return {};
    }
    Vector3 n = Finite(normal) ? normal.Normalized() : Vector3::zero();
    if (n.SqrMagnitude() == 0.0f) n = Vector3::up();
    if (!Finite(point)) {
        LogOnce("split.nonFinitePoint", LogLevel::Warning,
                "Hull split: the plane's point is not finite; the hull is kept whole below it");
        HullPieces out;
        out.below = std::move(*this);
        // After the move the members are in no particular state; clearing makes this hull truly
        // empty.
        Clear();
        return out;
    }
    HullPieces out = HullSplitter(*this, point, n, fillCut, mapper).Run();
    // The splitter refers to this hull until Run returns, so it can be emptied only now.
    Clear();
    return out;
}

}  // namespace tb
