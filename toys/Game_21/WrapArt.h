#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"

namespace tb {
class Material;
class Mesh;
class Texture2D;
}  // namespace tb

namespace Game_21 {

// The looks of the bubble wrap, made once per visit by the scene builder.
namespace WrapArt {

// A bubble's measures: the dome's base radius, its height and the flat film around it.
inline constexpr float kBubbleRadius = 0.8f;
inline constexpr float kBubbleHeight = 0.5f;
inline constexpr float kFlange = 0.12f;

// One bubble, welded (so its normals stay smooth as it crumples), facing +Y on its base at y = 0:
// a flat ring of film, then the dome.
std::shared_ptr<tb::Mesh> BubbleMesh();
// The same bubble popped: the dome collapsed into creases a few hundredths high, the film ring
// as it was; same vertex count and order. Each seed creases its own way.
std::shared_ptr<tb::Mesh> CrumpledMesh(const tb::Mesh& bubble, uint32_t seed);

// Clear plastic with a tint: bubbles catch a bright highlight, the flat film less of it.
std::shared_ptr<tb::Material> BubbleMaterial(tb::Color tint);
std::shared_ptr<tb::Material> FilmMaterial(tb::Color tint);
// Grey felt: a soft fibrous grain that repeats.
std::shared_ptr<tb::Texture2D> FeltTexture();

}  // namespace WrapArt

}  // namespace Game_21
