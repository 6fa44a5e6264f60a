#pragma once

namespace tb {
class Scene;
}

namespace Game_54 {

// A red hand pump on a foot plate ("Pump", its T-handle "Pump/Handle" up at y 2.05, down at 1.7, on the axis
// x -0.56) with a hose across the floor and up to a nozzle, on which the balloon ("Balloon", a sprite whose
// uniform local scale is its size, 0.15 when new) sits by its knot; the burst's rubber bits are
// "Bits". Seen from the front, a little above.
void BuildScene(tb::Scene& scene);

}  // namespace Game_54
