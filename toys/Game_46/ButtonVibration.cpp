/*
 * Sends a haptic tap on a press, and on each drag event while isOnVibrate is set, which the enter
 * and exit events switch.
 */
#include "toys/Game_46/ButtonVibration.h"

#include "toys/kit/ToyFeedback.h"

namespace Game_46 {

void ButtonVibration::OnPointerDown(tb::PointerEventData&) {
    toykit::ToyFeedback::HapticTap();
}

void ButtonVibration::OnPointerEnter(tb::PointerEventData&) {
    isOnVibrate = true;
}

void ButtonVibration::OnPointerExit(tb::PointerEventData&) {
    isOnVibrate = false;
}

void ButtonVibration::OnDrag(tb::PointerEventData&) {
    if (isOnVibrate) toykit::ToyFeedback::HapticTap();
}

}  // namespace Game_46
