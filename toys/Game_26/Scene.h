#pragma once

namespace tb {
class Scene;
}

namespace Game_26 {

// A tiled kitchen corner: tap the wall or the floor and a plate flies at the spot from the stack
// at the bottom of the view; china breaks with a crash, enamel clatters and stays whole.
void BuildScene(tb::Scene& scene);

// The layer a tap's ray looks for the wall and the floor on.
inline constexpr int kRoomLayer = 9;

}  // namespace Game_26
