/*
 * Makes the plates and the room's surfaces in code. A plate starts as a profile that is turned
 * into a mesh, while VOf finds where that profile's rim falls in the texture so that Glaze can
 * paint the band there; a template then captures both and builds a plate from them on request.
 * China goes through the breakable kit with a hook that also sets up its pieces, while enamel is
 * put together by hand and has nothing to break it. The room's tiles are computed pixel by pixel,
 * and repeat because TiledQuad's coordinates run past 1.
 */
#include "toys/Game_26/PlateArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rect.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "toys/Game_26/PlateDestroy.h"
#include "toys/Game_26/Scene.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/HullProxy.h"
#include "toys/kit/shatter/ShatterToolASMR.h"

namespace Game_26 {

namespace {

using tb::Color;

// Round enough at the size a plate flies, and few enough points for its pieces' convex hulls,
// which the physics walks at every contact.
constexpr int kSegments = 28;
using tb::Vector2;
namespace Sdf = tb::Sdf;

// (radius, height) from the foot's centre, out under the foot ring and the well to the rim, and
// back in over the top: a closed lathe. `rim` is the point the rim's band is centred on.
struct Profile {
    std::vector<Vector2> points;
    size_t rim;
};

// The rim is point 6, (0.285, 0.066), the widest one. The index counts from 0, so adding or
// removing a point before it means changing it too, or the band slides off the edge.
Profile DinnerPlate() {
    return {{{0.0f, 0.0f},
             {0.11f, 0.0f},
             {0.12f, 0.012f},
             {0.125f, 0.016f},
             {0.2f, 0.035f},
             {0.27f, 0.058f},
             {0.285f, 0.066f},
             {0.28f, 0.073f},
             {0.262f, 0.068f},
             {0.19f, 0.044f},
             {0.12f, 0.03f},
             {0.0f, 0.028f}},
            6};
}

Profile Bowl() {
    return {{{0.0f, 0.0f},
             {0.075f, 0.0f},
             {0.08f, 0.014f},
             {0.13f, 0.05f},
             {0.17f, 0.1f},
             {0.19f, 0.15f},
             {0.196f, 0.168f},
             {0.188f, 0.172f},
             {0.176f, 0.152f},
             {0.155f, 0.1f},
             {0.11f, 0.05f},
             {0.0f, 0.03f}},
            6};
}

// Fewer points than the china, so the widest one, (0.268, 0.05), is at index 4 here.
Profile CampPlate() {
    return {{{0.0f, 0.0f},
             {0.16f, 0.0f},
             {0.23f, 0.03f},
             {0.26f, 0.045f},
             {0.268f, 0.05f},
             {0.262f, 0.056f},
             {0.225f, 0.038f},
             {0.16f, 0.012f},
             {0.0f, 0.012f}},
            4};
}

// v of a profile point, as the lathe lays its v out: arc length along the profile.
float VOf(const Profile& profile, size_t index) {
    float total = 0, at = 0;
    // Starts at 1 because each step measures the segment that ends at point i; index 0 therefore
    // gives 0. For the camp plate the rim lies about 0.279 along a total of 0.559, so v is about
    // 0.50, halfway through the texture.
    for (size_t i = 1; i < profile.points.size(); ++i) {
        total += (profile.points[i] - profile.points[i - 1]).Magnitude();
        if (i == index) at = total;
    }
    return total > 0 ? at / total : 0.0f;
}

// A glaze: u round the lathe, v along its profile, drawn as signed-distance shapes in the
// drawing square [-2, 2] × [-1, 1] (u = (x + 2) / 4, v = (y + 1) / 2).
std::shared_ptr<tb::Texture2D> Glaze(const std::string& key, float vRim, Color ground, Color band,
                                     bool flowers) {
    tb::SdfArt::Surface surface{512, 256, 2.0f, ground};
    auto texture = tb::SdfArt::Texture(key, surface, [=](tb::SdfPainter& painter) {
        const float yRim = vRim * 2.0f - 1.0f;
        painter.Fill([](Vector2) { return -1.0f; }, ground);
        // Negative distance is inside the shape, so the band reaches 0.07 to each side of the rim,
        // or 0.035 in v. Later fills paint over earlier ones.
        painter.Fill([=](Vector2 p) { return std::fabs(p.y - yRim) - 0.07f; }, band);
        painter.Fill([=](Vector2 p) { return std::fabs(p.y - (yRim + 0.12f)) - 0.012f; },
                     Color(0.86f, 0.70f, 0.30f));
        if (!flowers) return;
        // A ring of small five-petal flowers inside the rim, on the top side.
        const float yRing = yRim + 0.24f;
        // Has to be a whole number: the cells then fill the width of 4 exactly, and the ring
        // closes where u wraps round the plate.
        constexpr int kFlowers = 14;
        auto petals = [=](Vector2 p) {
            const float cell = 4.0f / kFlowers;
            // Snaps x to the middle of its cell, so one flower's distance serves for the whole
            // ring. A cell is about 0.286 wide: x = 0.1 falls in cell 7, whose middle is about
            // 0.143. A flower reaches 0.05 + 0.034 = 0.084 from its middle, less than half a cell,
            // so no petal is cut at a border.
            const float cx = (std::floor((p.x + 2.0f) / cell) + 0.5f) * cell - 2.0f;
            const Vector2 q(p.x - cx, p.y - yRing);
            float d = 1e9f;
            for (int k = 0; k < 5; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / 5.0f;
                // The smallest distance joins the five circles into one shape; neighbouring petals
                // overlap slightly.
                d = std::min(d, Sdf::Circle(q - Vector2(std::cos(a), std::sin(a)) * 0.05f, 0.034f));
            }
            return d;
        };
        painter.Fill(petals, band);
        painter.Fill(
            [=](Vector2 p) {
                const float cell = 4.0f / kFlowers;
                const float cx = (std::floor((p.x + 2.0f) / cell) + 0.5f) * cell - 2.0f;
                return Sdf::Circle(Vector2(p.x - cx, p.y - yRing), 0.022f);
            },
            Color(0.95f, 0.80f, 0.32f));
    });
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Clamp);
    return texture;
}

std::shared_ptr<tb::Material> ChinaGlaze(std::shared_ptr<tb::Texture2D> texture) {
    auto m = toykit::PictureMaterial(std::move(texture), 0.85f);
    m->SetFloat("_Specular", 0.55f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.25f));
    return m;
}

