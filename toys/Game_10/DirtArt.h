#pragma once

#include <cstdint>
#include <memory>

namespace tb {
class Material;
class Mesh;
}  // namespace tb

namespace Game_10 {

// What the tools clean away: lumpy tartar, a film of plaque, dark decay, crumbs and bits of leaf.
namespace DirtArt {

// A knobbly lump of `radius`, flattened to `flatten` of it along z (where it sits on a tooth).
std::shared_ptr<tb::Mesh> Lump(float radius, float flatten, uint32_t seed);
// A small curled leaf.
std::shared_ptr<tb::Mesh> Leaf();

std::shared_ptr<tb::Material> Tartar();
std::shared_ptr<tb::Material> Plaque();
std::shared_ptr<tb::Material> Decay();
std::shared_ptr<tb::Material> Crumb();
std::shared_ptr<tb::Material> LeafGreen();

}  // namespace DirtArt

}  // namespace Game_10
