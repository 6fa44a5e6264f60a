#include "toys/Game_82/Scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/deform/Deformable.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_82/DeformerSquishy.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/Game_82/SquishyModels.h"
#include "toys/Game_82/SquishyToysController.h"
#include "toys/kit/BackdropShadow.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/BlobMesh.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_82 {

namespace {

using tb::Color;
using tb::Vector3;

constexpr std::array<SquishyKind, 4> kKinds = {SquishyKind::Cat, SquishyKind::Peach, SquishyKind::Dumpling,
                                               SquishyKind::Star};
constexpr float kSquishyScale = 1.7f;
const Vector3 kSquishyPosition{0.0f, 0.55f, 0.0f};
// From the squishy to its shadow on the wall behind it, in the squishy's units.
const Vector3 kShadowOffset{0.35f, -0.30f, 2.2f};

// Soft foam: a broad, low sheen and a pale rim, colours from the vertices.
std::shared_ptr<tb::Material> Foam(const std::shared_ptr<tb::Texture2D>& face) {
    auto m = tb::Material::Create(face ? "Standard/Decal" : "Standard");
    if (face) m->SetTexture("_DecalTex", face);
    m->SetColor("_Color", Color::white());
    m->SetFloat("_Glossiness", 0.34f);
    m->SetFloat("_Specular", 0.22f);
    // Little wrap, so a dent's far wall falls into shade and reads as a dent.
    m->SetFloat("_Wrap", 0.3f);
    m->SetColor("_RimColor", Color(1.0f, 0.96f, 0.98f, 0.32f));
    m->SetFloat("_RimPower", 2.4f);
    return m;
}

// A leaf and a stem on the peach's tip: they sit where a finger seldom goes, so they stay rigid.
void AddPeachLeaf(tb::Transform* peach) {
    auto leafMesh = toykit::BlobMesh({.subdivisions = 3});
    auto green = tb::Material::Create("Standard");
    green->SetColor("_Color", Color(0.52f, 0.80f, 0.50f));
    green->SetFloat("_Glossiness", 0.45f);
    tb::SceneObject* leaf = tb::SceneObject::Create("Leaf", peach);
    leaf->GetTransform().SetLocalPosition({-0.22f, 1.10f, 0.05f});
    leaf->GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 28.0f});
    leaf->GetTransform().SetLocalScale({0.34f, 0.07f, 0.17f});
    leaf->AddComponent<tb::MeshFilter>()->SetSharedMesh(leafMesh);
    leaf->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(green);
    tb::SceneObject* stem = tb::SceneObject::Create("Stem", peach);
    stem->GetTransform().SetLocalPosition({0.0f, 1.12f, 0.0f});
    stem->GetTransform().SetLocalScale({0.05f, 0.12f, 0.05f});
    stem->AddComponent<tb::MeshFilter>()->SetSharedMesh(leafMesh);
    auto brown = tb::Material::Create("Standard");
    brown->SetColor("_Color", Color(0.62f, 0.46f, 0.36f));
    stem->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(brown);
}

tb::SceneObject* BuildSquishy(SquishyKind kind, const SquishyOptions& options, SquishyModel& model) {
    model = MakeSquishyModel(kind, options.subdivisions);
    tb::SceneObject* o = tb::SceneObject::Create(model.name);
    o->SetLayer(kSquishyLayer);
    o->GetTransform().SetPosition(kSquishyPosition);
    o->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    o->GetTransform().SetLocalScale(Vector3::one() * kSquishyScale);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(model.mesh);
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(Foam(model.face));
    // The rays only need the rest shape, and a coarse one: the force spreads over a wide patch.
    auto* collider = o->AddComponent<tb::MeshCollider>();
    collider->SetSharedMesh(MakeSquishyModel(kind, std::min(options.subdivisions, 4)).mesh);
    o->AddComponent<SquishyDeformer>();
    if (options.breath) {
        // A slow breath: the centre pulls the surface in by about 3% and lets it go again.
        tb::SceneObject* breath = tb::SceneObject::Create("Breath", &o->GetTransform());
        auto* squish = breath->AddComponent<DeformerSquishy>();
        tb::Ref<DeformerSquishy> target(squish);
        tb::Tweens::Value(0.0f, 0.32f, 1.8f,
                          [target](float v) {
                              if (DeformerSquishy* d = target.Get()) d->SetFactor(v);
                          })
            .SetTarget(squish)
            .SetEase(tb::Ease::InOutSine)
            .SetLoops(-1, tb::LoopType::Yoyo);
        o->AddComponent<tb::Deformable>()->AddDeformer(squish);
    }
    if (kind == SquishyKind::Peach) AddPeachLeaf(&o->GetTransform());
    // A soft shadow on the wall behind, down and to the right, away from the key light. It stays
    // on the wall while the squishy turns (a child would swing round with it) and only narrows.
    const toykit::OutlineShadow shadow = toykit::MakeOutlineShadow(model.outline, 0.35f);
    tb::SceneObject* quad = toykit::AddShadowQuad(shadow, kSquishyScale, 0.22f);
    quad->SetName("Shadow_" + model.name);
    quad->GetTransform().SetPosition(kSquishyPosition + kShadowOffset * kSquishyScale);
    quad->AddComponent<toykit::BackdropShadow>()->caster = o;
    return o;
}

