#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {

class Graphic;

// Base of the widgets a player presses: interactivity (its own flag and the canvas groups above),
// a colour-tint transition of a target graphic, and an optional press scale.
class Selectable : public UiBehaviour {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.82f, 0.82f, 0.82f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // The scale, relative to the resting scale, while pressed (1 = none).
    float PressScale() const { return pressScale_; }
    void SetPressScale(float s) { pressScale_ = s; }

    State CurrentState() const;
    bool IsPressed() const { return pressed_; }

    uint32_t HandledEvents() const override { return UiEventEnter | UiEventExit | UiEventDown | UiEventUp; }
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    Color TintFor(State s) const;
    void SnapTransition();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    float pressScale_ = 1.0f;
    bool pressed_ = false;
    bool hovered_ = false;
    int pressingPointer_ = -2;
    // Colour fade in progress: from, to, elapsed.
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeElapsed_ = 0;
    State shownState_ = State::Normal;
    bool scaleCaptured_ = false;
    Vector3 restScale_{1, 1, 1};
    float scaleBlend_ = 0;  // 0 at rest, 1 fully pressed
};

}  // namespace tb
