#pragma once

#include <variant>

#include "platform/input/KeyCode.h"
#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// What can be fed to the InputSystem, one value per call of its Feed functions. A recorder that
// listens to the feed sees these exactly as the system queues them.
struct MouseButtonEvent {
    int button;
    bool down;
    Vector2 position;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct MouseWheelEvent {
    Vector2 delta;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
struct AccelerationEvent {
    Vector3 value;
};
struct FocusLostEvent {};

using InputEvent = std::variant<MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, KeyEvent, TouchEvent,
                                AccelerationEvent, FocusLostEvent>;

}  // namespace tb
