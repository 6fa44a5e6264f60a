#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiEvent.h"

namespace tb {

class RectTransform;
class Scrollbar;

// A content rectangle dragged inside a viewport. Released, it keeps moving and slows down by the
// deceleration rate (the share of speed left after one second); past an end it springs back
// (Elastic, with a rubber-band pull while dragged) or stops there (Clamped). The wheel scrolls by
// `scrollSensitivity` canvas units per step. Positions are normalised 0..1 per axis, 1 being the
// top (and the right), and announced through onValueChanged when they change.
class ScrollRect : public UiBehaviour {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible window; by default the scroll view's own rectangle. Content is its child.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) { horizontal_ = horizontal, vertical_ = vertical; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e > 0.001f ? e : 0.001f; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r);
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    Scrollbar* VerticalScrollbar() const { return scrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool Dragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    uint32_t HandledEvents() const override {
        return UiEventInitializePotentialDrag | UiEventBeginDrag | UiEventDrag | UiEventEndDrag |
               UiEventScroll;
    }
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    void AfterMove();
    static float RubberDelta(float overStretch, float viewSize);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> scrollbar_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60.0f;

    Vector2 velocity_{};
    bool dragging_ = false;
    int dragPointer_ = -2;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace tb
