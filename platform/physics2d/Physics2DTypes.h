#pragma once

#include <cstdint>

namespace tb {

// Dynamic bodies are moved by forces and contacts; kinematic ones by their velocity or
// MovePosition only (they push dynamic bodies, nothing pushes them); static ones do not move.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// How AddForce and AddTorque change a 2D body's velocity during one fixed step of length dt:
//   Force    Δv = F·dt/m   (Δω = τ·dt/I)   over the next step
//   Impulse  Δv = J/m      (Δω = L/I)      at once
enum class ForceMode2D { Force, Impulse };

// Axes a 2D body may not move along, and whether it may turn, as flags.
enum class RigidbodyConstraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezeRotation = 1u << 2,
    FreezePosition = (1u << 0) | (1u << 1),
    FreezeAll = (1u << 0) | (1u << 1) | (1u << 2),
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasFlags(RigidbodyConstraints2D value, RigidbodyConstraints2D flags) {
    return (value & flags) == flags;
}

}  // namespace tb
