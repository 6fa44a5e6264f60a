/*
 * Turns a screen size into a canvas scale from a reference resolution and a width-to-height blend.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"

namespace tb {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // ComputeScale divides by both sides, so a zero, negative or NaN side is refused and the old
    // value stays.
    if (!(r.x > 0.0f && r.y > 0.0f)) {
        LogWarning("CanvasScaler: reference resolution ", r.x, " x ", r.y, " is not positive; keeping ",
                   reference_.x, " x ", reference_.y);
        return;
    }
    reference_ = r;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // With a 1080 x 1920 reference, a 2160 x 960 screen gives logs of 1 and -1; a 0.5 match blends
    // them to 0, a scale of 1.
    const float logW = std::log2(static_cast<float>(screenWidth) / reference_.x);
    const float logH = std::log2(static_cast<float>(screenHeight) / reference_.y);
    return std::exp2(Mathf::Lerp(logW, logH, match_));
}

void CanvasScaler::DumpFields(nlohmann::json& out) const {
    out["referenceResolution"] = {reference_.x, reference_.y};
    out["matchWidthOrHeight"] = match_;
}

}  // namespace tb
