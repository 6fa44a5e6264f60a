#include "toys/Game_66/Knives.h"

#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"

namespace Game_66 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

std::shared_ptr<tb::Material> Steel() {
    auto m = toykit::PlasticMaterial(Color(0.80f, 0.83f, 0.88f), 0.92f);
    m->SetFloat("_Specular", 0.95f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.45f));
    return m;
}

// A blade outline in (length, height), drawn in the knife's YZ plane: outline x along +z.
std::shared_ptr<tb::Mesh> Blade(const std::vector<Vector2>& outline, float thickness) {
    tb::ExtrudeOptions o;
    o.depth = thickness;
    o.bevelRadius = 0.4f * thickness;
    o.bevelSegments = 2;
    return tb::ProceduralMesh::Extrude(outline, {}, o);
}

}  // namespace

tb::SceneObject* MakeKnife(tb::Transform* parent) {
    toykit::Obj knife("Knife", parent);
    toykit::Obj("CutPoint", knife).At({0, 0, 0.4f});
    // Edge along the bottom, rising to the point; the spine straight, dropping at the point.
    std::vector<Vector2> outline = {{-1.7f, 0.0f}, {0.9f, 0.0f}};
    for (int i = 1; i <= 8; ++i) {
        const float a = 0.5f * tb::Mathf::PI * static_cast<float>(i) / 8.0f;
        outline.push_back({0.9f + 1.05f * std::sin(a), 0.62f * (1.0f - std::cos(a))});
    }
    outline.push_back({1.35f, 0.98f});
    outline.push_back({-1.7f, 1.05f});
    // The blade's outline runs along the knife's z: turned so that outline x is +z, y is up.
    toykit::Obj("Blade", knife).Euler({0, -90, 0}).Mesh(Blade(outline, 0.05f), Steel());
    // The ground edge: a bright band along the bottom that catches the light.
    std::vector<Vector2> band = {{-1.7f, 0.0f}, {0.9f, 0.0f}, {0.9f, 0.16f}, {-1.7f, 0.16f}};
    auto polished = toykit::PlasticMaterial(Color(0.95f, 0.97f, 1.0f), 0.98f);
    polished->SetFloat("_Specular", 1.0f);
    toykit::Obj("Edge", knife).Euler({0, -90, 0}).Mesh(Blade(band, 0.056f), polished);
    auto wood = toykit::PlasticMaterial(Color(0.26f, 0.16f, 0.12f), 0.55f);
    toykit::Obj handle("Handle", knife);
    handle.At({0, 0.72f, -2.45f}).Mesh(tb::ProceduralMesh::RoundedBox({0.2f, 0.36f, 1.55f}, 0.09f, 4), wood);
    // The bolster between blade and handle.
    toykit::Obj("Bolster", knife)
        .At({0, 0.76f, -1.72f})
        .Mesh(tb::ProceduralMesh::RoundedBox({0.16f, 0.5f, 0.12f}, 0.04f, 3), Steel());
    for (float z : {-2.1f, -2.8f}) {
        toykit::Obj("Rivet", handle)
            .At({0, 0, z + 2.45f})
            .Euler({0, 0, 90})
            .Mesh(tb::ProceduralMesh::Cylinder(0.055f, 0.23f, 16), Steel());
    }
    return knife.Get();
}

tb::SceneObject* MakeKatana(tb::Transform* parent) {
    toykit::Obj katana("Katana", parent);
    // A long blade, gently curved, the edge below.
    std::vector<Vector2> edge, spine;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float x = -1.9f + 3.9f * t;
        const float sag = 0.12f * (t * t);
        edge.push_back({x, sag});
        spine.push_back({x, sag + 0.26f - 0.12f * t * t * t});
    }
    std::vector<Vector2> outline = edge;
    outline.push_back({2.15f, 0.18f});
    for (int i = n; i >= 0; --i) outline.push_back(spine[static_cast<size_t>(i)]);
    toykit::Obj("Blade", katana).Euler({0, -90, 0}).Mesh(Blade(outline, 0.04f), Steel());
    toykit::Obj("Guard", katana)
        .At({0, 0.13f, -1.95f})
        .Euler({90, 0, 0})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.28f, 0.07f, 0.02f, 3, 28),
              toykit::PlasticMaterial(Color(0.62f, 0.50f, 0.22f), 0.8f));
    toykit::Obj("Grip", katana)
        .At({0, 0.13f, -2.65f})
        .Mesh(tb::ProceduralMesh::RoundedBox({0.14f, 0.2f, 1.3f}, 0.07f, 3),
              toykit::PlasticMaterial(Color(0.16f, 0.14f, 0.24f), 0.35f));
    return katana.Get();
}

}  // namespace Game_66
