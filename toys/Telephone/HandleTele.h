#pragma once

#include "platform/engine/Component.h"
#include "platform/input/Touch.h"
#include "platform/tween/TweenHandle.h"

namespace Telephone {

// The handset: pressed, it lifts off the cradle; once up, the first finger's vertical drag slides
// it along the desk; let go, it is set down, and set down on the cradle it hangs up (the typed
// line is cleared). Lifting and setting down are one motion at a time: each cuts off the other.
class HandleTele : public tb::Component {
public:
    static constexpr float kX = 1.041806f;
    static constexpr float kLiftedY = 2.5f;
    static constexpr float kRestY = 1.18f;
    static constexpr float kLiftSeconds = 0.15f;
    static constexpr float kDropSeconds = 0.25f;
    static constexpr float kDragPerPixel = -0.005f;
    static constexpr float kReach = 3.5f;
    // The cradle, strictly between these local z.
    static constexpr float kCradleNear = -2.0f;
    static constexpr float kCradleFar = -0.9f;

    bool isClick = false;
    tb::Touch touch;

    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void SetDown();

    tb::TweenHandle motion_;
};

}  // namespace Telephone
