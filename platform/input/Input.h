#pragma once

#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// Static access to the engine's InputSystem, for components that have no other way to reach it.
// The engine sets the current system; with none set every query answers "nothing pressed".
// The pointer is not owned, and an InputSystem clears it when it is destroyed.
class Input {
public:
    Input() = delete;

    static void SetCurrent(InputSystem* system);
    static InputSystem* Current();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();

    static Vector3 Acceleration();

    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vector3 PointerPosition();
    static bool IsPointerOverUI(int pointerId = -1);
};

}  // namespace tb
