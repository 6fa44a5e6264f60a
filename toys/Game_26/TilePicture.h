#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_26 {

// The picture on the toy's tile: a white plate with a cobalt rim breaking in three, chips
// flying off it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy plate smash", TileSilhouette, PaintTile};

}  // namespace Game_26
