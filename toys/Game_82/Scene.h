#pragma once

namespace tb {
class Scene;
}

namespace Game_82 {

// The layer the touch rays check: the squishies'.
constexpr int kSquishyLayer = 9;

struct SquishyOptions {
    // Of each squishy's sphere (5: 10,242 vertices); tests use fewer.
    int subdivisions = 5;
    // The gentle breathing of a DeformerSquishy at each squishy's centre.
    bool breath = true;
    bool buttons = true;
};

// The squishies in front of a fixed camera: "Cat" shown, "Peach", "Dumpling" and "Star" hidden, the
// controller "SquishyToys" with its squish loop and clips, and the selection buttons
// "ToyCanvas/Squishies/Button_<name>" along the bottom.
void BuildScene(tb::Scene& scene);
void BuildSquishies(const SquishyOptions& options);

}  // namespace Game_82
