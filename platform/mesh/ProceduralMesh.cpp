/*
 * Builds the vertex data for a set of basic solids and surfaces, and computes texture coordinates
 * for points on a box or a sphere. The boxes, torus and plane fill rectangular grids of vertices,
 * which GridIndices turns into triangles after GridNeedsFlip has tested one of them. Spheres by
 * latitude, cylinders, cones, capsules and domes are described as a profile of (radius, height)
 * points and handed to Lathe, which spins it round +Y. The icosphere subdivides its own triangle
 * list, and the pill slab goes through Extrude. Nothing is kept between calls: each builder fills
 * a local Builder or delegates to another function, and some rename the mesh they get back.
 */
#include "platform/mesh/ProceduralMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/detail/MeshBuilder.h"

namespace tb::ProceduralMesh {

namespace {

using Builder = detail::MeshBuilder;

// A grid of rows × cols vertices in row-major order, wound so that its front faces `front`: the
// caller checks one triangle against the expected normal and the grid follows.
void GridIndices(Builder& b, uint32_t first, int rows, int cols, bool flip) {
    // Both branches split a cell along the same i00–i11 diagonal, so flipping changes the winding
    // and not the shape. 3 rows by 4 columns give 6 cells and 12 triangles; a single row or column
    // gives none.
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < cols; ++c) {
            const uint32_t i00 = first + static_cast<uint32_t>(r * cols + c);
            const uint32_t i01 = i00 + 1;
            const uint32_t i10 = i00 + static_cast<uint32_t>(cols);
            const uint32_t i11 = i10 + 1;
            if (flip) {
                b.Tri(i00, i11, i10);
                b.Tri(i00, i01, i11);
            } else {
                b.Tri(i00, i10, i11);
                b.Tri(i00, i11, i01);
            }
        }
    }
}

// Does the grid triangle (p00, p10, p11) face `normal` when wound as GridIndices does unflipped?
bool GridNeedsFlip(Vector3 p00, Vector3 p10, Vector3 p11, Vector3 normal) {
    // p10 must be the corner one row on from p00, and p11 one row and one column on, to match the
    // first triangle GridIndices emits. A collapsed triangle has a zero cross product and counts
    // as needing no flip.
    return Vector3::Dot(Vector3::Cross(p10 - p00, p11 - p00), normal) < 0.0f;
}

// In each of the six rows below, vAxis × uAxis equals normal, so an unflipped grid with v along
// its rows already faces outwards. Changing an axis also moves the UVs, both here and in BoxUv.
struct Face {
    Vector3 normal, uAxis, vAxis;
};
// The six faces of a box, each with two in-plane axes.
constexpr std::array<Face, 6> kFaces = {{
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
}};

float Component(Vector3 v, Vector3 axis) {
    return Vector3::Dot(v, axis);
}

}  // namespace

// A radius of 0 takes the flat path through RoundedBox: two samples per axis, so four vertices on
// each of six faces.
std::shared_ptr<Mesh> Box(Vector3 size) {
    return RoundedBox(size, 0.0f, 0);
}

