#pragma once

namespace tb {
class Scene;
}

namespace Dice {

// The dice's layer and their faces' (the read casts against the faces' only).
constexpr int kDiceLayer = 8;
constexpr int kFaceLayer = 9;
// Edge of a die.
constexpr float kDieSize = 0.7f;

// Three ivory dice on green felt in a walnut tray seen from above. "Tray" carries the detector
// and its trigger; the dice are "Dice/Die_<k>"; the walls "Tray/MobileWalls" and
// "Tray/TabletWalls" (one is switched on at the first frame); the total is "ToyCanvas/Score"; the
// buttons "ToyCanvas/Count/One", ".../Two", ".../Three" and "ToyCanvas/Roll".
void BuildScene(tb::Scene& scene);

}  // namespace Dice
