#pragma once

#include <memory>

#include "platform/engine/Templates.h"
#include "toys/Game_PopItDice/BoardDesign.h"

namespace Game_PopItDice {

// The layer of the bubbles' colliders, which the pointer ray checks.
inline constexpr int kBubbleLayer = 8;

// A board template: a BoardChess at the root, "Middle" (the tilting pivot, its forward axis up,
// holding the plate, the bumper, the colliders the dice roll on and the two halves) and
// "MiddlePoint" (where the dice are thrown). The meshes are made once, when the template is.
tb::Prefab MakeBoardTemplate(const BoardDesign& design);

// Where on the board the dice are thrown, above the middle of the strip.
inline constexpr float kMiddlePointHeight = 0.2f;

}  // namespace Game_PopItDice
