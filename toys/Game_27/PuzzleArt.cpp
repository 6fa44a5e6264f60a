/*
 * Makes the materials, the frame mesh, the flat tile colours and the knock that the scene puts on
 * the two boards. The four material functions only choose a style and a gloss; two local helpers
 * turn the style into a texture and wrap it in a surface material. Nothing here keeps a material,
 * mesh or clip between calls, so a caller that wants many objects to share one must hold on to the
 * pointer it got.
 */
#include "toys/Game_27/PuzzleArt.h"

#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Extrude.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_27 {

using tb::Color;

namespace {

std::shared_ptr<tb::Material> Wood(const toykit::WoodStyle& style, float gloss) {
    return toykit::SurfaceMaterial(toykit::MakeWoodTexture(style), {.glossiness = gloss, .specular = 0.1f});
}

// The same tiling goes to both axes, so the cloth is repeated evenly and not stretched along one
// of them.
std::shared_ptr<tb::Material> Felt(const toykit::FeltStyle& style, float tiling) {
    return toykit::SurfaceMaterial(
        toykit::MakeFeltTexture(style),
        {.tiling = tb::Vector2(tiling, tiling), .glossiness = 0.05f, .specular = 0.02f});
}

}  // namespace

std::shared_ptr<tb::Material> MapleMaterial() {
    return Wood({.name = "maple tile",
                 .light = Color(0.95f, 0.82f, 0.60f),
                 .dark = Color(0.84f, 0.66f, 0.42f),
                 .width = 128,
                 .height = 128,
                 .boards = 1,
                 .rings = 3.0f,
                 .figure = 1.2f,
                 .seam = 0.0f,
                 .seed = 271},
                0.4f);
}

std::shared_ptr<tb::Material> WalnutMaterial() {
    return Wood({.name = "walnut frame",
                 .light = Color(0.48f, 0.28f, 0.15f),
                 .dark = Color(0.26f, 0.14f, 0.07f),
                 .width = 64,
                 .height = 256,
                 .boards = 1,
                 .rings = 5.0f,
                 .figure = 1.8f,
                 .seam = 0.0f,
                 .seed = 272},
                0.45f);
}

std::shared_ptr<tb::Material> BaseMaterial() {
    // Felt in the well: the gap reads at once against the maple, and the tiles slide on cloth.
    return Felt({.name = "puzzle felt", .color = Color(0.10f, 0.38f, 0.24f), .size = 128, .seed = 273}, 3.0f);
}

std::shared_ptr<tb::Material> TableMaterial() {
    return Felt({.name = "puzzle cloth", .color = Color(0.28f, 0.42f, 0.50f), .size = 128, .seed = 274},
                4.0f);
}

// The outline is drawn in the XY plane and given its height along z, so the caller has to turn the
// mesh by 90 degrees about x to lay it flat. With an inner half width of 40 and a width of 11 the
// outer half width is 51, and the outer corners get a radius of 0.45 * 11 = 4.95.
std::shared_ptr<tb::Mesh> FrameMesh(float halfInside, float width, float height) {
    const float outer = halfInside + width;
    const auto outline = toykit::Outline2D::RoundedRect({outer, outer}, 0.45f * width, 1.5f);
    const std::vector<std::vector<tb::Vector2>> holes{
        toykit::Outline2D::RoundedRect({halfInside, halfInside}, 1.2f, 1.0f)};
    return tb::ProceduralMesh::Extrude(
        outline, holes, {.depth = height, .bevelRadius = 1.6f, .bevelSegments = 4, .uvScale = 60.0f});
}

// The index wraps round the five colours, so index 5 gets the first one again. On a board four
// cells wide that moves each colour one column to the right in the next row, and equal colours
// never share a side. The unsigned cast keeps even a negative index inside the table.
Color PastelColor(int index) {
    static const Color colors[] = {Color(0.99f, 0.72f, 0.74f), Color(0.99f, 0.86f, 0.62f),
                                   Color(0.73f, 0.91f, 0.74f), Color(0.67f, 0.84f, 0.98f),
                                   Color(0.82f, 0.74f, 0.97f)};
    return colors[static_cast<size_t>(index) % std::size(colors)];
}

std::shared_ptr<tb::AudioClip> WoodKnock() {
    return tb::Synth::Knock(
        {.seed = 2701, .pitch = 1.35f, .hardness = 0.75f, .seconds = 0.16f, .name = "tile.knock"});
}

}  // namespace Game_27
