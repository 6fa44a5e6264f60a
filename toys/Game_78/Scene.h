#pragma once

namespace tb {
class Scene;
}

namespace Game_78 {

// A zinc-plated screw with a cross head standing in a pale wooden block on a table, seen from the
// front and above: "Toy" holds the controller and the squeak, "Screw" turns about its own z (world
// up), "StopUp" and "StopDown" mark the heights of its head between which it travels.
void BuildScene(tb::Scene& scene);

}  // namespace Game_78
