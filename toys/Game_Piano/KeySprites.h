#pragma once

#include <memory>

#include "platform/math/Vector2.h"

namespace tb {
class UiSprite;
}

namespace Game_Piano {

// The flat keys' pictures, in canvas units: an ivory key and an ebony one, each up and pressed.
namespace KeySprites {

inline constexpr tb::Vector2 kWhiteSize{124.0f, 600.0f};
inline constexpr tb::Vector2 kBlackSize{76.0f, 370.0f};

std::shared_ptr<tb::UiSprite> White(bool pressed);
std::shared_ptr<tb::UiSprite> Black(bool pressed);

}  // namespace KeySprites

}  // namespace Game_Piano
