#pragma once

namespace tb {
class Scene;
}

namespace Game_58 {

// The layer the pointer ray checks: the skin's.
constexpr int kBallLayer = 10;

struct BallOptions {
    int cells = 42;
    // Of the skin's UV sphere: around and from pole to pole.
    int longitudeSegments = 192;
    int latitudeSegments = 96;
    bool buttons = true;
};

// The stress ball in front of a fixed camera: "Ball" (the controller and the squish loop) with its
// skin "Ball/Skin" and beads "Ball/Beads/Bead_<k>", and along the bottom the spin button
// "ToyCanvas/Buttons/Spin" and the skin buttons "ToyCanvas/Buttons/Skin_<name>".
void BuildScene(tb::Scene& scene);
void BuildBall(const BallOptions& options);

}  // namespace Game_58
