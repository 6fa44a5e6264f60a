#pragma once

namespace Game_21 {

// The charge a bubble hides, drawn again at every restore.
enum class TypeBubble { normal = 0, dynamic = 1, bomb = 2, mine = 3, grenade = 4 };

inline constexpr int kChargeKinds = 5;

}  // namespace Game_21
