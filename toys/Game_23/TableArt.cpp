/*
 * Makes the table's materials, meshes and sounds in code and keeps no state between calls. Most
 * materials start from a toykit texture or plastic and then set their shine; the pocket is painted
 * pixel by pixel instead. The meshes begin as 2D outlines and go through LaidFlat, which extrudes
 * them and lays them on the table's plane. The sounds come from the synthesizer with fixed seeds.
 */
#include "toys/Game_23/TableArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_23 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// An extruded outline laid flat: its front face up at y = depth, its back on y = 0; outline x
// stays x and outline y becomes z.
std::shared_ptr<tb::Mesh> LaidFlat(std::span<const Vector2> outline,
                                   std::span<const std::vector<Vector2>> holes,
                                   const tb::ExtrudeOptions& options, const char* name) {
    // The solid comes out centred on its depth, so after the quarter turn it straddles y = 0.
    // Lifting it by half the depth sets its back on the plane: a depth of 0.34 spans -0.17 to 0.17
    // and ends up at 0 to 0.34. The transform turns first and lifts second, which keeps the lift
    // vertical.
    auto solid = tb::ProceduralMesh::Extrude(outline, holes, options);
    const tb::MeshPart part{
        .mesh = std::move(solid),
        .transform = tb::Matrix4x4::TRS({0.0f, 0.5f * options.depth, 0.0f},
                                        tb::Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one())};
    // Merging a single part bakes the turn and lift into the vertices, so whoever places the mesh
    // needs no extra rotation. The span points at the local part and is valid only during this
    // call.
    return tb::MergeMeshes(std::span(&part, 1), name);
}

}  // namespace

// The two repeat counts are separate so the weave can keep its proportions on a cloth longer than
// it is wide: on one twice as long, 4 across goes with 8 along. Low gloss and specular keep the
// cloth matt.
std::shared_ptr<tb::Material> FeltMaterial(float tilesAcross, float tilesAlong) {
    auto cloth = toykit::MakeFeltTexture({.name = "table felt",
                                          .color = Color(0.10f, 0.46f, 0.24f),
                                          .size = 128,
                                          .blotch = 0.10f,
                                          .fibre = 0.12f,
                                          .nap = 0.06f,
                                          .seed = 23});
    auto m = toykit::SurfaceMaterial(std::move(cloth), {.tiling = tb::Vector2(tilesAcross, tilesAlong),
                                                        .glossiness = 0.05f,
                                                        .specular = 0.02f,
                                                        .rim = Color(0.5f, 0.9f, 0.6f, 0.05f)});
    return m;
}

// One board and a seam of zero keep plank joints out of the rails, unlike the floor with its six
// boards and visible seams.
std::shared_ptr<tb::Material> WalnutMaterial() {
    auto wood = toykit::MakeWoodTexture({.name = "walnut rail",
                                         .light = Color(0.50f, 0.29f, 0.15f),
                                         .dark = Color(0.27f, 0.14f, 0.07f),
                                         .width = 64,
                                         .height = 256,
                                         .boards = 1,
                                         .rings = 5.0f,
                                         .figure = 1.8f,
                                         .seam = 0.0f,
                                         .seed = 231});
    // Satin: seen from above the whole frame faces the light alike, so a sharp gloss would flare
    // along one side.
    auto m = toykit::SurfaceMaterial(std::move(wood), {.tiling = tb::Vector2(1.5f, 1.0f),
                                                       .glossiness = 0.45f,
                                                       .specular = 0.12f,
                                                       .rim = Color(1.0f, 0.85f, 0.7f, 0.06f)});
    return m;
}

// Kept dark and dull so the frame stands out: the lightest oak has a red of 0.30, close to the
// walnut's darkest at 0.27.
std::shared_ptr<tb::Material> FloorMaterial() {
    auto wood = toykit::MakeWoodTexture({.name = "oak floor",
                                         .light = Color(0.30f, 0.21f, 0.15f),
                                         .dark = Color(0.19f, 0.13f, 0.09f),
                                         .width = 128,
                                         .height = 256,
                                         .boards = 6,
                                         .rings = 3.0f,
                                         .boardTone = 0.12f,
                                         .seam = 0.5f,
                                         .seed = 232});
    auto m = toykit::SurfaceMaterial(
        std::move(wood),
        {.tiling = tb::Vector2(4.0f, 2.0f), .glossiness = 0.3f, .specular = 0.05f, .rim = Color(0, 0, 0, 0)});
    return m;
}

std::shared_ptr<tb::Material> BallMaterial(Color color) {
    // Only the colour varies between balls; gloss, specular and rim are fixed here, so reds and
    // white shine alike.
    auto m = toykit::PlasticMaterial(color, 0.93f);
    m->SetFloat("_Specular", 0.85f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.12f));
    return m;
}

