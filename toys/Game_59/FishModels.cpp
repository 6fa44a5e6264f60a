/*
 * Builds the fish from code, in two stages. MakeFishLook shapes and paints the meshes of one kind,
 * using an egg for the body and a flat fan for the tail and fins. MakeFish then assembles one fish
 * from such a look: a root that moves, a "Body" child that carries the meshes and the collider,
 * and a looping swim animation. The look is only read there, so many fish can share it.
 */
#include "toys/Game_59/FishModels.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "toys/Game_59/Fish.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/mesh/BlobMesh.h"

namespace Game_59 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

struct Shape {
    float length = 0.5f;  // half, along x
    float height = 0.3f;  // half
    float width = 0.15f;  // half
};

// An egg, blunt at the head (−x) and narrowing to the tail.
std::shared_ptr<tb::Mesh> Body(Shape s, std::function<Color(Vector3 dir, Vector3 point)> paint) {
    toykit::BlobShape shape;
    shape.subdivisions = 3;
    shape.surface = [s](Vector3 d) {
        // Only the tail half narrows: the factor is 1 for d.x up to 0, 0.73 at d.x 0.6 and 0.55 at
        // d.x 1.
        const float taper = 1.0f - 0.45f * std::max(0.0f, d.x);
        return Vector3(d.x * s.length, d.y * s.height * taper, d.z * s.width * taper);
    };
    shape.paint = std::move(paint);
    return toykit::BlobMesh(shape);
}

std::shared_ptr<tb::Mesh> Fan(float length, float height, std::function<Color(Vector3, Vector3)> paint) {
    toykit::BlobShape shape;
    shape.subdivisions = 2;
    // A thin fan spreading from its root at x 0 to a forked edge at +length.
    shape.surface = [=](Vector3 d) {
        // t runs from 0 at the root (d.x −1) to 1 at the far edge (d.x 1), and the fan opens from
        // a quarter of its height to all of it.
        const float t = 0.5f * (d.x + 1.0f);
        const float spread = 0.25f + 0.75f * t;
        // Pulls the middle of the edge in to make the notch. Direction (1, 0) ends at 0.75 of the
        // length, while (0.8, 0.6) has t 0.9 and fork 0.91 and reaches about 0.82.
        const float fork = 1.0f - 0.25f * t * (1.0f - std::fabs(d.y));
        return Vector3(t * length * fork, d.y * height * spread, d.z * 0.02f);
    };
    shape.paint = std::move(paint);
    return toykit::BlobMesh(shape);
}

// A white band centred on `at` with a dark rim 0.03 wide on both sides; elsewhere `base` shows
// through. With at 0.02 and half 0.06, x 0.1 is 0.08 away and falls in the rim.
Color Band(float x, float at, float half, Color base) {
    const float d = std::fabs(x - at);
    if (d < half) return Color(0.98f, 0.98f, 0.96f);
    if (d < half + 0.03f) return Color(0.08f, 0.06f, 0.05f);
    return base;
}

}  // namespace

// Each kind needs its own case, or its meshes stay null and its name empty. The name matters
// beyond display: MakeFish compares it to place the tail and fins.
std::shared_ptr<const FishLook> MakeFishLook(FishKind kind) {
    auto look = std::make_shared<FishLook>();
    // White, because the colours come from the paint functions; one skin then serves body, tail
    // and fins.
    look->skin = toykit::PlasticMaterial(Color::white(), 0.75f);
    look->eye = toykit::PlasticMaterial(Color(0.03f, 0.03f, 0.05f), 0.95f);
    switch (kind) {
        case FishKind::Clownfish: {
            const Color orange(1.0f, 0.45f, 0.06f);
            look->name = "Clownfish";
            look->body = Body({0.5f, 0.27f, 0.16f}, [=](Vector3, Vector3 p) {
                // Each call is the base of the one around it, so the three bands add up over the
                // orange.
                return Band(p.x, 0.36f, 0.03f, Band(p.x, 0.02f, 0.06f, Band(p.x, -0.27f, 0.05f, orange)));
            });
            look->tail = Fan(0.28f, 0.2f, [=](Vector3 d, Vector3) {
                return d.x > 0.7f ? Color(0.08f, 0.06f, 0.05f) : orange;
            });
            look->fin = Fan(0.22f, 0.12f, [=](Vector3, Vector3) { return orange; });
            break;
        }
        case FishKind::BlueTang: {
            const Color blue(0.08f, 0.32f, 0.95f);
            const Color yellow(1.0f, 0.84f, 0.1f);
            look->name = "BlueTang";
            look->body = Body({0.55f, 0.32f, 0.13f}, [=](Vector3 d, Vector3 p) {
                // The dark palette sweeping back along the flank.
                const float mark = std::fabs(p.y - 0.06f - 0.12f * std::sin((p.x + 0.3f) * 3.0f));
                if (p.x > -0.3f && p.x < 0.4f && mark < 0.07f) return Color(0.03f, 0.05f, 0.18f);
                return d.x > 0.78f ? yellow : blue;
            });
            look->tail = Fan(0.3f, 0.24f, [=](Vector3, Vector3) { return yellow; });
            look->fin = Fan(0.24f, 0.12f, [=](Vector3, Vector3) { return Color(0.05f, 0.12f, 0.5f); });
            break;
        }
        case FishKind::YellowTang: {
            const Color yellow(1.0f, 0.86f, 0.05f);
            look->name = "YellowTang";
            look->body = Body({0.45f, 0.42f, 0.11f}, [=](Vector3 d, Vector3) {
                // A pale patch where the tail joins; the rest lightens toward the belly, at most
                // halfway to the paler yellow at d.y −1.
                return d.x > 0.85f
                           ? Color(1.0f, 0.98f, 0.9f)
                           : Color::Lerp(yellow, Color(1.0f, 0.96f, 0.4f), 0.5f * std::max(0.0f, -d.y));
            });
            look->tail = Fan(0.26f, 0.24f, [=](Vector3, Vector3) { return yellow; });
            look->fin = Fan(0.3f, 0.16f, [=](Vector3, Vector3) { return yellow; });
            break;
        }
    }
    return look;
}

