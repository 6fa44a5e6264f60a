#pragma once

#include "platform/ui/UiBehaviour.h"

namespace Game_46 {

// The buzz pad, on the screen rather than the cube: a press buzzes once, and dragging over it
// keeps buzzing.
class ButtonVibration : public tb::UiBehaviour {
public:
    bool isOnVibrate = false;

    uint32_t HandledEvents() const override {
        return tb::UiEventDown | tb::UiEventEnter | tb::UiEventExit | tb::UiEventDrag |
               tb::UiEventInitializePotentialDrag | tb::UiEventBeginDrag;
    }
    void OnPointerDown(tb::PointerEventData& e) override;
    void OnPointerEnter(tb::PointerEventData& e) override;
    void OnPointerExit(tb::PointerEventData& e) override;
    void OnDrag(tb::PointerEventData& e) override;
};

}  // namespace Game_46
