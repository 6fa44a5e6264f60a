#include "platform/mesh/Extrude.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/PolygonTriangulation.h"
#include "platform/mesh/detail/Loops2D.h"
#include "platform/mesh/detail/MeshBuilder.h"

namespace tb::ProceduralMesh {

namespace {

// The longest a corner's offset may get, in bevel radii: past it a spike's bevel stops short
// rather than shooting out through the neighbouring sides.
constexpr float kMaxMiter = 4.0f;

Vector2 RightNormal(Vector2 from, Vector2 to) {
    const Vector2 d = (to - from).Normalized();
    return {d.y, -d.x};
}

// One point of an outline loop. Loops run with the solid on their left (the outline
// counter-clockwise, holes clockwise), so the normals on the right point out of the solid.
struct Corner {
    Vector2 point;
    Vector2 normalIn, normalOut;  // of the edges arriving and leaving
    Vector2 miter;                // where the corner moves as the profile goes in, per unit of inset
    bool hard = false;
    float u = 0;      // length along the loop from its first point
    float inset = 0;  // how far the face's edge comes in here: the bevel, or less where it is tight
};

std::vector<Corner> MakeCorners(const std::vector<Vector2>& loop, float creaseCos) {
    const size_t n = loop.size();
    std::vector<Corner> corners(n);
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = loop[(i + n - 1) % n], p = loop[i], next = loop[(i + 1) % n];
        Corner& c = corners[i];
        c.point = p;
        c.normalIn = RightNormal(prev, p);
        c.normalOut = RightNormal(p, next);
        c.hard = Vector2::Dot(c.normalIn, c.normalOut) < creaseCos;
        Vector2 bisector = c.normalIn + c.normalOut;
        bisector =
            bisector.SqrMagnitude() > 1e-12f ? bisector.Normalized() : Vector2(-c.normalIn.y, c.normalIn.x);
        const float cosHalf = std::max(Vector2::Dot(bisector, c.normalIn), 1.0f / kMaxMiter);
        c.miter = bisector * (-1.0f / cosHalf);
        c.u = along;
        along += (next - p).Magnitude();
    }
    return corners;
}

// Lets a narrowed bevel widen again only gradually along the outline, so its width never jumps.
void EaseInsets(std::vector<Corner>& corners) {
    const size_t n = corners.size();
    for (int round = 0; round < 2; ++round) {
        for (size_t k = 0; k < 2 * n; ++k) {
            const size_t i = k % n, j = (k + 1) % n;
            const float step = 0.6f * (corners[j].point - corners[i].point).Magnitude();
            corners[j].inset = std::min(corners[j].inset, corners[i].inset + step);
        }
        for (size_t k = 2 * n; k > 0; --k) {
            const size_t i = k % n, j = (k - 1) % n;
            const float step = 0.6f * (corners[j].point - corners[i].point).Magnitude();
            corners[j].inset = std::min(corners[j].inset, corners[i].inset + step);
        }
    }
}

// Where the bevel may come in at each point. Moving in, the points of a convex stretch slide
// towards each other along their edges; an edge shorter than the slide (a tight curve, a sharp
// tip) would turn round, so the points at its ends come in less, keeping a fifth of the edge.
// The narrowing then eases off along the outline, so the bevel's width changes gently.
void FitInsets(std::vector<Corner>& corners, float radius) {
    const size_t n = corners.size();
    for (Corner& c : corners) c.inset = radius;
    if (radius <= 0.0f) return;
    for (int pass = 0; pass < 8; ++pass) {
        bool changed = false;
        for (size_t i = 0; i < n; ++i) {
            Corner& a = corners[i];
            Corner& b = corners[(i + 1) % n];
            const Vector2 edge = b.point - a.point;
            const float length = edge.Magnitude();
            const Vector2 e = edge / std::max(length, 1e-30f);
            const float slide = a.inset * std::max(Vector2::Dot(a.miter, e), 0.0f) +
                                b.inset * std::max(-Vector2::Dot(b.miter, e), 0.0f);
            if (slide > 0.8f * length) {
                const float f = 0.8f * length / slide;
                a.inset *= f;
                b.inset *= f;
                changed = true;
            }
        }
        if (!changed) break;
    }
    EaseInsets(corners);
}

// The loop's points moved in by `share` of their insets.
std::vector<Vector2> Inset(const std::vector<Corner>& corners, float share) {
    std::vector<Vector2> out;
    out.reserve(corners.size());
    for (const Corner& c : corners) out.push_back(c.point + c.miter * (c.inset * share));
    return out;
}

// The points at the ends of the faces' edges that fold (an edge turned round, or crossing
// another), as (loop, point); empty when the faces are valid.
std::vector<std::pair<size_t, size_t>> FoldingPoints(const std::vector<std::vector<Corner>>& loops) {
    std::vector<std::pair<size_t, size_t>> out;
    std::vector<std::vector<Vector2>> moved;
    for (size_t l = 0; l < loops.size(); ++l) {
        const std::vector<Corner>& corners = loops[l];
        moved.push_back(Inset(corners, 1.0f));
        const std::vector<Vector2>& m = moved.back();
        for (size_t i = 0; i < m.size(); ++i) {
            const size_t j = (i + 1) % m.size();
            if (Vector2::Dot(m[j] - m[i], corners[j].point - corners[i].point) <= 0) {
                out.push_back({l, i});
                out.push_back({l, j});
            }
        }
    }
    for (const auto& [e, f] : detail::FindCrossings(moved, 256)) {
        for (const detail::EdgeRef& r : {e, f}) {
            const size_t n = moved[static_cast<size_t>(r.loop)].size();
            out.push_back({static_cast<size_t>(r.loop), static_cast<size_t>(r.index)});
            out.push_back({static_cast<size_t>(r.loop), (static_cast<size_t>(r.index) + 1) % n});
        }
    }
    return out;
}

// Takes the bevel in where the faces would fold (a wedge of the outline thinner than two bevels
// near its tip), a little at a time, until they fit or it has tried long enough.
bool NarrowWhereFolding(std::vector<std::vector<Corner>>& loops) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        const std::vector<std::pair<size_t, size_t>> folding = FoldingPoints(loops);
        if (folding.empty()) return true;
        for (const auto& [l, i] : folding) loops[l][i].inset *= 0.7f;
        for (std::vector<Corner>& loop : loops) EaseInsets(loop);
    }
    return FoldingPoints(loops).empty();
}

