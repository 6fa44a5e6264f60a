#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_74 {

// The picture on the toy's tile: a white panel with a grid of glossy candy buttons, one pressed.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy button board", TileSilhouette, PaintTile};

}  // namespace Game_74
