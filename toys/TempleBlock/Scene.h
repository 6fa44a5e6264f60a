#pragma once

namespace tb {
class Scene;
}

namespace TempleBlock {

// A red-lacquered temple block ("Block", facing front at yaw 0) on a purple silk cushion on a
// wooden table, seen from the front left and above; its first child is the felt mallet
// ("Block/Mallet"), raised over it with its grip toward the player. The knock is the block's own
// source.
void BuildScene(tb::Scene& scene);

}  // namespace TempleBlock
