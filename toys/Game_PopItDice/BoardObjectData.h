#pragma once

#include <memory>
#include <string>

#include "platform/engine/Templates.h"

namespace tb {
class UiSprite;
}

namespace Game_PopItDice {

// One entry of the board catalogue: the board to build, its picture on the mode screen and its name.
struct BoardObjectData {
    tb::Prefab _templates;
    std::shared_ptr<tb::UiSprite> _spriteIcon;
    std::string _name;
};

}  // namespace Game_PopItDice
