#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_59 {

// The picture on the toy's tile: a striped clownfish and a blue tang passing each other among
// bubbles.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy aquarium", TileSilhouette, PaintTile};

}  // namespace Game_59
