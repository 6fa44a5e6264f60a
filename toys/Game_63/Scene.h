#pragma once

namespace tb {
class Scene;
}

namespace Game_63 {

// The layer the pointer ray checks: the bubbles'.
constexpr int kBubbleLayer = 8;

struct SheetOptions {
    int columns = 6;
    int rows = 6;
    bool swatches = true;
};

// The pop-it sheet in front of a fixed camera: a soft silicone plate of rainbow bubbles on the
// sheet's root (which turns), its pop sounds, a light, and the colour swatches along the bottom.
void BuildScene(tb::Scene& scene);
// The same with another grid, for tests and benchmarks; bubbles are named "Bubble_<row>_<column>",
// row 0 at the top and column 0 on the left as the camera first sees the sheet.
void BuildSheet(const SheetOptions& options);

}  // namespace Game_63
