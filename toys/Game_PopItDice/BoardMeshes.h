#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace tb {
class Mesh;
class Texture2D;
}  // namespace tb

namespace Game_PopItDice {

// The duel's bubbles stand on the board's top face at z = 0 and bulge along +z, with nothing
// below z = 0: a pop scales z through zero to -5, so anything under the base would rise above the
// board. The lip is a flat ring that covers the edge of the plate's hole.
struct DuelBubbleShape {
    float radius = 0.17f;   // of the dome's base
    float height = 0.085f;  // of the dome
    float lip = 0.028f;
    // Above 2 the sides are steeper and the top flatter than an ellipse's, like silicone.
    float squareness = 2.3f;
    int segments = 32;
    int rings = 8;
};
std::shared_ptr<tb::Mesh> DuelBubbleMesh(const DuelBubbleShape& shape = {});

// A soft bumper along a closed outline (in the plate's xy plane): a tube of `radius` whose
// centre line runs `inset` inside the outline at height z.
std::shared_ptr<tb::Mesh> RimTubeMesh(const std::vector<tb::Vector2>& outline, float radius, float inset,
                                      float z, int sides = 12);

// A plate's two colours as a texture strip along its y axis (its uv is its xy position):
// `nearColor` where y > band (player 1's half), `farColor` where y < -band, blending softly
// through `middle` across the band. `st` maps plate y in [-span, span] onto the strip.
struct HalvesTexture {
    std::shared_ptr<tb::Texture2D> texture;
    tb::Vector4 st;
};
HalvesTexture MakeHalvesTexture(tb::Color nearColor, tb::Color farColor, tb::Color middle, float band,
                                float span);

}  // namespace Game_PopItDice
