#include "toys/FireExti/FireArt.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/FireExti/Flame.h"
#include "toys/kit/build/Obj.h"

namespace FireExti {

namespace {

using tb::Color;
using tb::Vector2;
using toykit::Obj;
namespace Sdf = tb::Sdf;

void Additive(tb::ParticleSystem& p) {
    p.GetMaterial()->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
}

tb::ParticleSystem* Rising(Obj& o) {
    auto* p = o.Add<tb::ParticleSystem>();
    p->looping = true;
    p->playOnAwake = true;
    p->duration = 1.0f;
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = tb::ParticleSystem::Shape::Sphere;
    return p;
}

}  // namespace

tb::SceneObject* MakeFire(tb::Transform* parent, const char* name, float size) {
    Obj fire(name, parent);
    fire.Sphere(0.2f * size, {0.0f, 0.1f * size, 0.0f});
    tb::ParticleSystem* flames = Rising(fire);
    flames->rateOverTime = 46.0f;
    flames->shapeRadius = 0.07f * size;
    flames->startSpeed = tb::MinMaxFloat(0.1f, 0.35f);
    flames->startLifetime = tb::MinMaxFloat(0.45f, 0.75f);
    flames->startSize = tb::MinMaxFloat(0.22f * size, 0.36f * size);
    flames->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    flames->gravityModifier = -0.12f * size;
    flames->maxParticles = 60;
    flames->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.7f}, {0.25f, 1.0f}, {1.0f, 0.25f}});
    flames->colorOverLifetime = tb::Gradient({{0.0f, Color(1.0f, 0.95f, 0.6f)},
                                              {0.35f, Color(1.0f, 0.6f, 0.12f)},
                                              {0.75f, Color(0.9f, 0.22f, 0.05f)},
                                              {1.0f, Color(0.5f, 0.1f, 0.05f)}},
                                             {{0.0f, 0.0f}, {0.12f, 0.9f}, {0.7f, 0.7f}, {1.0f, 0.0f}});
    Additive(*flames);

    Obj smokeObj("Smoke", fire);
    smokeObj.At({0.0f, 0.3f * size, 0.0f});
    tb::ParticleSystem* smoke = Rising(smokeObj);
    smoke->rateOverTime = 6.0f;
    smoke->shapeRadius = 0.05f * size;
    smoke->startSpeed = tb::MinMaxFloat(0.05f, 0.15f);
    smoke->startLifetime = tb::MinMaxFloat(1.2f, 1.8f);
    smoke->startSize = tb::MinMaxFloat(0.18f * size, 0.3f * size);
    smoke->startColor = Color(0.3f, 0.28f, 0.28f, 0.35f);
    smoke->gravityModifier = -0.06f;
    smoke->maxParticles = 16;
    smoke->sizeOverLifetime = tb::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.8f);
    smoke->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 0}, {0.2f, 1}, {1, 0}});

    Obj glowObj("Glow", fire);
    glowObj.At({0.0f, 0.1f * size, 0.02f});
    tb::ParticleSystem* glow = Rising(glowObj);
    glow->rateOverTime = 0.0f;
    glow->duration = 0.4f;
    glow->bursts = {{.time = 0.0f, .count = 1}};
    glow->shapeRadius = 0.0f;
    glow->startSpeed = 0.0f;
    glow->startLifetime = 0.8f;
    glow->startSize = 0.9f * size;
    glow->startColor = Color(1.0f, 0.45f, 0.1f, 0.22f);
    glow->maxParticles = 3;
    glow->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}});
    Additive(*glow);

    fire.Add<Flame>();
    return fire.Get();
}

std::shared_ptr<tb::Texture2D> BrickTexture() {
    return tb::SdfArt::Texture(
        "fire-extinguisher/bricks", {512, 512, 1.0f, Color(0.78f, 0.72f, 0.64f)},
        [](tb::SdfPainter& painter) {
            // Drawing units: x and y in [-1, 1]; the courses repeat seamlessly both ways.
            painter.Fill(
                [](Vector2 p) {
                    return Sdf::RoundBox(p, {1.2f, 2.2f}, 0.0f);
                },
                Color(0.74f, 0.68f, 0.6f));
            const Color tones[] = {Color(0.66f, 0.22f, 0.15f), Color(0.58f, 0.2f, 0.14f),
                                   Color(0.72f, 0.3f, 0.18f), Color(0.52f, 0.24f, 0.18f),
                                   Color(0.62f, 0.26f, 0.2f)};
            const float h = 2.0f / 8.0f;
            const float w = 2.0f / 4.0f;
            for (int row = 0; row < 8; ++row) {
                const float y = -1.0f + h * (static_cast<float>(row) + 0.5f);
                const float shift = row % 2 == 0 ? 0.0f : w * 0.5f;
                for (int col = -1; col < 5; ++col) {
                    const float x = -1.0f + w * (static_cast<float>(col) + 0.5f) + shift;
                    const Color tone = tones[(row * 7 + col * 3 + 10) % 5];
                    painter.FillShaded(
                        [=](Vector2 p) {
                            return Sdf::RoundBox(p - Vector2(x, y), {w * 0.5f - 0.025f, h * 0.5f - 0.025f},
                                                 0.02f);
                        },
                        [=](Vector2 p) {
                            const float grain =
                                0.06f * std::sin(p.x * 41.0f + p.y * 17.0f) * std::sin(p.y * 53.0f);
                            const float lit = 0.08f * (p.y - y) / h;
                            return Color(tone.r + grain + lit, tone.g + grain * 0.6f + lit * 0.6f,
                                         tone.b + grain * 0.5f + lit * 0.5f);
                        });
                }
            }
        });
}

}  // namespace FireExti
