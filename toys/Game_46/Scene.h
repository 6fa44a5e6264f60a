#pragma once

namespace tb {
class Scene;
}

namespace Game_46 {

// The layer the pointer ray checks: the cube and its controls.
constexpr int kCubeLayer = 8;

// The control cube, seen from above and in front: a matte pastel rounded cube ("Cube") whose
// faces carry a dial, a gear and two slide switches (front, "Cube/Front/..."), three push buttons
// (left, "Cube/Push_<k>"), a lever and a rocker (top), a joystick (right), two clicking knobs
// (back) and a pen clicker and a ridge (bottom); on the screen the buzz pad
// ("ToyCanvas/BuzzPad") and the skins ("ToyCanvas/Skins/Skin_<name>").
void BuildScene(tb::Scene& scene);

}  // namespace Game_46
