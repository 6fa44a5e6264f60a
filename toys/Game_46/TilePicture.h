#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_46 {

// The picture on the toy's tile: a pastel cube seen corner-on, a dial, buttons and a joystick on
// its faces.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy fidget cube", TileSilhouette, PaintTile};

}  // namespace Game_46
