/*
 * Builds the shredder's meshes and the prefabs of the things it shreds, all in code. Outlines,
 * lathe profiles and primitive shapes become meshes, and several parts are merged into one mesh
 * where a shape needs them. ShreddableThings pairs each mesh with a material and hands both to
 * Thing, whose prefab makes a new breakable at each instantiation. The head and rollers take their
 * sizes from the constants in the header, so the mouth and the rollers under it stay matched.
 */
#include "toys/Game_65/ShredderArt.h"

#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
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
#include "toys/Game_65/ShredObject.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/shatter/Breakable.h"

namespace Game_65 {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;

// The outline runs counterclockwise from the lower right corner, with steps + 1 points to a
// corner: 28 points at the default of 6. The radius r must not exceed hx or hy, or the corner
// centres cross over.
std::vector<Vector2> RoundedRect(float hx, float hy, float r, int steps = 6) {
    std::vector<Vector2> out;
    const Vector2 corners[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            // Each corner sweeps a quarter turn: c = 0 goes from -90 to 0 degrees, c = 1 from 0 to
            // 90, and so on. The straight sides are the gaps between one corner's last point and
            // the next one's first.
            const float a =
                (static_cast<float>(c) - 1.0f + static_cast<float>(i) / static_cast<float>(steps)) * 0.5f *
                tb::Mathf::PI;
            out.emplace_back(corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a));
        }
    }
    return out;
}

// The can's label: a red wrap with a white wave round it, silver at the rims.
std::shared_ptr<tb::Texture2D> CanLabel() {
    const int w = 256, h = 128;
    std::vector<Color> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            Color c(0.86f, 0.12f, 0.16f);
            // Two whole periods round the can, so the wave meets itself at the seam. Its centre
            // swings between 0.38 and 0.62, which with the 0.06 half width keeps the white between
            // 0.32 and 0.68, clear of the silver rims.
            const float wave = 0.5f + 0.12f * std::sin(u * 6.2831853f * 2.0f);
            if (std::fabs(v - wave) < 0.06f) c = Color(0.98f, 0.97f, 0.95f);
            if (v < 0.1f || v > 0.9f) c = Color(0.78f, 0.80f, 0.84f);
            px[static_cast<size_t>(y) * w + static_cast<size_t>(x)] = c;
        }
    }
    auto t = tb::Texture2D::Create(w, h);
    t->SetFilter(tb::Texture::Filter::Trilinear);
    t->SetPixels(px);
    t->Apply(true);
    return t;
}

// The profile lists radius and height from the base up, starting and ending at radius 0 so that
// the turned shape is closed at both ends.
std::shared_ptr<tb::Mesh> BottleMesh() {
    const std::vector<Vector2> profile = {{0.0f, 0.0f},   {0.2f, 0.0f},   {0.23f, 0.05f}, {0.23f, 0.55f},
                                          {0.17f, 0.70f}, {0.08f, 0.80f}, {0.08f, 0.92f}, {0.1f, 0.93f},
                                          {0.1f, 0.99f},  {0.0f, 0.99f}};
    auto mesh = tb::ProceduralMesh::Lathe(profile, 28);
    std::vector<Vector3> v = mesh->Vertices();
    // Shifts heights of 0 to 0.99 down to -0.5 to 0.49, so the bottle is placed and tumbles about
    // its middle rather than its base.
    for (Vector3& p : v) p.y -= 0.5f;
    mesh->SetVertices(std::move(v));
    return mesh;
}

// One ball of diameter 1 serves as body, head and tail, so each scale is also that part's size:
// the body is 0.62 wide, 0.46 high and 0.78 long. The beak is tipped 90 degrees to lie along z, on
// the head's side.
std::shared_ptr<tb::Mesh> DuckMesh() {
    const auto ball = tb::ProceduralMesh::UvSphere(0.5f, 24, 14);
    const auto beak = tb::ProceduralMesh::Cone(0.09f, 0.2f, 16);
    const tb::MeshPart parts[] = {
        {ball, Matrix4x4::TRS({0, -0.05f, 0}, Quaternion::identity(), {0.62f, 0.46f, 0.78f}),
         Color(1.0f, 0.84f, 0.18f)},
        {ball, Matrix4x4::TRS({0, 0.26f, 0.24f}, Quaternion::identity(), {0.36f, 0.36f, 0.36f}),
         Color(1.0f, 0.86f, 0.22f)},
        {beak, Matrix4x4::TRS({0, 0.24f, 0.48f}, Quaternion::Euler(90, 0, 0), {1, 1, 1}),
         Color(1.0f, 0.52f, 0.12f)},
        {ball, Matrix4x4::TRS({0, -0.02f, -0.36f}, Quaternion::Euler(-30, 0, 0), {0.3f, 0.22f, 0.2f}),
         Color(1.0f, 0.80f, 0.16f)},
    };
    return tb::MergeMeshes(parts, "Duck");
}

