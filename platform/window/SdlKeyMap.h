#pragma once

#include <cstdint>

#include "platform/input/KeyCode.h"

namespace tb {

// SDL's key codes (SDL_Keycode) to ours; KeyCode::None for keys the game does not know.
KeyCode KeyCodeFromSdl(int32_t sdlKey);

}  // namespace tb
