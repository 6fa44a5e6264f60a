#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_49 {

// The picture on the toy's tile: a neon-ringed bumper, a chrome ball flying off a white flipper
// and a yellow star.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pinball", TileSilhouette, PaintTile};

}  // namespace Game_49
