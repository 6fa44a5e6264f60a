#pragma once

#include "platform/engine/Component.h"

namespace Game_65 {

// Marks the floor under the shredder; it does nothing.
class ShredGround : public tb::Component {};

}  // namespace Game_65
