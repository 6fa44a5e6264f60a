#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_PingPong {

// The picture on the toy's tile: a red paddle with a wooden handle and an orange ball in flight.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy ping-pong", TileSilhouette, PaintTile};

}  // namespace GameAdd_PingPong
