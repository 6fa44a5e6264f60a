#pragma once

#include <memory>

namespace tb {
class Mesh;
}

// The desk fan's parts, in the head's frame (y up, +z the fan's front) and metres of a desk fan:
// the hub of the blades and the cage at kHubHeight, the base's top at kBaseTop.
namespace TFan::FanModel {

inline constexpr float kBaseTop = 0.18f;
inline constexpr float kHubHeight = 0.86f;
inline constexpr float kCageRadius = 0.54f;

// A round two-step base.
std::shared_ptr<tb::Mesh> Base();
// The neck up from the base and the motor housing behind the hub.
std::shared_ptr<tb::Mesh> NeckAndMotor();
// Four broad blades round a hub, about the hub's own origin, turning about +z.
std::shared_ptr<tb::Mesh> Blades();
// A thin disc the size of the blades, about the hub: what spinning blades blur into.
std::shared_ptr<tb::Mesh> BlurDisc();
// The chrome cage about the hub: two rims, a domed front grille of rings and spokes, straight
// spokes behind.
std::shared_ptr<tb::Mesh> Cage();
// The badge in the middle of the grille.
std::shared_ptr<tb::Mesh> Badge();
// A push button's cap, its axis along +z (the button's depth), and the ring it sits in.
std::shared_ptr<tb::Mesh> ButtonCap();
std::shared_ptr<tb::Mesh> ButtonBezel();

}  // namespace TFan::FanModel
