#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "toys/Game_49/Table.h"

namespace tb {
class Animator;
class Material;
class Mesh;
class Texture2D;
class Transform;
}  // namespace tb

// How the table looks: a navy-to-violet playfield under white rails, neon-ringed bumpers, white
// flippers, a chrome ball, yellow stars and amber lamps.
namespace Game_49::TableArt {

inline constexpr tb::Color kAmber{1.0f, 0.62f, 0.16f};

// The playfield, the inner outline as a thin slab with its picture on the front.
std::shared_ptr<tb::Mesh> PlayfieldMesh();
std::shared_ptr<tb::Material> PlayfieldMaterial();
// The dark cabinet around the playfield, standing up from it at the edge.
std::shared_ptr<tb::Mesh> CabinetMesh();
std::shared_ptr<tb::Material> CabinetMaterial();
// The white rails along the edge, on the cabinet's lip (in place: no transform needed).
std::shared_ptr<tb::Mesh> RailMesh();
std::shared_ptr<tb::Material> RailMaterial();

// The apron over the drain below the flippers, with its white edge: the ball drains under it
// and is kicked back out from under it.
std::shared_ptr<tb::Mesh> ApronMesh();
std::shared_ptr<tb::Mesh> ApronEdgeMesh();

std::shared_ptr<tb::Mesh> FlipperMesh(const Table::FlipperSpec& flipper);
std::shared_ptr<tb::Material> FlipperMaterial();

// A bumper's picture under `parent` (its skirt, cap and neon ring), with an animator whose
// "BumperHit" flashes the ring and kicks the cap.
tb::Animator* BuildBumperLook(tb::Transform* parent, float radius, tb::Color neon);
tb::Color BumperNeon(size_t index);

std::shared_ptr<tb::Mesh> BallMesh();
std::shared_ptr<tb::Material> ChromeMaterial();

// A star's picture (the star and its glow) under `parent`, with an animator: "Idle" turns it,
// "StarSpawn" pops it up, "StarHit" bursts it away, leaving it hidden until the next spawn.
tb::Animator* BuildStarLook(tb::Transform* parent);

// A strip of round lamps at `centres`: one mesh, a submesh and an unlit material per lamp.
struct LampStrip {
    std::shared_ptr<tb::Mesh> mesh;
    std::vector<std::shared_ptr<tb::Material>> materials;
};
LampStrip MakeLampStrip(const std::vector<tb::Vector2>& centres);

}  // namespace Game_49::TableArt
