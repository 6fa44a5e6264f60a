// The modelling page: an extruded cookie, a soap bar, a push button and a party hat made of
// merged parts, a cable with its plug, a screw with a swept thread, a ring.
#include <cmath>
#include <vector>

#include "app/demos/gallery/GalleryPages.h"
#include "app/demos/gallery/GalleryStage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/mesh/Outline2D.h"

namespace tamblo::gallery {

namespace {

using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Palette = toykit::ToyPalette;
namespace ProceduralMesh = tb::ProceduralMesh;

// A five-pointed star with softened tips and a heart cut through it.
std::shared_ptr<tb::Mesh> StarCookie() {
    std::vector<Vector2> star = toykit::Outline2D::Polar(
        [](float a) {
            // Plump points with round tips and soft notches, as a cookie cutter makes them.
            const float t = std::cos(5.0f * (a - tb::Mathf::PI * 0.5f));
            return 0.56f + 0.16f * t + 0.03f * t * t * t;
        },
        0.02f);
    std::vector<Vector2> heart;
    for (int i = 0; i < 48; ++i) {
        const float t = 2.0f * tb::Mathf::PI * static_cast<float>(i) / 48.0f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.emplace_back(x * 0.0085f, y * 0.0085f + 0.02f);
    }
    // Rounded at the dip, as a cutter would be: a bevel cannot turn a needle-sharp point.
    heart = toykit::Outline2D::Smooth(toykit::Outline2D::Resample(heart, 0.012f), 6);
    tb::ExtrudeOptions o;
    o.depth = 0.22f;
    o.bevelRadius = 0.07f;
    o.bevelSegments = 6;
    return ProceduralMesh::Extrude(star, std::vector<std::vector<Vector2>>{heart}, o);
}

// A chunky push button: a white frustum housing and a red rounded cap, one mesh, colours in the
// vertices.
std::shared_ptr<tb::Mesh> PushButton() {
    const std::vector<MeshPart> parts = {
        {ProceduralMesh::Frustum(0.6f, 0.52f, 0.24f, 48), Matrix4x4::Translate({0, 0.12f, 0}), Palette::Cream,
         0},
        {ProceduralMesh::RoundedCylinder(0.42f, 0.22f, 0.09f, 6, 48), Matrix4x4::Translate({0, 0.33f, 0}),
         Palette::Red, 0},
    };
    return tb::MergeMeshes(parts, "PushButton");
}

// A striped party hat with a pompom: two submeshes, a pattern and plain silicone.
std::shared_ptr<tb::Mesh> PartyHat() {
    const std::vector<MeshPart> parts = {
        {ProceduralMesh::Cone(0.42f, 1.0f, 48), Matrix4x4::Translate({0, 0.5f, 0}), std::nullopt, 0},
        {ProceduralMesh::IcoSphere(0.13f, 3), Matrix4x4::Translate({0, 1.03f, 0}), std::nullopt, 1},
    };
    return tb::MergeMeshes(parts, "PartyHat");
}

// A cable curling over the shelf into a plug: the tube swept through a few points, the plug's
// body and pins merged onto its end.
std::shared_ptr<tb::Mesh> CableAndPlug() {
    const std::vector<Vector3> through = {{-0.55f, 0.05f, 0.1f}, {-0.3f, 0.05f, -0.25f},
                                          {0.05f, 0.05f, 0.05f}, {0.1f, 0.05f, 0.3f},
                                          {0.3f, 0.09f, 0.05f},  {0.42f, 0.17f, -0.08f}};
    const std::vector<Vector3> path = tb::SweepPath::Smooth(through, 10);
    const Vector3 end = path.back(), dir = (path.back() - path[path.size() - 2]).Normalized();
    const Quaternion toward = Quaternion::FromToRotation(Vector3::up(), dir);
    std::vector<MeshPart> parts = {
        {ProceduralMesh::Tube(path, 0.035f, 14), Matrix4x4::identity(), Palette::Blue, 0},
        {ProceduralMesh::RoundedBox({0.2f, 0.24f, 0.12f}, 0.04f, 4),
         Matrix4x4::TRS(end + dir * 0.12f, toward, Vector3::one()), Palette::Blue, 0},
    };
    for (float side : {-0.045f, 0.045f}) {
        parts.push_back(
            {ProceduralMesh::RoundedCylinder(0.016f, 0.14f, 0.008f, 2, 12),
             Matrix4x4::TRS(end + dir * 0.29f + toward * Vector3(side, 0, 0), toward, Vector3::one()),
             Palette::Steel, 0});
    }
    return tb::MergeMeshes(parts, "CableAndPlug");
}

// A screw: a rounded head, a shaft and a thread swept round it along a helix.
std::shared_ptr<tb::Mesh> Screw() {
    // The profile's y runs inwards on this helix (the frame's binormal), so the tooth points to -y.
    const std::vector<Vector2> tooth = {{-0.028f, 0.02f}, {0.0f, -0.035f}, {0.028f, 0.02f}};
    tb::SweepOptions thread;
    thread.scale = [](float t) { return std::min({1.0f, t * 12.0f, (1.0f - t) * 12.0f}); };
    std::vector<Vector3> helix = tb::SweepPath::Helix(0.1f, 0.085f, 7.0f, 40);
    const std::vector<MeshPart> parts = {
        {ProceduralMesh::RoundedCylinder(0.2f, 0.1f, 0.04f, 4, 40), Matrix4x4::Translate({0, 0.66f, 0}),
         std::nullopt, 0},
        {ProceduralMesh::Frustum(0.1f, 0.1f, 0.62f, 24), Matrix4x4::Translate({0, 0.3f, 0}), std::nullopt, 0},
        {ProceduralMesh::Cone(0.1f, 0.06f, 24),
         Matrix4x4::TRS({0, -0.03f, 0}, Quaternion::Euler(180, 0, 0), Vector3::one()), std::nullopt, 0},
        {ProceduralMesh::Sweep(tooth, helix, thread), Matrix4x4::Translate({0, 0.0f, 0}), std::nullopt, 0},
    };
    return tb::MergeMeshes(parts, "Screw");
}

// A bangle: a rounded-rectangle profile round a circle.
std::shared_ptr<tb::Mesh> Ring() {
    const std::vector<Vector2> profile = toykit::Outline2D::RoundedRect({0.05f, 0.11f}, 0.045f, 0.01f);
    tb::SweepOptions o;
    o.closedPath = true;
    return ProceduralMesh::Sweep(profile, tb::SweepPath::Circle(0.36f, 96), o);
}

}  // namespace

void BuildModellingPage(tb::Transform& page) {
    for (float top : kShelfTop) Shelf(page, top);

    // Top shelf: the cookie stands up, the soap lies on its side to show its rounded edge.
    tb::SceneObject* cookie = Prop(page, "StarCookie", StarCookie(), toykit::SiliconeMaterial(Palette::Pink),
                                   {-1.1f, kShelfTop[0] + 0.62f, 0.4f});
    cookie->AddComponent<GallerySpin>()->degreesPerSecond = 25.0f;
    Caption(page, kShelfTop[0], -1.1f, "extrude + bevel, a hole");
    Prop(page, "Soap", ProceduralMesh::PillSlab(1.25f, 0.7f, 0.34f, 8),
         toykit::SiliconeMaterial(Palette::Teal), {1.1f, kShelfTop[0] + 0.17f, 0.35f}, {-90, 18, 0});
    Caption(page, kShelfTop[0], 1.1f, "pill slab");

    // Middle shelf: one mesh with two colours, and one with two materials.
    Prop(page, "PushButton", PushButton(), toykit::PlasticMaterial(tb::Color::white()),
         {-1.1f, kShelfTop[1], 0.35f}, {-12, 0, 0});
    Caption(page, kShelfTop[1], -1.1f, "merged, vertex colours");
    auto stripes = toykit::MakePatternTexture({.name = "hat",
                                               .pattern = toykit::Pattern::Stripes,
                                               .base = Palette::Yellow,
                                               .accent = Palette::Purple,
                                               .seed = 3});
    tb::SceneObject* hat = Prop(page, "PartyHat", PartyHat(), toykit::PictureMaterial(stripes, 0.42f),
                                {1.1f, kShelfTop[1], 0.35f}, {0, 0, 8});
    hat->GetComponent<tb::MeshRenderer>()->SetSharedMaterials(
        {toykit::PictureMaterial(stripes, 0.42f), toykit::SiliconeMaterial(Palette::Pink)});
    Caption(page, kShelfTop[1], 1.1f, "cone, two submeshes");

    // Bottom shelf: three sweeps.
    Prop(page, "Cable", CableAndPlug(), toykit::PlasticMaterial(tb::Color::white(), 0.55f),
         {-1.4f, kShelfTop[2], 0.35f}, {0, 10, 0}, tb::Vector3::one() * 1.35f);
    Caption(page, kShelfTop[2], -1.4f, "tube through points");
    Prop(page, "Screw", Screw(), toykit::PlasticMaterial(Palette::Steel, 0.8f),
         {0.05f, kShelfTop[2] + 0.25f, 0.35f}, {0, 0, -62}, tb::Vector3::one() * 1.3f);
    Caption(page, kShelfTop[2], 0.05f, "helix thread");
    tb::SceneObject* ring = Prop(page, "Ring", Ring(), toykit::PlasticMaterial(Palette::Yellow, 0.72f),
                                 {1.45f, kShelfTop[2] + 0.47f, 0.4f}, {-75, 0, 0});
    ring->AddComponent<GallerySpin>()->degreesPerSecond = -20.0f;
    Caption(page, kShelfTop[2], 1.45f, "closed sweep");
}

}  // namespace tamblo::gallery
