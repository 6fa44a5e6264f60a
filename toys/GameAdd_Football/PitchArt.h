#pragma once

#include <memory>
#include <vector>

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace GameAdd_Football {

// Mown grass in light and dark stripes across the pitch, `tiles` stripe pairs a repeat.
std::shared_ptr<tb::Material> GrassMaterial(float tilesAcross, float tilesAlong);
// The white lines: goal line, goal area, penalty area and arc, and the spot at the origin.
std::shared_ptr<tb::Mesh> PitchLinesMesh();
std::shared_ptr<tb::Material> ChalkMaterial();

// The goal's white posts and crossbar, and the grey stays that hold the net at the back.
std::shared_ptr<tb::Mesh> GoalFrameMesh();
std::shared_ptr<tb::Mesh> GoalStaysMesh();
// The net: sides, roof and back in one surface, the back sagging a little between its stays.
std::shared_ptr<tb::Mesh> NetMesh();
std::shared_ptr<tb::Material> NetMaterial();

// A toy goalkeeper in a bright jersey with big gloves, standing on y = 0 and facing -Z.
std::shared_ptr<tb::Mesh> GoalkeeperMesh();
// Black pentagons on white hexagons, for a ball of the UV sphere's mapping.
std::shared_ptr<tb::Material> BallMaterial();
// Advertising boards round the pitch.
std::shared_ptr<tb::Material> BoardMaterial();

// The kick's deep thud, softer bounces and the metallic ting of the post.
std::vector<std::shared_ptr<tb::AudioClip>> KickThuds();
std::vector<std::shared_ptr<tb::AudioClip>> BounceThuds();
std::shared_ptr<tb::AudioClip> PostTing();

}  // namespace GameAdd_Football
