/*
 * Turns the controller's named messages into virtual calls, so a control need only override Action
 * or DeAction. A subclass with its own Awake must call this one, or it hears neither.
 */
#include "toys/Game_46/CubeControl.h"

#include "platform/audio/AudioSource.h"
#include "toys/Game_46/FixgetCubeController.h"

namespace Game_46 {

void CubeControl::Awake() {
    RegisterMessage("Action", [this](const std::any&) { Action(); });
    RegisterMessage("DeAction", [this](const std::any&) { DeAction(); });
}

// Null while there is no controller.
tb::AudioSource* CubeControl::SharedSource() {
    FixgetCubeController* controller = FixgetCubeController::Instance();
    return controller ? controller->audioSource.Get() : nullptr;
}

}  // namespace Game_46
