/*
 * Builds the shredder: the stage and floor, the machine, the pedestal, and last the controller
 * with its points and the things to shred. The head and bin meshes are only for show; Walls() adds
 * the solid boxes that objects land on. A dropped object falls through the mouth into the middle
 * trigger, tagged "Player", and then meets the blade triggers, tagged "Tool". The head's parts are
 * placed from kHeadTop and the mouth's size, so they move together when those change.
 */
#include "toys/Game_65/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "toys/Game_65/ShredGround.h"
#include "toys/Game_65/ShredObject.h"
#include "toys/Game_65/ShredRotate.h"
#include "toys/Game_65/ShredderArt.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Game_65 {

namespace {

using tb::Color;
using tb::Vector3;

// The underside of the head. The rim slabs are 0.9 high and centred 0.45 below kHeadTop, so they
// end exactly here.
constexpr float kBinTop = kHeadTop - 0.9f;

// Where the bin's walls stand, and the head's rim round the mouth: solid, so what misses the
// mouth lands on the head and what is shredded stays in the bin.
void Walls(tb::Transform& shredder) {
    const float hx = 0.5f * kMouthWidth, hz = 0.5f * kMouthDepth;
    struct Slab {
        Vector3 at, size;
    };
    // The front and back slabs run the full width and the side slabs fill only the mouth's depth,
    // so the four frame the opening without overlapping. Each is centred halfway between the
    // mouth's edge and the head's: with hz at 0.5 and kHeadHalf.y at 1.1, a slab would be 0.6 deep
    // and centred at 0.8. The y of kHeadHalf is a depth, along z.
    const Slab rim[] = {
        {{0, kHeadTop - 0.45f, hz + 0.5f * (kHeadHalf.y - hz)}, {2 * kHeadHalf.x, 0.9f, kHeadHalf.y - hz}},
        {{0, kHeadTop - 0.45f, -hz - 0.5f * (kHeadHalf.y - hz)}, {2 * kHeadHalf.x, 0.9f, kHeadHalf.y - hz}},
        {{hx + 0.5f * (kHeadHalf.x - hx), kHeadTop - 0.45f, 0}, {kHeadHalf.x - hx, 0.9f, 2 * hz}},
        {{-hx - 0.5f * (kHeadHalf.x - hx), kHeadTop - 0.45f, 0}, {kHeadHalf.x - hx, 0.9f, 2 * hz}},
    };
    for (const Slab& s : rim) toykit::Obj("Rim", &shredder).At(s.at).Box({}, s.size);
    // A floor with its top at 0.1 and four walls from 0 to 1.6. These are fixed numbers that match
    // the 3.4 by 2.0 bin mesh, so they do not follow a change of kHeadTop or of that mesh.
    const Slab bin[] = {
        {{0, -0.05f, 0}, {3.4f, 0.3f, 2.0f}},     {{0, 0.8f, 0.97f}, {3.4f, 1.6f, 0.06f}},
        {{0, 0.8f, -0.97f}, {3.4f, 1.6f, 0.06f}}, {{1.67f, 0.8f, 0}, {0.06f, 1.6f, 2.0f}},
        {{-1.67f, 0.8f, 0}, {0.06f, 1.6f, 2.0f}},
    };
    for (const Slab& s : bin) toykit::Obj("BinWall", &shredder).At(s.at).Box({}, s.size);
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.35f, 8.0f, -9.6f};
    stage.lookAt = {0.15f, 1.3f, -0.6f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.86f, 0.92f, 0.98f);
    stage.bottom = Color(0.74f, 0.80f, 0.90f);
    tb::Camera* camera = toykit::BuildToyStage(stage);

    tb::SceneObject* toy = tb::SceneObject::Create("Game_65");
    tb::AudioSource* effects = toykit::AddSoundSource(*toy);
    // The motor has a source of its own because it loops from the start; the controller plays
    // through the other one.
    tb::AudioSource* motor = toykit::AddSoundSource(
        *toy,
        tb::Synth::Whirr({.seed = 651, .pitch = 0.7f, .size = 0.7f, .speed = 0.6f, .name = "shredder.motor"}),
        {.loop = true, .volume = 0.25f, .playOnAwake = true});
    toykit::AddToyChassis(*toy, {effects, motor});

    // Half its thickness below zero, so the top of the floor lies at y = 0.
    toykit::Obj("Floor", &toy->GetTransform())
        .At({0, -0.1f, 0})
        .Mesh(tb::ProceduralMesh::Box({30, 0.2f, 30}),
              toykit::PlasticMaterial(Color(0.86f, 0.84f, 0.82f), 0.2f))
        .Box()
        .Add<ShredGround>();

