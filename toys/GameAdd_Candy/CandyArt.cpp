/*
 * Builds the meshes, textures and materials of a candy level. Shapes are extruded outlines or
 * merged primitives, and pictures are painted from signed distances in a square from -1 to 1.
 * PieceMesh's texture coordinates and ToffeeTexture's scale both span the candy's diameter, so the
 * two must change together. The viewer is on the -Z side.
 */
#include "toys/GameAdd_Candy/CandyArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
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

namespace GameAdd_Candy::CandyArt {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
namespace Sdf = tb::Sdf;

constexpr Color kAmber{0.93f, 0.60f, 0.20f};
constexpr Color kAmberDeep{0.76f, 0.40f, 0.10f};
constexpr Color kKraft{0.78f, 0.62f, 0.43f};

// The signed distance to an outline, sampled once on a grid and read back bilinearly: painting
// measures it at every pixel, far too often to walk the outline each time.
class DistanceField {
public:
    // The grid covers the square from -half to half on both axes, edges included, so cells must be
    // at least 2: At divides by cells - 1.
    DistanceField(const std::vector<Vector2>& outline, float half, int cells)
        : half_(half), cells_(cells), field_(static_cast<size_t>(cells) * cells) {
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x)
                field_[static_cast<size_t>(y * cells + x)] =
                    toykit::Outline2D::SignedDistance(outline, At(x, y));
        }
    }
    float operator()(Vector2 p) const {
        // Held just under the last index so that x + 1 stays in the grid: with 160 cells the limit
        // is 158.999, so x is at most 158 and its neighbour 159. A point outside the square reads
        // the border.
        const float fx = std::clamp((p.x + half_) / (2 * half_) * (cells_ - 1), 0.0f, cells_ - 1.001f);
        const float fy = std::clamp((p.y + half_) / (2 * half_) * (cells_ - 1), 0.0f, cells_ - 1.001f);
        const int x = static_cast<int>(fx), y = static_cast<int>(fy);
        const float tx = fx - x, ty = fy - y;
        auto f = [this](int i, int j) { return field_[static_cast<size_t>(j * cells_ + i)]; };
        const float bottom = f(x, y) + (f(x + 1, y) - f(x, y)) * tx;
        const float top = f(x, y + 1) + (f(x + 1, y + 1) - f(x, y + 1)) * tx;
        return bottom + (top - bottom) * ty;
    }

private:
    Vector2 At(int x, int y) const {
        return {-half_ + 2 * half_ * static_cast<float>(x) / (cells_ - 1),
                -half_ + 2 * half_ * static_cast<float>(y) / (cells_ - 1)};
    }
    float half_;
    int cells_;
    std::vector<float> field_;
};

// A repeatable scatter value between 0 and 1 with no stored state, so a repaint gives the same
// grain. Callers pass floored coordinates to give a whole cell one value.
float Hash(float x, float y) {
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

}  // namespace

std::shared_ptr<tb::Mesh> PieceMesh(const CandyPieceDesign& piece, float candyRadius) {
    tb::ExtrudeOptions o;
    o.depth = kThickness;
    o.bevelRadius = 0.05f;
    o.bevelSegments = 3;
    o.creaseAngle = 50.0f;
    auto mesh = tb::ProceduralMesh::Extrude(piece.outline, {}, o);
    // Mapped from the front across the candy's square, so the pieces share the candy's picture.
    std::vector<Vector2> uv;
    for (const Vector3& v : mesh->Vertices()) {
        // Vertices are relative to the piece's centroid, which is added back to find the place on
        // the candy. With a radius of 1, a centroid at x 0.5 and a vertex at x 0.1 give u = 0.6 /
        // 2 + 0.5 = 0.8. Z plays no part, so the back takes the same coordinates as the front.
        uv.emplace_back((v.x + piece.centroid.x) / (2 * candyRadius) + 0.5f,
                        (v.y + piece.centroid.y) / (2 * candyRadius) + 0.5f);
    }
    mesh->SetUV(std::move(uv));
    // The scratches show where the vertices' alpha is 1.
    mesh->SetColors(std::vector<Color>(mesh->Vertices().size(), Color::white()));
    // After SetUV, because tangents are worked out from the texture coordinates.
    mesh->RecalculateTangents();
    return mesh;
}