void AddButtons(SquishyToysController* controller, const std::vector<tb::SceneObject*>& squishies,
                const std::vector<SquishyModel>& models) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Squishies", &canvas->GetTransform(), 230.0f, 190.0f);
    const float step = 200.0f;
    const float first = -0.5f * step * static_cast<float>(squishies.size() - 1);
    for (size_t i = 0; i < squishies.size(); ++i) {
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Button_" + models[i].name, tray, {first + step * static_cast<float>(i), 0.0f}, 160.0f,
            models[i].buttonColor, toykit::ToyUi::OutlineIcon(models[i].name, models[i].outline));
        tb::Ref<tb::SceneObject> target(squishies[i]);
        toykit::ToyUi::OnClick(button, controller,
                               [target](SquishyToysController& c) { c.OnClickChangeSquishy(target.Get()); });
    }
}

}  // namespace

void BuildSquishies(const SquishyOptions& options) {
    DeformerSquishy::Register();
    toykit::ToyStageOptions stage;
    stage.top = Color(0.93f, 0.92f, 1.00f);
    stage.bottom = Color(1.00f, 0.86f, 0.90f);
    toykit::BuildToyStage(stage);

    std::vector<tb::SceneObject*> squishies;
    std::vector<SquishyModel> models(kKinds.size());
    for (size_t i = 0; i < kKinds.size(); ++i) {
        tb::SceneObject* o = BuildSquishy(kKinds[i], options, models[i]);
        o->SetActive(i == 0);
        squishies.push_back(o);
    }

    tb::SceneObject* root = tb::SceneObject::Create("SquishyToys");
    const toykit::ToyChassis chassis = toykit::AddToyChassis(*root);
    auto* controller = root->AddComponent<SquishyToysController>();
    controller->_currentObj = squishies.front();
    controller->_rangeCheck = 40.0f;
    controller->_layerCheck = 1 << kSquishyLayer;
    // A full swipe across the screen turns the squishy through the whole of its yaw range.
    controller->speedRotate = 5.0f;
    // Pushing from a little further out turns the vertices around the finger more inwards than
    // sideways: a rounded pit rather than a crater with a sharp rim, and a slightly firmer push.
    controller->forceOffset = 0.3f;
    controller->force = 12.0f;

    auto* loop = toykit::AddSoundSource(
        *root, tb::Synth::Squish({.seed = 821, .pitch = 0.85f, .wetness = 0.75f, .name = "squish.loop"}),
        {.loop = true, .volume = 0.55f});
    controller->_audio = loop;
    tb::SceneObject* effects = tb::SceneObject::Create("Effects", &root->GetTransform());
    auto* effect = toykit::AddSoundSource(*effects, nullptr, {.volume = 0.8f});
    controller->_audioEffect = effect;
    chassis.sound->sources = {loop, effect};
    // Wet and soft: a low pop as the finger sinks in, a quick slurp as it slides off, and a
    // gentle click as the foam lets go.
    controller->_auFingerIn =
        tb::Synth::Pop({.seed = 822, .pitch = 0.62f, .wetness = 0.85f, .name = "squish.in"});
    controller->_auFingerOut =
        tb::Synth::Pop({.seed = 823, .pitch = 1.3f, .wetness = 1.0f, .seconds = 0.16f, .name = "squish.out"});
    controller->_auStop =
        tb::Synth::SoftClick({.seed = 824, .pitch = 0.55f, .seconds = 0.07f, .name = "squish.stop"});

    if (options.buttons) AddButtons(controller, squishies, models);
}

void BuildScene(tb::Scene&) {
    BuildSquishies({});
}

}  // namespace Game_82
