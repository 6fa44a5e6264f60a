/*
 * Fades the blur rings with the square of the spinner's share of top speed, so 32.5 out of 65
 * shows a quarter of each ring's full alpha.
 */
#include "toys/Game_12/SpinBlur.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "toys/Game_12/SpinnerController.h"

namespace Game_12 {

void SpinBlur::LateUpdate() {
    const SpinnerController* s = spinner.Get();
    if (!s) return;
    const float t = std::clamp(s->_rotateSpeed / SpinnerController::kMaxSpeed, 0.0f, 1.0f);
    // shown_ starts at -1, outside the clamped range, so the first pass always paints.
    if (t == shown_) return;
    shown_ = t;
    for (size_t i = 0; i < rings.size() && i < colors.size(); ++i) {
        if (rings[i]) rings[i]->SetMainColor(colors[i].WithAlpha(colors[i].a * t * t));
    }
}

}  // namespace Game_12
