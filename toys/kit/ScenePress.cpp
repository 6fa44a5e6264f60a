#include "toys/kit/ScenePress.h"

#include "platform/input/Input.h"

namespace toykit {

void ScenePress::Update() {
    const bool down = tb::Input::PointerDown();
    const bool held = tb::Input::PointerHeld();
    const bool up = tb::Input::PointerUp();
    if (down) blocked_ = tb::Input::IsPointerOverUI();
    down_ = !blocked_ && down;
    held_ = !blocked_ && held;
    up_ = !blocked_ && up;
    if (up || !held) blocked_ = false;
}

tb::Vector3 ScenePress::Position() const {
    return tb::Input::PointerPosition();
}

}  // namespace toykit
