#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class RectTransform;
}

// Soft bubbles drifting up the home screen's background, each at its own speed and sway, coming
// back in at the bottom when they leave at the top. Purely for looks.
class FloatingBubbles : public tb::Component {
public:
    struct Bubble {
        tb::Ref<tb::RectTransform> rect;
        float speed = 40;  // canvas units per second
        float sway = 30;   // canvas units either side
        float phase = 0;   // radians
        float baseX = 0;
    };
    std::vector<Bubble> bubbles;
    // The height of the band they rise through, in canvas units.
    float height = 2400;

    void Update() override;

private:
    float elapsed_ = 0;
};
