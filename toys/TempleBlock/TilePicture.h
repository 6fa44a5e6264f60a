#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace TempleBlock {

// The picture on the toy's tile: a red-lacquered temple block with its dark mouth on a purple
// cushion, the felt mallet raised over it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy temple block", TileSilhouette, PaintTile};

}  // namespace TempleBlock
