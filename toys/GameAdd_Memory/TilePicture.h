#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Memory {

// The picture on the toy's tile: a fan of three cards, a navy-and-gold back between a heart and
// a star.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy memory cards", TileSilhouette, PaintTile};

}  // namespace GameAdd_Memory
