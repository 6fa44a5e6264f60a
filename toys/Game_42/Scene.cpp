/*
 * Builds the whole toy in code: camera and light, two boards, the hammer rig, particle bursts, the
 * pool of nail tops, the nails and the counter. The helpers make meshes, textures and materials,
 * and BuildHammer joins them and hands the references to one HammerController. The depths fit
 * together, as the board's front, the nail's length, its collider and the hammer's face all derive
 * from kBoardZ, kHits and kDrive or must agree with them. The controller and Rusty also find parts
 * by child order, so the arm and each nail's body have to be first children.
 */
#include "toys/Game_42/Scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/Rng.h"
#include "platform/engine/Engine.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "toys/Game_42/HammerController.h"
#include "toys/Game_42/Rusty.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_42 {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr float kBoardThickness = 1.5f;
// The nail's head stands this far in front of the board at first: three blows of 1.5 drive it flush.
constexpr float kHeadOut = Rusty::kHits * Rusty::kDrive;

// Makes a new material at each call, so objects that need a colour of their own can have one.
std::shared_ptr<tb::Material> Lit(Color c, float gloss, float specular) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", gloss);
    m->SetFloat("_Specular", specular);
    return m;
}

// Pine: warm bands of grain, bent a little, with a few darker knots.
std::shared_ptr<tb::Texture2D> PineTexture() {
    constexpr int kW = 256, kH = 128;
    // A fixed seed gives the same grain at every load.
    tb::Rng rng(421);
    std::vector<tb::Color> pixels(static_cast<size_t>(kW * kH));
    const float knotX = 160.0f, knotY = 64.0f;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = static_cast<float>(x) - knotX, dy = static_cast<float>(y) - knotY;
            // Falls from 1 at the knot's centre towards 0, twice as fast in y as in x, which makes
            // the knot a flat oval.
            const float knot = std::exp(-(dx * dx + dy * dy * 4.0f) / 300.0f);
            // A slow wave over the plank, plus a push of up to 18 pixels that makes the grain flow
            // round the knot.
            const float bend = 6.0f * std::sin(static_cast<float>(x) * 0.025f) + 18.0f * knot;
            const float grain = 0.5f + 0.5f * std::sin((static_cast<float>(y) + bend) * 0.55f);
            const float fine = rng.Range(-0.03f, 0.03f);
            // At the knot's centre the brightness is between 0.57 and 0.69 before the fine noise,
            // against 0.82 to 0.94 far from it.
            const float t = std::clamp(0.82f + 0.12f * grain + fine - 0.25f * knot, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y * kW + x)] = Color(t, t * 0.9f, t * 0.78f, 1.0f);
        }
    }
    auto texture = tb::Texture2D::Create(kW, kH);
    texture->SetPixels(pixels);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->Apply(true);
    return texture;
}

// Steel with rust blotches: dull under the rust grey, bright steel once the tint goes white.
std::shared_ptr<tb::Texture2D> NailTexture() {
    constexpr int kS = 64;
    tb::Rng rng(422);
    std::vector<tb::Color> pixels(static_cast<size_t>(kS * kS));
    std::vector<std::pair<float, float>> blotches;
    for (int k = 0; k < 9; ++k) blotches.emplace_back(rng.Range(0.0f, 64.0f), rng.Range(0.0f, 64.0f));
    for (int y = 0; y < kS; ++y) {
        for (int x = 0; x < kS; ++x) {
            float rust = 0.0f;
            for (const auto& [bx, by] : blotches) {
                const float dx = std::fabs(static_cast<float>(x) - bx),
                            dy = std::fabs(static_cast<float>(y) - by);
                // Measures the shorter way round the edge, so blotches continue on the opposite
                // side and the repeated texture shows no seam. For a blotch at x 2 and a pixel at
                // 62, dx is 60 but ddx is 4.
                const float ddx = std::min(dx, 64.0f - dx), ddy = std::min(dy, 64.0f - dy);
                rust = std::max(rust, std::exp(-(ddx * ddx + ddy * ddy) / 30.0f));
            }
            // Halved after the clamp, so even the middle of a blotch is only half way to the rust
            // colour.
            rust = std::clamp(rust + rng.Range(-0.1f, 0.1f), 0.0f, 1.0f) * 0.5f;
            pixels[static_cast<size_t>(y * kS + x)] =
                Color::Lerp(Color(0.92f, 0.93f, 0.96f), Color(0.80f, 0.56f, 0.40f), rust);
        }
    }
    auto texture = tb::Texture2D::Create(kS, kS);
    texture->SetPixels(pixels);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    texture->SetWrap(tb::Texture::Wrap::Repeat);
    texture->Apply(true);
    return texture;
}

