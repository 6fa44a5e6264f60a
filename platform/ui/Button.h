#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tb {

// Calls its click listeners when pressed and released over it while interactable. A press that
// turns into a drag (in a scroll view) is not a click. Buttons scale to 0.95 while pressed.
class Button : public Selectable {
public:
    Button();

    UiEvent<> onClick;

    // Clicks as a tap would (the automation driver's `click`); false, with the reason, when the
    // button cannot be clicked now.
    bool Click(std::string* whyNot = nullptr);

    uint32_t HandledEvents() const override { return Selectable::HandledEvents() | UiEventClick; }
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace tb
