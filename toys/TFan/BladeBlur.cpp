/*
 * Crossfades two materials by the fan's share of top speed, writing colours only when that share
 * changes.
 */
#include "toys/TFan/BladeBlur.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "toys/TFan/FanController.h"

namespace TFan {

void BladeBlur::LateUpdate() {
    const FanController* f = fan.Get();
    if (!f || !blades || !disc) return;
    const float t = std::clamp(f->speed / f->maxSpeed, 0.0f, 1.0f);
    if (t == shown_) return;
    shown_ = t;
    // At half speed the blades keep 0.65 of their alpha and the disc has 0.25.
    blades->SetMainColor(bladeColor.WithAlpha(bladeColor.a * (1.0f - 0.7f * t)));
    disc->SetMainColor(discColor.WithAlpha(discColor.a * t * t));
}

}  // namespace TFan
