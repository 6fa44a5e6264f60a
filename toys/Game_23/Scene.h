#pragma once

namespace tb {
class Scene;
}

namespace Game_23 {

struct TableOptions {
    // The camera's height above the cloth; the aim must not depend on it.
    float cameraHeight = 10.0f;
    // Off: the scene without its white ball, as broken scene data would leave it.
    bool whiteBall = true;
};

// A green table with walnut rails seen straight from above, fifteen reds racked at its far end and
// the white ball on its spot; the controller ("SnookerToy") plays the clicks and the pots.
void BuildScene(tb::Scene& scene);
void BuildTable(const TableOptions& options);

}  // namespace Game_23
