#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

// Checks and clean-ups of the 2D loops that extrusions and sweeps are made from.
namespace tb::detail {

// The loop without repeated points (consecutive ones closer than `tolerance`, the last against
// the first included).
std::vector<Vector2> CleanLoop(std::span<const Vector2> loop, float tolerance);
// True when no two edges of the loops meet, other than neighbours of one loop at their shared
// point: every loop is simple and no two cross or touch.
bool LoopsAreSimple(std::span<const std::vector<Vector2>> loops);
// The edges that meet where LoopsAreSimple says they may not, as (loop, first point of the edge)
// pairs, at most `limit` of them.
struct EdgeRef {
    int loop;
    int index;
};
std::vector<std::pair<EdgeRef, EdgeRef>> FindCrossings(std::span<const std::vector<Vector2>> loops,
                                                       size_t limit);
// Even-odd test.
bool PointInLoop(std::span<const Vector2> loop, Vector2 p);

}  // namespace tb::detail