std::shared_ptr<tb::Material> PocketMaterial() {
    const int n = 64;
    auto t = tb::Texture2D::Create(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Maps pixel centres into -1 to 1, symmetric about the middle: with 64 pixels, x = 0
            // gives -0.984 and x = 63 gives 0.984. So r is 0 in the middle, about 1 at the middle
            // of a side and nearly 1.4 in the corners.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A dark hollow that deepens toward its middle, in a thin leather rim, soft outside.
            const float hollow = std::clamp((0.86f - r) / 0.86f, 0.0f, 1.0f);
            // The hollow value runs from 1 in the middle to 0 at r = 0.86. The square root makes
            // the dark set in soon after the rim: at r = 0.645 hollow is 0.25, yet the blend is
            // already half way.
            const Color inside =
                Color::Lerp(Color(0.08f, 0.06f, 0.05f), Color(0.01f, 0.01f, 0.01f), std::sqrt(hollow));
            // A band that peaks at r = 0.9 and fades to nothing at 0.82 and 0.98; r = 0.94 gives
            // half leather.
            const float rim = std::clamp(1.0f - std::fabs(r - 0.9f) / 0.08f, 0.0f, 1.0f);
            Color c = Color::Lerp(inside, Color(0.22f, 0.12f, 0.07f), rim);
            // Opaque up to r = 0.94, then fading to clear at r = 1, so the square texture's
            // corners vanish and the pocket looks round.
            c.a = std::clamp((1.0f - r) / 0.06f, 0.0f, 1.0f);
            t->SetPixel(x, y, c);
        }
    }
    // Without clamping, bilinear filtering at the border would blend in pixels from the opposite
    // side.
    t->SetWrap(tb::Texture::Wrap::Clamp);
    t->SetFilter(tb::Texture::Filter::Bilinear);
    // Has to follow the last SetPixel, so that the finished picture is what gets drawn.
    t->Apply();
    // Unlit: a hollow catches no light.
    auto m = tb::Material::Create("Sprite");
    m->SetMainTexture(std::move(t));
    return m;
}

std::shared_ptr<tb::Material> SightMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.95f, 0.93f, 0.86f), 0.9f);
    // A bluish rim, stronger than the balls' at 0.3 against 0.12 alpha, gives the pale plastic its
    // pearly edge.
    m->SetColor("_RimColor", Color(0.8f, 0.9f, 1.0f, 0.3f));
    return m;
}

std::shared_ptr<tb::Mesh> RailFrameMesh(float innerHalfWidth, float innerHalfLength, float rail,
                                        float railHeight) {
    // Both sizes are half extents, so the rail is added once to each: an inner half width of 2.6
    // with a rail of 0.45 gives 3.05 outside. The outer corners are rounded, while the hole keeps
    // square ones.
    const std::vector<Vector2> outer =
        toykit::Outline2D::RoundedRect({innerHalfWidth + rail, innerHalfLength + rail}, 0.3f, 0.05f);
    const std::vector<std::vector<Vector2>> hole = {{{-innerHalfWidth, -innerHalfLength},
                                                     {innerHalfWidth, -innerHalfLength},
                                                     {innerHalfWidth, innerHalfLength},
                                                     {-innerHalfWidth, innerHalfLength}}};
    return LaidFlat(outer, hole,
                    {.depth = railHeight, .bevelRadius = 0.06f, .bevelSegments = 4, .uvScale = 2.0f * rail},
                    "RailFrame");
}

std::shared_ptr<tb::Mesh> CushionMesh(float length, float depth, float height, float jawStart, float jawEnd) {
    // The nose is the edge at x = 0 and the back the edge at x = depth. With length 4 and both
    // jaws 0.2 the nose is 4 long and the back 4.4, running from -0.2 to 4.2. Different jaws let
    // one end meet a corner pocket and the other a middle one.
    const std::vector<Vector2> outline = {
        {0.0f, 0.0f}, {0.0f, length}, {depth, length + jawEnd}, {depth, -jawStart}};
    return LaidFlat(outline, {}, {.depth = height, .bevelRadius = 0.04f, .bevelSegments = 3, .uvScale = 0.5f},
                    "Cushion");
}

std::shared_ptr<tb::Mesh> SightMesh(float size) {
    // The size is half the diamond's length along z but its full width along x: 0.05 gives a
    // diamond 0.1 long and 0.05 wide.
    const std::vector<Vector2> outline = {
        {0.0f, -size}, {0.5f * size, 0.0f}, {0.0f, size}, {-0.5f * size, 0.0f}};
    return LaidFlat(outline, {}, {.depth = 0.01f}, "Sight");
}

// Each clip has its own pitch and seed, so a random pick among them keeps repeated knocks from
// sounding the same.
std::vector<std::shared_ptr<tb::AudioClip>> BallClicks() {
    const float pitches[] = {1.25f, 1.4f, 1.55f};
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    // The bound matches the length of pitches by hand, so a new pitch needs it raised too. Names
    // count from 1.
    for (int i = 0; i < 3; ++i) {
        clips.push_back(tb::Synth::HardClick({.seed = 2331u + static_cast<uint32_t>(i),
                                              .pitch = pitches[i],
                                              .seconds = 0.07f,
                                              .name = "ball.click." + std::to_string(i + 1)}));
    }
    return clips;
}

// Lower, softer and longer than the clicks: 0.45 seconds against 0.07, so a pot stands out from
// balls knocking together.
std::shared_ptr<tb::AudioClip> PocketClunk() {
    return tb::Synth::Knock(
        {.seed = 2340, .pitch = 0.45f, .hardness = 0.3f, .seconds = 0.45f, .name = "pocket.clunk"});
}

}  // namespace Game_23
