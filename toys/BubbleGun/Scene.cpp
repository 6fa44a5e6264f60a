/*
 * Builds the stage, the three guns and their buttons. Each gun gets its meshes, collider, looping
 * whirr and two particle systems, where the bubbles' deaths set off the pops. The guns share one
 * whirr clip and one pair of materials. A gun's place in the model list is also its index in the
 * swapper and on its button, so all three must keep the same order.
 */
#include "toys/BubbleGun/Scene.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/BubbleGun/BubbleGun.h"
#include "toys/BubbleGun/BubblePicture.h"
#include "toys/BubbleGun/GunModel.h"
#include "toys/BubbleGun/Swap.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace BubbleGun {

namespace {

using tb::Color;
using tb::ParticleSystem;
using tb::Vector3;
using toykit::Obj;

// Each bubble's drops as it pops, a wink of light at the end of its drift.
ParticleSystem* AddPop(Obj& gun) {
    auto* pop = Obj("Pop", gun).Add<ParticleSystem>();
    pop->looping = false;
    // Emits nothing by itself; its drops come from the bubbles' death emitter.
    pop->rateOverTime = 0.0f;
    pop->simulationSpace = ParticleSystem::Space::World;
    pop->shape = ParticleSystem::Shape::Sphere;
    pop->shapeRadius = 0.1f;
    pop->startSpeed = {0.6f, 1.4f};
    pop->startLifetime = {0.12f, 0.28f};
    pop->startSize = {0.03f, 0.06f};
    pop->startColor = Color(1.0f, 1.0f, 1.0f, 0.75f);
    pop->gravityModifier = 0.3f;
    pop->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));
    // Room for 100 bubbles popping at once, at six drops each.
    pop->maxParticles = 600;
    return pop;
}

// Bubbles blown from the wand: fast at first, slowing to a drift that rises a little, wobbling
// bigger as they leave the ring.
ParticleSystem* AddBubbles(Obj& gun, Vector3 wand, ParticleSystem* pop) {
    // The quarter turn about y points the cone from +z to the gun's +x, out through the ring.
    auto* fx = Obj("Bubbles", gun).At(wand).Euler({0.0f, 90.0f, 0.0f}).Add<ParticleSystem>();
    fx->SetTexture(BubblePicture());
    // Otherwise a gun would blow as soon as it is shown, before any press.
    fx->playOnAwake = false;
    fx->looping = true;
    fx->duration = 1.0f;
    fx->rateOverTime = 20.0f;
    // Bubbles already in the air stay on their own course when the gun tilts.
    fx->simulationSpace = ParticleSystem::Space::World;
    fx->shape = ParticleSystem::Shape::Cone;
    fx->shapeAngle = 16.0f;
    fx->shapeRadius = 0.22f;
    fx->startSpeed = {1.8f, 3.2f};
    fx->startLifetime = {2.6f, 4.2f};
    fx->startSize = {0.22f, 0.62f};
    fx->damping = 1.1f;
    // Negative, so gravity lifts them.
    fx->gravityModifier = -0.04f;
    // A bubble of size 0.62 leaves at about 0.28 and is full size after 12% of its life.
    fx->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.45f}, {0.12f, 1.0f}, {1.0f, 1.05f}});
    // Alpha ends at 0.6 rather than 0, so the bubble is still visible when its pop takes over.
    fx->colorOverLifetime = tb::Gradient({{0.0f, Color(1, 1, 1)}, {1.0f, Color(1, 1, 1)}},
                                         {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.6f}});
    // Above what a steady stream needs: 20 a second for at most 4.2 seconds is 84.
    fx->maxParticles = 200;
    fx->deathEmitters = {{.system = pop, .count = 6}};
    return fx;
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.top = Color(0.66f, 0.84f, 1.00f);
    stage.bottom = Color(0.93f, 0.97f, 0.86f);
    stage.lightEuler = {34.0f, 24.0f, 0.0f};
    toykit::BuildToyStage(stage);

    Obj guns("Guns");
    const auto whirr = tb::Synth::Whirr({.seed = 1701,
                                         .pitch = 1.35f,
                                         .size = 0.25f,
                                         .wetness = 0.1f,
                                         .speed = 0.75f,
                                         .seconds = 2.0f,
                                         .name = "bubble gun.whirr"});
    // White, so the colours in the meshes show as they are.
    const auto plastic = toykit::PlasticMaterial(Color(1, 1, 1), 0.72f);
    const auto clear = toykit::GlassMaterial(Color(0.82f, 0.92f, 1.0f, 0.35f));

    const std::vector<GunModel::Gun> models = {GunModel::Blaster(), GunModel::Fish(), GunModel::Rocket()};
    std::vector<tb::Ref<tb::AudioSource>> sources;
    auto* swap = guns.Add<Swap>();
    for (size_t i = 0; i < models.size(); ++i) {
        const GunModel::Gun& m = models[i];
        Obj gun(m.name, guns);
        gun.AtWorld({-0.75f, 0.75f, 0.0f}).Scale(0.8f).Mesh(m.plastic, plastic).Box();
        if (m.clear) Obj("Clear", gun).Mesh(m.clear, clear);
        sources.push_back(toykit::AddSoundSource(*gun.Get(), whirr, {.loop = true, .volume = 0.8f}));
        // Made before the bubbles, which need it as their death emitter.
        ParticleSystem* pop = AddPop(gun);
        auto* toy = gun.Add<BubbleGun>();
        toy->bubbleFx = AddBubbles(gun, m.wand, pop);
        swap->Guns.push_back(gun.Get());
        // Only the first gun starts active, which sets up the one-at-a-time state that later swaps
        // keep.
        gun.Active(i == 0);
    }
    toykit::AddToyChassis(*guns.Get(), sources);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Guns", &canvas->GetTransform(), 230.0f, 190.0f);
    const float step = 200.0f;
    for (size_t i = 0; i < models.size(); ++i) {
        // Subtracting 1 centres three buttons, at x -200, 0 and 200, with gaps of 40 between them.
        // Another gun would need a new offset.
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Gun_" + models[i].name, tray, {step * (static_cast<float>(i) - 1.0f), 0.0f}, 160.0f,
            models[i].buttonColor,
            toykit::ToyUi::OutlineIcon("bubble gun " + models[i].name, models[i].outline));
        const int index = static_cast<int>(i);
        // The index is captured by value, since the click comes long after this loop has ended.
        toykit::ToyUi::OnClick(button, swap, [index](Swap& s) { s.swapGun(index); });
    }
}

}  // namespace BubbleGun
