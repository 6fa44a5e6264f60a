#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

// The hand pump's meshes, in metres of a toy pump standing on the floor (y = 0).
namespace Game_54::PumpModel {

// The barrel's axis and its top, where the rod goes in.
inline constexpr float kBarrelRadius = 0.17f;
inline constexpr float kBarrelTop = 1.55f;

// The foot plate the player stands on, the red barrel with its bands and the cap.
std::shared_ptr<tb::Mesh> Foot();
std::shared_ptr<tb::Mesh> Barrel();
std::shared_ptr<tb::Mesh> Bands();
// The handle about its own origin (the middle of the grip): the T of black grips and the chrome
// rod down into the barrel.
std::shared_ptr<tb::Mesh> Grip();
std::shared_ptr<tb::Mesh> Rod();
// The hose along `path`, and the nozzle the balloon's neck sits on (its tip at the origin).
std::shared_ptr<tb::Mesh> Hose(const std::vector<tb::Vector3>& path);
std::shared_ptr<tb::Mesh> Nozzle();

}  // namespace Game_54::PumpModel
