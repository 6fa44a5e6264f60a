#pragma once

#include <memory>

#include "platform/math/Color.h"

namespace tb {
class Material;
class Mesh;
class Texture;
}  // namespace tb

namespace TSoapSlasher {

// The toy's look, made when its scene is built.
namespace SoapArt {

// Satin soap: a soft sheen, light wrapping round its edges and a faint glow from within, as a
// slightly translucent bar has.
std::shared_ptr<tb::Material> SoapMaterial(tb::Color color);
// Pale tiles with soft grout, four to a side, repeating.
std::shared_ptr<tb::Texture> TileTexture();
// The spatula in cells: a silver blade two cells wide with its cutting edge along x at the
// knife's height (y from -0.5 up), leaning back, and a pastel handle rising behind it.
std::shared_ptr<tb::Mesh> KnifeMesh();
std::shared_ptr<tb::Material> KnifeMaterial();

}  // namespace SoapArt

}  // namespace TSoapSlasher
