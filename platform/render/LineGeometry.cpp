#include "platform/render/LineGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace tb {

void LineMeshData::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

namespace {

// Arcs are cut into pieces of at most this angle: smooth at phone sizes, few triangles.
constexpr float kArcStep = Mathf::PI / 10.0f;

struct Builder {
    LineMeshData& out;

    uint32_t Add(Vector3 p, float u, float v, Color c) {
        out.vertices.push_back(p);
        out.uv.emplace_back(u, v);
        out.colors.push_back(c);
        return static_cast<uint32_t>(out.vertices.size() - 1);
    }
    // Keeps the ribbon's winding whichever way the caller listed the corners, and drops slivers.
    void Tri(uint32_t a, uint32_t b, uint32_t c, Vector3 facing) {
        const Vector3 pa = out.vertices[a];
        const float s = Vector3::Dot(Vector3::Cross(out.vertices[b] - pa, out.vertices[c] - pa), facing);
        if (std::fabs(s) < 1e-12f) return;
        if (s < 0) std::swap(b, c);
        out.triangles.insert(out.triangles.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        out.triangles.insert(out.triangles.end(), {a, b, c, a, c, d});
    }
    // Points on the arc of radius r around `centre` from direction `from` to `to` (both unit and in
    // the ribbon's plane, `to` reached by turning the short way about `facing`), ends excluded.
    void Arc(std::vector<uint32_t>& ids, Vector3 centre, Vector3 from, Vector3 to, Vector3 facing, float r,
             float u, float v, Color c) {
        const float angle = std::acos(std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f));
        const int pieces = std::max(1, static_cast<int>(std::ceil(angle / kArcStep)));
        // The turn's sense: about +facing or -facing.
        const float sense = Vector3::Dot(Vector3::Cross(from, to), facing) < 0 ? -1.0f : 1.0f;
        const Vector3 side = Vector3::Cross(facing, from) * sense;
        for (int k = 1; k < pieces; ++k) {
            const float a = angle * static_cast<float>(k) / static_cast<float>(pieces);
            ids.push_back(Add(centre + (from * std::cos(a) + side * std::sin(a)) * r, u, v, c));
        }
    }
};

// The part of `d` in the ribbon's plane at a point, unit length, or zero when `d` looks along the
// facing direction.
Vector3 InPlane(Vector3 d, Vector3 facing) {
    const Vector3 p = d - facing * Vector3::Dot(d, facing);
    const float m = p.Magnitude();
    return m > 1e-6f ? p / m : Vector3::zero();
}

// The ribbon's side direction for travel along `d`: the "v = 0" edge lies this way.
Vector3 Side(Vector3 d, Vector3 facing) {
    return Vector3::Cross(d, facing).Normalized();
}

struct Ends {
    // Vertex ids: where the segment before this point ends and the one after it starts; each is
    // (v = 0 edge, v = 1 edge).
    uint32_t inA = 0, inB = 0, outA = 0, outB = 0;
};

}  // namespace

