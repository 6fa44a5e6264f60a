#pragma once

namespace tb {
class Scene;
}

namespace Game_50 {

// A glossy green toy crocodile on a table, its mouth wide open toward the player, seen from the
// front and above: five white teeth round the front of the pink gum ("Croc/Teeth/Tooth_0" …, on
// the teeth's layer, their forward out of the gum) and the upper jaw ("Croc/Top") open on its
// hinge at the back, with yellow eyes. The controller is on "Croc".
void BuildScene(tb::Scene& scene);

}  // namespace Game_50
