#pragma once

namespace tb {
class Scene;
}

namespace BubbleGun {

// Three toy bubble guns under a soft sky, one shown at a time, side on with their wands to the
// right: "Guns/Blaster", "Guns/Fish" and "Guns/Rocket", each with its whirr and its stream of
// bubbles ("<gun>/Bubbles"). `Swap` sits on "Guns"; the buttons are "ToyCanvas/Guns/Gun_<name>".
void BuildScene(tb::Scene& scene);

}  // namespace BubbleGun
