#pragma once

#include <memory>

#include "toys/GameAdd_Candy/CandyDesign.h"

namespace tb {
class Material;
class Mesh;
class Texture;
}  // namespace tb

namespace GameAdd_Candy {

// The candy's look, made when a level is built.
namespace CandyArt {

// A piece of toffee: its outline extruded with soft edges, the top mapped across the whole disc
// (u, v from 0 to 1 over the candy's square), so every piece shows its part of one picture.
std::shared_ptr<tb::Mesh> PieceMesh(const CandyPieceDesign& piece, float candyRadius);
inline constexpr float kThickness = 0.22f;

// Amber toffee with a fine sugar grain, the shape pressed in a shade darker with a groove along
// its outline; one per shape, shared while in use.
std::shared_ptr<tb::Texture> ToffeeTexture(const CandyDesign& design);
// Glossy, faintly glowing toffee with the scratches drawn over it.
std::shared_ptr<tb::Material> ToffeeMaterial(std::shared_ptr<tb::Texture> toffee,
                                             std::shared_ptr<tb::Texture> scratches);

// The box: a kraft-paper tray and its lid, whose sticker shows the shape inside.
std::shared_ptr<tb::Mesh> TrayMesh();
std::shared_ptr<tb::Mesh> LidMesh();
std::shared_ptr<tb::Material> KraftMaterial();
std::shared_ptr<tb::Material> LidLabelMaterial(const CandyDesign& design);

// A steel needle, its tip at the origin and its eye up toward the viewer and to the right.
std::shared_ptr<tb::Mesh> NeedleMesh();
std::shared_ptr<tb::Material> SteelMaterial();

}  // namespace CandyArt

}  // namespace GameAdd_Candy
