#pragma once

#include <memory>

namespace tb {
class UiSprite;
}

namespace Game_37 {

// The guide's pictures, drawn as signed-distance art at the size they are shown.
namespace BreathArt {

// The halo's and the dots' radii, as fractions of their picture's half width.
inline constexpr float kHaloRadius = 0.8f;
inline constexpr float kGuideRadius = 0.95f;

// A soft glowing disc with a thin halo ring round it: the picture that breathes.
std::shared_ptr<tb::UiSprite> GlowDisc();
// A faint dotted ring the disc fills at the top of a breath in.
std::shared_ptr<tb::UiSprite> GuideRing();

}  // namespace BreathArt

}  // namespace Game_37
