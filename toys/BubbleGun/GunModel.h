#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

// The three toy bubble guns, side on, in their own frame: the muzzle's bubble wand toward +x, y
// up, the side the player sees toward -z. Each is one mesh of coloured plastic parts (vertex
// colours), with clear parts apart.
namespace BubbleGun::GunModel {

struct Gun {
    std::string name;
    std::shared_ptr<tb::Mesh> plastic;
    // The clear parts (a bubble tank, a porthole), or null.
    std::shared_ptr<tb::Mesh> clear;
    // The middle of the wand ring, where the bubbles come from.
    tb::Vector3 wand;
    // The button's colour and the gun's side silhouette, for its icon.
    tb::Color buttonColor;
    std::vector<tb::Vector2> outline;
};

// A pastel blaster with a tank of bubble liquid on top, a goldfish blowing from its mouth, and a
// rocket blowing from its nose.
Gun Blaster();
Gun Fish();
Gun Rocket();

}  // namespace BubbleGun::GunModel