tb::SceneObject* MakeFish(tb::Transform* parent, const FishLook& look, int layer) {
    Obj fish(look.name, parent);
    fish.Scale(0.8f).Body(1.0f);
    // Kinematic, since Fish::Update sets the position itself and physics must not push the fish.
    fish->GetComponent<tb::Rigidbody>()->SetIsKinematic(true);
    // Must stay a direct child of the root: a tap finds the Fish through the parent of the
    // collider it hits.
    Obj body("Body", fish);
    body.Layer(layer).Mesh(look.body, look.skin).Box();
    // Just short of the body's half length (0.55 for the blue tang, 0.5 and 0.45 for the others),
    // so the root of the tail is buried and no gap shows.
    const float back = look.name == "BlueTang" ? 0.5f : 0.44f;
    Obj tail("Tail", body);
    tail.At({back, 0.0f, 0.0f}).Mesh(look.tail, look.skin);
    // Fins: one along the back, one below, a small one on each side.
    Obj("Dorsal", body)
        .At({-0.05f, look.name == "YellowTang" ? 0.34f : 0.22f, 0.0f})
        .Euler({0.0f, 0.0f, 70.0f})
        .Mesh(look.fin, look.skin);
    Obj("Belly", body)
        .At({0.05f, look.name == "YellowTang" ? -0.32f : -0.2f, 0.0f})
        .Euler({0.0f, 0.0f, -65.0f})
        .Scale(0.8f)
        .Mesh(look.fin, look.skin);
    for (const float side : {-1.0f, 1.0f}) {
        Obj("Eye", body)
            .At({-0.34f, 0.07f, side * 0.1f})
            .Scale(0.075f)
            .Mesh(tb::ProceduralMesh::UvSphere(0.5f, 12, 8), look.eye);
        Obj("Pectoral", body)
            .At({-0.16f, -0.06f, side * 0.12f})
            .Euler({0.0f, side * 25.0f, -30.0f})
            .Scale(0.6f)
            .Mesh(look.fin, look.skin);
    }

    auto* anim = fish.Add<tb::Animator>();
    tb::Animator::State swim{.name = "Swim", .length = 0.6f, .loop = true};
    // The paths are object names, so renaming "Body" or "Tail" above would cut the tracks off.
    // Each curve ends on its first value, so the loop has no jump.
    swim.transformTracks.push_back({"Body/Tail", tb::Animator::TransformProperty::EulerY,
                                    tb::AnimationCurve({{0.0f, -22.0f}, {0.3f, 22.0f}, {0.6f, -22.0f}})});
    // The body yaws a little against the tail. The track turns the child and not the root, whose
    // yaw steers the fish.
    swim.transformTracks.push_back({"Body", tb::Animator::TransformProperty::EulerY,
                                    tb::AnimationCurve({{0.0f, 4.0f}, {0.3f, -4.0f}, {0.6f, 4.0f}})});
    anim->AddState(std::move(swim));
    fish.Add<Fish>();
    return fish.Get();
}

}  // namespace Game_59
