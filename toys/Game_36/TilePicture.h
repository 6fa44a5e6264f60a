#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_36 {

// The picture on the toy's tile: a glossy blue ballpoint pen on a slant, its chrome plunger and
// clip, the point out.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pen clicker", TileSilhouette, PaintTile};

}  // namespace Game_36
