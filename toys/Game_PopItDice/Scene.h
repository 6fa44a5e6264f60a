#pragma once

namespace tb {
class Scene;
}

namespace Game_PopItDice {

// The pop-it dice duel: a camera looking down at the table from player 1's side, a soft key
// light with shadows, the two dice, the rules' controller with its throw points and sounds, and
// the HUD, which offers the boards of the "BoardData" catalogue (registered here).
void BuildScene(tb::Scene& scene);

}  // namespace Game_PopItDice
