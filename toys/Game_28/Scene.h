#pragma once

namespace tb {
class Scene;
}

namespace Game_28 {

// A pink flower on a green stem with two leaves, standing in soft grass under a spring sky, its
// head turned up toward the player: ten petals in two rings of five ("Flower/Petal_0" …, on the
// petals' layer, each with a light body) round a golden dome. The controller is on "Flower",
// the ground's landing check on "Ground" and on each leaf; "FlowerCanvas/Count" shows the count.
void BuildScene(tb::Scene& scene);

}  // namespace Game_28
