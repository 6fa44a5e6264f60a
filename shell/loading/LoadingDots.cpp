#include "shell/loading/LoadingDots.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

void LoadingDots::OnEnable() {
    elapsed_ = 0;
}

void LoadingDots::Update() {
    elapsed_ += tb::Time::unscaledDeltaTime();
    for (size_t i = 0; i < dots.size(); ++i) {
        tb::RectTransform* dot = dots[i].Get();
        if (!dot) continue;
        // Each dot hops during the first half of its own turn and rests for the second.
        const float phase = tb::Mathf::Repeat(elapsed_ / period - static_cast<float>(i) * 0.18f, 1.0f);
        const float hop = phase < 0.5f ? std::sin(phase * 2.0f * tb::Mathf::PI) : 0.0f;
        const tb::Vector2 at = dot->AnchoredPosition();
        dot->SetAnchoredPosition({at.x, hop * height});
        const float s = 1.0f + 0.12f * hop;
        dot->SetLocalScale({s, s, 1});
    }
}
