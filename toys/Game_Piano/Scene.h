#pragma once

namespace tb {
class Scene;
}

namespace Game_Piano {

// A flat piano of two rows on a walnut panel: C4 to B4 above, C5 to C6 below. "PianoCanvas/
// Keyboard" carries the controller; the keys are "PianoCanvas/Keyboard/Row_<r>/Key_<note>".
void BuildScene(tb::Scene& scene);

}  // namespace Game_Piano
