#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Templates.h"

namespace tb {
class Material;
class Mesh;
class ParticleSystem;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace tb

namespace toykit {
class Obj;
}

namespace FireExti {

// Red bricks in staggered courses with pale mortar, two bricks by four courses, seamless both
// ways: 0.29 world units a brick at the wall's tiling.
std::shared_ptr<tb::Texture2D> BrickTexture();

// The kinds of fire the wall burns with: a small flicker, a lively fire and a tall blaze. Each is
// a "Fire_<kind>" root with its flames (the fire's strength), a sphere collider and, below it, a
// bright core, embers, smoke wisps and a glow on the bricks that all die down with it.
std::vector<tb::Prefab> FireKinds();

// The extinguisher's flared horn along +Y, its mouth at the top (0.42 up), and the hose's cuff.
std::shared_ptr<tb::Mesh> HornMesh();

// The mist the horn blows, along the object's +Z; played by the nozzle while a finger is down.
tb::ParticleSystem* AddMist(tb::SceneObject& object);
// Steam puffed out where a fire dies: emitted at a point, never playing on its own.
tb::ParticleSystem* AddSteam(toykit::Obj& object);

}  // namespace FireExti
