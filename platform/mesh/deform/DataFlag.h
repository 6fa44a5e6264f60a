#pragma once

#include <cstdint>

namespace tb {

// What a deformer changes in the mesh data it is handed, so the deformable knows what to write
// back and what to recalculate. The values are fixed: scenes store them.
enum class DataFlag : uint32_t {
    None = 0,
    Vertices = 1u << 0,
    Normals = 1u << 1,
    Tangents = 1u << 2,
    UVs = 1u << 3,
    Colors = 1u << 4,
    Triangles = 1u << 5,
    Bounds = 1u << 6,
    All = (1u << 7) - 1,
};

constexpr DataFlag operator|(DataFlag a, DataFlag b) {
    return static_cast<DataFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr DataFlag operator&(DataFlag a, DataFlag b) {
    return static_cast<DataFlag>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr DataFlag& operator|=(DataFlag& a, DataFlag b) {
    return a = a | b;
}
constexpr bool HasFlag(DataFlag set, DataFlag flag) {
    return (set & flag) != DataFlag::None;
}

}  // namespace tb
