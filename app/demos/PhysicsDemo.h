#pragma once

namespace tb {
class Scene;
}

namespace tamblo {

// "physics-demo": a pyramid of boxes with balls on a table top, knocked over by a ball thrown at
// 1 s and a second one at 3.5 s, above a floor that catches what falls off; a camera and a sun.
void BuildPhysicsDemo(tb::Scene& scene);

}  // namespace tamblo
