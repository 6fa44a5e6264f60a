/*
 * Produces one touch list per frame, taking the input's touches or, when there are none, a touch
 * made from the left mouse button. Position and button state carry over between reads, so a toy
 * should call Read every frame for correct phases and deltas, and before IsOverUi.
 */
#include "toys/kit/FingerReader.h"

#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace toykit {

const std::vector<tb::Touch>& FingerReader::Read() {
    const int64_t frame = tb::Time::frameCount();
    if (frame == frame_) return fingers_;
    frame_ = frame;
    fingers_ = tb::Input::Touches();
    fromMouse_ = false;
    const bool pressed = tb::Input::GetMouseButton(0);
    const bool released = tb::Input::GetMouseButtonUp(0);
    const tb::Vector3 m = tb::Input::MousePosition();
    const tb::Vector2 mouse(m.x, m.y);
    if (fingers_.empty() && (pressed || released)) {
        tb::Touch t;
        t.fingerId = kMouseFinger;
        t.position = mouse;
        // The second test catches a press whose down frame was not read. A press and release
        // within one frame gives Ended with a zero delta.
        const bool began = tb::Input::GetMouseButtonDown(0) || !mouseDown_;
        t.deltaPosition = began ? tb::Vector2() : mouse - lastMouse_;
        t.deltaTime = began ? 0.0f : tb::Time::unscaledDeltaTime();
        if (began) pressAt_ = mouse;
        t.rawPosition = pressAt_;
        t.tapCount = 1;
        if (!pressed) {
            t.phase = tb::TouchPhase::Ended;
        } else if (began) {
            t.phase = tb::TouchPhase::Began;
        } else {
            t.phase =
                t.deltaPosition.SqrMagnitude() > 0.0f ? tb::TouchPhase::Moved : tb::TouchPhase::Stationary;
        }
        fingers_.push_back(t);
        fromMouse_ = true;
    }
    mouseDown_ = pressed;
    lastMouse_ = mouse;
    return fingers_;
}

bool FingerReader::IsOverUi(const tb::Touch& finger) const {
    // Pointer id -1 stands for the left mouse button.
    return tb::Input::IsPointerOverUI(fromMouse_ ? -1 : finger.fingerId);
}

}  // namespace toykit
