#pragma once

#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/SdfPicture.h"

// The pictures on the home menu's toy tiles. Each toy brings its own picture (drawn in its
// folder, handed over through the catalogue); the shell frames it with a white sticker edge and a
// soft shadow, so the art reads on every tile colour. Unlike the white glyphs of tb::Icon, which
// the shell tints, the pictures carry their own colours, so a player knows the toy from its tile.
namespace ToyIcons {

// What a toy without a picture of its own shows: a gold star.
const tb::SdfPicture& Fallback();
// One shared sprite per picture name, square, drawn again for each density it is shown at. A
// picture that cannot be drawn gives the fallback's.
std::shared_ptr<tb::UiSprite> Get(const tb::SdfPicture& picture);
// The picture `pixels` square: a white sticker edge and a soft shadow around the art.
std::shared_ptr<tb::Bitmap> Paint(const tb::SdfPicture& picture, int pixels);

}  // namespace ToyIcons
