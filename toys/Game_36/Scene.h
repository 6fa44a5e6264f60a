#pragma once

namespace tb {
class Scene;
}

namespace Game_36 {

// A retractable ballpoint pen standing upright at x -0.116, z 12.5, seen from a little above and to
// the right: a glossy blue barrel, a clear grip with the refill inside, a chrome nose, clip and
// plunger ("Pen/Plunger", out at y 6.75 while the pen is closed). The click-out count is the label
// "ToyCanvas/Count".
void BuildScene(tb::Scene& scene);

}  // namespace Game_36
