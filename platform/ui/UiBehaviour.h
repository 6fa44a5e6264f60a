#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEventData.h"

namespace tb {

class RectTransform;
class Canvas;

// Which pointer events a UI component answers. An event goes to the nearest object, from the one
// hit upwards, that has a component answering it: so in a list of buttons inside a scroll view,
// a click reaches the button and a drag the scroll view.
enum UiEvents : uint32_t {
    UiEventNone = 0,
    UiEventEnter = 1u << 0,
    UiEventExit = 1u << 1,
    UiEventDown = 1u << 2,
    UiEventUp = 1u << 3,
    UiEventClick = 1u << 4,
    UiEventInitializePotentialDrag = 1u << 5,
    UiEventBeginDrag = 1u << 6,
    UiEventDrag = 1u << 7,
    UiEventEndDrag = 1u << 8,
    UiEventScroll = 1u << 9,
};

class ILayoutSource;

// Base of the UI's components: the pointer hooks the event system calls, and quick access to the
// rectangle and canvas. A subclass says which hooks it answers through HandledEvents().
class UiBehaviour : public Component {
public:
    // What the UI system does with a component as it walks a canvas; a virtual answer is far
    // cheaper than trying a cast for each role on every frame.
    enum class Kind { Other, Graphic, LayoutGroup, Fitter, Mask, Group };
    virtual Kind UiKind() const { return Kind::Other; }
    // Non-null for components that tell layout groups how large their object wants to be.
    virtual const ILayoutSource* AsLayoutSource() const { return nullptr; }

    virtual uint32_t HandledEvents() const { return UiEventNone; }
    bool Handles(uint32_t event) const { return (HandledEvents() & event) != 0; }

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}

    // Null when the object was not made with a RectTransform. An object keeps its transform for
    // life, so the answer is worked out once.
    RectTransform* Rect() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

private:
    mutable RectTransform* rect_ = nullptr;
    mutable bool rectKnown_ = false;
};

}  // namespace tb
