#include "toys/FireExti/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/FireExti/FireArt.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"
#include "toys/kit/ui/ToyUi.h"

namespace FireExti {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;

constexpr float kWallZ = -3.8f;
constexpr float kNozzleZ = -6.3f;
// The spray meets the wall this far below the horn's swivel; the trigger is a block of the
// wall's depth around that spot, wide enough that the nozzle's area reaches every place a fire
// can burn (down to y -0.7 with the nozzle no lower than 0.138, out to x +-1 with it at +-0.65).
constexpr float kAimDrop = 0.55f;
const Vector3 kTriggerSize{0.8f, 0.8f, 0.6f};

void BuildWall() {
    auto bricks = toykit::PictureMaterial(BrickTexture(), 0.08f);
    bricks->SetVector("_MainTex_ST", tb::Vector4(17.0f, 20.5f, 0.0f, 0.0f));
    Obj("Wall")
        .AtWorld({0.0f, 0.3f, kWallZ})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(10.0f, 8.0f, 1, 1), bricks);
}

// Where the horn's mouth sits, to the right of and nearer the wall than the swivel's point, so the
// horn is seen from the side as it points across at the spot the spray meets the wall.
const Vector3 kMouth{0.24f, -0.4f, 0.95f};
constexpr float kHornLength = 0.78f;

tb::Quaternion AimRotation() {
    const Vector3 aim(0.0f, -kAimDrop, GameController::kFireDepth - kNozzleZ);
    return tb::Quaternion::LookRotation((aim - kMouth).Normalized());
}

// The horn on its swivel, the black cuff and the hose running down out of the picture.
void BuildHorn(Obj& nozzle) {
    const auto red = toykit::PlasticMaterial(Color(0.86f, 0.1f, 0.08f), 0.8f);
    const auto rubber = toykit::PlasticMaterial(Color(0.08f, 0.08f, 0.09f), 0.35f);
    const auto steel = toykit::PlasticMaterial(Color(0.72f, 0.73f, 0.75f), 0.9f);
    const tb::Quaternion aim = AimRotation();
    const Vector3 back = kMouth - aim * Vector3(0.0f, 0.0f, kHornLength);
    Obj horn("Horn", nozzle);
    horn.At(back)
        .Rotation(aim * tb::Quaternion::Euler(90.0f, 0.0f, 0.0f))
        .Scale({1.0f, kHornLength / 0.43f, 1.0f});
    horn.Mesh(HornMesh(), red);
    Obj("Cuff", horn).At({0.0f, -0.03f, 0.0f}).Mesh(tb::ProceduralMesh::Cylinder(0.064f, 0.06f, 24), steel);
    Obj("Grip", horn).At({0.0f, -0.12f, 0.0f}).Mesh(tb::ProceduralMesh::Cylinder(0.058f, 0.14f, 20), rubber);
    const Vector3 d = aim * Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 from = back - d * 0.18f;
    std::vector<Vector3> hose;
    // Back along the horn a little, then bending down and toward the viewer out of the picture.
    const Vector3 a = from, b = from - d * 0.35f, c = from + Vector3(0.2f, -1.2f, -0.7f),
                  e = from + Vector3(0.3f, -3.6f, -0.9f);
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f, u = 1.0f - t;
        hose.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + e * (t * t * t));
    }
    Obj("Hose", nozzle).Mesh(tb::ProceduralMesh::Tube(hose, 0.05f, 18), rubber);
}

std::shared_ptr<tb::AudioClip> HissClip() {
    return tb::Synth::Hiss({.seed = 2601,
                            .pitch = 0.85f,
                            .size = 0.7f,
                            .wetness = 0.15f,
                            .speed = 0.8f,
                            .seconds = 3.0f,
                            .name = "fire-extinguisher.hiss"});
}

std::shared_ptr<tb::AudioClip> SizzleClip() {
    return tb::Synth::Breath(
        {.seed = 2603, .exhale = true, .size = 0.3f, .seconds = 0.45f, .name = "fire-extinguisher.sizzle"});
}

}  // namespace

void BuildFireExti(const SceneOptions& options) {
    Obj toy("FireExtinguisher");
    tb::AudioSource* crackle = toykit::AddSoundSource(
        *toy,
        tb::Synth::Fire(
            {.seed = 2602, .seconds = 6.0f, .intensity = 0.6f, .name = "fire-extinguisher.crackle"}),
        {.loop = true, .volume = 0.55f});

    Obj nozzle("Nozzle");
    nozzle.AtWorld({0.0f, 0.7f, kNozzleZ});
    tb::AudioSource* hiss = toykit::AddSoundSource(*nozzle, HissClip(), {.loop = true, .volume = 0.8f});
    Obj steam("Steam");
    tb::AudioSource* sizzle = toykit::AddSoundSource(*steam, nullptr, {.volume = 0.7f});
    toykit::AddToyChassis(*toy, {hiss, sizzle}, {crackle});

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.05f, 2.3f, -10.5f},
                                                .lookAt = {0.05f, 0.3f, -3.9f},
                                                .fieldOfView = 31.0f,
                                                .top = Color(0.2f, 0.16f, 0.15f),
                                                .bottom = Color(0.12f, 0.1f, 0.1f),
                                                .lightEuler = {28.0f, -18.0f, 0.0f}});
    (void)camera;
    BuildWall();

    auto* controller = toy.Add<GameController>();
    controller->objectPrefabs = options.useOwnKinds ? options.fireKinds : FireKinds();

    BuildHorn(nozzle);
    Obj mist("Spray", nozzle);
    mist.At(kMouth).Rotation(AimRotation());
    AddMist(*mist);
    nozzle.Box({0.0f, -kAimDrop, GameController::kFireDepth - kNozzleZ}, kTriggerSize).Trigger();
    nozzle.Get()->AddComponent<tb::Rigidbody>()->SetIsKinematic(true);
    auto* move = nozzle.Add<MoveEx>();
    move->soundEx = hiss;
    move->sizzle = SizzleClip();
    move->sizzleSource = sizzle;
    move->steam = AddSteam(steam);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* plate = toykit::ToyUi::Rect("CountPlate", &canvas->GetTransform(), {0.5f, 0.5f},
                                                   {0.5f, 0.5f}, {-310.0f, -700.0f}, {300.0f, 170.0f});
    auto* back = plate->Owner().AddComponent<tb::Image>();
    back->SetSprite(tb::Sprites::RoundedPanel(60));
    back->SetType(tb::Image::Type::Sliced);
    back->SetColor(Color(0.12f, 0.07f, 0.05f, 0.6f));
    back->SetRaycastTarget(false);
    move->CountFlameOffText = toykit::ToyUi::Label("Count", plate, {0.0f, 0.0f}, {300.0f, 170.0f}, "0",
                                                   124.0f, Color(1.0f, 0.96f, 0.86f));
}

void BuildScene(tb::Scene&) {
    BuildFireExti({});
}

}  // namespace FireExti
