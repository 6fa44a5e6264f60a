#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_PingPong {

struct TableOptions {
    // The toy's own time scale while it is open.
    float timeScale = 1.0f;
    // Off, as broken scene data would leave it: the computer has nowhere to return the ball to.
    bool aiTargets = true;
};

// Table tennis against the computer: a finger drags the red paddle over the near end, the ball
// flies to the far half, and the computer's black paddle slides over to return it.
void BuildScene(tb::Scene& scene);
void BuildTable(const TableOptions& options);

}  // namespace GameAdd_PingPong
