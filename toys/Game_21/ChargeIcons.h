#pragma once

#include <memory>

#include "toys/Game_21/TypeBubble.h"

namespace tb {
class Sprite;
}

namespace Game_21 {

// The charges' icons as signed-distance art: a bolt (dynamic), a round bomb with a lit fuse, a
// spiked mine and a grenade with its pin. Shared while in use; null for `normal`.
std::shared_ptr<tb::Sprite> ChargeIcon(TypeBubble type);

}  // namespace Game_21