// A board of five planks side by side, its front at the boards' front face.
tb::SceneObject* Board(const char* name, float x, const std::shared_ptr<tb::Material>& wood) {
    Obj board(name);
    // The centre lies half a thickness behind kBoardZ, at 18.57, which leaves the front face at
    // 17.82, where flush nails end.
    board.AtWorld({x, 1.0f, HammerController::kBoardZ + 0.5f * kBoardThickness});
    std::vector<tb::MeshPart> parts;
    for (int k = 0; k < 5; ++k) {
        // Gives neighbouring planks slightly different shades: 0.94, 0.97, 1.0, 0.94 and 0.97 from
        // the lowest up.
        const float tint = 0.94f + 0.06f * static_cast<float>((k * 7) % 3) / 2.0f;
        // Planks 3.9 high at a spacing of 4.0 leave a gap of 0.1 between them.
        parts.push_back({Mesh::RoundedBox({25.0f, 3.9f, kBoardThickness}, 0.14f, 3),
                         Matrix4x4::Translate({0.0f, (static_cast<float>(k) - 2.0f) * 4.0f, 0.0f}),
                         Color(tint, tint * 0.98f, tint * 0.95f)});
    }
    // The first child is the board itself; nail tops join it as further children.
    Obj("Planks", board).Layer(kBoardLayer).Mesh(tb::MergeMeshes(parts, "Planks"), wood).Box();
    return board.Get();
}

std::shared_ptr<tb::Mesh> NailMesh() {
    // The head faces the camera (-z) at the body's origin; the shank runs into the board.
    const auto head = Mesh::RoundedCylinder(0.62f, 0.22f, 0.07f, 3, 32);
    // The shank is 6 long and starts at the head, so on a new nail with its body at 13.32 it
    // reaches 19.32, the back of the board.
    const auto shank = Mesh::Cylinder(0.17f, kHeadOut + kBoardThickness, 16);
    const std::vector<tb::MeshPart> parts = {
        {head, Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(-90, 0, 0), Vector3::one())},
        {shank, Matrix4x4::TRS({0, 0, 0.5f * (kHeadOut + kBoardThickness)}, Quaternion::Euler(-90, 0, 0),
                               Vector3::one())}};
    return tb::MergeMeshes(parts, "Nail");
}

// Just the head, with the same measures as in NailMesh, so a top can take the place of a driven
// nail without a visible change.
std::shared_ptr<tb::Mesh> TopMesh() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedCylinder(0.62f, 0.22f, 0.07f, 3, 32),
         Matrix4x4::TRS({}, Quaternion::Euler(-90, 0, 0), Vector3::one())}};
    return tb::MergeMeshes(parts, "NailTop");
}

// The hammer, in its arm's frame at rest: the handle up from the pivot, the head on top of it
// running across the handle toward the board (local -z, the arm being turned 180°), its face
// 13.8 + 2.17 above the pivot and 1.5 ahead of the head's middle.
void Hammer(Obj& arm) {
    const auto handle = Mesh::Capsule(0.42f, 15.2f, 20, 6);
    const auto grip = Mesh::Capsule(0.5f, 5.0f, 20, 6);
    Obj("Handle", arm).At({0.0f, 7.6f, 0.0f}).Mesh(handle, Lit(Color(0.72f, 0.50f, 0.30f), 0.35f, 0.2f));
    Obj("Grip", arm).At({0.0f, 3.0f, 0.0f}).Mesh(grip, Lit(Color(0.85f, 0.25f, 0.22f), 0.3f, 0.2f));
    const auto steel = Lit(Color(0.62f, 0.64f, 0.70f), 0.75f, 0.9f);
    // The 2.17 is the controller's yAxis without its sign, and the two must change together. The
    // rig stops 15.97 below the nail (13.8 + 2.17), so a head at this height meets it.
    const float headY = HammerController::kRigBelow + 2.17f;
    const auto body = Mesh::RoundedBox({1.8f, 2.0f, 2.2f}, 0.16f, 3);
    // One unit long and centred 1.0 ahead of the head's middle, it ends at 1.5. That equals
    // kDrive, the distance by which the rig stops short of the nail.
    const auto face = Mesh::Cylinder(1.05f, 1.0f, 32);
    const auto claw = Mesh::Frustum(0.9f, 0.35f, 1.8f, 24);
    std::vector<tb::MeshPart> parts = {
        {body, Matrix4x4::Translate({0.0f, headY, 0.0f})},
        {face, Matrix4x4::TRS({0.0f, headY, -1.0f}, Quaternion::Euler(90, 0, 0), Vector3::one())},
        {claw, Matrix4x4::TRS({0.0f, headY + 0.3f, 1.8f}, Quaternion::Euler(-70, 0, 0), Vector3::one())},
    };
    Obj("Head", arm).Mesh(tb::MergeMeshes(parts, "HammerHead"), steel);
}