// Each face is laid out as a flat grid on the sharp box, then every sample is moved to distance r
// from an inner box that is r smaller on each side. Over the flat part this lands back on the
// face; along an edge it traces a cylinder and at a corner a sphere.
std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
    const float r = Mathf::Clamp(radius, 0.0f, Mathf::Min({half.x, half.y, half.z}));
    // Each face carries its own 45° of every rounded edge; the neighbour carries the other 45°.
    const int steps = r > 0.0f ? std::max(1, (segments + 1) / 2) : 0;
    const Vector3 inner = half - Vector3(r, r, r);
    Builder b;
    for (const Face& f : kFaces) {
        // The sum of an axis's components is its sign, +1 or -1, which cancels the sign Component
        // picks up from axes that point the negative way.
        const float hu = Component(half, f.uAxis) * (f.uAxis.x + f.uAxis.y + f.uAxis.z);
        const float hv = Component(half, f.vAxis) * (f.vAxis.x + f.vAxis.y + f.vAxis.z);
        const float iu = std::fabs(hu) - r, iv = std::fabs(hv) - r;
        // Sample positions along one axis, from -h to h. The tangent spacing makes the angles even
        // once the samples are pushed onto the arc. With h = 0.5, r = 0.1 and segments = 6 there
        // are 3 steps, so the upper end gets 0.4, 0.427, 0.458 and 0.5, seen from the inner edge
        // at 0°, 15°, 30° and 45°.
        auto samples = [&](float h, float in) {
            std::vector<float> s;
            h = std::fabs(h);
            for (int k = steps; k >= 1; --k) {
                // The outermost sample is h itself and not a computed tangent, because rounding
                // could leave it slightly off. The neighbouring face starts from the same edge
                // point, so the two meet there.
                s.push_back(k == steps ? -h : -in - r * std::tan(Mathf::PI * 0.25f * k / steps));
            }
            s.push_back(-in);
            s.push_back(in);
            for (int k = 1; k <= steps; ++k) {
                s.push_back(k == steps ? h : in + r * std::tan(Mathf::PI * 0.25f * k / steps));
            }
            return s;
        };
        const std::vector<float> us = samples(hu, iu), vs = samples(hv, iv);
        const float depth = std::fabs(Component(half, f.normal));
        const uint32_t first = static_cast<uint32_t>(b.positions.size());
        for (size_t vi = 0; vi < vs.size(); ++vi) {
            for (size_t ui = 0; ui < us.size(); ++ui) {
                const Vector3 onBox = f.normal * depth + f.uAxis * us[ui] + f.vAxis * vs[vi];
                // Clamping to the inner box finds the nearest point of it. The offset from there
                // to the sample points along the face normal on the flat part and leans towards
                // the neighbours near an edge or corner.
                const Vector3 core = Vector3::Max(Vector3::Min(onBox, inner), -inner);
                Vector3 n = (onBox - core).Normalized();
                // A usable normal has squared length 1, so anything under 0.5 means the offset was
                // too short to normalise, and the face normal stands in.
                if (r <= 0.0f || n.SqrMagnitude() < 0.5f) n = f.normal;
                const Vector3 p = r > 0.0f ? core + n * r : onBox;
                // The UV follows the sample's place on the sharp box, not the rounded point, so
                // texture spacing ignores the bend. A side of zero length gets 0.5 and avoids
                // dividing by zero.
                const float uu = std::fabs(hu) > 0 ? (us[ui] / std::fabs(hu)) * 0.5f + 0.5f : 0.5f;
                const float vv = std::fabs(hv) > 0 ? (vs[vi] / std::fabs(hv)) * 0.5f + 0.5f : 0.5f;
                b.Add(p, r > 0.0f ? n : f.normal, {uu, vv});
            }
        }
        const int cols = static_cast<int>(us.size()), rows = static_cast<int>(vs.size());
        // The winding test uses a unit square in the face's axes instead of real vertices, so it
        // still has an area when the box is flat along some axis.
        const Vector3 p00 = f.uAxis * -1.0f + f.vAxis * -1.0f, p10 = f.uAxis * -1.0f + f.vAxis;
        const Vector3 p11 = f.uAxis + f.vAxis;
        GridIndices(b, first, rows, cols, GridNeedsFlip(p00, p10, p11, f.normal));
    }
    return b.Finish(r > 0.0f ? "RoundedBox" : "Box");
}