void BuildLineMesh(std::span<const LinePoint> input, const LineShape& shape, LineMeshData& out) {
    out.Clear();
    std::vector<LinePoint> pts;
    pts.reserve(input.size());
    for (const LinePoint& p : input) {
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.position.z)) {
            continue;
        }
        if (!pts.empty() && (p.position - pts.back().position).SqrMagnitude() < 1e-12f) continue;
        LinePoint q = p;
        q.width = std::isfinite(q.width) ? std::max(q.width, 0.0f) : 0.0f;
        q.facing = q.facing.Normalized();
        if (q.facing == Vector3::zero()) q.facing = Vector3::back();
        pts.push_back(q);
    }
    const bool loop = shape.loop && pts.size() >= 3;
    if (loop && (pts.front().position - pts.back().position).SqrMagnitude() < 1e-12f) pts.pop_back();
    const size_t n = pts.size();
    if (n < 2) return;

    Builder b{out};
    std::vector<Ends> ends(n);
    std::vector<uint32_t> arc;
    const float miterLimit = std::isfinite(shape.miterLimit) ? std::max(shape.miterLimit, 1.0f) : 2.0f;

    for (size_t i = 0; i < n; ++i) {
        const LinePoint& p = pts[i];
        const Vector3 f = p.facing;
        const float hw = 0.5f * p.width;
        const bool first = i == 0 && !loop, last = i + 1 == n && !loop;
        const LinePoint& prev = pts[(i + n - 1) % n];
        const LinePoint& next = pts[(i + 1) % n];
        Vector3 d0 = first ? Vector3::zero() : InPlane(p.position - prev.position, f);
        Vector3 d1 = last ? Vector3::zero() : InPlane(next.position - p.position, f);
        // A segment seen end-on has no direction on screen: it borrows its neighbour's.
        if (d0 == Vector3::zero()) d0 = d1;
        if (d1 == Vector3::zero()) d1 = d0;
        if (d0 == Vector3::zero()) d0 = d1 = InPlane(Vector3::up(), f);
        if (d0 == Vector3::zero()) d0 = d1 = InPlane(Vector3::right(), f);
        const Vector3 n0 = Side(d0, f), n1 = Side(d1, f);
        Ends& e = ends[i];

        if (first || last) {
            const Vector3 d = first ? d1 : d0;
            const Vector3 s = first ? n1 : n0;
            e.inA = e.outA = b.Add(p.position + s * hw, p.u, 0, p.color);
            e.inB = e.outB = b.Add(p.position - s * hw, p.u, 1, p.color);
            if (shape.roundCaps && hw > 0) {
                // Half a disc around the end, from one edge round the back to the other.
                const Vector3 back = first ? -d : d;
                const uint32_t centre = b.Add(p.position, p.u, 0.5f, p.color);
                arc.clear();
                arc.push_back(e.inA);
                b.Arc(arc, p.position, s, back, f, hw, p.u, 0.0f, p.color);
                const uint32_t tip = b.Add(p.position + back * hw, p.u, 0.5f, p.color);
                arc.push_back(tip);
                b.Arc(arc, p.position, back, -s, f, hw, p.u, 1.0f, p.color);
                arc.push_back(e.inB);
                for (size_t k = 0; k + 1 < arc.size(); ++k) b.Tri(centre, arc[k], arc[k + 1], f);
            }
            continue;
        }

        const float cosTurn = Vector3::Dot(d0, d1);
        if (cosTurn > 0.99999f) {
            e.inA = e.outA = b.Add(p.position + n0 * hw, p.u, 0, p.color);
            e.inB = e.outB = b.Add(p.position - n0 * hw, p.u, 1, p.color);
            continue;
        }
        // Turning towards the v = 0 edge puts the outside of the corner on the v = 1 edge.
        const float outer = Vector3::Dot(n0, d1) > 0 ? -1.0f : 1.0f;
        const Vector3 sum = n0 + n1;
        const bool hairpin = sum.SqrMagnitude() < 1e-8f;
        const Vector3 m = hairpin ? Vector3::zero() : sum.Normalized();
        const float k = hairpin ? 0.0f : 1.0f / std::max(Vector3::Dot(m, n0), 1e-6f);
        // How far the inner corner reaches back along each segment; past the shorter segment's
        // length it would cross to the far side and fold the ribbon.
        const float reach = hairpin ? INFINITY : hw * std::sqrt(std::max(k * k - 1.0f, 0.0f));
        // A segment between two corners lends each of them half its length.
        const bool prevIsEnd = !loop && i == 1, nextIsEnd = !loop && i + 2 == n;
        const float len0 = (p.position - prev.position).Magnitude() * (prevIsEnd ? 1.0f : 0.5f);
        const float len1 = (next.position - p.position).Magnitude() * (nextIsEnd ? 1.0f : 0.5f);
        const bool innerFits = reach <= std::min(len0, len1);
        const float vOuter = outer > 0 ? 0.0f : 1.0f, vInner = 1.0f - vOuter;

        if (shape.join == LineJoin::Miter && innerFits && k <= miterLimit) {
            e.inA = e.outA = b.Add(p.position + m * (hw * k), p.u, 0, p.color);
            e.inB = e.outB = b.Add(p.position - m * (hw * k), p.u, 1, p.color);
            continue;
        }
        // Bevel or round: the outside is filled around a pivot, which is the inner corner where it
        // fits, and the point itself where the segments end square.
        const uint32_t o0 = b.Add(p.position + n0 * (outer * hw), p.u, vOuter, p.color);
        const uint32_t o1 = b.Add(p.position + n1 * (outer * hw), p.u, vOuter, p.color);
        uint32_t pivot, i0, i1;
        if (innerFits) {
            pivot = i0 = i1 = b.Add(p.position - m * (outer * hw * k), p.u, vInner, p.color);
        } else {
            i0 = b.Add(p.position - n0 * (outer * hw), p.u, vInner, p.color);
            i1 = b.Add(p.position - n1 * (outer * hw), p.u, vInner, p.color);
            pivot = b.Add(p.position, p.u, 0.5f, p.color);
        }
        arc.clear();
        arc.push_back(o0);
        if (shape.join == LineJoin::Round)
            b.Arc(arc, p.position, n0 * outer, n1 * outer, f, hw, p.u, vOuter, p.color);
        arc.push_back(o1);
        for (size_t a = 0; a + 1 < arc.size(); ++a) b.Tri(pivot, arc[a], arc[a + 1], f);
        if (outer > 0) {
            e.inA = o0, e.outA = o1, e.inB = i0, e.outB = i1;
        } else {
            e.inA = i0, e.outA = i1, e.inB = o0, e.outB = o1;
        }
    }

    if (loop) {
        // The closing segment runs into the first point at the end of the texture, not its start.
        auto again = [&b](uint32_t id, float u) {
            const Vector3 p = b.out.vertices[id];
            const float v = b.out.uv[id].y;
            const Color c = b.out.colors[id];
            return b.Add(p, u, v, c);
        };
        ends[0].inA = again(ends[0].inA, shape.closingU);
        ends[0].inB = again(ends[0].inB, shape.closingU);
    }
    const size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const Ends& from = ends[s];
        const Ends& to = ends[(s + 1) % n];
        // Listed in the ribbon's own order, never reordered: a fold would show as a flipped pair.
        b.Quad(from.outA, to.inA, to.inB, from.outB);
    }
}

}  // namespace tb
