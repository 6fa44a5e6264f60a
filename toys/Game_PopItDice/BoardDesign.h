#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Game_PopItDice {

// What a board looks like, in its own flat units: x to the right, y toward player 1 (player 2's
// half mirrors player 1's through y = 0), the board's top face at z = 0. Between the halves runs
// a strip without bubbles where the dice land.
struct BoardDesign {
    std::string name;
    std::vector<tb::Vector2> outline;
    // Player 1's bubbles (y > 0), in the order the half lists them; player 2's are their mirror images.
    std::vector<tb::Vector2> bubbles;
    tb::Color plateNear;
    tb::Color plateFar;
    tb::Color plateMiddle;
    tb::Color bubbleNear;
    tb::Color bubbleFar;
    tb::Color rim;
};

// Every board lies within this half-size, so the scene's throw points suit them all.
inline constexpr tb::Vector2 kBoardHalfSize{1.32f, 2.32f};
// Half the width of the strip between the halves.
inline constexpr float kMiddleStrip = 0.36f;

// The boards of the catalogue, in the order the mode screen offers them.
std::vector<BoardDesign> BoardDesigns();

// Bubble centres of player 1's half on a lattice (hex when `hex`) of `pitch`, kept where a bubble
// of outer radius `reach` lies `clearance` inside `outline` and clear of the middle strip.
std::vector<tb::Vector2> FillHalf(const std::vector<tb::Vector2>& outline, float pitch, bool hex, float reach,
                                  float clearance);

}  // namespace Game_PopItDice
