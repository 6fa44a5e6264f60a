#pragma once

#include <cstdint>

namespace tb::detail {

// Names one tween of the pool: a slot and the generation the slot had when the tween was made.
// Generations are unique in the whole process, so an id can never match a later tween in the
// same slot, nor a tween of another engine.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = no tween

    friend bool operator==(TweenId a, TweenId b) = default;
};

}  // namespace tb::detail
