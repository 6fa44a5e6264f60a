#pragma once

#include <vector>

#include "toys/GameAdd_Candy/CandyDesign.h"

namespace tb {
class Scene;
}

namespace GameAdd_Candy {

// The layer the pieces' colliders are on (what the needle's painter looks for).
inline constexpr int kPieceLayer = 8;
inline constexpr const char* kPieceTag = "CandyPiece";
// The candy's top, and the plane the needle's tip moves in just above it.
inline constexpr float kTopZ = -0.11f;
inline constexpr float kTipZ = -0.12f;

// A toffee candy in a kraft-paper box that opens, a needle that follows the finger over it, and
// the Next and Reset buttons ("CandyCanvas/Next", "CandyCanvas/Reset"). Each level is a template
// of the controller ("CandyChallenge"): a root "Candy_<Shape>" with its pieces "Centre" and
// "Outer_<k>", the lid "Lid" and the tray "Tray".
void BuildScene(tb::Scene& scene);

// The same with only these shapes (tests, benchmarks).
struct CandyOptions {
    std::vector<CandyShape> shapes = {std::begin(kShapes), std::end(kShapes)};
};
void BuildCandy(const CandyOptions& options);

}  // namespace GameAdd_Candy
