/*
 * Paints one grey level per row, so the shading varies across the line only.
 */
#include "toys/kit/pictures/LineTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace toykit {

std::shared_ptr<tb::Texture2D> CableShadingTexture() {
    auto t = tb::Texture2D::Create(2, 32);
    for (int y = 0; y < 32; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / 32 * 2 - 1;
        const float round = std::sqrt(std::max(0.0f, 1 - v * v));
        // At v = 0.35 the sum comes to about 1.37, so the clamp below flattens the highlight's
        // core to white.
        const float glint = std::exp(-std::pow((v - 0.35f) / 0.12f, 2.0f));
        const float k = std::min(1.0f, 0.35f + 0.55f * round + 0.5f * glint);
        for (int x = 0; x < 2; ++x) t->SetPixel(x, y, tb::Color(k, k, k, 1));
    }
    t->Apply();
    return t;
}

}  // namespace toykit
