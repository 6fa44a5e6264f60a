#pragma once

#include <vector>

#include "platform/engine/Templates.h"

namespace Game_13 {

// The depth the bursts are made at: behind the skyline (they go off above the city and fall
// behind its roofs) and the sparkler, in front of the stars.
inline constexpr float kBurstDepth = 1.0f;

// The three kinds of firework, as templates: a peony (a sphere of coloured stars with a glitter
// as each dies), a ring (a tilted circle of stars round a pistil of another colour) and a golden
// willow (long drooping gold trails that crackle as they burn out). Each copy draws its colours
// from the game's random stream and holds only particles that die within three and a half
// seconds.
std::vector<tb::Prefab> FireworkKinds();

}  // namespace Game_13
