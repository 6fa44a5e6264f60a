#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class Mesh;
}

namespace Game_28 {

// The flower's pieces, built from numbers. Sheets (petals, leaves, grass) are single surfaces
// drawn from both sides, their colours in the vertices.
namespace FlowerModel {

// One petal from its base at the origin out along +Z, `length` long and `width` across at its
// widest, cupped toward +Y: white at the base, blushing to `tip` at the end, with faint veins.
std::shared_ptr<tb::Mesh> Petal(float length, float width, tb::Color tip);
// A leaf from its stalk at the origin out along +Z, folded along its midrib, the tip drooping.
std::shared_ptr<tb::Mesh> Leaf(float length, float width);
// The flower's middle: a golden dome (facing +Y, its base at y = 0) set with florets in a
// sunflower spiral, greener toward the centre.
std::shared_ptr<tb::Mesh> Centre(float radius, float height);
// Green sepals under the head and the swelling of the stem that carries it (facing −Y).
std::shared_ptr<tb::Mesh> Calyx(float radius);
// Tufts of grass blades scattered over a `width` x `depth` patch around the origin, leaving a
// clearing of `clearing` round the middle.
std::shared_ptr<tb::Mesh> Grass(float width, float depth, float clearing, int tufts, unsigned seed);

}  // namespace FlowerModel

}  // namespace Game_28
