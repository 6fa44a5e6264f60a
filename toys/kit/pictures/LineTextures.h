#pragma once

#include <memory>

namespace tb {
class Texture2D;
}

namespace toykit {

// Across a line (v), the shading of a round tube: dark edges, a lit middle and a thin highlight,
// so a flat ribbon that faces the camera reads as a cable. White, for the line's colour to tint.
std::shared_ptr<tb::Texture2D> CableShadingTexture();

}  // namespace toykit