std::shared_ptr<tb::Texture> ToffeeTexture(const CandyDesign& design) {
    const float R = design.radius;
    const tb::SdfArt::Surface surface{.width = 512, .height = 512, .halfWidth = 1.0f, .bleed = kAmber};
    // The key holds the shape's name alone, so designs of one shape must agree in outline and
    // radius to share a picture.
    const std::string key = std::string("toffee ") + ShapeName(design.shape);
    auto texture = tb::SdfArt::Texture(key, surface, [design, R](tb::SdfPainter& painter) {
        // Lives only while this callback runs; the fills below hold it by reference and must be
        // done with it by the return.
        const DistanceField shape(design.outline, R, 160);
        // From the picture's -1 to 1 into candy units. Distances measured there are divided by R
        // to come back to picture units.
        auto candy = [R](Vector2 p) { return p * R; };
        // The disc, lit from the upper left, with sugar caught in it.
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [candy](Vector2 p) {
                               const Vector2 q = candy(p);
                               // Brightest toward the upper left: q = (-1, 1) gives 0.5 + 0.35 * 2
                               // / 1.45, about 0.98, and (1, -1) about 0.02.
                               const float light = std::clamp(0.5f + 0.35f * (q.y - q.x) / 1.45f, 0.0f, 1.0f);
                               Color c = Color::Lerp(kAmberDeep, kAmber, light);
                               const float swirl =
                                   0.06f * (tb::Mathf::PerlinNoise(q.x * 3.0f + 7.0f, q.y * 3.0f) - 0.5f);
                               c = Color(c.r * (1 + swirl), c.g * (1 + swirl), c.b * (1 + swirl));
                               return c;
                           });
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [candy](Vector2 p) {
                               const Vector2 q = candy(p) * 90.0f;
                               const float g = Hash(std::floor(q.x), std::floor(q.y));
                               // About 7 cells in 100 pass the threshold, and alpha rises from 0
                               // with the excess, so grains differ in strength: g = 0.965 gives
                               // 0.55 * 0.5 = 0.275.
                               return g > 0.93f ? Color(1.0f, 0.93f, 0.74f, 0.55f * (g - 0.93f) / 0.07f)
                                                : Color(1, 1, 1, 0);
                           });
        // The shape pressed in: a shade deeper inside, a dark groove along the outline with a lit
        // lip just below it.
        painter.Fill([&shape, candy, R](Vector2 p) { return shape(candy(p)) / R; },
                     Color(0.45f, 0.20f, 0.04f, 0.16f));
        // The absolute distance less a half width turns a filled shape into a line, here 0.022
        // candy units wide. It is painted before the groove, which therefore covers it where they
        // overlap.
        painter.Fill(
            [&shape, candy, R](Vector2 p) {
                return (std::fabs(shape(candy(p) + Vector2(0.012f, -0.012f))) - 0.011f) / R;
            },
            Color(1.0f, 0.90f, 0.66f, 0.40f));
        painter.Fill([&shape, candy, R](Vector2 p) { return (std::fabs(shape(candy(p))) - 0.012f) / R; },
                     Color(0.42f, 0.18f, 0.03f, 0.60f));
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

std::shared_ptr<tb::Material> ToffeeMaterial(std::shared_ptr<tb::Texture> toffee,
                                             std::shared_ptr<tb::Texture> scratches) {
    auto m = tb::Material::Create("Standard/Decal");
    m->SetTexture("_MainTex", std::move(toffee));
    // Kept apart from the toffee picture, which other candies of the same shape may share: marks
    // on one candy must not show on another.
    m->SetTexture("_DecalTex", std::move(scratches));
    m->SetFloat("_Glossiness", 0.8f);
    m->SetFloat("_Specular", 0.55f);
    m->SetFloat("_Wrap", 0.3f);
    m->SetColor("_RimColor", Color(1.0f, 0.86f, 0.6f, 0.3f));
    m->SetColor("_EmissionColor", Color(0.10f, 0.05f, 0.0f));
    return m;
}

namespace {

std::vector<Vector2> RoundedSquare(float half, float radius) {
    return toykit::Outline2D::RoundedRect({half, half}, radius, 0.05f);
}

std::shared_ptr<tb::Texture> KraftTexture() {
    const tb::SdfArt::Surface surface{.width = 256, .height = 256, .halfWidth = 1.0f, .bleed = kKraft};
    auto texture = tb::SdfArt::Texture("kraft paper", surface, [](tb::SdfPainter& painter) {
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [](Vector2 p) {
                               // Fibres: long, faint streaks, and a fine fleck.
                               const float streak = tb::Mathf::PerlinNoise(p.x * 3.0f, p.y * 40.0f) - 0.5f;
                               const float fleck = Hash(std::floor(p.x * 120.0f), std::floor(p.y * 120.0f));
                               // Streaks shift the brightness by about 5 percent either way; a
                               // fleck, found in about 4 cells of 100, takes off 10 percent more.
                               const float k = 1.0f + 0.10f * streak - (fleck > 0.96f ? 0.10f : 0.0f);
                               return Color(kKraft.r * k, kKraft.g * k, kKraft.b * k);
                           });
    });
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return texture;
}

}  // namespace

std::shared_ptr<tb::Mesh> TrayMesh() {
    const float half = 1.82f;
    const auto floor = tb::ProceduralMesh::RoundedBox({2 * half, 2 * half, 0.08f}, 0.04f, 3);
    tb::ExtrudeOptions wall;
    wall.depth = 0.42f;
    wall.bevelRadius = 0.03f;
    wall.bevelSegments = 2;
    wall.uvScale = 1.2f;
    // The hole leaves walls 0.09 thick: 1.82 outside, 1.73 inside.
    const std::vector<std::vector<Vector2>> hole = {RoundedSquare(half - 0.09f, 0.22f)};
    const auto walls = tb::ProceduralMesh::Extrude(RoundedSquare(half, 0.3f), hole, wall);
    // The floor is moved along +Z, away from the viewer, so the tray is open toward the viewer.
    const std::vector<tb::MeshPart> parts = {
        {floor, tb::Matrix4x4::Translate({0, 0, 0.2f})},
        {walls, tb::Matrix4x4::Translate({0, 0, 0.0f})},
    };
    return tb::MergeMeshes(parts, "Tray");
}

