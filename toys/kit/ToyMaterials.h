#pragma once

#include <memory>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tb {
class Material;
class Texture;
}  // namespace tb

namespace toykit {

// Soft silicone for pop-its and squishies: a broad, gentle sheen instead of a hard plastic glint.
// Two-sided materials draw back faces too (pop-it bubbles, seen from behind through the sheet).
std::shared_ptr<tb::Material> SiliconeMaterial(tb::Color color, bool twoSided = false);
// Hard, glossy toy plastic (buttons, dice, a telephone): a tighter, brighter highlight. Colours
// in the vertices (a merged prop's parts) multiply `color`.
std::shared_ptr<tb::Material> PlasticMaterial(tb::Color color, float glossiness = 0.68f);
// A printed picture on a prop (a card's face, a note, a painted board): the texture lit with a
// soft paper sheen.
std::shared_ptr<tb::Material> PictureMaterial(std::shared_ptr<tb::Texture> picture, float glossiness = 0.3f);
// How a textured surface takes the light (felt, wood, a pitch, a wall). What is left out keeps
// the shader's default: no tiling, its own rim.
struct SurfaceLook {
    std::optional<tb::Vector2> tiling;  // repeats of the texture across and along the mesh's uvs
    float glossiness = 0.5f;
    float specular = 0.2f;
    std::optional<tb::Color> rim;
    std::optional<float> rimPower;
};
// A table top, a lane, a baize or a floor: the texture on the standard lit material.
std::shared_ptr<tb::Material> SurfaceMaterial(std::shared_ptr<tb::Texture> texture, const SurfaceLook& look);
// Clear glass or film: lit, alpha-blended, drawn from both sides, `color`'s alpha its opacity.
std::shared_ptr<tb::Material> GlassMaterial(tb::Color color);

}  // namespace toykit
