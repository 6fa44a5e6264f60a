#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {
class Mesh;
}

// The board's layout and meshes. Keys are on a 0.5 pitch ("units"), five rows of 11.5 units,
// in the board's frame: x to the right, z away from the player, the plate's top at y = 0.
namespace Keyboard::KeyboardModel {

inline constexpr float kPitch = 0.5f;
inline constexpr float kRowUnits = 11.5f;
inline constexpr int kRows = 5;

// What a keycap is for, which sets its colour.
enum class Cap { Letter, Modifier, Accent, Space };

struct KeySpot {
    std::string legend;
    float units = 1.0f;
    Cap cap = Cap::Letter;
    // The middle of the key on the plate (y 0).
    tb::Vector3 centre;
};

// Every key, row by row from the number row down to the space bar.
const std::vector<KeySpot>& Layout();

// A keycap `units` wide about its own origin: a skirt and a dished top, from y -0.06 to 0.16.
std::shared_ptr<tb::Mesh> Keycap(float units);
// The switch under every cap, a dark housing on the plate and its stem: one mesh for the board.
std::shared_ptr<tb::Mesh> Switches();
// The dark aluminium case, its top flush with the plate, and its darker plate inset.
std::shared_ptr<tb::Mesh> Case();
std::shared_ptr<tb::Mesh> Plate();

}  // namespace Keyboard::KeyboardModel
