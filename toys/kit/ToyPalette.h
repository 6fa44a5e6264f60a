#pragma once

#include "platform/math/Color.h"

namespace toykit {

// The colours the toys share: the pop-it rainbow, the pastel grounds and the ink of their labels,
// so props made from the kit sit in one family.
namespace ToyPalette {

inline constexpr tb::Color Red{1.00f, 0.36f, 0.42f};
inline constexpr tb::Color Orange{1.00f, 0.60f, 0.26f};
inline constexpr tb::Color Yellow{1.00f, 0.84f, 0.30f};
inline constexpr tb::Color Green{0.42f, 0.84f, 0.46f};
inline constexpr tb::Color Teal{0.30f, 0.80f, 0.85f};
inline constexpr tb::Color Blue{0.36f, 0.62f, 1.00f};
inline constexpr tb::Color Purple{0.66f, 0.47f, 0.96f};
inline constexpr tb::Color Pink{1.00f, 0.55f, 0.80f};
inline constexpr tb::Color Lilac{0.84f, 0.79f, 1.00f};
inline constexpr tb::Color Cream{1.00f, 0.96f, 0.90f};
inline constexpr tb::Color Ink{0.27f, 0.25f, 0.40f};
inline constexpr tb::Color SoftInk{0.55f, 0.55f, 0.68f};
inline constexpr tb::Color Steel{0.74f, 0.76f, 0.82f};

inline constexpr tb::Color kRainbow[] = {Red, Orange, Yellow, Green, Blue, Purple};

}  // namespace ToyPalette

}  // namespace toykit
