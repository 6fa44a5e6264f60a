/*
 * Builds the three fireworks in code. Each kind makes a root with a FireworkShell, adds a Flash,
 * and hangs its particle systems below, all starting from the defaults in System. Most fire
 * through a burst at time zero. Glitter systems wait until a main system names them in
 * deathEmitters and its particles die, while the ring's stars are sent out by FireworkShell.
 * Colours are drawn inside the kind functions, so each run of one makes its own choice.
 */
#include "toys/Game_13/FireworkKinds.h"

#include <array>
#include <memory>

#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_13/FireworkShell.h"
#include "toys/kit/build/Obj.h"

namespace Game_13 {

namespace {

using tb::Color;
using tb::ParticleSystem;
using toykit::Obj;

constexpr std::array<Color, 6> kStarColors = {
    Color(1.00f, 0.28f, 0.30f), Color(0.35f, 1.00f, 0.45f), Color(0.35f, 0.60f, 1.00f),
    Color(0.78f, 0.42f, 1.00f), Color(1.00f, 0.45f, 0.78f), Color(1.00f, 0.80f, 0.30f),
};
const Color kGold(1.00f, 0.76f, 0.34f);

Color AnyStarColor() {
    return kStarColors[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(kStarColors.size())))];
}

// Light adds up, so a dense burst glows where its stars crowd together, as in the night sky.
const std::shared_ptr<tb::Material>& GlowMaterial() {
    // Made on first use and then shared by every system here, so a change to this material shows
    // in all the fireworks.
    static const std::shared_ptr<tb::Material> m = [] {
        auto made = tb::Material::Create("Particles");
        made->SetName("firework glow");
        made->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
        return made;
    }();
    return m;
}

ParticleSystem* System(tb::Transform& parent, const char* name) {
    auto* p = Obj(name, &parent).Add<ParticleSystem>();
    p->SetSharedMaterial(GlowMaterial());
    p->looping = false;
    p->duration = 1.0f;
    // With no rate and no looping, a system stays dark until something feeds it: a burst, a call
    // to Emit or another system's deathEmitters.
    p->rateOverTime = 0.0f;
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.05f;
    return p;
}

// Sparks that burn bright and fade over their last third.
tb::Gradient BurnOut(float fadeFrom = 0.65f) {
    // The colour keys stay white and leave the hue to startColor; only alpha changes. It slips to
    // 0.9 by fadeFrom, then falls to zero: a star living 1.7 s starts its real fade at about 1.1
    // s. fadeFrom belongs between 0 and 1.
    return tb::Gradient({{0.0f, Color(1, 1, 1)}, {1.0f, Color(1, 1, 1)}},
                        {{0.0f, 1.0f}, {fadeFrom, 0.9f}, {1.0f, 0.0f}});
}

// Speed and lifetime are upper ends of a range: 5.0 and 1.7 give 4.25 to 5.0 and about 1.28 to
// 1.7, so the stars spread into a shell with some depth and do not all die together. This
// overwrites the look of the system, so a kind's own settings must come after the call, as Ring
// does with startSize.
void Stars(ParticleSystem& p, Color color, float speed, float lifetime) {
    p.startSpeed = {speed * 0.85f, speed};
    p.startLifetime = {lifetime * 0.75f, lifetime};
    p.startSize = {0.12f, 0.17f};
    p.startColor = {color, Color::Lerp(color, Color(1, 1, 1), 0.45f)};
    p.damping = 1.1f;
    p.gravityModifier = 0.12f;
    p.renderMode = ParticleSystem::RenderMode::Stretched;
    p.lengthScale = 1.2f;
    p.velocityScale = 0.16f;
    p.colorOverLifetime = BurnOut();
}

// The white puff of the shell bursting, gone in a fifth of a second.
void Flash(tb::Transform& root, Color tint) {
    ParticleSystem* f = System(root, "Flash");
    f->bursts = {{.time = 0.0f, .count = 1}};
    f->startSpeed = 0.0f;
    f->startLifetime = 0.22f;
    f->startSize = 2.6f;
    f->shapeRadius = 0.0f;
    f->startColor = Color::Lerp(tint, Color(1, 1, 1), 0.6f).WithAlpha(0.7f);
    // The curve scales startSize, so the puff grows from 1.3 to 3.12 while it fades.
    f->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.2f);
    f->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1), Color(1, 1, 1, 0));
}

