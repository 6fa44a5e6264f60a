#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Candy {

// The picture on the toy's tile: a round amber toffee with a heart pressed into it, a piece of
// its rim cracking away and a needle scratching the heart's outline.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy candy carving", TileSilhouette, PaintTile};

}  // namespace GameAdd_Candy
