#pragma once

#include "platform/math/Vector2.h"

namespace tb {
class SceneObject;
}

namespace toykit {

// A plain UI panel over the toy, standing in a test for the play overlay's controls: presses on it
// are the UI's. `centre` and `size` are in canvas units from the screen's lower-left corner (the
// harness's ScreenPointOf gives its middle on screen).
tb::SceneObject& AddOverlayPanel(tb::Vector2 centre = {540, 1500}, tb::Vector2 size = {300, 200});

}  // namespace toykit
