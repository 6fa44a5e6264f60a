#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Templates.h"
#include "platform/math/Vector2.h"

namespace tb {
class AudioClip;
class Mesh;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_65 {

// The shredder's parts, sized in metres of the toy's own scale: a charcoal head with a mouth
// (kMouth wide and deep) on a clear bin, two toothed steel rollers under the mouth.
inline constexpr float kHeadTop = 2.45f;
inline constexpr float kMouthWidth = 2.6f;
inline constexpr float kMouthDepth = 1.15f;
// Half the head's size across and front to back: a rim wide enough round the mouth to hold what
// misses it.
inline constexpr tb::Vector2 kHeadHalf{2.0f, 1.2f};
std::shared_ptr<tb::Mesh> HeadMesh();
std::shared_ptr<tb::Mesh> RollerMesh();

// The things to shred: a soda can, a plastic bottle and a rubber duck, each a breakable prop on
// the pickable `layer` with a ShredObject playing `demolition`.
std::vector<tb::Prefab> ShreddableThings(int layer, std::shared_ptr<tb::AudioClip> demolition);

}  // namespace Game_65
