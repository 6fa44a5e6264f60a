#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_PopItDice {

// The picture on the toy's tile: two dice, a blue three and a pink five.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy two dice", TileSilhouette, PaintTile};

}  // namespace Game_PopItDice
