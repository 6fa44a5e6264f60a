#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace tb {
class Texture2D;
}

namespace toykit {

// Soft pastel patterns for toys whose buttons reskin them (a stress ball, a slime), since the game
// ships no image files. Every pattern repeats seamlessly across u, so it wraps round a sphere.
enum class Pattern {
    Marble,   // veins of the accent through the base
    Dots,     // polka dots
    Stripes,  // diagonal bands
    Swirl,    // soft waves of the accent
};

struct PatternStyle {
    std::string name;  // the texture's name, which the toys report when it is chosen
    Pattern pattern = Pattern::Marble;
    tb::Color base = tb::Color::white();
    tb::Color accent = tb::Color(1.0f, 0.8f, 0.9f);
    int width = 256;
    int height = 128;
    uint32_t seed = 0;
};

// Trilinear (with mip levels) and repeating.
std::shared_ptr<tb::Texture2D> MakePatternTexture(const PatternStyle& style);

}  // namespace toykit
