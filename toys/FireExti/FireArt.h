#pragma once

#include <memory>

namespace tb {
class Material;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace tb

namespace FireExti {

// A fire on the wall: "Fire…" at its root with the flames' particle system and a collider,
// smoke wisps and a glow below it. `size` scales the flames (a big fire and a small one).
tb::SceneObject* MakeFire(tb::Transform* parent, const char* name, float size);

// Bricks in warm reds and browns laid in courses with pale mortar, 4 across and 8 up, repeating.
std::shared_ptr<tb::Texture2D> BrickTexture();

}  // namespace FireExti
