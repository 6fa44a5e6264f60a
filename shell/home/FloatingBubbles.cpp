/*
 * Moves the bubbles on unscaled time, so they keep drifting when the game clock is slowed or
 * stopped.
 */
#include "shell/home/FloatingBubbles.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

void FloatingBubbles::Update() {
    const float dt = tb::Time::unscaledDeltaTime();
    elapsed_ += dt;
    for (Bubble& b : bubbles) {
        tb::RectTransform* rect = b.rect.Get();
        if (!rect) continue;
        float y = rect->AnchoredPosition().y + b.speed * dt;
        // Keeps the overshoot: with a height of 2400 and a 100 unit bubble, 2410 becomes -90.
        if (y > height) y -= height + rect->SizeDelta().y;
        const float x = b.baseX + b.sway * std::sin(elapsed_ * 0.6f + b.phase);
        rect->SetAnchoredPosition({x, y});
    }
}
