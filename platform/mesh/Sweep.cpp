/*
 * Builds a triangle mesh by carrying a 2D profile along a 3D path. Sweep cleans both inputs, then
 * MakeFrames gives each path point a set of axes and a size, and MakeColumns decides which
 * vertices each profile point needs. Place and Orient combine the two into positions and normals,
 * laid out as one ring of columns per frame, which are then joined by quads and, on open paths,
 * closed by caps. Tube and the SweepPath and SweepProfile helpers only prepare inputs for this.
 * The functions share no state beyond what they pass on.
 */
#include "platform/mesh/Sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/PolygonTriangulation.h"
#include "platform/mesh/detail/Loops2D.h"
#include "platform/mesh/detail/MeshBuilder.h"

namespace tb {

namespace {

// Caps the stretch at sharp bends, which would otherwise grow without limit as the path doubles
// back. The cap takes hold once half the bend has a cosine under 1/4, at bends of about 151
// degrees.
constexpr float kMaxMiter = 4.0f;

// Normal and binormal span the plane the profile lies in, with binormal = tangent × normal. `bend`
// is set only where the path turns, and is read only when `miter` differs from 1.
struct Frame {
    Vector3 point, tangent, normal, binormal;
    // Across a bend the profile is stretched by `miter` along `bend`.
    Vector3 bend;
    float miter = 1.0f;
    float scale = 1.0f, scaleSlope = 0.0f;  // size, and its change per unit of length
    float u = 0.0f;                         // length along the path
};

// Each point is compared with the last one kept, not with its neighbour in the input, so a run of
// tiny steps still yields a point once it has moved far enough. On a closed path, trailing points
// that repeat the start are dropped too, because the closing segment is implied.
std::vector<Vector3> CleanPath(std::span<const Vector3> path, bool closed, float tolerance) {
    std::vector<Vector3> out;
    const float t2 = tolerance * tolerance;
    for (const Vector3& p : path) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        if (out.empty() || (p - out.back()).SqrMagnitude() > t2) out.push_back(p);
    }
    while (closed && out.size() > 1 && (out.front() - out.back()).SqrMagnitude() <= t2) out.pop_back();
    return out;
}

// Expects a unit vector. The 0.9 switch keeps the chosen axis well away from `t`, so the cross
// product is never near zero length and can be normalised.
Vector3 AnyPerpendicular(Vector3 t) {
    const Vector3 axis = std::fabs(t.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(axis, t).Normalized();
}

// Carries the normal from one point to the next by two reflections, which turns it as little as
// the path's bend requires (rotation-minimising frames).
Vector3 Transport(Vector3 normal, Vector3 from, Vector3 to, Vector3 tangentFrom, Vector3 tangentTo) {
    const Vector3 v1 = to - from;
    const float c1 = Vector3::Dot(v1, v1);
    if (c1 < 1e-20f) return normal;
    // The first reflection, across the plane midway between the two points, is applied to the
    // normal and the tangent alike.
    const Vector3 rL = normal - v1 * (2.0f / c1 * Vector3::Dot(v1, normal));
    const Vector3 tL = tangentFrom - v1 * (2.0f / c1 * Vector3::Dot(v1, tangentFrom));
    // The second reflection takes the reflected tangent onto the new one. If they already agree
    // there is no plane to reflect across, and the division by c2 has to be avoided.
    const Vector3 v2 = tangentTo - tL;
    const float c2 = Vector3::Dot(v2, v2);
    const Vector3 r = c2 < 1e-20f ? rL : rL - v2 * (2.0f / c2 * Vector3::Dot(v2, rL));
    // Removes the small part along the tangent that rounding leaves, so errors don't build up over
    // a long path.
    const Vector3 flat = r - tangentTo * Vector3::Dot(r, tangentTo);
    return flat.SqrMagnitude() > 1e-12f ? flat.Normalized() : AnyPerpendicular(tangentTo);
}

Vector3 Turn(Vector3 v, Vector3 axis, float radians) {
    return Quaternion::AngleAxis(radians * Mathf::Rad2Deg, axis) * v;
}

// Works in passes whose order matters: lengths and tangents first, then normals carried from frame
// to frame, then the turn about the tangent, which needs the whole loop's normals. The path must
// not be empty, and `closedPath` must already be false for a path too short to close.
std::vector<Frame> MakeFrames(const std::vector<Vector3>& path, const SweepOptions& options) {
    const size_t n = path.size();
    const bool closed = options.closedPath;
    std::vector<Frame> frames(n);
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        frames[i].point = path[i];
        frames[i].u = along;
        // A closed path also counts the segment back to the start, so the last `u` stays below the
        // full length: a square of side 1 has u = 0, 1, 2, 3 and length 4.
        if (i + 1 < n || closed) along += (path[(i + 1) % n] - path[i]).Magnitude();
    }
    const float length = along;
    auto direction = [&](size_t i) { return (path[(i + 1) % n] - path[i]).Normalized(); };  // segment i
    for (size_t i = 0; i < n; ++i) {
        Frame& f = frames[i];
        const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        // The ends of an open path have one segment only and use it for both directions, which
        // sets the end rings square to the path.
        const Vector3 in = hasIn ? direction((i + n - 1) % n) : direction(i);
        const Vector3 out = hasOut ? direction(i) : in;
        Vector3 t = in + out;
        // When the path reverses exactly, the two directions cancel and the outgoing one stands
        // in.
        f.tangent = t.SqrMagnitude() > 1e-12f ? t.Normalized() : out;
        if (hasIn && hasOut) {
            const Vector3 bend = out - in;
            if (bend.SqrMagnitude() > 1e-12f) {
                f.bend = bend.Normalized();
                // The tangent halves the bend, so the dot product is the cosine of half its angle:
                // a 90 degree bend gives 1 / 0.707, a stretch of about 1.41.
                f.miter = 1.0f / std::max(Vector3::Dot(f.tangent, out), 1.0f / kMaxMiter);
            }
        }
    }
    Vector3 up = options.up;
    // Takes out the part of `up` along the path. If nearly nothing is left, `up` runs along the
    // path and another perpendicular is used.
    Vector3 normal = up - frames[0].tangent * Vector3::Dot(up, frames[0].tangent);
    frames[0].normal =
        normal.SqrMagnitude() > 1e-8f ? normal.Normalized() : AnyPerpendicular(frames[0].tangent);
    for (size_t i = 1; i < n; ++i) {
        frames[i].normal = Transport(frames[i - 1].normal, frames[i - 1].point, frames[i].point,
                                     frames[i - 1].tangent, frames[i].tangent);
    }
    float correction = 0.0f;
    if (closed && length > 0.0f) {
        // Once round, the carried normal comes back turned; spread the turn back out along the way.
        const Vector3 back = Transport(frames[n - 1].normal, frames[n - 1].point, frames[0].point,
                                       frames[n - 1].tangent, frames[0].tangent);
        const Vector3 t0 = frames[0].tangent;
        // Signed angle about the first tangent from the returned normal to the original, between
        // minus and plus half a turn, so the correction goes the shorter way round.
        correction = std::atan2(Vector3::Dot(Vector3::Cross(back, frames[0].normal), t0),
                                Vector3::Dot(back, frames[0].normal));
    }
    const float twist = options.twist * Mathf::Deg2Rad;
    for (size_t i = 0; i < n; ++i) {
        Frame& f = frames[i];
        // On a closed path the last frame stops short of t = 1 and the closing segment takes the
        // remainder: a correction of 40 degrees on a square gives 0, 10, 20 and 30, then the last
        // 10. The ring after that is frame 0 again, so a twist meets it smoothly when it is a
        // multiple of 360 degrees.
        const float t = length > 0.0f ? f.u / length : 0.0f;
        const float angle = correction * t + twist * t;
        if (angle != 0.0f) f.normal = Turn(f.normal, f.tangent, angle);
        // Computed after the last turn so that it follows the final normal.
        f.binormal = Vector3::Cross(f.tangent, f.normal);
    }
    if (options.scale) {
        // Sizes are clamped above zero (a profile shrunk to a point has no sides to shade); the
        // slope comes from the curve as given, so the tip leans like the rest of the side.
        auto raw = [&](float t) {
            const float s = options.scale(Mathf::Clamp01(t));
            return std::isfinite(s) ? s : 1.0f;
        };
        const float dt = 1e-3f;
        for (Frame& f : frames) {
            const float t = length > 0.0f ? f.u / length : 0.0f;
            f.scale = std::max(raw(t), 1e-3f);
            // The difference is taken on both sides of t, and on one side at the ends, so t1 - t0
            // is never zero. Dividing by the length turns change per t into change per unit: a
            // size falling evenly from 1 to 0 over a length of 5 has slope -0.2.
            const float t0 = std::max(t - dt, 0.0f), t1 = std::min(t + dt, 1.0f);
            f.scaleSlope = length > 0.0f ? (raw(t1) - raw(t0)) / (t1 - t0) / length : 0.0f;
        }
    }
    return frames;
}

Vector3 Place(const Frame& f, Vector2 p) {
    Vector3 offset = (f.normal * p.x + f.binormal * p.y) * f.scale;
    // Adds only the extra part along the bend, leaving the offset across it as it was.
    if (f.miter != 1.0f) offset += f.bend * (Vector3::Dot(offset, f.bend) * (f.miter - 1.0f));
    return f.point + offset;
}

// Normals need the inverse of the stretch that Place applies, hence 1 / miter.
Vector3 Orient(const Frame& f, Vector2 p, Vector2 n) {
    Vector3 normal = f.normal * n.x + f.binormal * n.y;
    // A stretch across the bend leans the surface the other way; a growing size tilts it back.
    if (f.miter != 1.0f) normal += f.bend * (Vector3::Dot(normal, f.bend) * (1.0f / f.miter - 1.0f));
    // The surface moves outwards by slope times its distance along the normal. A circle of radius
    // 2 with slope 0.5 widens by 1 per unit of length, so its normal leans back 45 degrees.
    normal -= f.tangent * (f.scaleSlope * Vector2::Dot(p, n));
    return normal.Normalized();
}

// One line of vertices running along the path. Several columns may share a profile point: two at a
// hard corner, and another at the seam of a closed profile.
struct Column {
    size_t point;
    Vector2 normal;
    float v;
};

std::vector<Column> MakeColumns(const std::vector<Vector2>& profile, bool closed, float creaseCos,
                                float& perimeter) {
    const size_t n = profile.size();
    auto right = [&](size_t i) {  // of edge i → i + 1
        const Vector2 d = (profile[(i + 1) % n] - profile[i]).Normalized();
        // The right-hand side of the walk, which is outwards for a counter-clockwise loop: an edge
        // going (1, 0) along the bottom gives (0, -1).
        return Vector2(d.y, -d.x);
    };
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (profile[i] - profile[i - 1]).Magnitude();
    perimeter = along.back() + (closed ? (profile[0] - profile[n - 1]).Magnitude() : 0.0f);
    const float total = perimeter > 0.0f ? perimeter : 1.0f;
    std::vector<Column> columns;
    for (size_t i = 0; i < n; ++i) {
        const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        const Vector2 in = hasIn ? right((i + n - 1) % n) : right(i);
        const Vector2 out = hasOut ? right(i) : in;
        const float v = along[i] / total;
        // A smaller cosine means a sharper corner. At the default 35 degrees the limit is about
        // 0.819: a rectangle's corner (0) splits, while a 16-sided circle (0.924) stays smooth.
        // The incoming column must come first, since the edge before the corner ends on it and the
        // edge after starts on the other.
        if (Vector2::Dot(in, out) < creaseCos) {
            columns.push_back({i, in, v});
            columns.push_back({i, out, v});
        } else {
            const Vector2 mid = in + out;
            columns.push_back({i, mid.SqrMagnitude() > 1e-12f ? mid.Normalized() : out, v});
        }
    }
    // Repeats point 0 with v = 1, so the last edge doesn't run its texture backwards to 0. The
    // front column holds the incoming normal when point 0 is a hard corner, which is the one the
    // last edge needs.
    if (closed) {
        const Column& first = columns.front();
        columns.push_back({0, first.normal, 1.0f});
    }
    return columns;
}

}  // namespace

