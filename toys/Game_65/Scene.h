#pragma once

namespace tb {
class Scene;
}

namespace Game_65 {

// A shredder on a clear bin: a charcoal head whose rollers turn in its mouth, and a can, a bottle
// or a rubber duck on a pedestal beside it to drag over the mouth and drop in.
void BuildScene(tb::Scene& scene);

// The layer the touch ray looks for objects on.
inline constexpr int kPickLayer = 8;

}  // namespace Game_65
