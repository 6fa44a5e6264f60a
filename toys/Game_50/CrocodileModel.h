#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

// The toy crocodile's meshes. The head faces -Z (the player); the lower jaw lies on the table,
// its gum's top about y 1.2, and the upper jaw hangs from a hinge at the back of the head.
namespace Game_50::CrocodileModel {

// The upper jaw's hinge, and the teeth's places on the gum (their bases), front to back round
// the snout's arc.
inline constexpr tb::Vector3 kHinge{0.0f, 1.25f, 4.4f};
std::vector<tb::Vector3> ToothPlaces(int count);

// The lower jaw and its belly, and the pink gum along it.
std::shared_ptr<tb::Mesh> LowerJaw();
std::shared_ptr<tb::Mesh> Gum();
// A tooth about its base, standing along +Z (its forward), 1.35 tall.
std::shared_ptr<tb::Mesh> ToothMesh();
// The upper jaw about its hinge, reaching toward -Z: the green head with its brow bumps and
// nostrils, the pink palate under it, the yellow eyes and their slit pupils.
std::shared_ptr<tb::Mesh> UpperJaw();
std::shared_ptr<tb::Mesh> Palate();
std::shared_ptr<tb::Mesh> UpperTeeth();
std::shared_ptr<tb::Mesh> Eyes();
std::shared_ptr<tb::Mesh> Pupils();

}  // namespace Game_50::CrocodileModel
