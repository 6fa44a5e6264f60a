#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace tb {
class Texture2D;
}

namespace toykit {

// Wooden boards side by side across the texture (x), the grain running along it (y): a lane's
// maple, a tabletop's planks, a rail's walnut. Each board has a tone of its own and a dark seam
// at its edge; the grain is rings that waver. Repeats seamlessly both ways.
struct WoodStyle {
    std::string name = "wood";
    tb::Color light{0.86f, 0.66f, 0.42f};
    tb::Color dark{0.62f, 0.42f, 0.24f};
    int width = 256;
    int height = 256;
    int boards = 1;
    // Grain lines across one board, and how far they waver (in lines).
    float rings = 5.0f;
    float figure = 1.4f;
    // How much the boards' tones differ, and how dark the seams between them are (0: no seams).
    float boardTone = 0.08f;
    float seam = 0.3f;
    uint32_t seed = 0;
};

// Cloth: soft blotches of the weave and loose fibres over `color`, the nap a little brighter along
// one way than across it. Repeats seamlessly both ways.
struct FeltStyle {
    std::string name = "felt";
    tb::Color color{0.16f, 0.50f, 0.30f};
    int size = 128;
    float blotch = 0.12f;
    float fibre = 0.10f;
    // Brightness of the stripes of the nap along y (0: none).
    float nap = 0.04f;
    uint32_t seed = 0;
};

// Trilinear and repeating; readable, so a toy may paint on top (lane arrows) and Apply again.
std::shared_ptr<tb::Texture2D> MakeWoodTexture(const WoodStyle& style);
std::shared_ptr<tb::Texture2D> MakeFeltTexture(const FeltStyle& style);

}  // namespace toykit