// A step of the profile from the front face round to the back: how far in from the outline as
// a share of the point's inset, the depth, the normal of a round bevel (outwards, along z) and
// the length along the profile so far.
struct Ring {
    float insetShare, z, normalOut, normalZ, v;
};

std::vector<Ring> MakeProfile(float depth, float radius, int segments) {
    std::vector<Ring> rings;
    const float h = depth * 0.5f;
    auto push = [&](float share, float z, float nOut, float nZ) {
        if (!rings.empty() && std::fabs(rings.back().insetShare - share) < 1e-7f &&
            std::fabs(rings.back().z - z) < 1e-7f)
            return;
        const float v =
            rings.empty()
                ? 0.0f
                : rings.back().v +
                      Vector2((share - rings.back().insetShare) * radius, z - rings.back().z).Magnitude();
        rings.push_back({share, z, nOut, nZ, v});
    };
    if (radius <= 0.0f) {
        push(0, -h, 1, 0);
        push(0, h, 1, 0);
        return rings;
    }
    for (int k = 0; k <= segments; ++k) {
        const float phi = 0.5f * Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
        push(1.0f - std::sin(phi), -h + radius * (1.0f - std::cos(phi)), std::sin(phi), -std::cos(phi));
    }
    for (int k = segments; k >= 0; --k) {
        const float phi = 0.5f * Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
        push(1.0f - std::sin(phi), h - radius * (1.0f - std::cos(phi)), std::sin(phi), std::cos(phi));
    }
    return rings;
}

struct Column {
    size_t corner;
    Vector2 normal;
    float u;
};

