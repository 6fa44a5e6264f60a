#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb::detail {

// Gives every position the id of the first earlier position within `weld` of it (ids count up
// from 0 in order of first appearance), so copies of one point that generators split along seams
// and creases share an id. `count`, when given, receives the number of distinct ids.
std::vector<int> WeldPositions(std::span<const Vector3> positions, float weld, int* count = nullptr);

}  // namespace tb::detail
