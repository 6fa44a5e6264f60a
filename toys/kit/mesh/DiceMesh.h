#pragma once

#include <array>
#include <memory>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

namespace toykit {

// A face of a die in its own space: the value it shows and its outward normal. Opposite faces
// add up to seven.
struct DieFace {
    int value;
    tb::Vector3 normal;
};
inline constexpr std::array<DieFace, 6> kDieFaces = {{
    {1, {0.0f, 0.0f, 1.0f}},
    {6, {0.0f, 0.0f, -1.0f}},
    {2, {1.0f, 0.0f, 0.0f}},
    {5, {-1.0f, 0.0f, 0.0f}},
    {3, {0.0f, 1.0f, 0.0f}},
    {4, {0.0f, -1.0f, 0.0f}},
}};

// A rounded ivory cube of edge `size` with dark pips on its faces (the one a larger red pip), in
// one mesh coloured through its vertices.
std::shared_ptr<tb::Mesh> DiceMesh(float size);

}  // namespace toykit