tb::Prefab China(const char* name, const Profile& profile, Color ground, Color band) {
    toykit::BreakableOptions o;
    o.materials = {
        ChinaGlaze(Glaze(std::string("plate.") + name, VOf(profile, profile.rim), ground, band, true))};
    o.mass = 0.5f;
    // Broken china shows its body: the caps are fitted into the plain glaze under the rim.
    o.targetMapper = true;
    // This patch stays below the painted band, which for the dinner plate begins near v = 0.47.
    o.target = tb::Rect(0.02f, 0.04f, 0.96f, 0.2f);
    o.generationLimit = 2;
    o.cuts = 3;
    // Runs for a whole plate with no `original`, and for a piece with the plate it came from. Both
    // need PlateDestroy and the china layer, which the scene stops from colliding with itself, so
    // plates and pieces pass through one another.
    o.extra = [](tb::SceneObject& object, const tb::SceneObject* original) {
        auto* plate = object.AddComponent<PlateDestroy>();
        object.SetLayer(kChinaLayer);
        // Pieces of a plate that has crashed have crashed.
        if (original)
            if (const auto* was = original->GetComponent<PlateDestroy>()) plate->isDone = was->isDone;
        // PlateDestroy pushes the pieces apart when this message arrives; without it they would
        // get no scatter.
        if (auto* tool = object.GetComponent<ShatterToolASMR>()) tool->SetSendPostSplitMessage(true);
        // Thrown, a plate is swept so it cannot pass through the wall; its pieces start at rest.
        if (auto* body = object.GetComponent<tb::Rigidbody>(); body && !original)
            body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
    };
    auto mesh = tb::ProceduralMesh::Lathe(profile.points, kSegments);
    // Mesh and options are captured once and used for each plate built. `name` is kept as a bare
    // pointer, so it must outlive the template, as a string literal does.
    return tb::Prefab(
        [name, mesh, o](tb::Transform* parent) { return toykit::MakeBreakable(name, mesh, o, parent); });
}

// With no ShatterToolASMR on the plate, PlateDestroy neither moves it back out of the wall nor
// finds a receiver for "Shatter": it plays the crash and the plate stays whole.
tb::Prefab Enamel(const char* name, const Profile& profile, Color band) {
    auto mesh = tb::ProceduralMesh::Lathe(profile.points, kSegments);
    auto m = toykit::PictureMaterial(Glaze(std::string("enamel.") + name, VOf(profile, profile.rim),
                                           Color(0.97f, 0.97f, 0.95f), band, false),
                                     0.9f);
    m->SetFloat("_Specular", 0.7f);
    return tb::Prefab([name, mesh, m](tb::Transform* parent) {
        tb::SceneObject* o = tb::SceneObject::Create(name, parent);
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
        o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(m);
        auto* collider = o->AddComponent<tb::MeshCollider>();
        collider->SetConvex(true);
        collider->SetSharedMesh(mesh);
        o->AddComponent<toykit::HullProxy>();
        auto* body = o->AddComponent<tb::Rigidbody>();
        body->SetMass(0.4f);
        body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
        o->AddComponent<PlateDestroy>();
        return o;
    });
}

