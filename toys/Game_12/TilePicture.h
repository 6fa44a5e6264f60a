#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_12 {

// The picture on the toy's tile: a blue three-arm spinner with chrome weights and hub, whirring.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy fidget spinner", TileSilhouette, PaintTile};

}  // namespace Game_12
