#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class Mesh;
}

namespace Game_28::FlowerArt {

// A petal (or a leaf) as a cupped sheet along +y from `base` to `base + length`, `width` at its
// widest, its edges and tip curling toward -z (the viewer); coloured `root` at the base to `tip`.
std::shared_ptr<tb::Mesh> Petal(float base, float length, float width, float cup, tb::Color root,
                                tb::Color tip);
// Tufts of grass blades scattered over a strip of ground `halfX` by `depth` (z from 0 away), in
// one mesh coloured through its vertices.
std::shared_ptr<tb::Mesh> Grass(float halfX, float depth, int tufts, unsigned seed);

}  // namespace Game_28::FlowerArt
