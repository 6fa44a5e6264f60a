#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Boxing {

// The picture on the toy's tile: a red punching pad with white rings on its black post, a white
// impact star bursting on it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy boxing target", TileSilhouette, PaintTile};

}  // namespace Boxing