ParticleSystem* Glitter(tb::Transform& root, const char* name, Color color, float size) {
    ParticleSystem* g = System(root, name);
    g->startSpeed = {0.4f, 1.6f};
    g->startLifetime = {0.12f, 0.3f};
    g->startSize = {size * 0.7f, size};
    g->startColor = {color, Color(1, 1, 1)};
    g->gravityModifier = 0.2f;
    g->damping = 2.0f;
    g->colorOverLifetime = BurnOut(0.3f);
    // Well above what the kinds here ask for: a willow's 90 trails leave 4 sparks each, 360 in
    // all.
    g->maxParticles = 2000;
    return g;
}

FireworkShell* Shell(tb::SceneObject& root, const char* kind) {
    // The depth matters beyond this function: FireWork replaces x and y when it places a copy but
    // keeps this z.
    root.GetTransform().SetPosition({0.0f, 0.0f, kBurstDepth});
    auto* shell = root.AddComponent<FireworkShell>();
    shell->kind = kind;
    return shell;
}

tb::SceneObject* Peony(tb::Transform* parent) {
    const Color color = AnyStarColor();
    Obj root("Firework_Peony", parent);
    Shell(*root.Get(), "peony");
    Flash(root.Transform(), color);
    ParticleSystem* glitter = Glitter(root.Transform(), "Glitter", color, 0.07f);
    ParticleSystem* stars = System(root.Transform(), "Stars");
    Stars(*stars, color, 5.0f, 1.7f);
    stars->bursts = {{.time = 0.0f, .count = 150}};
    // Each dying star leaves one spark in its own colour. The willow's crackle does not inherit,
    // and so keeps its pale tint.
    stars->deathEmitters = {{.system = glitter, .count = 1, .inheritColor = true}};
    return root.Get();
}

tb::SceneObject* Ring(tb::Transform* parent) {
    const Color color = AnyStarColor();
    Color inner = AnyStarColor();
    // Two draws can give the same colour. kGold is not among the star colours, so the swap always
    // tells the centre from the ring.
    if (inner == color) inner = kGold;
    Obj root("Firework_Ring", parent);
    FireworkShell* shell = Shell(*root.Get(), "ring");
    Flash(root.Transform(), color);
    ParticleSystem* ring = System(root.Transform(), "Ring");
    Stars(*ring, color, 4.8f, 1.6f);
    ring->startSize = {0.14f, 0.18f};
    // The ring has no bursts of its own: FireworkShell::Start emits these 72 stars, 5 degrees
    // apart. A burst here would add a plain sphere of stars on top.
    shell->ring = ring;
    shell->ringCount = 72;
    shell->ringSpeed = 4.8f;
    ParticleSystem* pistil = System(root.Transform(), "Pistil");
    // At 1.8 against the ring's 4.8, with the same damping, these stars stay a small cluster in
    // the middle.
    Stars(*pistil, inner, 1.8f, 1.2f);
    pistil->bursts = {{.time = 0.0f, .count = 28}};
    return root.Get();
}

tb::SceneObject* Willow(tb::Transform* parent) {
    Obj root("Firework_Willow", parent);
    Shell(*root.Get(), "willow");
    Flash(root.Transform(), kGold);
    ParticleSystem* crackle = Glitter(root.Transform(), "Crackle", Color(1.0f, 0.95f, 0.8f), 0.09f);
    ParticleSystem* trails = System(root.Transform(), "Trails");
    trails->bursts = {{.time = 0.0f, .count = 90}};
    trails->startSpeed = {3.6f, 4.6f};
    // The longest trail lives 3.0 s and its crackle 0.3 s more, 3.3 s in all. Longer times must
    // stay under FireWork::kBurstSeconds, or the copy is destroyed while still burning.
    trails->startLifetime = {2.4f, 3.0f};
    trails->startSize = {0.08f, 0.11f};
    trails->startColor = {kGold, Color(1.0f, 0.58f, 0.22f)};
    trails->damping = 0.9f;
    // Far stronger than the 0.12 in Stars; together with the long lifetimes it bends the trails
    // into a droop.
    trails->gravityModifier = 0.42f;
    trails->renderMode = ParticleSystem::RenderMode::Stretched;
    trails->lengthScale = 2.0f;
    trails->velocityScale = 0.34f;
    trails->colorOverLifetime = BurnOut(0.5f);
    trails->deathEmitters = {{.system = crackle, .count = 4}};
    return root.Get();
}

}  // namespace

std::vector<tb::Prefab> FireworkKinds() {
    return {tb::Prefab(Peony), tb::Prefab(Ring), tb::Prefab(Willow)};
}

}  // namespace Game_13
