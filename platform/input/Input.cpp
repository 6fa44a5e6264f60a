/*
 * Forwards static input queries to the one InputSystem currently set, and gives a neutral answer
 * when there is none. Each call checks the shared pointer first, so queries are valid before a
 * system is set and after it is gone. The pointer is a plain global without locking, so setting
 * and querying belong on one thread.
 */
#include "platform/input/Input.h"

namespace tb {
namespace {

InputSystem* gCurrent = nullptr;
// Touches returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<Touch> kNoTouches;

}  // namespace

void Input::SetCurrent(InputSystem* system) {
    gCurrent = system;
}
InputSystem* Input::Current() {
    return gCurrent;
}

bool Input::GetMouseButton(int button) {
    return gCurrent && gCurrent->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return gCurrent && gCurrent->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return gCurrent && gCurrent->GetMouseButtonUp(button);
}
Vector3 Input::MousePosition() {
    // Without a system the position is the origin, which callers cannot tell from a real pointer
    // at 0,0.
    return gCurrent ? gCurrent->MousePosition() : Vector3{0.0f, 0.0f, 0.0f};
}
Vector2 Input::MouseScrollDelta() {
    return gCurrent ? gCurrent->MouseScrollDelta() : Vector2{0.0f, 0.0f};
}

int Input::TouchCount() {
    return gCurrent ? gCurrent->TouchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return gCurrent ? gCurrent->GetTouch(index) : Touch{};
}
const std::vector<Touch>& Input::Touches() {
    return gCurrent ? gCurrent->Touches() : kNoTouches;
}

bool Input::GetKey(KeyCode key) {
    return gCurrent && gCurrent->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return gCurrent && gCurrent->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return gCurrent && gCurrent->GetKeyUp(key);
}
bool Input::AnyKey() {
    return gCurrent && gCurrent->AnyKey();
}
bool Input::AnyKeyDown() {
    return gCurrent && gCurrent->AnyKeyDown();
}

Vector3 Input::Acceleration() {
    // The fallback is the system's rest value rather than a zero vector written here, unlike the
    // position queries.
    return gCurrent ? gCurrent->Acceleration() : InputSystem::RestAcceleration;
}

bool Input::PointerDown() {
    return gCurrent && gCurrent->PointerDown();
}
bool Input::PointerHeld() {
    return gCurrent && gCurrent->PointerHeld();
}
bool Input::PointerUp() {
    return gCurrent && gCurrent->PointerUp();
}
Vector3 Input::PointerPosition() {
    return gCurrent ? gCurrent->PointerPosition() : Vector3{0.0f, 0.0f, 0.0f};
}
bool Input::IsPointerOverUI(int pointerId) {
    return gCurrent && gCurrent->IsPointerOverUI(pointerId);
}

}  // namespace tb
