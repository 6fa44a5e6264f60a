/*
 * Paints the toy's textures from signed distance shapes and puts its knife together from simple
 * solids, so the look comes from code and constants. SoapMaterial lays the block texture over the
 * colour its caller picks, while TileTexture stands on its own as a repeating surface. KnifeMesh
 * and KnifeMaterial belong together: the mesh parts carry the colours and the material stays
 * white. The functions keep no state of their own between calls, and callers hold the results
 * through shared pointers.
 */
#include "toys/TSoapSlasher/SoapArt.h"

#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/mesh/Outline2D.h"

namespace TSoapSlasher::SoapArt {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// How far the blade leans back from upright, degrees.
constexpr float kLean = 32.0f;

}  // namespace

std::shared_ptr<tb::Texture> BlockTexture() {
    const tb::SdfArt::Surface surface{.width = 128, .height = 128, .halfWidth = 1.0f};
    auto texture = tb::SdfArt::Texture("soap block", surface, [](tb::SdfPainter& painter) {
        // A fine, waxy mottle, and a faint line round each block's face where the bar is scored.
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [](Vector2 p) {
                               const float n =
                                   tb::Mathf::PerlinNoise(p.x * 5.0f + 3.1f, p.y * 5.0f + 1.7f) - 0.5f;
                               // Noise of 0 to 1 makes n run from -0.5 to 0.5, so k stays between
                               // 0.975 and 1.025. The same k goes to all three channels, which
                               // varies the brightness and not the hue.
                               const float k = 1.0f + 0.05f * n;
                               return Color(k, k, k);
                           });
        painter.FillShaded(
            [](Vector2 p) {
                // Negating the distance turns the box inside out, so the fill lands outside it, in
                // a frame from 0.94 to the texture's edge at 1.0. At 64 pixels to a unit that is
                // just under 4 pixels wide.
                return -tb::Sdf::RoundBox(p, {0.94f, 0.94f}, 0.05f);
            },
            [](Vector2) { return Color(0.80f, 0.80f, 0.82f, 0.8f); });
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

// The signature matches SoapGenerator::makeMaterial, so this function can be set there directly;
// change the two together.
std::shared_ptr<tb::Material> SoapMaterial(Color color) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetTexture("_MainTex", BlockTexture());
    m->SetFloat("_Glossiness", 0.55f);
    m->SetFloat("_Specular", 0.25f);
    m->SetFloat("_Wrap", 0.35f);
    m->SetColor("_RimColor", Color(1.0f, 0.98f, 0.95f, 0.16f));
    m->SetFloat("_RimPower", 3.0f);
    // Scaled from the bar's own colour so that the glow keeps its hue: a green of 0.7 gives 0.049.
    m->SetColor("_EmissionColor", Color(color.r * 0.07f, color.g * 0.07f, color.b * 0.07f));
    return m;
}

std::shared_ptr<tb::Texture> TileTexture() {
    const tb::SdfArt::Surface surface{
        .width = 512, .height = 512, .halfWidth = 1.0f, .bleed = Color(0.8f, 0.8f, 0.8f)};
    auto texture = tb::SdfArt::Texture("soap tiles", surface, [](tb::SdfPainter& painter) {
        // The grout covers the whole square first; the tiles are painted over it and leave it
        // showing in the gaps.
        painter.Fill([](Vector2) { return -1.0f; }, Color(0.78f, 0.80f, 0.83f));
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const Vector2 centre(-0.75f + 0.5f * static_cast<float>(col),
                                     -0.75f + 0.5f * static_cast<float>(row));
                // Each tile a shade of its own, lighter toward its upper left, as glazed tiles are.
                const float shade =
                    0.96f + 0.035f * tb::Mathf::PerlinNoise(static_cast<float>(col) * 1.7f + 0.3f,
                                                            static_cast<float>(row) * 2.3f + 0.7f);
                painter.FillShaded(
                    [centre](Vector2 p) {
                        // Tiles reach 0.235 from centres 0.5 apart, leaving 0.03 of grout between
                        // neighbours and 0.015 at the texture's edge. Where the texture repeats,
                        // two such edges meet and make 0.03 again, so a new tile size or spacing
                        // must keep the edge at half a gap.
                        return tb::Sdf::RoundBox(p - centre, {0.235f, 0.235f}, 0.03f);
                    },
                    [centre, shade](Vector2 p) {
                        const Vector2 q = p - centre;
                        // Grows toward the upper left: about 0.88 at the corner (-0.235, 0.235)
                        // and 0.12 at the opposite one, which takes k from roughly 1.1% above the
                        // tile's shade to 1.1% below it.
                        const float t = 0.5f + 0.8f * (q.y - q.x);
                        const float k = shade * (0.985f + 0.03f * tb::Mathf::Clamp01(t));
                        return Color(0.86f * k, 0.89f * k, 0.92f * k);
                    });
            }
        }
    });
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

std::shared_ptr<tb::Mesh> KnifeMesh() {
    // The blade: a rounded plate, its square cutting edge at the bottom, rounder at the top.
    const std::vector<Vector2> blade = toykit::Outline2D::Smooth(
        toykit::Outline2D::Resample(
            {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.35f}, {0.32f, 1.8f}, {-0.32f, 1.8f}, {-1.0f, 1.35f}},
            0.04f),
        6);
    tb::ExtrudeOptions thin;
    thin.depth = 0.07f;
    thin.bevelRadius = 0.02f;
    thin.bevelSegments = 2;
    const auto plate = tb::ProceduralMesh::Extrude(blade, {}, thin);
    const auto ferrule = tb::ProceduralMesh::RoundedCylinder(0.2f, 0.45f, 0.06f, 3, 24);
    const auto handle = tb::ProceduralMesh::Capsule(0.23f, 2.6f, 24, 6);
    // Everything leans back about the cutting edge (at y = -0.5, the bottom of the knife's cell).
    const tb::Quaternion lean = tb::Quaternion::Euler(-kLean, 0.0f, 0.0f);
    // Stands on the left of each part's own translation, so the offsets 1.95 and 3.35 run along
    // the leaning axis and the parts stay in line. Points at y = 0, the cutting edge, land at y =
    // -0.5 whatever kLean is.
    const tb::Matrix4x4 base = tb::Matrix4x4::TRS({0.0f, -0.5f, 0.0f}, lean, Vector3::one());
    const Color silver(0.86f, 0.88f, 0.92f), mint(0.62f, 0.88f, 0.80f);
    const std::vector<tb::MeshPart> parts = {
        {plate, base, silver},
        {ferrule, base * tb::Matrix4x4::Translate({0.0f, 1.95f, 0.0f}), Color(0.78f, 0.8f, 0.85f)},
        {handle, base * tb::Matrix4x4::Translate({0.0f, 3.35f, 0.0f}), mint},
    };
    return tb::MergeMeshes(parts, "Knife");
}

std::shared_ptr<tb::Material> KnifeMaterial() {
    auto m = toykit::PlasticMaterial(Color::white(), 0.86f);
    m->SetFloat("_Specular", 0.9f);
    return m;
}

}  // namespace TSoapSlasher::SoapArt
