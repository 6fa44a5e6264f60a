#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_10 {

// The picture on the toy's tile: a glossy, smiling tooth with twinkles on a mint badge.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy teeth care", TileSilhouette, PaintTile};

}  // namespace Game_10
