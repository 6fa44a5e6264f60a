#pragma once

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/sprites/Sprites.h"

namespace tb::IconShapes {

// The icon's outline as a distance in icon units: the icon spans [-1, 1] on both axes.
float Distance(Icon icon, Vector2 p);
// The icon in white over its soft shadow, `pixels` square.
std::shared_ptr<Bitmap> PaintIcon(Icon icon, int pixels);
std::shared_ptr<Bitmap> PaintFace(Face face, int pixels);
std::shared_ptr<Bitmap> PaintGoldStar(int pixels);

}  // namespace tb::IconShapes
