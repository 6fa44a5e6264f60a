#pragma once

namespace tb {
class Scene;
}

namespace Game_64 {

// The layer the pointer ray checks: the bubbles'.
constexpr int kBubbleLayer = 8;

struct BoardOptions {
    // Drag-popping with the automatic turn-over, or single pops with turning by hand.
    bool autoRotate = true;
    bool ui = true;
};

// The pop board: the shapes (heart first, the others hidden) under the controller, their pops,
// and along the bottom the shape buttons and the colour swatches.
void BuildScene(tb::Scene& scene);
// The same in either mode. Shapes are named "Heart", "Star", "Circle", "Octopus", their bubbles
// "<shape>_Bubble_<k>"; the shape buttons "ToyCanvas/Shapes/Shape_<name>".
void BuildBoard(const BoardOptions& options);

}  // namespace Game_64