// The burst that Strike emits 28 particles from for each blow on a nail. Blows come at least 0.1 s
// apart and a spark lives 0.4 s at most, so the cap of 300 leaves plenty of room.
tb::ParticleSystem* Sparks() {
    Obj o("Sparks");
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.2f});
    p->startSpeed = tb::MinMaxFloat(9.0f, 20.0f);
    p->startLifetime = tb::MinMaxFloat(0.15f, 0.4f);
    p->startSize = tb::MinMaxFloat(0.08f, 0.16f);
    p->startColor = tb::MinMaxColor(Color(1.0f, 0.95f, 0.6f), Color(1.0f, 0.6f, 0.15f));
    p->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    p->lengthScale = 2.0f;
    p->velocityScale = 0.05f;
    p->damping = 3.0f;
    p->gravityModifier = 1.5f;
    p->maxParticles = 300;
    p->randomSeed = 4201;
    p->Play();
    return p;
}

// The burst for blows on the bare board, 10 particles at a time. They live up to 1.1 s, so quick
// tapping can bring the count close to the cap of 120.
tb::ParticleSystem* Smoke() {
    Obj o("Smoke");
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.5f});
    p->startSpeed = tb::MinMaxFloat(0.8f, 2.2f);
    p->startLifetime = tb::MinMaxFloat(0.6f, 1.1f);
    p->startSize = tb::MinMaxFloat(1.0f, 1.8f);
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->rotationOverLifetime = tb::MinMaxFloat(-90.0f, 90.0f);
    p->startColor = tb::MinMaxColor(Color(0.86f, 0.78f, 0.66f, 0.6f), Color(0.74f, 0.66f, 0.56f, 0.5f));
    p->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.6f);
    // The colour keys stay white and the alpha runs from 1 to 0, so the puff fades without
    // changing its tint.
    p->colorOverLifetime =
        tb::Gradient({{0.0f, Color::white()}, {1.0f, Color::white()}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    p->damping = 2.5f;
    p->maxParticles = 120;
    p->randomSeed = 4202;
    p->Play();
    return p;
}

}  // namespace

