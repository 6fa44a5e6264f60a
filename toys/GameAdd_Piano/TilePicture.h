#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Piano {

// The toy's tile: a glossy black piano's keyboard seen from the front, one key pressed.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy grand piano", TileSilhouette, PaintTile};

}  // namespace GameAdd_Piano
