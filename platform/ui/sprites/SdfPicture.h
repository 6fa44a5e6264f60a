#pragma once

#include <string_view>

#include "platform/math/Vector2.h"

namespace tb {

class SdfPainter;

// A picture drawn as signed-distance art in the square [-1, 1], +Y up, for whoever frames it (the
// home menu's toy tiles): its outline, and its colours painted over what the painter already
// holds. Plain functions, so a picture is a constant that costs nothing until it is drawn.
struct SdfPicture {
    // Names the sprite the picture becomes; pictures that share a name share one sprite. A
    // literal, or text that lives as long as the process.
    std::string_view name;
    // The outline as a signed distance, negative inside.
    float (*silhouette)(Vector2 p) = nullptr;
    void (*paint)(SdfPainter& painter) = nullptr;

    bool Drawable() const { return !name.empty() && silhouette && paint; }
};

}  // namespace tb