namespace ProceduralMesh {

std::shared_ptr<Mesh> Sweep(std::span<const Vector2> profileIn, std::span<const Vector3> pathIn,
                            const SweepOptions& options) {
    detail::MeshBuilder b;
    float extent = 0.0f;
    for (const Vector3& p : pathIn) {
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            extent = std::max(extent, (p - pathIn[0]).Magnitude());
    }
    // The tolerance follows the path's size: a path reaching 10 units from its first point merges
    // points closer than 0.00001.
    std::vector<Vector3> path = CleanPath(pathIn, options.closedPath, std::max(extent, 1e-6f) * 1e-6f);
    // Two points can't enclose a ring, so such a path is swept as an open one and may get caps.
    const bool closedPath = options.closedPath && path.size() >= 3;
    if (path.size() < 2) {
        LogError("Sweep: the path needs two distinct points");
        return b.Finish("Sweep");
    }
    float profileExtent = 0.0f;
    for (const Vector2& p : profileIn) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) profileExtent = std::max(profileExtent, p.Magnitude());
    }
    const float tolerance = std::max(profileExtent, 1e-6f) * 1e-6f;
    std::vector<Vector2> profile;
    if (options.closedProfile) {
        profile = detail::CleanLoop(profileIn, tolerance);
        // Outward normals and the winding of the caps both rely on a counter-clockwise loop. An
        // open profile is never reversed, because its direction decides which side is the front.
        if (SignedArea2(profile) < 0) std::reverse(profile.begin(), profile.end());
        if (profile.size() < 3 || !detail::LoopsAreSimple(std::span(&profile, 1))) {
            LogError("Sweep: a closed profile needs three points and may not cross itself");
            return b.Finish("Sweep");
        }
    } else {
        for (const Vector2& p : profileIn) {
            if (std::isfinite(p.x) && std::isfinite(p.y) &&
                (profile.empty() || (p - profile.back()).SqrMagnitude() > tolerance * tolerance))
                profile.push_back(p);
        }
        if (profile.size() < 2) {
            LogError("Sweep: the profile needs two distinct points");
            return b.Finish("Sweep");
        }
    }

    SweepOptions used = options;
    // MakeFrames has to see the reduced flag, or it would add a closing segment to a path that is
    // swept as open.
    used.closedPath = closedPath;
    const std::vector<Frame> frames = MakeFrames(path, used);
    const float creaseCos = std::cos(Mathf::Clamp(options.creaseAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    float perimeter = 0.0f;
    const std::vector<Column> columns = MakeColumns(profile, options.closedProfile, creaseCos, perimeter);
    // With the perimeter as the unit, a profile 4 round on a path 8 long gets u from 0 to 2 while
    // v covers 0 to 1.
    const float uvScale = options.uvScale > 0.0f ? options.uvScale : std::max(perimeter, 1e-6f);

    // Positions once per path point and profile point, so that the columns of a hard corner, the
    // seam and the caps share them bit for bit.
    const size_t np = profile.size();
    std::vector<Vector3> placed(frames.size() * np);
    for (size_t i = 0; i < frames.size(); ++i) {
        for (size_t j = 0; j < np; ++j) placed[i * np + j] = Place(frames[i], profile[j]);
    }
    // A closed path gets one more ring, with the positions of frame 0 but u at the full length, so
    // the texture runs on through the last segment.
    const size_t ringCount = frames.size() + (closedPath ? 1 : 0);
    const float pathLength =
        closedPath ? frames.back().u + (path.front() - path.back()).Magnitude() : frames.back().u;
    const uint32_t cols = static_cast<uint32_t>(columns.size());
    for (size_t r = 0; r < ringCount; ++r) {
        const size_t i = r % frames.size();
        const float u = (r == frames.size() ? pathLength : frames[i].u) / uvScale;
        for (const Column& c : columns) {
            b.Add(placed[i * np + c.point], Orient(frames[i], profile[c.point], c.normal), {u, c.v});
        }
    }
    // Quads between neighbouring rings and columns, wound by what the normals say on the whole.
    std::vector<std::array<uint32_t, 4>> quads;
    // Sums how far the faces agree with their vertex normals, weighted by area because the cross
    // products aren't normalised. One sign decides for the whole mesh, so a few quads folded over
    // in a tight bend can't turn against their neighbours.
    double facing = 0.0;
    for (uint32_t r = 0; r + 1 < ringCount; ++r) {
        for (uint32_t c = 0; c + 1 < cols; ++c) {
            // The twin columns of a hard corner lie on the same point, and a quad between them
            // would have no area.
            if (columns[c].point == columns[c + 1].point) continue;
            // a and bq lie on this ring, d and e on the next: with 5 columns, r = 1 and c = 2 give
            // 7, 8, 12 and 13.
            const uint32_t a = r * cols + c, bq = a + 1, d = a + cols, e = d + 1;
            quads.push_back({a, d, e, bq});
            const Vector3 face =
                Vector3::Cross(b.positions[d] - b.positions[a], b.positions[e] - b.positions[a]);
            facing += Vector3::Dot(face, b.normals[a] + b.normals[d] + b.normals[e]);
        }
    }
    for (const auto& q : quads) {
        if (facing >= 0.0) {
            b.Tri(q[0], q[1], q[2]);
            b.Tri(q[0], q[2], q[3]);
        } else {
            b.Tri(q[0], q[2], q[1]);
            b.Tri(q[0], q[3], q[2]);
        }
    }

    if (options.closedProfile && !closedPath) {
        // Triangulated once in the profile's plane; the indices refer to profile points and serve
        // both ends.
        const std::vector<uint32_t> cap = TriangulatePolygon(std::span(&profile, 1));
        Vector2 lo = Vector2::positiveInfinity(), hi = Vector2::negativeInfinity();
        for (const Vector2& p : profile) {
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
        }
        // One divisor for both axes keeps the texture's proportions: a 4 by 2 profile fills u from
        // 0 to 1 and v from 0 to 0.5.
        const float span = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
        for (int end = 0; end < 2; ++end) {
            if (!(end == 0 ? options.capStart : options.capEnd)) continue;
            const Frame& f = end == 0 ? frames.front() : frames.back();
            const size_t i = end == 0 ? 0 : frames.size() - 1;
            const Vector3 normal = end == 0 ? -f.tangent : f.tangent;
            // Caps get vertices of their own, since their flat normal differs from the sides'. The
            // count must be read before adding them, as the cap's indices start from it.
            const uint32_t base = b.Count();
            for (size_t j = 0; j < np; ++j) {
                const Vector2 p = profile[j];
                b.Add(placed[i * np + j], normal, {(p.x - lo.x) / span, (p.y - lo.y) / span});
            }
            // Counter-clockwise in the profile's plane faces along the path.
            for (size_t t = 0; t + 2 < cap.size(); t += 3) {
                if (end == 1)
                    b.Tri(base + cap[t], base + cap[t + 1], base + cap[t + 2]);
                else
                    b.Tri(base + cap[t], base + cap[t + 2], base + cap[t + 1]);
            }
        }
    }
    return b.Finish("Sweep");
}

// The crease angle stays at its default of 35 degrees, so tubes of up to 10 sides (36 degrees a
// corner) show hard edges, and those of 11 or more (32.7) are shaded round.
std::shared_ptr<Mesh> Tube(std::span<const Vector3> path, float radius, int sides, bool closedPath,
                           bool capped) {
    SweepOptions options;
    options.closedPath = closedPath;
    options.capStart = options.capEnd = capped;
    auto mesh = Sweep(SweepProfile::Circle(radius, sides), path, options);
    mesh->SetName("Tube");
    return mesh;
}

}  // namespace ProceduralMesh

