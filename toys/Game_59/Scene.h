#pragma once

namespace tb {
class Scene;
}

namespace Game_59 {

// A tank of blue water over sand, with swaying weeds and rising bubbles. Fish enter at
// "EntryLeft" and "EntryRight" (x ∓2.8, just out of sight) and leave through the "Hole" triggers
// beyond them (x ∓3.6); their colliders are on layer 10.
void BuildScene(tb::Scene& scene);

}  // namespace Game_59
