/*
 * Turns raw pointer input into press state for the scene, hiding a press that began over the UI.
 * Update stores the flags and where the pointer came from and is now, and Path splits the line
 * between the two into points.
 */
#include "toys/kit/ScenePress.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace toykit {

void ScenePress::Update() {
    const bool down = tb::Input::PointerDown();
    const bool held = tb::Input::PointerHeld();
    const bool up = tb::Input::PointerUp();
    if (down) blocked_ = tb::Input::IsPointerOverUI();
    // Reads last frame's flags, so it must come before they are overwritten.
    const bool wasHeld = held_ && !up_;
    down_ = !blocked_ && down;
    held_ = !blocked_ && held;
    const tb::Vector3 now = tb::Input::PointerPosition();
    from_ = wasHeld && held_ && !down_ ? at_ : now;
    at_ = now;
    up_ = !blocked_ && up;
    // Cleared after the flags are set, so the release of a blocked press stays hidden too.
    if (up || !held) blocked_ = false;
}

tb::Vector3 ScenePress::Position() const {
    return tb::Input::PointerPosition();
}

std::vector<tb::Vector3> ScenePress::Path(float step) const {
    std::vector<tb::Vector3> points;
    if (!held_) return points;
    // 20 pixels at a step of 6 give 4 points, 5 apart.
    const float length = tb::Vector3::Distance(from_, at_);
    // A pointer flung far off the screen is followed coarsely, never point by point.
    const int steps = step > 0.0f && std::isfinite(length)
                          ? std::clamp(static_cast<int>(std::min(std::ceil(length / step), 256.0f)), 1, 256)
                          : 1;
    for (int i = 1; i <= steps; ++i)
        points.push_back(tb::Vector3::Lerp(from_, at_, static_cast<float>(i) / static_cast<float>(steps)));
    return points;
}

}  // namespace toykit