namespace SweepPath {

// The first point is not repeated at the end, so the sweep needs `closedPath` to make a ring of
// it.
std::vector<Vector3> Circle(float radius, int points) {
    points = std::max(3, points);
    std::vector<Vector3> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        out.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
    }
    return out;
}

std::vector<Vector3> Helix(float radius, float pitch, float turns, int pointsPerTurn) {
    pointsPerTurn = std::max(3, pointsPerTurn);
    // One more point than steps, so both ends are included: 1.5 turns at 32 per turn give 49
    // points. The minimum of 2 keeps the division by count - 1 valid. Negative turns wind the
    // other way and reverse the rise.
    const int count = std::max(2, static_cast<int>(std::ceil(std::fabs(turns) * pointsPerTurn)) + 1);
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i) {
        const float t = turns * static_cast<float>(i) / static_cast<float>(count - 1);
        const float a = 2.0f * Mathf::PI * t;
        out.emplace_back(radius * std::cos(a), pitch * t, radius * std::sin(a));
    }
    return out;
}

// Gives (n - 1) * samplesPerSpan + 1 points when open and n * samplesPerSpan when closed: 4 points
// at 8 samples make 25 or 32. With fewer than two points there is no span, and the input comes
// back as it is.
std::vector<Vector3> Smooth(std::span<const Vector3> points, int samplesPerSpan, bool closed) {
    samplesPerSpan = std::max(1, samplesPerSpan);
    const size_t n = points.size();
    if (n < 2) return {points.begin(), points.end()};
    auto at = [&](long i) {
        if (closed)
            return points[static_cast<size_t>(((i % static_cast<long>(n)) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        // Beyond the ends the curve goes on straight, so it starts and ends on its first and last points.
        if (i < 0) return points[0] * 2.0f - points[1];
        if (i >= static_cast<long>(n)) return points[n - 1] * 2.0f - points[n - 2];
        return points[static_cast<size_t>(i)];
    };
    std::vector<Vector3> out;
    const long spans = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long s = 0; s < spans; ++s) {
        const Vector3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        // Centripetal knots keep the curve from looping or overshooting between close points.
        auto knot = [](Vector3 a, Vector3 b) { return std::max(std::sqrt((b - a).Magnitude()), 1e-6f); };
        // Knots are spaced by the square root of the distance, so spans of 4 and 1 get steps of 2
        // and 1. The floor in `knot` keeps repeated points from causing a division by zero below.
        const float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
        for (int k = 0; k < samplesPerSpan; ++k) {
            // Starts exactly on p1 and stops short of p2, which the next span supplies; without
            // this, joints would appear twice. An open curve has no next span at its end, so its
            // last point is added after the loop.
            const float t = t1 + (t2 - t1) * static_cast<float>(k) / static_cast<float>(samplesPerSpan);
            // Three rounds of linear blending, from four points to three, two and finally one on
            // the curve.
            const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
            const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
            const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
            const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
            const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
            out.push_back(b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1)));
        }
    }
    if (!closed) out.push_back(points[n - 1]);
    return out;
}

}  // namespace SweepPath

namespace SweepProfile {

// Unlike SweepPath's circle this lies in the profile's own plane. Fewer than three points are
// raised to three, the least a closed profile may have.
std::vector<Vector2> Circle(float radius, int points) {
    points = std::max(3, points);
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return out;
}

std::vector<Vector2> Rectangle(Vector2 halfSize) {
    // Negative sizes would mirror the corners; taking absolute values keeps the order
    // counter-clockwise.
    const float x = std::fabs(halfSize.x), y = std::fabs(halfSize.y);
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

}  // namespace SweepProfile

}  // namespace tb
