#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tb {

class Graphic;

// An on/off switch: a click flips it; its graphic (a check mark or a knob) shows while on.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* g);

    uint32_t HandledEvents() const override { return Selectable::HandledEvents() | UiEventClick; }
    void OnPointerClick(PointerEventData& e) override;

private:
    void Show();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace tb
