#pragma once

namespace tb {
class Scene;
}

namespace Game_42 {

// The layer the pointer ray checks: the boards and the nails.
constexpr int kBoardLayer = 8;

struct HammerOptions {
    int nails = 12;
};

// Rusty nails in a pine board, and the hammer that drives them: two boards ("Board_A" in view,
// "Board_B" waiting off to the right), the nails ("Nails/Nail_<k>"), the hammer rig ("Hammer",
// its arm "Hammer/Arm"), sparks, smoke and the counter.
void BuildScene(tb::Scene& scene);
void BuildHammer(const HammerOptions& options);

}  // namespace Game_42
