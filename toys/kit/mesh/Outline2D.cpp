/*
 * Builds closed point loops and measures them. RoundedRect, Polar and Parametric each sample their
 * curve much more finely than asked and pass the result to Resample, which walks it by arc length,
 * spaces the points evenly and makes the winding counter-clockwise. Loops don't repeat their first
 * point at the end, so neighbours are found with indices taken modulo the size. Contains and
 * SignedDistance count edge crossings and so work for either winding, while SignedArea2 takes its
 * sign from it.
 */
#include "toys/kit/mesh/Outline2D.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace toykit::Outline2D {

using tb::Vector2;

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vector2> CounterClockwise(std::vector<Vector2> loop) {
    if (SignedArea2(loop) < 0.0f) std::reverse(loop.begin(), loop.end());
    return loop;
}

}  // namespace

std::vector<Vector2> Resample(const std::vector<Vector2>& loop, float spacing) {
    const size_t n = loop.size();
    // These inputs come back as they are, including a clockwise winding.
    if (n < 3 || spacing <= 0.0f) return loop;
    // along[i] is the arc length from the first point to point i; the extra last entry includes
    // the closing edge, so it is the perimeter.
    std::vector<float> along(n + 1, 0.0f);
    for (size_t i = 0; i < n; ++i) along[i + 1] = along[i] + (loop[(i + 1) % n] - loop[i]).Magnitude();
    const float total = along[n];
    // A whole number of steps has to fit the perimeter, so the real gap is total / count:
    // perimeter 10 at spacing 3 gives 3 points about 3.33 apart.
    const int count = std::max(3, static_cast<int>(std::lround(total / spacing)));
    std::vector<Vector2> out;
    out.reserve(static_cast<size_t>(count));
    size_t seg = 0;
    for (int k = 0; k < count; ++k) {
        // d only grows with k, so seg never moves back and one walk serves all points. An edge of
        // zero length is stepped over unless it is the closing one.
        const float d = total * static_cast<float>(k) / static_cast<float>(count);
        while (seg + 1 < n && along[seg + 1] <= d) ++seg;
        const float len = along[seg + 1] - along[seg];
        const float t = len > 0.0f ? (d - along[seg]) / len : 0.0f;
        out.push_back(Vector2::Lerp(loop[seg], loop[(seg + 1) % n], t));
    }
    return CounterClockwise(std::move(out));
}

std::vector<Vector2> RoundedRect(Vector2 halfSize, float radius, float spacing) {
    radius = tb::Mathf::Clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    std::vector<Vector2> dense;
    // Arc centres in counter-clockwise order, so that arc c sweeps from c to c + 1 quarter turns.
    // The straight sides are just the gaps between one arc's end and the next one's start.
    const Vector2 corner[4] = {{halfSize.x - radius, halfSize.y - radius},
                               {-halfSize.x + radius, halfSize.y - radius},
                               {-halfSize.x + radius, -halfSize.y + radius},
                               {halfSize.x - radius, -halfSize.y + radius}};
    constexpr int kArc = 24;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kArc; ++i) {
            const float a = 0.5f * tb::Mathf::PI * (static_cast<float>(c) + static_cast<float>(i) / kArc);
            dense.push_back(corner[c] + Vector2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return Resample(dense, spacing);
}

std::vector<Vector2> Polar(const std::function<float(float)>& radius, float spacing) {
    constexpr int kDense = 1440;
    std::vector<Vector2> dense;
    dense.reserve(kDense);
    for (int i = 0; i < kDense; ++i) {
        const float a = 2.0f * tb::Mathf::PI * static_cast<float>(i) / kDense;
        dense.push_back(Vector2(std::cos(a), std::sin(a)) * radius(a));
    }
    return Resample(dense, spacing);
}

std::vector<Vector2> Parametric(const std::function<Vector2(float)>& curve, float spacing) {
    constexpr int kDense = 1440;
    std::vector<Vector2> dense;
    dense.reserve(kDense);
    // t stops at 1439/1440, since t = 1 would repeat the first point.
    for (int i = 0; i < kDense; ++i) dense.push_back(curve(static_cast<float>(i) / kDense));
    return Resample(dense, spacing);
}

std::vector<Vector2> Smooth(std::vector<Vector2> loop, int passes) {
    const size_t n = loop.size();
    if (n < 3) return loop;
    std::vector<Vector2> next(n);
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // Weights of 1/4, 1/2, 1/4 turn heights 0, 0, 4, 0, 0 into 0, 1, 2, 1, 0. Writing to a
            // second buffer keeps already averaged neighbours out of the pass.
            next[i] = (loop[(i + n - 1) % n] + loop[i] * 2.0f + loop[(i + 1) % n]) * 0.25f;
        }
        loop.swap(next);
    }
    return loop;
}

float SignedArea2(const std::vector<Vector2>& loop) {
    float sum = 0.0f;
    for (size_t i = 0; i < loop.size(); ++i) sum += Cross(loop[i], loop[(i + 1) % loop.size()]);
    return sum;
}

bool Contains(const std::vector<Vector2>& loop, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vector2 a = loop[i], b = loop[j];
        // Comparing with > on both ends counts a vertex level with p consistently, and skips
        // horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float SignedDistance(const std::vector<Vector2>& loop, Vector2 p) {
    // One pass for both the nearest edge and the crossing count of a ray toward +x.
    float best = tb::Mathf::Infinity;
    bool inside = false;
    const size_t n = loop.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = loop[j], b = loop[i];
        const Vector2 ab = b - a, ap = p - a;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        const float t = len2 > 0.0f ? tb::Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
        const float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
        // Squared distances are compared, leaving one square root for the end. An empty loop
        // leaves this at infinity.
        best = std::min(best, dx * dx + dy * dy);
        if ((b.y > p.y) != (a.y > p.y) && p.x < ab.x * (p.y - a.y) / ab.y + a.x) inside = !inside;
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

}  // namespace toykit::Outline2D
