#pragma once

#include <memory>

namespace tb {
class Mesh;
}

// The screw's meshes, its axis along +Z (the way it turns), the head's top at z = 0 and the point
// at z = -kLength.
namespace Game_78::ScrewModel {

inline constexpr float kLength = 2.6f;
inline constexpr float kHeadRadius = 0.5f;
inline constexpr float kHeadHeight = 0.26f;

// The shank with its point, the thread wound round it and the head.
std::shared_ptr<tb::Mesh> Screw();
// The cross cut into the head.
std::shared_ptr<tb::Mesh> Cross();
// The collar of crushed wood round the hole.
std::shared_ptr<tb::Mesh> Collar();

}  // namespace Game_78::ScrewModel
