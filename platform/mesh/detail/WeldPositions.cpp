/*
 * Gives nearby positions a common id in one pass, looking each point up in a hash grid that holds
 * only the first point of each id.
 */
#include "platform/mesh/detail/WeldPositions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace tb::detail {

// Snaps to a grid of 2·weld cells and joins each point with any earlier point in the neighbouring
// cells, so two copies of one point never fall apart at a cell boundary.
std::vector<int> WeldPositions(std::span<const Vector3> positions, float weld, int* count) {
    // The floor keeps a weld of 0 from dividing by zero. With weld 0.1 the cell is 0.2, so 0.09
    // and 0.11 round to cells 0 and 1, next to each other.
    const double cell = std::max(static_cast<double>(weld), 1e-12) * 2.0;
    // Different cells may share a key; that costs only extra distance tests, since the distance
    // decides.
    auto key = [](int64_t x, int64_t y, int64_t z) {
        return static_cast<uint64_t>(x * 73856093) ^ static_cast<uint64_t>(y * 19349663) ^
               static_cast<uint64_t>(z * 83492791);
    };
    std::unordered_multimap<uint64_t, int> grid;
    grid.reserve(positions.size());
    std::vector<int> id(positions.size());
    std::vector<int> firstOf;
    const float weld2 = weld * weld;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        const int64_t cx = std::llround(p.x / cell), cy = std::llround(p.y / cell),
                      cz = std::llround(p.z / cell);
        int found = -1;
        for (int64_t dx = -1; dx <= 1 && found < 0; ++dx) {
            for (int64_t dy = -1; dy <= 1 && found < 0; ++dy) {
                for (int64_t dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto range = grid.equal_range(key(cx + dx, cy + dy, cz + dz));
                    for (auto it = range.first; it != range.second; ++it) {
                        if ((positions[static_cast<size_t>(firstOf[static_cast<size_t>(it->second)])] - p)
                                .SqrMagnitude() <= weld2) {
                            found = it->second;
                            break;
                        }
                    }
                }
            }
        }
        // Joined points are not stored, so ids do not chain: with weld 0.1, x = 0, 0.08, 0.16
        // gives the ids 0, 0, 1.
        if (found < 0) {
            found = static_cast<int>(firstOf.size());
            firstOf.push_back(static_cast<int>(i));
            grid.emplace(key(cx, cy, cz), found);
        }
        id[i] = found;
    }
    if (count) *count = static_cast<int>(firstOf.size());
    return id;
}

}  // namespace tb::detail
