#pragma once

#include <array>

#include "platform/math/Color.h"

// The shell's colours: one soft palette for the menu, the overlay, the dialogs and the loading
// screen, so every screen of the shell reads as one game.
namespace ShellPalette {

constexpr tb::Color SkyTop{0.47f, 0.60f, 1.00f};
constexpr tb::Color SkyBottom{1.00f, 0.74f, 0.84f};
constexpr tb::Color Card{1.0f, 1.0f, 1.0f};
constexpr tb::Color Ink{0.25f, 0.22f, 0.42f};
constexpr tb::Color SoftInk{0.52f, 0.52f, 0.68f};
constexpr tb::Color Track{0.90f, 0.91f, 0.97f};
constexpr tb::Color Shadow{0.16f, 0.10f, 0.38f};
constexpr tb::Color Dim{0.10f, 0.07f, 0.25f, 0.55f};

constexpr tb::Color Blue{0.38f, 0.58f, 0.98f};
constexpr tb::Color Coral{1.00f, 0.50f, 0.45f};
constexpr tb::Color Green{0.33f, 0.78f, 0.47f};
constexpr tb::Color Purple{0.62f, 0.48f, 0.95f};
constexpr tb::Color Yellow{1.00f, 0.75f, 0.25f};
constexpr tb::Color Teal{0.22f, 0.74f, 0.78f};
constexpr tb::Color Pink{0.98f, 0.47f, 0.70f};
constexpr tb::Color Orange{1.00f, 0.62f, 0.30f};

// The toy tiles take these in turn.
constexpr std::array<tb::Color, 8> Tiles = {Coral, Blue, Green, Purple, Yellow, Teal, Pink, Orange};

}  // namespace ShellPalette
