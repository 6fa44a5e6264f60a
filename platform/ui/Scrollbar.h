#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tb {

class RectTransform;

// A handle of relative `size` (0..1) that slides along its track; value 0..1 is its place. With
// BottomToTop, value 1 puts the handle at the top, matching a scroll view's position.
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* r);

    uint32_t HandledEvents() const override {
        return Selectable::HandledEvents() | UiEventInitializePotentialDrag | UiEventBeginDrag | UiEventDrag |
               UiEventEndDrag;
    }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void DragTo(const PointerEventData& e);
    RectTransform* TrackRect() const;
    int Axis() const;
    bool Reversed() const;

    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::BottomToTop;
    Ref<RectTransform> handle_;
    float grabOffset_ = 0;  // pointer minus handle start, in track units
    int depth_ = 0;
};

}  // namespace tb
