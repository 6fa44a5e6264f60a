#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_34 {

// The picture on the toy's tile: a glowing light bulb with its screw base, tilted in flight,
// and shards of glass flying off a burst beside it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy light bulb toss", TileSilhouette, PaintTile};

}  // namespace Game_34
