/*
 * Builds what the domino table is made of: the domino mesh with its materials, the table and
 * marble materials, and the click. Pips are not modelled; they are painted into one atlas, and
 * DominoMesh lays quads over the body whose texture coordinates pick the right cells. The cell
 * order, the submesh numbers and the order of DominoMaterials must therefore change together.
 * PipSpots gives the layout of a half to the atlas.
 */
#include "toys/Game_39/DominoArt.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"

namespace Game_39 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
namespace Sdf = tb::Sdf;

// The atlas: eight square cells in a row, the faces' halves with 0 to 6 pips and a dark cell for
// the dividing line.
constexpr int kCells = 8;
// Cells 0 to 6 are indexed by their pip count, so the divider takes the next one.
constexpr int kDividerCell = 7;
const Color kIvory(0.97f, 0.94f, 0.86f);
const Color kPip(0.07f, 0.06f, 0.06f);

// One cell is one unit wide and 64 pixels across, with x running from -4 to 4 over the strip. Cell
// 3, for example, has its middle at -4 + 0.5 + 3 = -0.5.
std::shared_ptr<tb::Texture2D> PipAtlas() {
    const float half = 0.5f * kCells;
    tb::SdfArt::Surface surface{64 * kCells, 64, half, kIvory};
    return tb::SdfArt::Texture("domino-pips", surface, [half](tb::SdfPainter& painter) {
        // A distance of -1 everywhere counts as inside, so this floods the whole atlas with ivory.
        painter.Fill([](Vector2) { return -1.0f; }, kIvory);
        for (int cell = 0; cell <= 6; ++cell) {
            const float cx = -half + 0.5f + static_cast<float>(cell);
            // The outer pips reach 0.26 + 0.1 = 0.36 from the middle, short of the cell's edge at
            // 0.5, so they do not spill into the next cell.
            for (Vector2 s : PipSpots(cell, 0.26f)) {
                const Vector2 c(cx + s.x, s.y);
                // A drilled pip: a dark hollow with a faint lighter lip.
                painter.Fill([c](Vector2 p) { return Sdf::Circle(p - c, 0.1f); }, Color(0.82f, 0.78f, 0.70f));
                painter.Fill([c](Vector2 p) { return Sdf::Circle(p - c, 0.085f); }, kPip);
            }
        }
        const float dx = -half + 0.5f + static_cast<float>(kDividerCell);
        // Fills its cell edge to edge, so the thin divider quad is dark wherever it samples.
        painter.Fill(
            [dx](Vector2 p) {
                return Sdf::RoundBox(p - Vector2(dx, 0.0f), {0.5f, 0.5f}, 0.0f);
            },
            kPip);
    });
}

// A flat quad facing `normal` (±Z), spanning x0..x1 and y0..y1 at depth z, showing atlas cell
// `cell`.
std::shared_ptr<tb::Mesh> FaceQuad(float x0, float x1, float y0, float y1, float z, float normal, int cell) {
    // Cell 3 covers u from 0.375 to 0.5.
    const float u0 = static_cast<float>(cell) / kCells, u1 = static_cast<float>(cell + 1) / kCells;
    auto mesh = tb::Mesh::Create("DominoFace");
    // Seen from its front a face reads the same way up: the back's u runs the other way.
    const bool back = normal > 0.0f;
    mesh->SetVertices({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    mesh->SetUV(
        {{back ? u1 : u0, 0.0f}, {back ? u0 : u1, 0.0f}, {back ? u0 : u1, 1.0f}, {back ? u1 : u0, 1.0f}});
    // Tries one winding, then looks at the normal it gives; if that points away from the wanted
    // side, the triangles are reversed and the normals made again. Without this, one of the two
    // faces would be culled from its own front.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateNormals();
    if (mesh->Normals()[0].z * normal < 0.0f) {
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
    }
    // Comes last because tangents depend on the final normals and the texture coordinates.
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace

// Two and three run along the diagonal from upper left to lower right, and six stands in two
// columns of three. Zero, like any number outside 1 to 6, gives an empty list, which leaves a
// blank half.
std::vector<Vector2> PipSpots(int n, float spacing) {
    const float a = spacing;
    switch (n) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-a, a}, {a, -a}};
        case 3:
            return {{-a, a}, {0, 0}, {a, -a}};
        case 4:
            return {{-a, a}, {a, a}, {-a, -a}, {a, -a}};
        case 5:
            return {{-a, a}, {a, a}, {0, 0}, {-a, -a}, {a, -a}};
        case 6:
            return {{-a, a}, {a, a}, {-a, 0}, {a, 0}, {-a, -a}, {a, -a}};
        default:
            return {};
    }
}