tb::Prefab Thing(const char* name, std::shared_ptr<tb::Mesh> mesh, std::shared_ptr<tb::Material> material,
                 Vector3 euler, int layer, std::shared_ptr<tb::AudioClip> demolition, Color capColor) {
    toykit::BreakableOptions o;
    o.materials = {std::move(material)};
    // Kinematic, so it stays on its pedestal until the controller lets it drop.
    o.kinematic = true;
    o.mass = 0.4f;
    o.worldScale = 1.2f;
    o.capColor = capColor;
    // Three planes a shred: up to eight pieces tumbling out under the rollers.
    o.cuts = 3;
    o.extra = [demolition](tb::SceneObject& object, const tb::SceneObject*) {
        object.AddComponent<ShredObject>()->_clipDemolition = demolition;
    };
    // The lambda holds its own copies of the mesh and options, so the prefab stays usable after
    // Thing returns. The mesh and material are shared by the objects it makes.
    return tb::Prefab([name, mesh, o, euler, layer](tb::Transform* parent) {
        tb::SceneObject* object = toykit::MakeBreakable(name, mesh, o, parent);
        object->SetLayer(layer);
        // This turn is the pose that the controller records at spawn and restores when a dropped
        // object goes back.
        object->GetTransform().SetLocalEulerAngles(euler);
        return object;
    });
}

}  // namespace

std::shared_ptr<tb::Mesh> HeadMesh() {
    tb::ExtrudeOptions o;
    // The 0.45 taken off kHeadTop below is half this depth, which puts the head between 1.55 and
    // 2.45; change the two together.
    o.depth = 0.9f;
    o.bevelRadius = 0.08f;
    o.bevelSegments = 3;
    const std::vector<std::vector<Vector2>> mouth{RoundedRect(0.5f * kMouthWidth, 0.5f * kMouthDepth, 0.12f)};
    auto head = tb::ProceduralMesh::Extrude(RoundedRect(kHeadHalf.x, kHeadHalf.y, 0.3f), mouth, o);
    // Laid flat, its top at kHeadTop.
    const tb::MeshPart part{head, Matrix4x4::Translate({0, kHeadTop - 0.45f, 0}) *
                                      Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0))};
    return tb::MergeMeshes(std::span<const tb::MeshPart>(&part, 1), "Head");
}

std::shared_ptr<tb::Mesh> RollerMesh() {
    // A shaft along x with a row of cutting discs, each with flats that read as teeth when turning.
    std::vector<tb::MeshPart> parts;
    const auto shaft = tb::ProceduralMesh::Cylinder(0.14f, kMouthWidth, 20);
    parts.push_back({shaft, Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90))});
    // Nine sides leave the disc visibly angular, which is what makes the teeth.
    const auto disc = tb::ProceduralMesh::Cylinder(0.26f, 0.1f, 9);
    for (int i = 0; i < 11; ++i) {
        // The eleven discs run from -1.18 to 1.18, 0.236 apart, so the 0.1 thick discs have gaps
        // between them and end short of the shaft's ends at 1.3. Each is turned 17 degrees further
        // than the last, so their corners don't line up.
        const float x = -0.5f * kMouthWidth + 0.12f + static_cast<float>(i) * (kMouthWidth - 0.24f) / 10.0f;
        parts.push_back(
            {disc,
             Matrix4x4::TRS({x, 0, 0}, Quaternion::Euler(17.0f * static_cast<float>(i), 0, 90), {1, 1, 1})});
    }
    return tb::MergeMeshes(parts, "Roller");
}

std::vector<tb::Prefab> ShreddableThings(int layer, std::shared_ptr<tb::AudioClip> demolition) {
    auto label = toykit::PictureMaterial(CanLabel(), 0.7f);
    label->SetFloat("_Specular", 0.6f);
    auto plastic = toykit::PlasticMaterial(Color(0.36f, 0.66f, 0.98f), 0.8f);
    // White, leaving the duck's colours to those given to its parts in DuckMesh.
    auto rubber = toykit::PlasticMaterial(Color::white(), 0.55f);
    return {
        Thing("Can", tb::ProceduralMesh::Cylinder(0.26f, 0.72f, 28), label, {0, 30, 0}, layer, demolition,
              Color(0.8f, 0.8f, 0.84f)),
        Thing("Bottle", BottleMesh(), plastic, {0, 0, 0}, layer, demolition, Color::white()),
        Thing("Duck", DuckMesh(), rubber, {0, 200, 0}, layer, demolition, Color(1.0f, 0.9f, 0.5f)),
    };
}

}  // namespace Game_65