void AddSides(detail::MeshBuilder& b, const std::vector<Corner>& corners, const std::vector<Ring>& rings,
              float radius, float uvScale) {
    std::vector<Column> columns;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner& c = corners[i];
        if (c.hard) {
            columns.push_back({i, c.normalIn, c.u});
            columns.push_back({i, c.normalOut, c.u});
        } else {
            columns.push_back({i, -c.miter.Normalized(), c.u});
        }
    }
    // The seam: the first point again, at the loop's full length, so the sides' u runs on.
    const Corner& first = corners.front();
    const Corner& last = corners.back();
    const float perimeter = last.u + (first.point - last.point).Magnitude();
    columns.push_back({0, first.hard ? first.normalIn : -first.miter.Normalized(), perimeter});

    const uint32_t base = b.Count();
    const uint32_t ringCount = static_cast<uint32_t>(rings.size());
    for (const Column& col : columns) {
        const Corner& c = corners[col.corner];
        for (const Ring& r : rings) {
            const Vector2 p = c.point + c.miter * (c.inset * r.insetShare);
            // Where the bevel came in less it is a quarter ellipse, as deep as the others.
            const float out = radius > 0.0f ? r.normalOut * radius : r.normalOut;
            const float along = radius > 0.0f ? r.normalZ * c.inset : r.normalZ;
            Vector3 n(col.normal.x * out, col.normal.y * out, along);
            n = n.SqrMagnitude() > 1e-20f
                    ? n.Normalized()
                    : Vector3(col.normal.x * r.normalOut, col.normal.y * r.normalOut, r.normalZ);
            b.Add({p.x, p.y, r.z}, n, {col.u / uvScale, r.v / uvScale});
        }
    }
    for (size_t k = 0; k + 1 < columns.size(); ++k) {
        if (columns[k].corner == columns[k + 1].corner) continue;  // a hard corner's two halves
        const uint32_t c0 = base + static_cast<uint32_t>(k) * ringCount, c1 = c0 + ringCount;
        for (uint32_t j = 0; j + 1 < ringCount; ++j) {
            b.Tri(c0 + j, c1 + j, c1 + j + 1);
            b.Tri(c0 + j, c1 + j + 1, c0 + j + 1);
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> Extrude(std::span<const Vector2> outline, std::span<const std::vector<Vector2>> holes,
                              const ExtrudeOptions& options) {
    detail::MeshBuilder b;
    const float depth = options.depth;
    if (!(depth > 0.0f) || !std::isfinite(depth)) {
        LogError("Extrude: the depth must be a positive number");
        return b.Finish("Extrude");
    }
    // Tolerances follow the outline's size, so millimetre props and metre tables clean alike.
    Vector2 lo = Vector2::positiveInfinity(), hi = Vector2::negativeInfinity();
    for (const Vector2& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    const Vector2 size = hi - lo;
    const float extent = std::max(size.x, size.y);
    if (!(extent > 0.0f) || !std::isfinite(extent)) {
        LogError("Extrude: the outline has no area");
        return b.Finish("Extrude");
    }
    const float tolerance = extent * 1e-6f;

    std::vector<std::vector<Vector2>> loops;
    auto addLoop = [&](std::span<const Vector2> points, bool outer) {
        std::vector<Vector2> loop = detail::CleanLoop(points, tolerance);
        const double area = SignedArea2(loop);
        if (loop.size() < 3 || std::fabs(area) <= static_cast<double>(tolerance) * extent) return false;
        if ((area > 0) != outer) std::reverse(loop.begin(), loop.end());
        loops.push_back(std::move(loop));
        return true;
    };
    if (!addLoop(outline, true)) {
        LogError("Extrude: the outline has no area");
        return b.Finish("Extrude");
    }
    for (const std::vector<Vector2>& hole : holes) addLoop(hole, false);
    if (!detail::LoopsAreSimple(loops)) {
        LogError("Extrude: the outline or a hole crosses itself or another loop");
        return b.Finish("Extrude");
    }
    for (size_t h = 1; h < loops.size(); ++h) {
        bool inOtherHole = false;
        for (size_t k = 1; k < loops.size(); ++k)
            inOtherHole |= k != h && detail::PointInLoop(loops[k], loops[h][0]);
        if (!detail::PointInLoop(loops[0], loops[h][0]) || inOtherHole) {
            LogError("Extrude: a hole lies outside the outline or inside another hole");
            return b.Finish("Extrude");
        }
    }

    const float creaseCos = std::cos(Mathf::Clamp(options.creaseAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    std::vector<std::vector<Corner>> corners;
    for (const std::vector<Vector2>& loop : loops) corners.push_back(MakeCorners(loop, creaseCos));

    float radius =
        Mathf::Clamp(std::isfinite(options.bevelRadius) ? options.bevelRadius : 0.0f, 0.0f, depth * 0.5f);
    const int segments = std::max(1, options.bevelSegments);
    for (std::vector<Corner>& loop : corners) FitInsets(loop, radius);
    if (radius > 0.0f && !NarrowWhereFolding(corners)) {
        // Long parts of the outline nearer each other than two bevels (a thin arm, a narrow neck)
        // would fold the faces: halve the whole bevel until they fit.
        for (std::vector<Corner>& loop : corners) FitInsets(loop, radius);
        while (radius > tolerance * 100.0f && !FoldingPoints(corners).empty()) {
            radius *= 0.5f;
            for (std::vector<Corner>& loop : corners) {
                for (Corner& c : loop) c.inset *= 0.5f;
            }
        }
        if (radius <= tolerance * 100.0f) {
            radius = 0.0f;
            for (std::vector<Corner>& loop : corners) FitInsets(loop, 0.0f);
        }
        LogOnce("Extrude.narrowed", LogLevel::Warning,
                "Extrude: the bevel was narrowed to fit the outline's thinnest part");
    }
    const std::vector<Ring> rings = MakeProfile(depth, radius, segments);
    const float uvScale = options.uvScale > 0.0f ? options.uvScale : extent;

    for (const std::vector<Corner>& loop : corners) AddSides(b, loop, rings, radius, uvScale);

    // The faces: the profile's first and last rings, one vertex per point, triangulated together.
    std::vector<std::vector<Vector2>> face;
    for (const std::vector<Corner>& loop : corners) face.push_back(Inset(loop, rings.front().insetShare));
    const std::vector<uint32_t> triangles = TriangulatePolygon(face);
    std::vector<SubMeshDescriptor> subMeshes = {{0, static_cast<uint32_t>(b.indices.size())}};
    // A fitted picture spans the flat face itself, inside the bevel, so none of it bends away.
    Vector2 faceLo = lo, faceHi = hi;
    if (options.fitFaceUvs) {
        faceLo = Vector2::positiveInfinity();
        faceHi = Vector2::negativeInfinity();
        for (const Vector2& p : face.front()) {
            faceLo = Vector2::Min(faceLo, p);
            faceHi = Vector2::Max(faceHi, p);
        }
    }
    const Vector2 faceScale = options.fitFaceUvs
                                  ? Vector2::Max(faceHi - faceLo, Vector2(tolerance, tolerance))
                                  : Vector2(uvScale, uvScale);
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 0;
        const float z = front ? rings.front().z : rings.back().z;
        const uint32_t base = b.Count();
        for (const std::vector<Vector2>& loop : face) {
            for (const Vector2& p : loop) {
                const float u = front ? (p.x - faceLo.x) / faceScale.x : (faceHi.x - p.x) / faceScale.x;
                b.Add({p.x, p.y, z}, {0.0f, 0.0f, front ? -1.0f : 1.0f}, {u, (p.y - faceLo.y) / faceScale.y});
            }
        }
        // Counter-clockwise in the plane faces +z: the back as it is, the front reversed.
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            if (front)
                b.Tri(base + triangles[t], base + triangles[t + 2], base + triangles[t + 1]);
            else
                b.Tri(base + triangles[t], base + triangles[t + 1], base + triangles[t + 2]);
        }
        const uint32_t start = subMeshes.back().indexStart + subMeshes.back().indexCount;
        subMeshes.push_back({start, static_cast<uint32_t>(b.indices.size()) - start});
    }
    auto mesh = b.Finish("Extrude");
    if (options.separateFaces)
        mesh->SetTriangles(std::vector<uint32_t>(mesh->Triangles()), std::move(subMeshes));
    return mesh;
}

}  // namespace tb::ProceduralMesh
