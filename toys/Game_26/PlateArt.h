#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Templates.h"

namespace tb {
class Mesh;
class SceneObject;
class Transform;
class Texture2D;
}  // namespace tb

namespace Game_26 {

// Turned china and enamel: a dinner plate and a bowl of glazed china with a painted cobalt rim, a
// gold line and a ring of small flowers (breakable), and white camping plates of enamel with a
// navy rim (not). Each a template of its own, ready to be thrown.
std::vector<tb::Prefab> ChinaPlates();
std::vector<tb::Prefab> EnamelPlates();
// A dinner plate to look at only (the stack the throws come from): no body, no collider.
tb::SceneObject* StackedPlate(tb::Transform* parent);

// The room: glazed wall tiles, and terracotta floor tiles, each repeating once per `tile` metres.
std::shared_ptr<tb::Texture2D> WallTiles();
std::shared_ptr<tb::Texture2D> FloorTiles();
std::shared_ptr<tb::Mesh> TiledQuad(float width, float height, float tile);

}  // namespace Game_26
