#pragma once

#include "platform/math/Vector3.h"

namespace tb {
class Scene;
}

namespace GameAdd_StretchBall {

struct TableOptions {
    // The ball's turn about the vertical and its scale: its stripes run at a slant.
    float ballYaw = 30.0f;
    tb::Vector3 ballScale = tb::Vector3::one();
    // Off: the scene without its ball, as broken scene data would leave it.
    bool ball = true;
};

// A felt table seen from above with wooden rails at the screen's edges and a striped rubber ball
// to stretch and fling; the controller ("StretchBallToy") carries the creak loop.
void BuildScene(tb::Scene& scene);
void BuildTable(const TableOptions& options);

}  // namespace GameAdd_StretchBall
