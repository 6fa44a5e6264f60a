/*
 * Invokes the click listeners from two entries: a pointer click, which silently does nothing on an
 * inactive or non-interactable button, and a direct Click, which returns false and can report
 * which condition refused it.
 */
#include "platform/ui/Button.h"

#include "platform/engine/SceneObject.h"

namespace tb {

Button::Button() {
    SetPressScale(0.95f);
}

bool Button::Click(std::string* whyNot) {
    if (!Owner().ActiveInHierarchy() || !Enabled()) {
        if (whyNot) *whyNot = "button '" + Owner().Path() + "' is not active";
        return false;
    }
    if (!IsInteractable()) {
        if (whyNot) *whyNot = "button '" + Owner().Path() + "' is not interactable";
        return false;
    }
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace tb
