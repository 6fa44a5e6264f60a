#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_Piano {

// Two octaves from C4 and the top C, up the screen: "Piano" carries the controller and the
// source, the keys are "Keys/Key_<note>" ("Key_C4" … "Key_C6").
void BuildScene(tb::Scene& scene);

}  // namespace GameAdd_Piano
