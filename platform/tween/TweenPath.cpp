/*
 * Places a point on a path by distance travelled rather than by waypoint number. Measure builds a
 * table of running lengths; Evaluate finds the table interval that holds the wanted distance and
 * interpolates inside it. The table's layout depends on the path type, so both calls need the same
 * points and the same type. CatmullRom supplies curve points to both.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace tb::detail {

// Needs at least two points and a span no greater than the point count minus 2.
Vector3 TweenPath::CatmullRom(const std::vector<Vector3>& points, int span, float u) {
    const int last = static_cast<int>(points.size()) - 1;
    const Vector3 p1 = points[span];
    const Vector3 p2 = points[span + 1];
    // Mirrored end points give the first and last spans a tangent that points along the path.
    const Vector3 p0 = span > 0 ? points[span - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = span + 2 <= last ? points[span + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                   (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3);
}

void TweenPath::Measure(const std::vector<Vector3>& points, PathType type, std::vector<float>& lengths) {
    lengths.clear();
    if (points.empty()) return;
    lengths.push_back(0.0f);
    const int spans = static_cast<int>(points.size()) - 1;
    float total = 0.0f;
    if (type == PathType::Linear) {
        for (int i = 0; i < spans; ++i) {
            total += Vector3::Distance(points[i], points[i + 1]);
            lengths.push_back(total);
        }
        return;
    }
    for (int i = 0; i < spans; ++i) {
        Vector3 previous = points[i];
        // Entry k of the table is sample k counted from the path's start, which Evaluate relies
        // on; three points give 33 entries.
        for (int s = 1; s <= SamplesPerSpan; ++s) {
            const Vector3 p = CatmullRom(points, i, static_cast<float>(s) / SamplesPerSpan);
            total += Vector3::Distance(previous, p);
            lengths.push_back(total);
            previous = p;
        }
    }
}

Vector3 TweenPath::Evaluate(const std::vector<Vector3>& points, const std::vector<float>& lengths,
                            PathType type, float progress) {
    if (points.empty()) return Vector3::zero();
    if (points.size() == 1 || lengths.size() < 2) return points.back();
    const float total = lengths.back();
    if (total <= 0.0f) return points.back();
    const float distance = Mathf::Clamp01(progress) * total;
    // The sample interval [k - 1, k] that holds the distance.
    auto it = std::upper_bound(lengths.begin(), lengths.end(), distance);
    size_t k = static_cast<size_t>(it - lengths.begin());
    // At the full distance upper_bound returns the end, so the clamp picks the last interval.
    k = std::clamp<size_t>(k, 1, lengths.size() - 1);
    const float a = lengths[k - 1];
    const float b = lengths[k];
    const float f = b > a ? (distance - a) / (b - a) : 1.0f;
    if (type == PathType::Linear) return Vector3::LerpUnclamped(points[k - 1], points[k], f);
    // With k = 20 and f = 0.5 the sample is 19.5, which is span 1 at u = 0.21875.
    const float sample = static_cast<float>(k - 1) + f;
    int span = static_cast<int>(sample / SamplesPerSpan);
    // The path's last sample divides to one span too many; held to the last span, it gives u = 1.
    span = std::min(span, static_cast<int>(points.size()) - 2);
    const float u = sample / SamplesPerSpan - static_cast<float>(span);
    return CatmullRom(points, span, Mathf::Clamp01(u));
}

}  // namespace tb::detail