std::shared_ptr<tb::Mesh> DominoMesh(int top, int bottom) {
    // Clamping comes before the mesh name too, so a request for 9 and -1 yields "Domino_6_0" and
    // never samples the divider cell as pips.
    top = std::clamp(top, 0, 6);
    bottom = std::clamp(bottom, 0, 6);
    std::vector<tb::MeshPart> parts;
    parts.push_back(
        {.mesh = tb::ProceduralMesh::RoundedBox({kDominoWidth, kDominoHeight, kDominoThickness}, 0.035f, 3),
         .transform = tb::Matrix4x4::identity(),
         .subMesh = 0});
    // The quads float 0.0015 off the body, at z 0.0665, to avoid flickering against it, and stop
    // 0.025 short of its outline to clear the rounded edges. That gives x 0.175 and y 0.375; each
    // half starts 0.012 from the middle.
    const float z = 0.5f * kDominoThickness + 0.0015f, x = 0.5f * kDominoWidth - 0.025f;
    const float y = 0.5f * kDominoHeight - 0.025f, gap = 0.012f;
    for (const float side : {-1.0f, 1.0f}) {
        // The +z face swaps the halves. With 5 on top and 2 below, -z shows 5 above and +z shows 2
        // above, so tipping the domino end over end about x brings the 5 up again.
        const int upper = side < 0.0f ? top : bottom, lower = side < 0.0f ? bottom : top;
        for (auto quad : {FaceQuad(-x, x, gap, y, side * z, side, upper),
                          FaceQuad(-x, x, -y, -gap, side * z, side, lower),
                          FaceQuad(-x + 0.02f, x - 0.02f, -0.6f * gap, 0.6f * gap, side * (z + 0.0005f), side,
                                   kDividerCell)}) {
            // Submesh 1 draws with the second of DominoMaterials, the atlas; the body above is
            // submesh 0.
            parts.push_back({.mesh = quad, .transform = tb::Matrix4x4::identity(), .subMesh = 1});
        }
    }
    return tb::MergeMeshes(parts, "Domino_" + std::to_string(top) + "_" + std::to_string(bottom));
}

std::vector<std::shared_ptr<tb::Material>> DominoMaterials() {
    // The order matches the submeshes, body then pips. Both share the ivory colour, gloss and
    // specular, so the quads' background blends into the body instead of showing as a plate.
    auto ivory = toykit::PlasticMaterial(kIvory, 0.8f);
    ivory->SetFloat("_Specular", 0.5f);
    auto pips = toykit::PictureMaterial(PipAtlas(), 0.8f);
    pips->SetFloat("_Specular", 0.5f);
    return {ivory, pips};
}

std::shared_ptr<tb::Material> TableMaterial(float tilesAcross, float tilesAlong) {
    auto wood = toykit::MakeWoodTexture({.name = "warm table",
                                         .light = Color(0.80f, 0.52f, 0.30f),
                                         .dark = Color(0.58f, 0.33f, 0.17f),
                                         .width = 128,
                                         .height = 512,
                                         .boards = 4,
                                         .rings = 4.0f,
                                         .figure = 1.6f,
                                         .boardTone = 0.1f,
                                         .seam = 0.45f,
                                         .seed = 39});
    // The tiling is the caller's, to suit the size of its table; the texture itself is twice two
    // to one again, 128 by 512, longer along the planks.
    auto m = toykit::SurfaceMaterial(std::move(wood), {.tiling = tb::Vector2(tilesAcross, tilesAlong),
                                                       .glossiness = 0.55f,
                                                       .specular = 0.18f,
                                                       .rim = Color(1.0f, 0.85f, 0.7f, 0.06f)});
    return m;
}

std::shared_ptr<tb::Material> MarbleMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.22f, 0.52f, 0.98f), 0.95f);
    // High specular and a pale blue rim suggest glass on what is still a plastic material.
    m->SetFloat("_Specular", 0.95f);
    m->SetColor("_RimColor", Color(0.7f, 0.9f, 1.0f, 0.45f));
    return m;
}

std::shared_ptr<tb::AudioClip> DominoClick() {
    return tb::Synth::HardClick({.seed = 3901, .pitch = 1.15f, .seconds = 0.05f, .name = "domino.click"});
}

}  // namespace Game_39
