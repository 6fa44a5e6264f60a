#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_16 {

// The picture on the toy's tile: a night-blue mixing panel with coloured sliders at different
// heights and a crescent moon over them.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy ambient mixer", TileSilhouette, PaintTile};

}  // namespace Game_16
