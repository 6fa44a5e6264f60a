#pragma once

namespace tb {
class Scene;
}

namespace Game_26 {

// A tiled kitchen corner: tap the wall or the floor and a plate flies at the spot from the stack
// at the bottom of the view; china breaks with a crash, enamel clatters and stays whole.
void BuildScene(tb::Scene& scene);

// Where the wall's tiles stand (its depth is behind them).
inline constexpr float kWallZ = 2.2f;

// The layer a tap's ray looks for the wall and the floor on.
inline constexpr int kRoomLayer = 9;
// China and its pieces: they meet the room and the enamel plates, never one another. Shards
// heaped at the foot of the wall, all touching, were a pile that every throw woke, and most of
// the frame.
inline constexpr int kChinaLayer = 10;

}  // namespace Game_26
