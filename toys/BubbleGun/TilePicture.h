#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace BubbleGun {

// The picture on the toy's tile: a mint toy gun with a pink wand blowing three bubbles.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy bubble gun", TileSilhouette, PaintTile};

}  // namespace BubbleGun