// Works like the other RoundedBox, but each side decides separately whether the inner box is drawn
// in by r. An edge between a rounded and a flat side stays sharp because the offset from the inner
// box then has no part along the flat side's axis.
std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, unsigned rounded, int segments) {
    const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
    const float r = Mathf::Clamp(radius, 0.0f, Mathf::Min({half.x, half.y, half.z}));
    const int steps = r > 0.0f ? std::max(1, (segments + 1) / 2) : 0;
    // The bit layout must agree with BoxSide: axis 1 on its negative side is bit 2 · 1 + 1 = 3,
    // which is kNegY. With a radius of 0 no side counts as rounded.
    auto isRounded = [rounded, r](int axis, bool positive) {
        return r > 0.0f && (rounded & (1u << (2 * axis + (positive ? 0 : 1)))) != 0;
    };
    // Where the flat part of each axis ends on either side: in by the radius on rounded sides.
    Vector3 innerHi, innerLo;
    for (int a = 0; a < 3; ++a) {
        innerHi[a] = isRounded(a, true) ? half[a] - r : half[a];
        innerLo[a] = isRounded(a, false) ? -(half[a] - r) : -half[a];
    }
    // The samples along each axis, shared by every face that runs along it, so faces meet edge to
    // edge. Rounded sides get the steps of a quarter (each face carries its 45° of the bend, as
    // RoundedBox lays it out).
    std::array<std::vector<float>, 3> samples;
    // Each list runs upwards in world coordinates. With half = 0.5, r = 0.1, one step and only the
    // positive side rounded, it starts as -0.5, -0.5, 0.4, 0.5 and ends up as -0.5, 0.4, 0.5. If
    // both sides are rounded and half equals r, the two inner points merge at 0 as well.
    for (int a = 0; a < 3; ++a) {
        std::vector<float>& s = samples[static_cast<size_t>(a)];
        if (isRounded(a, false)) {
            for (int k = steps; k >= 1; --k)
                s.push_back(k == steps ? -half[a] : innerLo[a] - r * std::tan(Mathf::PI * 0.25f * k / steps));
        } else {
            s.push_back(-half[a]);
        }
        s.push_back(innerLo[a]);
        s.push_back(innerHi[a]);
        if (isRounded(a, true)) {
            for (int k = 1; k <= steps; ++k)
                s.push_back(k == steps ? half[a] : innerHi[a] + r * std::tan(Mathf::PI * 0.25f * k / steps));
        } else {
            s.push_back(half[a]);
        }
        // A flat side repeats its edge (the inner point is the edge there): keep one of each.
        s.erase(std::unique(s.begin(), s.end(), [](float x, float y) { return std::fabs(x - y) < 1e-7f; }),
                s.end());
    }
    auto axisOf = [](Vector3 v) { return std::fabs(v.x) > 0.5f ? 0 : (std::fabs(v.y) > 0.5f ? 1 : 2); };
    Builder b;
    for (const Face& f : kFaces) {
        // k is the world axis the face looks along, iu and iv the ones its u and v run along; su
        // and sv are +1 or -1 for their direction.
        const int k = axisOf(f.normal), iu = axisOf(f.uAxis), iv = axisOf(f.vAxis);
        const float su = f.uAxis[iu], sv = f.vAxis[iv];
        const bool roundFace = isRounded(k, f.normal[k] > 0.0f);
        const std::vector<float>& us = samples[static_cast<size_t>(iu)];
        const std::vector<float>& vs = samples[static_cast<size_t>(iv)];
        const uint32_t first = static_cast<uint32_t>(b.positions.size());
        for (size_t vi = 0; vi < vs.size(); ++vi) {
            for (size_t ui = 0; ui < us.size(); ++ui) {
                // In the face's own order (its u and v may run against the world axes).
                const float wu = su > 0 ? us[ui] : -us[us.size() - 1 - ui];
                // Negating the list and reading it backwards keeps the values rising along the
                // face's own axis, as the winding test assumes. Multiplying by the sign below
                // restores the shared world value, so neighbouring faces use identical positions.
                const float wv = sv > 0 ? vs[vi] : -vs[vs.size() - 1 - vi];
                Vector3 onBox;
                onBox[k] = f.normal[k] * half[k];
                onBox[iu] = wu * su;
                onBox[iv] = wv * sv;
                Vector3 core = Vector3::Max(Vector3::Min(onBox, innerHi), innerLo);
                Vector3 p = onBox, n = f.normal;
                if (roundFace) {
                    // The offset includes r along k, since this side is rounded, plus a part along
                    // u or v where the sample lies beyond the inner box there. Scaled to length r,
                    // it lands on the flat, the edge or the corner sphere.
                    const Vector3 d = (onBox - core).Normalized();
                    if (d.SqrMagnitude() > 0.5f) n = d;
                    p = core + n * r;
                } else {
                    // A flat face: its outline follows the rounded edge it meets, the square
                    // corner pulled in onto the quarter circle (points inside it radially).
                    core[k] = onBox[k];
                    // Beyond the inner box on one axis the factor below is 1 and the point stays
                    // put. Beyond it on both, a square ring becomes a circle of the same reach: an
                    // offset of (r, r) has length 1.414r and is scaled to (0.707r, 0.707r), the
                    // middle of the quarter circle.
                    const Vector3 d = onBox - core;
                    const float length = d.Magnitude();
                    if (length > 1e-9f)
                        p = core + d * (std::max(std::fabs(d[iu]), std::fabs(d[iv])) / length);
                }
                // Taken from onBox, before the point was bent, so the face's UVs still span 0 to
                // 1. Multiplying by the sign turns the world coordinate back into the face's
                // direction.
                const float uu = half[iu] > 0 ? (onBox[iu] * su / half[iu]) * 0.5f + 0.5f : 0.5f;
                const float vv = half[iv] > 0 ? (onBox[iv] * sv / half[iv]) * 0.5f + 0.5f : 0.5f;
                b.Add(p, n, {uu, vv});
            }
        }
        const int cols = static_cast<int>(us.size()), rows = static_cast<int>(vs.size());
        const Vector3 p00 = f.uAxis * -1.0f + f.vAxis * -1.0f, p10 = f.uAxis * -1.0f + f.vAxis;
        const Vector3 p11 = f.uAxis + f.vAxis;
        GridIndices(b, first, rows, cols, GridNeedsFlip(p00, p10, p11, f.normal));
    }
    return b.Finish("RoundedBoxSides");
}

