#pragma once

namespace tb {
class Scene;
}

namespace Game_70 {

// The layer the tap ray checks: the top and the plunger's knob.
constexpr int kPinLayer = 8;

// A round teal base on a wooden desk with a spinning top in its dish ("Base/Top", tagged "Item"
// where it is hit, its print on "Base/Top/Body/Face") and a chrome plunger through its hub
// ("Base/Plunger"). Three print buttons below ("ToyCanvas/Prints/Print_<name>").
void BuildScene(tb::Scene& scene);

}  // namespace Game_70
