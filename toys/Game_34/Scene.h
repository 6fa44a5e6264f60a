#pragma once

namespace tb {
class Scene;
}

namespace Game_34 {

// A dim room with two launchers out of sight below its lower corners ("LeftLauncher",
// "RightLauncher", each pointing up and a little inwards, so a bulb arcs across the screen in
// about 2 s). Bulbs ("LightBulb", layer 9, a sphere collider round the glass) come from the
// pool "Bulbs", glass bursts from "Bursts"; the smash count is "Canvas/Number".
void BuildScene(tb::Scene& scene);
// The same; without `prewarm` the pools start empty and grow as bulbs are thrown and smashed.
void BuildToss(bool prewarm);

}  // namespace Game_34
