#pragma once

#include <memory>
#include <string_view>

namespace tb {
class Texture2D;
}

namespace GameAdd_Fluid {

// The toy's textures by resource path. The game ships no image files, so they are made here on
// first use and shared afterwards.
class FluidResources {
public:
    static constexpr std::string_view kDitheringTexture = "Fluid/LDR_RGB1_0";
    static constexpr int kDitheringSize = 64;

    // Null, with a log line, for an unknown path.
    static std::shared_ptr<tb::Texture2D> Load(std::string_view path);

    // A tileable RGB noise whose energy sits in high frequencies (neighbours differ more than
    // white noise would), each channel independent and evenly spread over 0..255.
    static std::shared_ptr<tb::Texture2D> MakeDitheringTexture(int size, unsigned seed);
};

}  // namespace GameAdd_Fluid
