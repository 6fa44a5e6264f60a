#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_82 {

// The picture on the toy's tile: a round cream cat face, the first squishy.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy cat face", TileSilhouette, PaintTile};

}  // namespace Game_82