// Picks the face whose normal is closest to the given one; on a tie the earlier entry in kFaces
// stays. For local (0.5, 0.25, -0.5) and normal +X, u follows Z and v follows Y, giving (0, 0.75).
Vector2 BoxUv(Vector3 local, Vector3 normal) {
    const Face* best = &kFaces[0];
    for (const Face& f : kFaces) {
        if (Vector3::Dot(f.normal, normal) > Vector3::Dot(best->normal, normal)) best = &f;
    }
    // As RoundedBox lays each face out: its two axes, with the box's extent along them mapped to 0..1.
    return {Vector3::Dot(local, best->uAxis) + 0.5f, Vector3::Dot(local, best->vAxis) + 0.5f};
}

Vector2 SphereUv(Vector3 direction) {
    // Normalising first lets d.y be used as the sine of the latitude. The clamp below still
    // matters, since rounding can push it just past 1, where asin gives NaN.
    const Vector3 d = direction.Normalized();
    // As Lathe turns a profile: u from +X towards +Z round +Y, v up the profile evenly in latitude.
    float u = std::atan2(d.z, d.x) / (2.0f * Mathf::PI);
    // atan2 returns angles from -π to π, so the half turn with negative Z is moved up by one: -Z
    // gives -0.25, which becomes 0.75.
    if (u < 0.0f) u += 1.0f;
    return {u, std::asin(Mathf::Clamp(d.y, -1.0f, 1.0f)) / Mathf::PI + 0.5f};
}

