#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class SdfPainter;
class Sprite;
class Texture2D;
class UiSprite;
}  // namespace tb

namespace Chalk {

// The board's pictures, painted as signed-distance art once per process while in use.
namespace ChalkArt {

// A stick of chalk lying at a slant, its worn tip at the sprite's pivot (bottom left), painted in
// light greys so that the renderer's colour tints it.
std::shared_ptr<tb::Sprite> ChalkStickSprite();
// A yellow sponge, centred on its pivot, where it rubs.
std::shared_ptr<tb::Sprite> SpongeSprite();
// The two as icons for the chalk/eraser switch (the stick in white).
std::shared_ptr<tb::UiSprite> ChalkIcon();
std::shared_ptr<tb::UiSprite> SpongeIcon();

// Dark green slate, faintly mottled and clouded by old chalk. Trilinear.
std::shared_ptr<tb::Texture2D> SlateTexture();
// Pale wood with its grain along u. Trilinear and repeating.
std::shared_ptr<tb::Texture2D> WoodTexture();

// Painters shared by the sprites, the icons and the tile: the stick from `tip` up to the right
// along `direction` (unit), `length` long and `radius` thick, in `color`; the sponge in a box.
void PaintChalkStick(tb::SdfPainter& painter, float tipX, float tipY, float angleDegrees, float length,
                     float radius, tb::Color color);
void PaintSponge(tb::SdfPainter& painter, float centreX, float centreY, float halfWidth, float halfHeight,
                 float angleDegrees);

}  // namespace ChalkArt

}  // namespace Chalk
