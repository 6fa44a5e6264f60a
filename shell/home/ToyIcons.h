#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/ui/Bitmap.h"
#include "platform/ui/UiSprite.h"

// The pictures on the home menu's toy tiles. Unlike the white glyphs of tb::Icon, which the
// shell tints, each picture carries its own colours, so a player knows the toy from its tile.
enum class ToyIcon {
    Star,  // for a toy that has no picture of its own yet
    PopSheet,
    PopHeart,
    PaintDrop,
    CatFace,
    BeadBall,
    SlimeBlob,
    TwoDice,
};

namespace ToyIcons {

inline constexpr std::array<ToyIcon, 8> All = {ToyIcon::Star,      ToyIcon::PopSheet, ToyIcon::PopHeart,
                                               ToyIcon::PaintDrop, ToyIcon::CatFace,  ToyIcon::BeadBall,
                                               ToyIcon::SlimeBlob, ToyIcon::TwoDice};

std::string_view Name(ToyIcon icon);
// One shared sprite per picture, square, drawn again for each density it is shown at.
std::shared_ptr<tb::UiSprite> Get(ToyIcon icon);
// The picture `pixels` square: a white sticker edge and a soft shadow around the art.
std::shared_ptr<tb::Bitmap> Paint(ToyIcon icon, int pixels);

}  // namespace ToyIcons
