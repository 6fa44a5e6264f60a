/*
 * Turns the chalk's position into canvas coordinates once a frame and lays a stamp or a stroke
 * there. The last coordinates are kept between frames and count only while `drawing_` is true.
 */
#include "toys/Chalk/ChalkMarks.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "toys/Chalk/ChalkMove.h"

namespace Chalk {

namespace {

// Stamps along a line, in brush radii: at most half a radius apart, so the line has no beads.
constexpr float kSpacing = 0.5f;

}  // namespace

tb::Vector2 ChalkMarks::UvAt(tb::Vector3 world) const {
    // The origin falls on (0.5, 0.5), and a local x of half the width on 1.
    const tb::Vector3 local = GetTransform().InverseTransformPoint(world);
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f};
}

void ChalkMarks::LateUpdate() {
    const ChalkMove* stick = chalk.Get();
    if (!stick || !stick->isClicking || !canvas) {
        drawing_ = false;
        return;
    }
    const tb::Vector2 uv = UvAt(stick->GetTransform().Position());
    tb::Brush brush = stick->cleaning ? spongeBrush : chalkBrush;
    if (!stick->cleaning) {
        // ChalkColor is opaque, so the brush's own opacity is saved and put back.
        const float opacity = brush.color.a;
        brush.color = stick->ChalkColor();
        brush.color.a = opacity;
    }
    // A press stamps even if `drawing_` is still set, so no stroke runs from the old place.
    if (!drawing_ || stick->PressedThisFrame()) {
        canvas->Stamp(uv, brush);
    } else {
        canvas->Stroke(lastUv_, uv, brush, kSpacing);
    }
    drawing_ = true;
    lastUv_ = uv;
}

void ChalkMarks::DumpFields(nlohmann::json& out) const {
    out["drawing"] = drawing_;
    size_t marked = 0;
    if (canvas && canvas->GetTexture()->IsReadable()) {
        const auto& bytes = canvas->GetTexture()->PixelBytes();
        // Alpha is the fourth byte of each texel.
        for (size_t i = 3; i < bytes.size(); i += 4) marked += bytes[i] > 0 ? 1 : 0;
    }
    out["markedTexels"] = marked;
    out["readable"] = canvas && canvas->GetTexture()->IsReadable();
}

}  // namespace Chalk
