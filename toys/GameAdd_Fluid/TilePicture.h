#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Fluid {

// The picture on the toy's tile: a drop of paint with a magenta and cyan swirl.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy paint drop", TileSilhouette, PaintTile};

}  // namespace GameAdd_Fluid
