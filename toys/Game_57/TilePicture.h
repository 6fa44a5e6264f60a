#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_57 {

// The picture on the toy's tile: a mint dinosaur pop-it with rows of pastel domes, one pushed in.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pop dinosaur", TileSilhouette, PaintTile};

}  // namespace Game_57
