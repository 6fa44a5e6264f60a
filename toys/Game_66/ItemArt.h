#pragma once

#include <memory>

namespace tb {
class Texture2D;
}

namespace Game_66 {

// The items' pictures, one square texture each: the outside on the left half, the inside (what a
// cut shows, through the target-region mapper) on the right half.
std::shared_ptr<tb::Texture2D> LoafTexture();
std::shared_ptr<tb::Texture2D> CheeseTexture();
// The layers are painted where the cake's cross-section lands in the right half: `depth` by
// `height`, fitted in and centred.
std::shared_ptr<tb::Texture2D> CakeTexture(float depth, float height);
std::shared_ptr<tb::Texture2D> SoapTexture();
// The melon's rind is painted round the edge of its `depth` by `height` cross-section.
std::shared_ptr<tb::Texture2D> MelonTexture(float depth, float height);

}  // namespace Game_66
