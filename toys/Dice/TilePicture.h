#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Dice {

// The picture on the toy's tile: two ivory dice tumbling, a five and a three, with a red ace of a
// third die behind them, on the green felt of a walnut tray.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy dice tray", TileSilhouette, PaintTile};

}  // namespace Dice