// Each profile segment gets its own two rings of vertices and the band of triangles between them.
// A point inside a smooth run is therefore emitted twice, with the same averaged normal both
// times, so shading stays continuous. Fewer than two points give a mesh without triangles.
std::shared_ptr<Mesh> Lathe(std::span<const Vector2> profile, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const size_t n = profile.size();
    if (n < 2) return b.Finish("Lathe");
    // Arc length along the profile gives v.
    std::vector<float> arc(n, 0.0f);
    for (size_t i = 1; i < n; ++i) arc[i] = arc[i - 1] + (profile[i] - profile[i - 1]).Magnitude();
    // A profile whose points all coincide has length 0; dividing by 1 instead keeps v finite.
    const float total = arc.back() > 0 ? arc.back() : 1.0f;
    // Turns the walking direction a quarter turn to the right: a segment going straight up, (0,
    // 1), gets the normal (1, 0), away from the axis.
    auto segNormal = [&](size_t i) {  // outward normal of segment i → i+1, in (r, y)
        const Vector2 t = profile[i + 1] - profile[i];
        return Vector2(t.y, -t.x).Normalized();
    };
    auto same = [&](size_t i, size_t j) { return (profile[i] - profile[j]).SqrMagnitude() < 1e-12f; };

    // Rows are emitted per segment of the profile so that creases get their own vertices.
    for (size_t i = 0; i + 1 < n; ++i) {
        // A repeated point makes a segment of no length, which has no direction and no surface.
        // Skipping it here, and in pointNormal, is what makes a repeat act as a crease.
        if (same(i, i + 1)) continue;
        // Averages the unit normals of the segments on either side of point k. Next to a repeated
        // point one side is left out, so each copy carries the normal of its own segment alone.
        auto pointNormal = [&](size_t k) {
            Vector2 acc = Vector2(0, 0);
            if (k > 0 && !same(k, k - 1)) acc = acc + segNormal(k - 1);
            if (k + 1 < n && !same(k, k + 1)) acc = acc + segNormal(k);
            return acc.Normalized();
        };
        const size_t ends[2] = {i, i + 1};
        uint32_t rowStart[2];
        for (int e = 0; e < 2; ++e) {
            const size_t k = ends[e];
            const Vector2 pn = pointNormal(k);
            rowStart[e] = static_cast<uint32_t>(b.positions.size());
            // One vertex more than there are segments: the last column returns to the first one's
            // place but carries u = 1, so the texture does not run backwards across the final
            // quad.
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / segments;
                const float phi = u * 2.0f * Mathf::PI;
                const float c = std::cos(phi), sn = std::sin(phi);
                const float radius = profile[k].x;
                b.Add({radius * c, profile[k].y, radius * sn},
                      Vector3(pn.x * c, pn.y, pn.x * sn).Normalized(), {u, arc[k] / total});
            }
        }
        // A segment that runs along the axis has no surface. Leaving here also guarantees that the
        // probe below has at least one triangle to look at.
        const bool axis0 = std::fabs(profile[i].x) < 1e-7f, axis1 = std::fabs(profile[i + 1].x) < 1e-7f;
        if (axis0 && axis1) continue;
        // Triangles that would collapse onto the axis are left out. The winding is checked once
        // per profile segment against the normals the vertices carry.
        auto emit = [&](bool flip, int s, bool probe) -> bool {
            const uint32_t a0 = rowStart[0] + static_cast<uint32_t>(s), a1 = a0 + 1;
            const uint32_t b0 = rowStart[1] + static_cast<uint32_t>(s), b1 = b0 + 1;
            std::array<uint32_t, 3> tris[2] = {};
            int count = 0;
            if (!axis0)
                tris[count++] =
                    flip ? std::array<uint32_t, 3>{a0, a1, b0} : std::array<uint32_t, 3>{a0, b0, a1};
            if (!axis1)
                tris[count++] =
                    flip ? std::array<uint32_t, 3>{a1, b1, b0} : std::array<uint32_t, 3>{a1, b0, b1};
            // In probe mode nothing is added: the return value says whether the unflipped triangle
            // faces against its vertex normals. When emitting, the return value means nothing.
            if (probe) {
                const auto& t = tris[0];
                const Vector3 face = Vector3::Cross(b.positions[t[1]] - b.positions[t[0]],
                                                    b.positions[t[2]] - b.positions[t[0]]);
                const Vector3 avg = b.normals[t[0]] + b.normals[t[1]] + b.normals[t[2]];
                return Vector3::Dot(face, avg) < 0.0f;
            }
            for (int k = 0; k < count; ++k) b.Tri(tris[k][0], tris[k][1], tris[k][2]);
            return false;
        };
        const bool flip = emit(false, 0, true);
        for (int s = 0; s < segments; ++s) emit(flip, s, false);
    }
    return b.Finish("Lathe");
}

// The profile climbs from the bottom pole to the top in equal angles, so its pieces are equally
// long and Lathe's v is even in latitude, as SphereUv expects.
std::shared_ptr<Mesh> UvSphere(float radius, int longitudeSegments, int latitudeSegments) {
    latitudeSegments = std::max(2, latitudeSegments);
    std::vector<Vector2> profile;
    for (int i = 0; i <= latitudeSegments; ++i) {
        const float a = -Mathf::PI * 0.5f + Mathf::PI * i / latitudeSegments;
        // The cosine of a quarter turn is not exactly 0 in floats, and a large radius could scale
        // the remainder past Lathe's 1e-7 axis test. Writing 0 keeps the poles on the axis.
        profile.emplace_back(i == 0 || i == latitudeSegments ? 0.0f : radius * std::cos(a),
                             radius * std::sin(a));
    }
    auto mesh = Lathe(profile, longitudeSegments);
    mesh->SetName("UvSphere");
    return mesh;
}

