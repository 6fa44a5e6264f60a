/*
 * Runs the end of a round: OnReset locks play once no pin is active, and DoEndLevel then resets
 * the pins, waits, and reports through the callback.
 */
#include "toys/GameAdd_Bowling/PinController.h"

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/GameAdd_Bowling/Bowling.h"

namespace GameAdd_Bowling {

void PinController::Start() {
    // Cleared first, so a second Start does not list the pins twice.
    bowlings.clear();
    for (Bowling* pin : GetComponentsInChildren<Bowling>(true)) bowlings.emplace_back(pin);
}

bool PinController::AnyPinLeft() const {
    for (const tb::Transform* child : GetTransform().Children()) {
        if (child->Owner().ActiveSelf()) return true;
    }
    return false;
}

void PinController::OnReset(bool& isCanDrag, std::function<void()> callBack) {
    if (bowlings.empty()) {
        // Without pins the rack would "reset" every second and keep the lane locked.
        tb::LogOnce("GameAdd_Bowling.no-pins", tb::LogLevel::Error, "PinController: the rack has no pins");
        return;
    }
    if (AnyPinLeft()) return;
    // Cleared here and not in the routine, which would have to keep the caller's reference across
    // its wait.
    isCanDrag = false;
    StartRoutine(DoEndLevel(std::move(callBack)));
}

tb::Routine PinController::DoEndLevel(std::function<void()> callBack) {
    for (const tb::Ref<Bowling>& pin : bowlings) {
        // A pin destroyed in the meantime gives null and is skipped.
        if (Bowling* p = pin.Get()) p->OnReset();
    }
    co_await tb::Seconds(kEndLevelSeconds);
    if (callBack) callBack();
}

}  // namespace GameAdd_Bowling
