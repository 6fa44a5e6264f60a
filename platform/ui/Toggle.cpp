/*
 * Flips a two-state switch on a click and keeps its graphic in step.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace tb {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change before listeners run, so they see the new value.
    isOn_ = on;
    Show();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::SetCheckGraphic(Graphic* g) {
    graphic_ = g;
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace tb