// Starts from the 12 corners and 20 faces of an icosahedron and splits each triangle into four per
// pass, pushing new points out to the unit sphere. One pass gives 42 points and 80 triangles, two
// give 162 and 320.
UnitIcosphere MakeUnitIcosphere(int subdivisions) {
    subdivisions = Mathf::Clamp(subdivisions, 0, 7);
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> pts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : pts) p = p.Normalized();
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::vector<std::array<uint32_t, 3>> next;
        next.reserve(faces.size() * 4);
        std::unordered_map<uint64_t, uint32_t> midpoints;
        midpoints.reserve(faces.size() * 2);
        auto midpoint = [&](uint32_t a, uint32_t b) {
            // The smaller index goes in the upper half of the key, so an edge gives the same key
            // from either of its triangles and its midpoint is created once. That is what keeps
            // the points welded.
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            auto [it, fresh] = midpoints.try_emplace(key, static_cast<uint32_t>(pts.size()));
            if (fresh) pts.push_back(((pts[a] + pts[b]) * 0.5f).Normalized());
            return it->second;
        };
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, each listed in the parent's direction, so
            // winding carries through the passes.
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    UnitIcosphere sphere;
    sphere.directions = std::move(pts);
    sphere.triangles.reserve(faces.size() * 3);
    for (const auto& f : faces) {
        const Vector3& a = sphere.directions[f[0]];
        const Vector3 n = Vector3::Cross(sphere.directions[f[1]] - a, sphere.directions[f[2]] - a);
        // Seen from the centre, a corner's direction is also the outward direction there. If the
        // cross product points against it, the second and third corners are swapped.
        const bool outwards = Vector3::Dot(n, a) >= 0.0f;
        sphere.triangles.insert(sphere.triangles.end(),
                                {f[0], outwards ? f[1] : f[2], outwards ? f[2] : f[1]});
    }
    return sphere;
}

// Allows one subdivision fewer than MakeUnitIcosphere, so at most 81,920 triangles. Its u puts +X
// at 0.5 where SphereUv gives 0, so SphereUv does not describe this mesh's UVs.
std::shared_ptr<Mesh> IcoSphere(float radius, int subdivisions) {
    const UnitIcosphere sphere = MakeUnitIcosphere(Mathf::Clamp(subdivisions, 0, 6));
    Builder b;
    for (const Vector3& p : sphere.directions) {
        const float u = 0.5f + std::atan2(p.z, p.x) / (2.0f * Mathf::PI);
        const float v = 0.5f + std::asin(Mathf::Clamp(p.y, -1.0f, 1.0f)) / Mathf::PI;
        b.Add(p * radius, p, {u, v});
    }
    for (size_t i = 0; i + 2 < sphere.triangles.size(); i += 3)
        b.Tri(sphere.triangles[i], sphere.triangles[i + 1], sphere.triangles[i + 2]);
    return b.Finish("IcoSphere");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Bottom cap, wall, top cap. Both rim points are repeated so that Lathe splits the normals
    // there.
    const Vector2 profile[] = {{0, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0, h}};
    auto mesh = Lathe(profile, segments);
    mesh->SetName("Cylinder");
    return mesh;
}

std::shared_ptr<Mesh> Frustum(float bottomRadius, float topRadius, float height, int segments) {
    const float h = std::fabs(height) * 0.5f;
    const float r0 = std::fabs(bottomRadius), r1 = std::fabs(topRadius);
    // Repeated points make the creases; a cap of radius 0 is left out (the side closes there).
    std::vector<Vector2> profile;
    // With r0 = 0.5, r1 = 0 and height 1 the profile is (0, -0.5), (0.5, -0.5), (0.5, -0.5), (0,
    // 0.5): a cap, a crease and a side ending on the axis. With r0 = 0 the side itself starts on
    // the axis.
    if (r0 > 0.0f) profile.insert(profile.end(), {{0, -h}, {r0, -h}});
    profile.emplace_back(r0, -h);
    profile.emplace_back(r1, h);
    if (r1 > 0.0f) profile.insert(profile.end(), {{r1, h}, {0, h}});
    auto mesh = Lathe(profile, segments);
    mesh->SetName(r1 > 0.0f && r0 > 0.0f ? "Frustum" : "Cone");
    return mesh;
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    return Frustum(radius, 0.0f, height, segments);
}

