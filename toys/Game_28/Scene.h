#pragma once

#include "platform/math/Vector3.h"

namespace tb {
class Scene;
}

namespace Game_28 {

class PetalScript;

// The petals on the flower, and once plucked (they meet the ground and one another, not the flower).
constexpr int kPetalLayer = 8;
constexpr int kFallenLayer = 9;
constexpr int kPetals = 10;

// A pink-and-white flower with ten petals round a yellow centre on a green stem with two leaves,
// on soft grass under a pale sky. "Flower" carries the game; its petals are "Flower/Petal_<k>";
// the grass is "Ground"; the count is "ToyCanvas/Count".
void BuildScene(tb::Scene& scene);

// The middle of a petal's blade in the world, where a finger takes it (its object sits at the
// flower's centre, where the petals meet).
tb::Vector3 PetalGrip(const PetalScript& petal);

}  // namespace Game_28