    toykit::Obj shredder("Shredder", &toy->GetTransform());
    shredder.Mesh(HeadMesh(), toykit::PlasticMaterial(Color(0.22f, 0.24f, 0.28f), 0.55f));
    // A bright stripe along the front of the head, and the bin under it.
    toykit::Obj("Stripe", shredder)
        .At({0, kHeadTop - 0.55f, -kHeadHalf.y - 0.01f})
        .Mesh(tb::ProceduralMesh::RoundedBox({2 * kHeadHalf.x - 0.5f, 0.12f, 0.04f}, 0.02f, 2),
              toykit::PlasticMaterial(Color(1.0f, 0.55f, 0.18f), 0.7f));
    // Centred at half its height, so the bin stands on y = 0 and meets the underside of the head.
    toykit::Obj("Bin", shredder)
        .At({0, 0.5f * kBinTop, 0})
        .Mesh(tb::ProceduralMesh::RoundedBox({3.4f, kBinTop, 2.0f}, 0.08f, 3),
              toykit::GlassMaterial(Color(0.70f, 0.86f, 1.0f, 0.16f)));
    Walls(shredder.Transform());

    auto steel = toykit::PlasticMaterial(Color(0.74f, 0.77f, 0.82f), 0.9f);
    for (const float z : {-0.3f, 0.3f}) {
        toykit::Obj roller(z < 0 ? "RollerFront" : "RollerBack", shredder);
        roller.At({0, kHeadTop - 0.62f, z}).Mesh(RollerMesh(), steel);
        // The rollers turn into the mouth from both sides.
        roller.Add<ShredRotate>()->_speed = z < 0 ? 220.0f : -220.0f;
    }
    // The middle zone, and the blades where the rollers meet, each a short one across the mouth.
    toykit::Obj("Middle", shredder)
        .At({0, kHeadTop - 0.35f, 0})
        .Tag("Player")
        .Box({}, {kMouthWidth, 1.0f, kMouthDepth})
        .Trigger();
    // Five blades side by side fill the width without gaps, centred at -0.4, -0.2, 0, 0.2 and 0.4
    // of kMouthWidth. They span 0.77 to 0.47 below kHeadTop, within the middle zone's 0.85 below
    // to 0.15 above, so a falling object enters the zone first.
    for (int i = 0; i < 5; ++i) {
        const float x = -0.5f * kMouthWidth + (static_cast<float>(i) + 0.5f) * kMouthWidth / 5.0f;
        toykit::Obj("Blade", shredder)
            .At({x, kHeadTop - 0.62f, 0})
            .Tag("Tool")
            .Box({}, {kMouthWidth / 5.0f, 0.3f, 0.35f})
            .Trigger();
    }

    // The pedestal the next object waits on, in front of the bin.
    toykit::Obj("Pedestal", &toy->GetTransform())
        .At({1.25f, 0.3f, -2.25f})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.55f, 0.6f, 0.08f, 4, 32),
              toykit::PlasticMaterial(Color(0.98f, 0.74f, 0.42f), 0.5f))
        .Box();

    auto* controller = toy->AddComponent<ShreddingController>();
    controller->_audioSource = effects;
    controller->_mainCamera = camera;
    controller->_rangeCheck = 40.0f;
    // The ray's mask, the controller's pickLayer and the layer given to ShreddableThings below
    // must all name the same layer, or a waiting object could not be picked up.
    controller->_layerCheck = 1 << kPickLayer;
    controller->pickLayer = kPickLayer;
    controller->speedMove = 0.9f;
    // An empty container for an object and the pieces it breaks into, so that destroying the
    // container clears them all together.
    controller->_parentTrans =
        tb::Prefab([](tb::Transform* parent) { return tb::SceneObject::Create("Parent", parent); });
    // Makes an empty marker object and returns its transform. The transform belongs to the scene
    // object, not to the temporary Obj, so the pointer can be kept.
    auto point = [&](const char* name, Vector3 at) {
        return &toykit::Obj(name, &toy->GetTransform()).At(at).Transform();
    };
    // Straight above the pedestal, whose top is at 0.6, leaving 0.45 for the lower half of the
    // waiting object.
    controller->pointStart = point("PointStart", {1.25f, 1.05f, -2.25f});
    controller->pointDragDefault = point("PointDrag", {0, kHeadTop + 0.9f, 0});
    // Over the mouth and the rim round it: a drop over the rim misses.
    controller->pointBotLeft = point("PointBotLeft", {-1.7f, 0, -0.9f});
    // The two corners limit a drag in x and z only; a dragged object keeps its own height, so
    // their y of 0 does not matter.
    controller->pointTopRight = point("PointTopRight", {1.7f, 0, 0.9f});
    const auto crunch = tb::Synth::Crash({.seed = 652,
                                          .pitch = 0.8f,
                                          .size = 0.8f,
                                          .material = tb::Synth::CrashMaterial::China,
                                          .pieces = 40,
                                          .seconds = 1.4f,
                                          .name = "shredder.crunch"});
    // Every kind of object gets the same crunch clip.
    controller->shreddingObjs = ShreddableThings(kPickLayer, crunch);
}

}  // namespace Game_65