std::shared_ptr<tb::Mesh> LidMesh() {
    tb::ExtrudeOptions o;
    o.depth = 0.3f;
    o.bevelRadius = 0.06f;
    o.bevelSegments = 3;
    // Faces kept apart from the rim can carry the label while the rim stays plain paper; fitted
    // coordinates spread the label once over a face.
    o.separateFaces = true;
    o.fitFaceUvs = true;
    // Half a side is 1.88 against the tray's 1.82, so the lid overhangs by 0.06 all round.
    return tb::ProceduralMesh::Extrude(RoundedSquare(1.88f, 0.32f), {}, o);
}

std::shared_ptr<tb::Material> KraftMaterial() {
    return toykit::PictureMaterial(KraftTexture(), 0.18f);
}

std::shared_ptr<tb::Material> LidLabelMaterial(const CandyDesign& design) {
    const tb::SdfArt::Surface surface{.width = 384, .height = 384, .halfWidth = 1.0f, .bleed = kKraft};
    const std::string key = std::string("candy lid ") + ShapeName(design.shape);
    auto texture = tb::SdfArt::Texture(key, surface, [design](tb::SdfPainter& painter) {
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [](Vector2 p) {
                               const float streak = tb::Mathf::PerlinNoise(p.x * 3.0f, p.y * 40.0f) - 0.5f;
                               const float k = 1.0f + 0.08f * streak;
                               return Color(kKraft.r * k, kKraft.g * k, kKraft.b * k);
                           });
        // A red ribbon across, and a round cream sticker with the candy's shape.
        painter.Fill([](Vector2 p) { return std::fabs(p.y + 0.05f) - 0.09f; }, Color(0.86f, 0.25f, 0.30f));
        // Painted over the ribbon, so the sticker hides its middle and the ribbon shows on both
        // sides.
        painter.Shadow([](Vector2 p) { return Sdf::Circle(p, 0.52f); }, {0.0f, -0.03f}, 0.05f,
                       Color(0.3f, 0.2f, 0.1f, 0.35f));
        painter.Fill([](Vector2 p) { return Sdf::Circle(p, 0.52f); }, Color(1.0f, 0.95f, 0.84f));
        painter.Fill([](Vector2 p) { return std::fabs(Sdf::Circle(p, 0.46f)) - 0.012f; },
                     Color(0.86f, 0.25f, 0.30f));
        const std::vector<Vector2> outline = design.outline;
        // The outline is in candy units; dividing by 0.34 and multiplying the distance back draws
        // it at about a third of its size. Points up to 0.448 / 0.34, about 1.3 units, from the
        // centre stay within the red ring.
        painter.Fill(
            [outline](Vector2 p) { return toykit::Outline2D::SignedDistance(outline, p / 0.34f) * 0.34f; },
            kAmber);
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    return toykit::PictureMaterial(texture, 0.2f);
}

std::shared_ptr<tb::Mesh> NeedleMesh() {
    // Modelled along +Y from the tip, then leaned toward the viewer (-Z) and to the right.
    const auto point = tb::ProceduralMesh::Cone(0.022f, 0.22f, 16);
    const auto shaft = tb::ProceduralMesh::Cylinder(0.022f, 1.3f, 16);
    const auto eye = tb::ProceduralMesh::Torus(0.04f, 0.012f, 20, 8);
    // The cone points up (+Y): turned over, its point is the tip.
    const tb::Matrix4x4 flip =
        tb::Matrix4x4::TRS({0, 0.11f, 0}, tb::Quaternion::Euler(180, 0, 0), Vector3::one());
    // The cone fills y from 0 to 0.22 and the shaft from 0.22 to 1.52; the eye, centred at 1.56
    // with radius 0.04, just meets the shaft's end.
    const std::vector<tb::MeshPart> along = {
        {point, flip},
        {shaft, tb::Matrix4x4::Translate({0, 0.22f + 0.65f, 0})},
        {eye, tb::Matrix4x4::TRS({0, 1.56f, 0}, tb::Quaternion::Euler(90, 0, 0), Vector3::one())},
    };
    const auto straight = tb::MergeMeshes(along, "NeedleStraight");
    // Merged first and then turned as one about the origin: the tip lies there and stays put, so
    // placing the needle places its tip.
    const tb::Matrix4x4 lean = tb::Matrix4x4::Rotate(tb::Quaternion::Euler(-52.0f, 0.0f, -28.0f));
    const std::vector<tb::MeshPart> leaned = {{straight, lean}};
    return tb::MergeMeshes(leaned, "Needle");
}

std::shared_ptr<tb::Material> SteelMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.80f, 0.82f, 0.87f), 0.92f);
    m->SetFloat("_Specular", 0.95f);
    return m;
}

}  // namespace GameAdd_Candy::CandyArt
