/*
 * Stores the pointer's position at each press and moves nothing.
 */
#include "toys/Game_46/ButtonRotateWithDirection.h"

#include "platform/input/Input.h"

namespace Game_46 {

void ButtonRotateWithDirection::Action() {
    pointerAtPress = tb::Input::PointerPosition();
}

}  // namespace Game_46