std::shared_ptr<Mesh> RoundedCylinder(float radius, float height, float edgeRadius, int edgeSegments,
                                      int segments) {
    const float r = std::fabs(radius), h = std::fabs(height) * 0.5f;
    const float e = Mathf::Clamp(edgeRadius, 0.0f, std::min(r, h));
    // With no rounding the rims are sharp, so the plain cylinder with its creases is returned,
    // under the name Cylinder.
    if (e <= 0.0f) return Cylinder(r, 2.0f * h, segments);
    edgeSegments = std::max(1, edgeSegments);
    std::vector<Vector2> profile = {{0, -h}};
    // Quarter circles round the two rims; a flat wall or cap of zero length is skipped.
    for (int rim = 0; rim < 2; ++rim) {
        const float cy = rim == 0 ? -h + e : h - e;
        for (int k = 0; k <= edgeSegments; ++k) {
            const float t = static_cast<float>(k) / edgeSegments;
            const float a = rim == 0 ? -Mathf::PI * 0.5f * (1.0f - t) : Mathf::PI * 0.5f * t;
            const Vector2 p(r - e + e * std::cos(a), cy + e * std::sin(a));
            // Lathe reads a repeated point as a crease, so touching pieces must not add one. This
            // happens when e equals r, where the arc begins at the cap's centre, or when e equals
            // h, where the two arcs meet.
            if ((p - profile.back()).SqrMagnitude() > 1e-12f) profile.push_back(p);
        }
    }
    if ((Vector2(0, h) - profile.back()).SqrMagnitude() > 1e-12f) profile.emplace_back(0, h);
    auto mesh = Lathe(profile, segments);
    mesh->SetName("RoundedCylinder");
    return mesh;
}