std::shared_ptr<tb::Texture2D> Tiles(int size, Color a, Color b, Color grout, float groutWidth,
                                     bool checker) {
    std::vector<Color> px(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1, so the tile number
            // below is 0 or 1.
            const float u = (static_cast<float>(x) + 0.5f) / size, v = (static_cast<float>(y) + 0.5f) / size;
            // Two by two tiles a repeat.
            const float cu = u * 2.0f - std::floor(u * 2.0f), cv = v * 2.0f - std::floor(v * 2.0f);
            // At u = 0.75, v = 0.25 the sum is 1 + 0, an odd tile. Two tiles each way let the
            // checker carry on unbroken across the repeat.
            const bool odd = (static_cast<int>(u * 2.0f) + static_cast<int>(v * 2.0f)) % 2 == 1;
            Color c = checker && odd ? b : a;
            // A soft glaze sheen toward each tile's upper left.
            c = Color::Lerp(c, Color::white(), 0.12f * std::max(0.0f, 1.0f - (cu + (1.0f - cv))));
            const float edge = std::min({cu, 1.0f - cu, cv, 1.0f - cv});
            // Full grout up to half of `groutWidth` from the tile's edge, then a fade to none at
            // the full width. With 0.025, an edge distance of 0.0125 gives 1 and 0.01875 gives
            // 0.5. The width is a divisor, so it must be above zero.
            const float t = tb::Mathf::Clamp01((groutWidth - edge) / (0.5f * groutWidth));
            px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                Color::Lerp(c, grout, t);
        }
    }
    auto texture = tb::Texture2D::Create(size, size);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->SetPixels(px);
    texture->Apply(true);
    return texture;
}

}  // namespace

// The side plate is the dinner plate's profile in other colours, and its name gives its glaze a
// key of its own.
std::vector<tb::Prefab> ChinaPlates() {
    return {
        China("DinnerPlate", DinnerPlate(), Color(0.98f, 0.97f, 0.94f), Color(0.16f, 0.30f, 0.72f)),
        China("Bowl", Bowl(), Color(0.97f, 0.95f, 0.90f), Color(0.78f, 0.24f, 0.30f)),
        China("SidePlate", DinnerPlate(), Color(0.92f, 0.97f, 0.94f), Color(0.18f, 0.52f, 0.42f)),
    };
}

tb::SceneObject* StackedPlate(tb::Transform* parent) {
    // The weak pointer lets the plates in the stack share one mesh without keeping it alive after
    // the last of them has gone; the next call then turns a new one.
    static std::weak_ptr<tb::Mesh> shared;
    std::shared_ptr<tb::Mesh> mesh = shared.lock();
    // Nothing collides with this plate, so it can afford 48 segments where the thrown ones have
    // 28.
    if (!mesh) shared = mesh = tb::ProceduralMesh::Lathe(DinnerPlate().points, 48);
    const Profile profile = DinnerPlate();
    tb::SceneObject* o = tb::SceneObject::Create("Stacked", parent);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
    // Key, rim and colours repeat those of the thrown "DinnerPlate"; change them together, or the
    // stack will no longer match.
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(
        ChinaGlaze(Glaze("plate.DinnerPlate", VOf(profile, profile.rim), Color(0.98f, 0.97f, 0.94f),
                         Color(0.16f, 0.30f, 0.72f), true)));
    return o;
}

std::vector<tb::Prefab> EnamelPlates() {
    return {
        Enamel("CampPlate", CampPlate(), Color(0.10f, 0.16f, 0.36f)),
        Enamel("RedCampPlate", CampPlate(), Color(0.72f, 0.14f, 0.16f)),
    };
}

std::shared_ptr<tb::Texture2D> WallTiles() {
    return Tiles(128, Color(0.62f, 0.80f, 0.92f), Color(0.97f, 0.98f, 0.99f), Color(0.86f, 0.88f, 0.90f),
                 0.025f, true);
}

std::shared_ptr<tb::Texture2D> FloorTiles() {
    return Tiles(128, Color(0.80f, 0.48f, 0.34f), Color(0.74f, 0.42f, 0.30f), Color(0.56f, 0.46f, 0.40f),
                 0.04f, true);
}

// Centred on its origin and facing −z, which the scene's quarter turn about x makes face up for
// the floor. `tile` is a divisor and must not be zero.
std::shared_ptr<tb::Mesh> TiledQuad(float width, float height, float tile) {
    const float w = 0.5f * width, h = 0.5f * height;
    auto mesh = tb::Mesh::Create("Tiles");
    mesh->SetVertices({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    mesh->SetNormals(std::vector<tb::Vector3>(4, {0, 0, -1}));
    // An 8 by 10 floor with a `tile` of 0.8 runs to (10, 12.5), which relies on the texture's
    // Repeat wrap.
    mesh->SetUV({{0, 0}, {0, height / tile}, {width / tile, height / tile}, {width / tile, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Tangents follow from the positions, normals and UVs, so this comes after all of them are
    // set.
    mesh->RecalculateTangents();
    return mesh;
}

}  // namespace Game_26
