/*
 * Makes the still scenery from fixed random seeds, so the night looks the same on each visit. The
 * skyline and its windows are separate meshes that both start from the same generated list of
 * buildings, so they line up only when asked for the same width. Stars and the moon's glow are
 * particle systems that emit once and then hold still.
 */
#include "toys/Game_13/NightSky.h"

#include <vector>

#include "platform/base/Rng.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/build/Obj.h"

namespace Game_13::NightSky {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

struct Building {
    float left, right, top;
    bool spire;
};

// The same city every time: its own generator, not the game's stream.
std::vector<Building> City(float width) {
    tb::Rng rng;
    rng.InitState(1301);
    std::vector<Building> city;
    // Starts 0.2 outside the left edge and goes on until 0.2 past the right one, so no gap shows
    // at the sides. For a width of 8 the buildings begin at -4.2, and the last may reach almost
    // 5.3.
    float x = -width * 0.5f - 0.2f;
    while (x < width * 0.5f + 0.2f) {
        const float w = rng.Range(0.45f, 1.1f);
        const bool tall = rng.Value() < 0.25f;
        // The braces evaluate left to right, so the height is drawn before the spire, and a low
        // building draws no spire number. Changing the order or number of draws changes the whole
        // city.
        city.push_back(
            {x, x + w, tall ? rng.Range(2.0f, 2.8f) : rng.Range(0.7f, 1.7f), tall && rng.Value() < 0.5f});
        x += w;
    }
    return city;
}

}  // namespace

std::shared_ptr<tb::Mesh> Skyline(float width) {
    std::vector<Vector2> outline;
    const std::vector<Building> city = City(width);
    // The outline runs from the bottom left over the roofs to the bottom right. Neighbours share
    // an edge, so a change of roof height becomes a vertical step. The base lies at -0.5, below
    // the ground line of y = 0.
    outline.push_back({city.front().left, -0.5f});
    for (const Building& b : city) {
        outline.push_back({b.left, b.top});
        // The spire's foot is 0.16 wide, which fits on the narrowest building of 0.45.
        if (b.spire) {
            const float mid = 0.5f * (b.left + b.right);
            outline.push_back({mid - 0.08f, b.top});
            outline.push_back({mid, b.top + 0.6f});
            outline.push_back({mid + 0.08f, b.top});
        }
        outline.push_back({b.right, b.top});
    }
    outline.push_back({city.back().right, -0.5f});
    tb::ExtrudeOptions o;
    o.depth = 0.3f;
    o.creaseAngle = 20.0f;
    return Mesh::Extrude(outline, {}, o);
}

std::shared_ptr<tb::Mesh> Windows(float width) {
    tb::Rng rng;
    rng.InitState(1302);
    const auto pane = Mesh::Box({0.1f, 0.13f, 0.02f});
    std::vector<tb::MeshPart> parts;
    for (const Building& b : City(width)) {
        // A roof at 1.0 gets rows at 0.25 and 0.55, as 0.85 is past the limit of 0.8.
        for (float y = 0.25f; y < b.top - 0.2f; y += 0.3f) {
            for (float x = b.left + 0.14f; x < b.right - 0.14f; x += 0.22f) {
                // The number is drawn for each place, lit or not. The z of -0.16 is just beyond
                // half the skyline's depth of 0.3, on the side that faces the camera.
                if (rng.Value() < 0.22f)
                    parts.push_back({pane, tb::Matrix4x4::Translate({x + 0.05f, y, -0.16f})});
            }
        }
    }
    return tb::MergeMeshes(parts, "Windows");
}

void AddStars(tb::SceneObject& parent, float width, float height) {
    auto* stars = toykit::Obj("Stars", &parent).Add<tb::ParticleSystem>();
    stars->looping = false;
    stars->rateOverTime = 0.0f;
    stars->startSpeed = 0.0f;
    // With no looping, no rate and this lifetime, the single burst at time 0 is the whole field.
    stars->startLifetime = 1.0e9f;
    stars->shape = tb::ParticleSystem::Shape::Box;
    stars->shapeBoxSize = {width, height, 0.01f};
    stars->startSize = {0.025f, 0.075f};
    stars->startColor = {Color(1.0f, 1.0f, 1.0f, 0.95f), Color(0.70f, 0.80f, 1.0f, 0.45f)};
    stars->bursts = {{.time = 0.0f, .count = 160}};
    stars->randomSeed = 1303;
}

void AddMoon(tb::SceneObject& parent) {
    auto glow = tb::Material::Create("Particles");
    glow->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
    auto* halo = toykit::Obj("MoonGlow", &parent).At({0, 0, 0.05f}).Add<tb::ParticleSystem>();
    halo->SetSharedMaterial(glow);
    halo->looping = false;
    halo->rateOverTime = 0.0f;
    halo->startSpeed = 0.0f;
    halo->startLifetime = 1.0e9f;
    // With no radius, the one particle sits exactly behind the middle of the disc.
    halo->shapeRadius = 0.0f;
    halo->shape = tb::ParticleSystem::Shape::Sphere;
    halo->startSize = 2.6f;
    halo->startColor = Color(0.55f, 0.62f, 0.85f, 0.22f);
    halo->bursts = {{.time = 0.0f, .count = 1}};
    halo->randomSeed = 1304;

    auto face = tb::Material::Create("Unlit");
    face->SetMainColor(Color(0.96f, 0.94f, 0.84f));
    toykit::Obj("Moon", &parent).Mesh(Mesh::Cylinder(0.45f, 0.02f, 48), face).Euler({90.0f, 0.0f, 0.0f});
    // Its darker seas.
    auto seas = tb::Material::Create("Unlit");
    seas->SetMainColor(Color(0.90f, 0.88f, 0.79f));
    // The third number is the sea's radius, not a depth. The farthest reaches about 0.31 from the
    // middle, inside the moon's 0.45.
    const Vector3 spots[] = {
        {-0.12f, 0.1f, 0.11f}, {0.14f, 0.16f, 0.08f}, {0.05f, -0.14f, 0.13f}, {-0.2f, -0.16f, 0.05f}};
    for (const Vector3& s : spots) {
        toykit::Obj("Sea", &parent)
            .At({s.x, s.y, -0.02f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Mesh(Mesh::Cylinder(s.z, 0.02f, 24), seas);
    }
}

}  // namespace Game_13::NightSky
