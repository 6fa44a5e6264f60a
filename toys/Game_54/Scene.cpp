/*
 * Builds the toy's scene in code: stage and floor first, then the pump with its handle, the hose
 * and nozzle, and last the balloon and its bits. PumpBallonController sits on the pump object and
 * is handed what it animates, plays and shows. Its Start checks the handle and balloon and picks a
 * picture, so these fields have to be filled before it runs. The constants at the top tie the
 * parts together: kNeck places the nozzle, the hose's end, the balloon and the burst.
 */
#include "toys/Game_54/Scene.h"

#include <array>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_54/PumpBallonController.h"
#include "toys/Game_54/PumpModel.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace Game_54 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

constexpr Vector3 kPumpAt{-0.56f, 0.0f, 0.0f};
// The two ends of the handle's travel, in world space like the controller's posStart and posEnd.
// Their x and z must match kPumpAt, or the rod would leave the barrel's axis during a stroke.
constexpr Vector3 kHandleUp{-0.56f, 2.05f, 0.0f};
constexpr Vector3 kHandleDown{-0.56f, 1.7f, 0.0f};
// The nozzle's tip, where the balloon's knot sits.
constexpr Vector3 kNeck{0.44f, 0.74f, 0.0f};

// One balloon picture is made for each colour, in this order, and the picture's index later finds
// the colour of the bits.
const std::array<Color, 5> kRubber = {Color(0.93f, 0.16f, 0.22f), Color(1.0f, 0.78f, 0.14f),
                                      Color(0.20f, 0.52f, 0.96f), Color(0.24f, 0.78f, 0.36f),
                                      Color(0.98f, 0.44f, 0.70f)};

tb::ParticleSystem* AddBits() {
    Obj o("Bits");
    // The middle of a balloon about to burst: at scale 0.51 the 3.2 high sprite is 1.63 tall, and
    // its centre lies 0.4 of that, 0.65, above the knot. The -0.1 brings the bits nearer the
    // camera than the sprite.
    o.AtWorld(kNeck + Vector3(0.0f, 0.65f, -0.1f));
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.45f, .count = 46, .duration = 0.1f});
    p->startSpeed = tb::MinMaxFloat(1.8f, 4.2f);
    p->startLifetime = tb::MinMaxFloat(0.9f, 1.5f);
    p->startSize = tb::MinMaxFloat(0.07f, 0.16f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->rotationOverLifetime = tb::MinMaxFloat(-540.0f, 540.0f);
    // Only a starting value: Burst sets the colour of the balloon that broke before it plays the
    // system.
    p->startColor = kRubber[0];
    p->gravityModifier = 0.5f;
    p->damping = 1.8f;
    p->maxParticles = 80;
    // Each bit shows one of the four shreds on the two by two sheet, picked at random.
    p->textureSheet = tb::ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = true};
    // White leaves the rubber's colour as it is; the alpha holds for three quarters of a bit's
    // life and then falls to nothing.
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.75f, 1}, {1, 0}});
    p->SetTexture(toykit::ToyPictures::RubberShreds());
    return p;
}

