#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_20 {

// The picture on the toy's tile: a glossy lime slime blob with three drips.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy slime blob", TileSilhouette, PaintTile};

}  // namespace Game_20
