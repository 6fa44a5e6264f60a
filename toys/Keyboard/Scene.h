#pragma once

namespace tb {
class Scene;
}

namespace Keyboard {

// A compact mechanical keyboard on a pastel desk mat, seen from the front and above: a dark
// aluminium case, switches on a plate and 56 pastel keycaps with legends ("Board/Keys/Key_Q",
// "Key_Space", "Key_Enter" ...; their local y 0.2 up, 0.12 pressed). The controller ("Board")
// carries ChangeSound; the tray's buttons "ToyCanvas/Switches/Switch_smooth", "_bumpy" and "_crisp"
// choose the switch sound.
void BuildScene(tb::Scene& scene);

}  // namespace Keyboard