void BuildRoom() {
    toykit::WoodStyle wood;
    wood.name = "balloon floor";
    wood.boards = 5;
    wood.rings = 6.0f;
    wood.light = Color(0.93f, 0.78f, 0.58f);
    wood.dark = Color(0.76f, 0.58f, 0.40f);
    auto floor = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.3f);
    // Repeats the wood twice each way, so the texture's five boards show as ten.
    floor->SetVector("_MainTex_ST", tb::Vector4(2.0f, 2.0f, 0.0f, 0.0f));
    Obj("Floor").AtWorld({0.0f, 0.0f, 1.5f}).Mesh(tb::ProceduralMesh::Plane(8.0f, 7.0f), floor);
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 1.5f, -5.6f};
    stage.lookAt = {0.0f, 1.18f, 0.0f};
    stage.fieldOfView = 35.0f;
    stage.top = Color(0.74f, 0.86f, 0.99f);
    stage.bottom = Color(0.99f, 0.86f, 0.92f);
    stage.lightEuler = {38.0f, 22.0f, 0.0f};
    stage.backdropDistance = 6.0f;
    stage.shadowStrength = 0.35f;
    toykit::BuildToyStage(stage);
    BuildRoom();

    Obj pump("Pump");
    pump.AtWorld(kPumpAt);
    tb::AudioSource* source = toykit::AddSoundSource(*pump.Get());
    toykit::AddToyChassis(*pump.Get(), {source});

    const auto red = toykit::PlasticMaterial(Color(0.88f, 0.12f, 0.12f), 0.8f);
    const auto black = toykit::PlasticMaterial(Color(0.09f, 0.09f, 0.10f), 0.45f);
    const auto chrome = toykit::PlasticMaterial(Color(0.84f, 0.86f, 0.90f), 0.95f);
    Obj("Foot", pump).Mesh(PumpModel::Foot(), black);
    Obj("Barrel", pump).Mesh(PumpModel::Barrel(), red);
    // The gauge belongs to this mesh. Its face is at z -0.2 and the needle's box, 0.01 deep about
    // -0.205, starts just there, so the two have to move together.
    Obj("Bands", pump).Mesh(PumpModel::Bands(), chrome);
    // The gauge's needle, over its chrome face.
    Obj("Needle", pump)
        .At({0.02f, 0.97f, -PumpModel::kBarrelRadius - 0.035f})
        .Euler({0.0f, 0.0f, -35.0f})
        .Mesh(tb::ProceduralMesh::Box({0.012f, 0.11f, 0.01f}), black);

    Obj handle("Handle", pump);
    handle.AtWorld(kHandleUp).Mesh(PumpModel::Grip(), black);
    // The rod is 1 long about its middle, so it hangs from 0.05 to 1.05 below the grip. With the
    // handle up its lower end is at y 1.0, still 0.55 inside the barrel, and no gap opens at the
    // top of a stroke.
    Obj("Rod", handle).At({0.0f, -0.55f, 0.0f}).Mesh(PumpModel::Rod(), chrome);

    // The hose leaves the barrel's foot, lies across the floor and rises to the nozzle.
    const Vector3 base = kPumpAt + Vector3(PumpModel::kBarrelRadius, 0.2f, 0.0f);
    // The points at y 0.04 keep the hose just above the floor. The last one is 0.15 under the tip,
    // the middle of the nozzle's collar, which hides the hose's end.
    const std::vector<Vector3> hose = {base,
                                       base + Vector3(0.14f, -0.12f, -0.05f),
                                       {-0.1f, 0.04f, -0.25f},
                                       {0.3f, 0.04f, -0.2f},
                                       {kNeck.x + 0.05f, 0.22f, -0.05f},
                                       kNeck - Vector3(0.0f, 0.15f, 0.0f)};
    Obj("Hose").Mesh(PumpModel::Hose(hose), toykit::PlasticMaterial(Color(0.16f, 0.16f, 0.18f), 0.55f));
    Obj("Nozzle").AtWorld(kNeck).Mesh(PumpModel::Nozzle(), chrome);

    auto* control = pump.Add<PumpBallonController>();
    for (const Color c : kRubber) {
        // The pivot, a tenth of the way up the picture, is the point that stays put when the scale
        // changes, so the balloon grows upwards from the nozzle. At 100 pixels a unit the picture
        // is 2.56 by 3.2 before scaling.
        auto sprite = tb::Sprite::Create(toykit::ToyPictures::Balloon(c, 320), tb::Rect(0, 0, 256, 320),
                                         {0.5f, 0.1f}, 100.0f);
        // Pictures and colours are added in step, as Burst uses one index for both lists.
        control->sprites.push_back(std::move(sprite));
        control->colors.push_back(c);
    }
    Obj balloon("Balloon");
    // The same size Burst gives each later balloon, so the first one also takes three strokes. The
    // renderer gets its picture from the controller's Start.
    balloon.AtWorld(kNeck).Scale(PumpBallonController::kNewBalloon);
    control->_spriteRenderer = balloon.Add<tb::SpriteRenderer>();
    control->_ballonTrans = &balloon.Transform();
    control->_handPump = &handle.Transform();
    control->posStart = kHandleUp;
    control->posEnd = kHandleDown;
    control->audioSource = source;
    // The handle pushed down: a rush of air through the hose with the piston's rub.
    control->audioClipPump =
        tb::Synth::Whoosh({.seed = 5401, .pitch = 0.75f, .seconds = 0.5f, .name = "pump.air"});
    control->audioClipBroken = tb::Synth::BalloonPop({.seed = 5402, .size = 0.65f, .name = "pump.bang"});
    control->_parEffect = AddBits();
}

}  // namespace Game_54
