#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenEnums.h"

namespace tb::detail {

// A path through points, walked at an even speed: progress 0.5 is half of the path's length,
// however unevenly the waypoints are spaced.
class TweenPath {
public:
    // `points` starts with where the tween begins. Fills `lengths` with the running length at each
    // point (Linear) or at each of a fixed number of samples per span (CatmullRom).
    static void Measure(const std::vector<Vector3>& points, PathType type, std::vector<float>& lengths);
    // The point at `progress` (clamped to 0..1) of the measured length.
    static Vector3 Evaluate(const std::vector<Vector3>& points, const std::vector<float>& lengths,
                            PathType type, float progress);
    // The smooth curve's point at `u` (0..1) of span `span` (from points[span] to points[span + 1]).
    static Vector3 CatmullRom(const std::vector<Vector3>& points, int span, float u);

private:
    static constexpr int SamplesPerSpan = 16;
};

}  // namespace tb::detail