void BuildHammer(const HammerOptions& options) {
    toykit::ToyStageOptions stage;
    // A little from the left and above, so the hammer shows its head and the nails their shanks.
    stage.cameraPosition = {-7.0f, 9.0f, -24.0f};
    stage.lookAt = {0.0f, 0.5f, 18.0f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.98f, 0.92f, 0.84f);
    stage.bottom = Color(0.90f, 0.80f, 0.70f);
    stage.lightEuler = {30.0f, -25.0f, 0.0f};
    tb::Camera* camera = toykit::BuildToyStage(stage);

    auto wood = Lit(Color(1.0f, 0.86f, 0.64f), 0.2f, 0.12f);
    wood->SetMainTexture(PineTexture());
    wood->SetVector("_MainTex_ST", tb::Vector4(2.0f, 0.5f, 0.0f, 0.0f));
    // These two x values repeat kCurrentX and kWaitingX in HammerController.cpp. Board_A slides
    // out in the swap at the start, so Board_B is the first to be played on.
    tb::SceneObject* boardA = Board("Board_A", 1.659044f, wood);
    tb::SceneObject* boardB = Board("Board_B", 40.192f, wood);

    Obj rig("Hammer");
    // Works out to z 11, one drive depth in front of the 12.5 that lies kHeadOut before kNailZ.
    rig.AtWorld({0.0f, -12.0f, HammerController::kNailZ - kHeadOut - Rusty::kDrive});
    // Has to be the rig's first child, since the controller swings whatever GetChild(0) returns.
    Obj arm("Arm", rig);
    arm.Euler({0.0f, 180.0f, 0.0f});
    Hammer(arm);
    auto* source = toykit::AddSoundSource(*rig.Get());
    toykit::AddToyChassis(*rig.Get(), {source});
    auto* controller = rig.Add<HammerController>();
    controller->mainCamera = camera;
    // The pick sees this layer alone, which the planks and the nails share.
    controller->layerCheck = 1 << kBoardLayer;
    controller->rangeCheck = 80.0f;
    controller->audioSource = source;
    // A small nail rings; the bare board gives a woody knock.
    controller->audioNails = {
        tb::Synth::Clink({.seed = 423, .pitch = 1.0f, .size = 0.35f, .name = "nail.1"}),
        tb::Synth::Clink({.seed = 424, .pitch = 0.9f, .size = 0.45f, .name = "nail.2"}),
        tb::Synth::Clink({.seed = 425, .pitch = 1.12f, .size = 0.3f, .name = "nail.3"}),
    };
    controller->audio_Default =
        tb::Synth::Knock({.seed = 426, .pitch = 0.7f, .hardness = 0.35f, .name = "board.knock"});
    controller->_colorDone = Color(1.0f, 0.99f, 0.96f);
    controller->_currentBG = &boardA->GetTransform();
    controller->_nextBG = &boardB->GetTransform();
    controller->_parEffectNail = Sparks();
    controller->_parEffectSmoke = Smoke();
    // An empty marker that the controller moves to the point of the blow; the visible hammer hangs
    // from the rig.
    controller->_hammer = &Obj("HammerMark").AtWorld({0.0f, 0.0f, HammerController::kNailZ}).Transform();

    const auto nailTexture = NailTexture();
    auto topMaterial = Lit(Color(1.0f, 0.99f, 0.96f), 0.7f, 0.8f);
    topMaterial->SetMainTexture(nailTexture);
    const auto topMesh = TopMesh();
    Obj pool("NailTops");
    auto* tops = pool.Add<toykit::ObjectPool>();
    tops->parent = &pool.Transform();
    // Each new top shares one mesh and one material, which is fine as the tops are never
    // recoloured.
    tops->prefab = tb::Prefab([topMesh, topMaterial](tb::Transform* parent) {
        return Obj("NailTop", parent).Mesh(topMesh, topMaterial).Get();
    });
    controller->_nailTops = tops->prefab;
    controller->nailsPools = tops;

    const auto nailMesh = NailMesh();
    Obj nails("Nails");
    // At least one nail is made, because CheckComplete ignores an empty list and the board would
    // then never change.
    for (int k = 0; k < std::max(1, options.nails); ++k) {
        Obj nail("Nail_" + std::to_string(k), nails);
        // UserInput tells nails from planks by this tag.
        nail.AtWorld({0.0f, 0.0f, HammerController::kNailZ}).Layer(kBoardLayer).Tag("Item");
        // One material for each nail, so turning one to steel leaves the others grey. The grey is
        // the same as kRust in Rusty.cpp, which OnReset paints back.
        auto material = Lit(Color(0.34117648f, 0.34117648f, 0.34117648f), 0.6f, 0.5f);
        material->SetMainTexture(nailTexture);
        Obj("Body", nail)
            .At({0.0f, 0.0f, HammerController::kBoardZ - kHeadOut - HammerController::kNailZ})
            .Mesh(nailMesh, material);
        // Round the part that stands out, wherever the blows have driven it.
        auto* box = nail.Get()->AddComponent<tb::BoxCollider>();
        // The box belongs to the nail's object, which stays put while the body sinks, so it has to
        // cover the whole travel. Its centre is at local z -1.44 and its depth 5.3, which spans
        // world z 12.91 to 18.21 and takes in the body's start at 13.32 and its end at 17.82.
        box->SetCenter(
            {0.0f, 0.0f, 0.5f * (HammerController::kBoardZ - kHeadOut - HammerController::kNailZ) + 0.4f});
        box->SetSize({1.4f, 1.4f, kHeadOut + 0.8f});
        auto* rusty = nail.Add<Rusty>();
        rusty->boxCollider = box;
        controller->_rusties.emplace_back(rusty);
        // Hidden until the first board has slid in and PlaceNails turns the nails on.
        nail->SetActive(false);
    }

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    // The "0" stands only until Start, when SetNumber writes the count.
    controller->numberText = toykit::ToyUi::Label("Counter", &canvas->GetTransform(), {0.0f, 840.0f},
                                                  {500.0f, 130.0f}, "0", 110.0f, toykit::ToyUi::kInk);
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {0.0f, 755.0f}, {500.0f, 60.0f}, "nails in",
                         44.0f, toykit::ToyUi::kInk, false);
}

// The form the manifest needs, with the default options; tests call BuildHammer directly to choose
// the number of nails.
void BuildScene(tb::Scene&) {
    BuildHammer({});
}

}  // namespace Game_42