std::shared_ptr<Mesh> PillSlab(float length, float width, float thickness, int segments) {
    segments = std::max(2, segments);
    const float halfWidth = std::fabs(width) * 0.5f;
    // Half the distance between the centres of the two round ends. A length of 1 and width of 0.5
    // give 0.25; a length below the width gives 0, and the outline is a circle as wide as the
    // width.
    const float straight = std::max(std::fabs(length) * 0.5f - halfWidth, 0.0f);
    // Each end is a half circle; the long sides are single edges.
    const int arcPoints = 4 * segments;
    std::vector<Vector2> outline;
    for (int end = 0; end < 2; ++end) {
        const float cx = end == 0 ? straight : -straight;
        for (int k = 0; k <= arcPoints; ++k) {
            // The right end sweeps from -90° to 90° and the left from 90° to 270°, so the outline
            // runs counter-clockwise and the jumps between the ends form the straight sides.
            const float a = -Mathf::PI * 0.5f + Mathf::PI * (static_cast<float>(k) / arcPoints + end);
            outline.emplace_back(cx + halfWidth * std::cos(a), halfWidth * std::sin(a));
        }
    }
    ExtrudeOptions options;
    options.depth = std::max(std::fabs(thickness), 1e-6f);
    // Half the depth makes the edge fully round. The other limit holds the bevel below the half
    // width on thick, narrow slabs: a width of 0.5 and thickness of 0.2 give min(0.1, 0.2375) =
    // 0.1.
    options.bevelRadius = std::min(options.depth * 0.5f, halfWidth * 0.95f);
    options.bevelSegments = segments;
    auto mesh = Extrude(outline, {}, options);
    mesh->SetName("PillSlab");
    return mesh;
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(2, capRings);
    // A height shorter than the two hemispheres is raised to fit them, giving a sphere. For radius
    // 0.5 and height 2, straight is 0.5, so the hemispheres are centred at y = -0.5 and 0.5, and
    // the wall is the segment between their last and first points.
    const float half = std::max(height * 0.5f, radius);
    const float straight = half - radius;
    std::vector<Vector2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float a = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * i / capRings;
        profile.emplace_back(i == 0 ? 0.0f : radius * std::cos(a), -straight + radius * std::sin(a));
    }
    for (int i = 0; i <= capRings; ++i) {
        const float a = Mathf::PI * 0.5f * i / capRings;
        profile.emplace_back(i == capRings ? 0.0f : radius * std::cos(a), straight + radius * std::sin(a));
    }
    auto mesh = Lathe(profile, segments);
    mesh->SetName("Capsule");
    return mesh;
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(3, majorSegments);
    minorSegments = std::max(3, minorSegments);
    Builder b;
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = static_cast<float>(i) / majorSegments;
        const float phi = u * 2.0f * Mathf::PI;
        const Vector3 dir(std::cos(phi), 0.0f, std::sin(phi));
        // Both loops include their end value, repeating the first ring and the first point of each
        // ring with u or v at 1. The defaults give 49 × 25 vertices.
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = static_cast<float>(j) / minorSegments;
            const float theta = v * 2.0f * Mathf::PI;
            const Vector3 n = dir * std::cos(theta) + Vector3::up() * std::sin(theta);
            b.Add(dir * majorRadius + n * minorRadius, n, {u, v});
        }
    }
    const int cols = minorSegments + 1;
    const Vector3 p00 = b.positions[0], p10 = b.positions[static_cast<size_t>(cols)];
    const Vector3 p11 = b.positions[static_cast<size_t>(cols) + 1];
    // Testing real vertices works because both counts are at least 3, so the first cell exists.
    // For positive radii the unflipped cross product points into the tube, and the grid is
    // flipped.
    GridIndices(b, 0, majorSegments + 1, cols, GridNeedsFlip(p00, p10, p11, b.normals[0]));
    return b.Finish("Torus");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int segmentsX, int segmentsZ) {
    segmentsX = std::max(1, segmentsX);
    segmentsZ = std::max(1, segmentsZ);
    Builder b;
    for (int z = 0; z <= segmentsZ; ++z) {
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = static_cast<float>(x) / segmentsX, v = static_cast<float>(z) / segmentsZ;
            b.Add({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up(), {u, v});
        }
    }
    const int cols = segmentsX + 1;
    // A negative width or depth mirrors the grid, which turns its winding round; testing the
    // actual vertices corrects for that, so the plane still faces +Y.
    GridIndices(b, 0, segmentsZ + 1, cols,
                GridNeedsFlip(b.positions[0], b.positions[static_cast<size_t>(cols)],
                              b.positions[static_cast<size_t>(cols) + 1], Vector3::up()));
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> DomeBubble(float rimRadius, float height, int radialSegments, int rings,
                                 float rimWidth) {
    rings = std::max(2, rings);
    const float a = std::max(rimRadius, 1e-4f);
    // The lower limit keeps the division by 2h finite, and the upper one stops the dome at four
    // times its rim radius.
    const float h = Mathf::Clamp(height, 1e-4f, a * 4.0f);
    // The sphere through the rim circle and the apex.
    const float sphereR = (a * a + h * h) / (2.0f * h);
    const float centreY = h - sphereR;
    // For a = 0.5 and h = 0.35, sphereR is 0.532, centreY is -0.182 and the start is about 20°
    // above the horizontal. When h is larger than a, the centre lies above the base, the angle is
    // negative and the dome bulges out past its rim.
    const float startAngle = std::atan2(-centreY, a);  // angle of the rim point seen from the centre
    std::vector<Vector2> profile;
    // The point at a is added here and again just below, which makes the crease between ring and
    // dome. Without a ring the profile starts at the rim.
    if (rimWidth > 0.0f) {
        profile.emplace_back(a + rimWidth, 0.0f);
        profile.emplace_back(a, 0.0f);
    }
    profile.emplace_back(a, 0.0f);
    const float endAngle = Mathf::PI * 0.5f;
    for (int i = 1; i <= rings; ++i) {
        const float t = static_cast<float>(i) / rings;
        const float ang = startAngle + (endAngle - startAngle) * t;
        profile.emplace_back(i == rings ? 0.0f : sphereR * std::cos(ang), centreY + sphereR * std::sin(ang));
    }
    // Walked from the outer rim inwards and up to the apex, the outside (up) is on the right.
    auto mesh = Lathe(profile, radialSegments);
    mesh->SetName("DomeBubble");
    return mesh;
}

}  // namespace tb::ProceduralMesh
