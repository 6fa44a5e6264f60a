/*
 * Makes the art for the fires and the extinguisher in code: textures computed pixel by pixel, a
 * lathed horn and tuned particle systems. FireKinds hands out prefabs that each call MakeFire,
 * which puts flames on a root object, adds children for glow, core, embers and smoke, and gives
 * FireLook references to those children. Materials and textures are built on first use and kept in
 * function-local statics, so all fires share them and a change made to one shows on all. AddMist
 * and AddSteam instead attach a particle system to an object the caller supplies.
 */
#include "toys/FireExti/FireArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/base/Rng.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "toys/FireExti/FireLook.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"

namespace FireExti {

namespace {

using tb::Color;
using tb::ParticleSystem;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

// Gives a repeatable pseudo-random value from 0 to 1, both ends included, for a cell; a different
// salt gives an unrelated pattern over the same cells. The arithmetic is unsigned because its
// overflow must wrap, which signed integers do not guarantee.
float Hash(int x, int y, int salt) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Light adds up where flames overlap, so a fire's heart burns white-yellow.
const std::shared_ptr<tb::Material>& GlowMaterial() {
    static const std::shared_ptr<tb::Material> m = [] {
        auto made = tb::Material::Create("Particles");
        made->SetName("fire glow");
        // A destination factor of One keeps what is already on screen and adds the particle to it.
        made->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
        return made;
    }();
    return m;
}

// A soft warm light thrown on the bricks behind a fire, brightest at its foot.
std::shared_ptr<tb::Texture2D> GlowTexture() {
    static const std::shared_ptr<tb::Texture2D> t = [] {
        constexpr int n = 64;
        auto made = tb::Texture2D::Create(n, n);
        std::vector<Color> px(n * n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to the range -1 to 1: x = 0 gives about -0.984 and x = 63
                // about 0.984, so the picture is symmetric from left to right.
                const float u = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
                const float v = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
                // The centre sits at v = -0.25, below the middle, and the factor 1.4 squeezes the
                // glow in height: straight up it is gone at about v = 0.6, while sideways it
                // reaches a full 1.0.
                const float r = std::sqrt(u * u + (v + 0.25f) * (v + 0.25f) * 1.4f);
                const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                // Squaring softens the rim: alpha is 0.6 at the centre but only 0.15 where a has
                // dropped to one half.
                px[static_cast<size_t>(y * n + x)] = Color(1.0f, 0.5f, 0.16f, a * a * 0.6f);
            }
        }
        made->SetPixels(px);
        made->SetName("fire-extinguisher/glow");
        made->Apply();
        return made;
    }();
    return t;
}

// Particles live in world space, so those already released stay behind if the fire moves, and the
// negative gravity makes them rise. The cap leaves headroom: 60 a second living at most 0.85 s is
// about 51 alive, under 90. Raise maxParticles along with a much higher rate, or emission will be
// held back.
ParticleSystem* Flames(Obj& o, float scale, float rate) {
    auto* p = o.Add<ParticleSystem>();
    p->SetSharedMaterial(GlowMaterial());
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.085f * scale;
    p->rateOverTime = rate;
    p->maxParticles = 90;
    p->startLifetime = {0.5f, 0.85f};
    p->startSpeed = {0.02f, 0.08f};
    p->startSize = {0.09f * scale, 0.16f * scale};
    p->gravityModifier = -0.16f * scale;
    p->damping = 1.5f;
    p->startColor = {Color(1.0f, 0.45f, 0.08f), Color(0.92f, 0.26f, 0.04f)};
    p->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.8f}, {0.3f, 1.0f}, {1.0f, 0.3f}});
    // Alpha starts and ends at 0, so no flame pops in or out, and peaks at only 0.38, so
    // brightness comes from flames overlapping rather than from a single one.
    p->colorOverLifetime = tb::Gradient({{0.0f, Color(1.0f, 0.9f, 0.6f)},
                                         {0.4f, Color(1.0f, 0.62f, 0.3f)},
                                         {1.0f, Color(0.7f, 0.12f, 0.05f)}},
                                        {{0.0f, 0.0f}, {0.12f, 0.38f}, {0.6f, 0.22f}, {1.0f, 0.0f}});
    // Drawn along their rise: tongues of flame rather than balls of light.
    p->renderMode = ParticleSystem::RenderMode::Stretched;
    p->lengthScale = 3.0f;
    p->velocityScale = 0.12f;
    return p;
}

// The hot heart of the fire: a tighter sphere and shorter lives than Flames, so the pale particles
// stay near the foot. The rate is the same for each style; only size, radius and lift follow the
// scale.
ParticleSystem* Core(Obj& o, float scale) {
    auto* p = o.Add<ParticleSystem>();
    p->SetSharedMaterial(GlowMaterial());
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.03f * scale;
    p->rateOverTime = 30.0f;
    p->maxParticles = 30;
    p->startLifetime = {0.25f, 0.4f};
    p->startSpeed = {0.02f, 0.08f};
    p->startSize = {0.07f * scale, 0.11f * scale};
    p->gravityModifier = -0.09f * scale;
    p->startColor = Color(1.0f, 0.86f, 0.5f);
    p->sizeOverLifetime = tb::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.4f}});
    p->colorOverLifetime = tb::Gradient({{0.0f, Color::white()}}, {{0.0f, 0.0f}, {0.2f, 0.3f}, {1.0f, 0.0f}});
    p->renderMode = ParticleSystem::RenderMode::Stretched;
    p->lengthScale = 2.0f;
    p->velocityScale = 0.1f;
    return p;
}

// Only the radius follows the scale; sparks keep the same size and speed in a small fire and a
// large one. They start at full alpha and hold most of it until 70% of their life, unlike the
// flames, which fade in.
ParticleSystem* Embers(Obj& o, float scale) {
    auto* p = o.Add<ParticleSystem>();
    p->SetSharedMaterial(GlowMaterial());
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.06f * scale;
    p->rateOverTime = 5.0f;
    p->maxParticles = 12;
    p->startLifetime = {0.6f, 1.1f};
    p->startSpeed = {0.2f, 0.5f};
    p->startSize = {0.012f, 0.022f};
    p->gravityModifier = -0.08f;
    p->damping = 0.8f;
    p->startColor = {Color(1.0f, 0.85f, 0.4f), Color(1.0f, 0.5f, 0.15f)};
    p->renderMode = ParticleSystem::RenderMode::Stretched;
    p->lengthScale = 1.5f;
    p->velocityScale = 0.06f;
    p->colorOverLifetime = tb::Gradient({{0.0f, Color::white()}}, {{0.0f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}});
    return p;
}

// Does not take the additive glow material, because adding dark grey to the picture would brighten
// it. Each puff swells from 0.6 to 2.6 times its start size while its alpha, never above 0.2,
// fades to nothing.
ParticleSystem* Smoke(Obj& o, float scale) {
    auto* p = o.Add<ParticleSystem>();
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.04f * scale;
    p->rateOverTime = 7.0f;
    p->maxParticles = 16;
    p->startLifetime = {1.2f, 1.8f};
    p->startSpeed = {0.05f, 0.12f};
    p->startSize = {0.12f * scale, 0.18f * scale};
    p->gravityModifier = -0.025f;
    p->damping = 0.6f;
    p->startColor = {Color(0.22f, 0.2f, 0.2f), Color(0.35f, 0.32f, 0.3f)};
    p->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.6f}, {1.0f, 2.6f}});
    p->colorOverLifetime =
        tb::Gradient({{0.0f, Color::white()}}, {{0.0f, 0.0f}, {0.25f, 0.2f}, {1.0f, 0.0f}});
    return p;
}

// One size of fire: name completes the object's name after "Fire_", scale multiplies sizes and
// offsets, and rate is the number of flame particles per second.
struct FireStyle {
    const char* name;
    float scale;
    float rate;
};

tb::SceneObject* MakeFire(const FireStyle& style, tb::Transform* parent) {
    Obj fire(std::string("Fire_") + style.name, parent);
    // The radius stops shrinking below a scale of 0.8, so an even smaller style would keep 0.096;
    // Blaze at 1.25 gets 0.15.
    fire.Sphere(0.12f * std::max(style.scale, 0.8f));
    ParticleSystem* flames = Flames(fire, style.scale, style.rate);
    (void)flames;

    Obj glow("Glow", fire);
    // The plane is built lying flat, so the quarter turn stands it up against the wall. Its z of
    // 0.05 keeps it behind the core at -0.01 and the smoke at 0.01.
    glow.At({0.0f, 0.08f * style.scale, 0.05f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Scale(style.scale)
        .Mesh(tb::ProceduralMesh::Plane(0.9f, 0.9f, 1, 1), [] {
            // The inner static makes this material once for all fires; the outer lambda runs for
            // each fire and only returns it.
            static const std::shared_ptr<tb::Material> m = [] {
                auto made = tb::Material::Create("Unlit/Transparent");
                made->SetName("fire wall glow");
                made->SetTexture("_MainTex", GlowTexture());
                made->SetInt("_DstBlend", static_cast<int>(tb::BlendFactor::One));
                // With depth writing off, the glow's transparent quad cannot hide particles that
                // are drawn after it.
                made->SetInt("_ZWrite", 0);
                made->SetRenderQueue(3000);
                return made;
            }();
            return m;
        }());

    Obj core("Core", fire);
    core.At({0.0f, -0.02f * style.scale, -0.01f});
    ParticleSystem* inner = Core(core, style.scale);
    Obj sparks("Embers", fire);
    ParticleSystem* embers = Embers(sparks, style.scale);
    Obj smoke("Smoke", fire);
    smoke.At({0.0f, 0.22f * style.scale, 0.01f});
    ParticleSystem* wisps = Smoke(smoke, style.scale);

    auto* look = fire.Add<FireLook>();
    // The flames are not among the followers: they sit on the same object as FireLook, while these
    // three are on children.
    look->followers = {tb::Ref<ParticleSystem>(inner), tb::Ref<ParticleSystem>(embers),
                       tb::Ref<ParticleSystem>(wisps)};
    look->glow = &glow.Transform();
    return fire.Get();
}

}  // namespace

std::shared_ptr<tb::Texture2D> BrickTexture() {
    // The picture holds four courses of 64 pixels, each two bricks of 192 wide, with every other
    // course shifted by half a brick. The width is a whole number of bricks and the count of
    // courses is even, so the joints line up when the texture repeats. Keep both true when
    // changing the sizes.
    static const std::shared_ptr<tb::Texture2D> t = [] {
        constexpr int w = 384, h = 256, course = 64, brick = 192, mortar = 7;
        auto made = tb::Texture2D::Create(w, h);
        std::vector<Color> px(static_cast<size_t>(w * h));
        const Color mortarTone(0.70f, 0.66f, 0.60f);
        for (int y = 0; y < h; ++y) {
            const int row = y / course;
            const int inY = y % course;
            const int shift = (row % 2) * (brick / 2);
            for (int x = 0; x < w; ++x) {
                // The shift wraps round the width, so a brick cut by the right border goes on at
                // the left. In row 1 the shift is 96, and x = 300 becomes 396 % 384 = 12, twelve
                // pixels into column 0.
                const int sx = (x + shift) % w;
                const int column = sx / brick;
                const int inX = sx % brick;
                // Distance into the brick from its nearest edge, in pixels.
                const int edge = std::min({inX - mortar / 2, brick - 1 - inX - mortar / 2, inY - mortar / 2,
                                           course - 1 - inY - mortar / 2});
                // Half the grain changes at each pixel and half in 3 by 3 blocks, which gives fine
                // speckle over coarser patches.
                const float grain = Hash(x, y, 7) * 0.5f + Hash(x / 3, y / 3, 11) * 0.5f;
                Color c;
                // The integer half of 7 is 3, so edge is negative in the outer 3 pixels on each
                // side of a cell and the joint between two bricks is 6 wide.
                if (edge < 0) {
                    c = Color::Lerp(mortarTone, Color(0.55f, 0.52f, 0.48f), grain * 0.6f);
                    // The course above throws a little shade on the joint below it.
                    if (inY > course / 2) c = Color::Lerp(c, Color(0.4f, 0.38f, 0.35f), 0.25f);
                } else {
                    const float tone = Hash(column + 4 * ((x + shift) / w), row, 3);
                    // Hashed by column and row rather than by pixel, so a whole brick is burnt or
                    // not; the threshold gives each a chance of about one in five.
                    const float burnt = Hash(column, row, 5) > 0.8f ? 0.35f : 0.0f;
                    c = Color::Lerp(Color(0.66f, 0.29f, 0.19f), Color(0.52f, 0.21f, 0.15f), tone);
                    c = Color::Lerp(c, Color(0.30f, 0.14f, 0.11f), burnt);
                    c = Color::Lerp(c, Color(0.78f, 0.52f, 0.38f), (grain - 0.5f) * 0.35f + 0.1f);
                    // Roughly 1.5% of brick pixels become pale flecks.
                    if (Hash(x, y, 13) > 0.985f) c = Color::Lerp(c, Color(0.9f, 0.82f, 0.7f), 0.5f);
                    // Worn, rounded edges: lighter along the top, darker along the bottom.
                    if (edge < 4) {
                        // Wear is strongest at the rim and gone after four pixels: edge 0 gives k
                        // = 1 and edge 3 gives 0.25, so the blend falls from 0.35 to about 0.09.
                        const float k = 1.0f - static_cast<float>(edge) / 4.0f;
                        // True when the upper side is the nearest, ties at the corners included;
                        // the left and right sides take the dark tone with the bottom.
                        const bool top = course - 1 - inY - mortar / 2 == edge;
                        c = Color::Lerp(c, top ? Color(0.82f, 0.55f, 0.42f) : Color(0.3f, 0.14f, 0.1f),
                                        0.35f * k);
                    }
                }
                c.a = 1.0f;
                px[static_cast<size_t>(y * w + x)] = c;
            }
        }
        made->SetPixels(px);
        made->SetName("fire-extinguisher/bricks");
        made->SetWrap(tb::Texture::Wrap::Repeat);
        made->SetFilter(tb::Texture::Filter::Trilinear);
        made->Apply();
        return made;
    }();
    return t;
}

std::vector<tb::Prefab> FireKinds() {
    static constexpr std::array<FireStyle, 3> kStyles = {{
        {"Small", 0.8f, 36.0f},
        {"Lively", 1.0f, 48.0f},
        {"Blaze", 1.25f, 60.0f},
    }};
    std::vector<tb::Prefab> kinds;
    for (const FireStyle& s : kStyles) {
        // The style is captured by value, so a prefab stays valid on its own, and each call builds
        // a fresh fire under the given parent.
        kinds.emplace_back([s](tb::Transform* parent) { return MakeFire(s, parent); });
    }
    return kinds;
}

// Profile points are radius and height, turned about the axis in 40 segments. The outline runs up
// the outside, over the lip at radius 0.16, and back down inside to the axis at height 0.34, which
// leaves a hollow mouth 0.09 deep. Both ends lie at radius 0, so the surface is closed; keep the
// points in order, since they are joined one after the next.
std::shared_ptr<tb::Mesh> HornMesh() {
    // From the swivel cuff at the bottom to the flared mouth at the top, with a lip.
    const std::vector<Vector2> profile = {{0.0f, 0.0f},    {0.055f, 0.0f}, {0.055f, 0.07f}, {0.04f, 0.08f},
                                          {0.045f, 0.12f}, {0.07f, 0.25f}, {0.11f, 0.36f},  {0.15f, 0.415f},
                                          {0.16f, 0.425f}, {0.15f, 0.43f}, {0.135f, 0.42f}, {0.09f, 0.37f},
                                          {0.0f, 0.34f}};
    return tb::ProceduralMesh::Lathe(profile, 40);
}

// Stays idle until something plays it, as playOnAwake is off. World space leaves the mist hanging
// where it was sprayed when the object swings away. The narrow cone throws fast, small puffs that
// damping slows while they grow to 4.2 times their size, so the jet widens into a cloud. At 110 a
// second and at most 0.85 s of life about 94 are alive, under the cap of 140.
tb::ParticleSystem* AddMist(tb::SceneObject& object) {
    auto* p = object.AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->simulationSpace = ParticleSystem::Space::World;
    p->shape = ParticleSystem::Shape::Cone;
    p->shapeRadius = 0.09f;
    p->shapeAngle = 8.0f;
    p->rateOverTime = 110.0f;
    p->maxParticles = 140;
    p->startLifetime = {0.55f, 0.85f};
    p->startSpeed = {4.2f, 5.4f};
    p->startSize = {0.07f, 0.12f};
    p->startRotation = {0.0f, 360.0f};
    p->damping = 1.4f;
    p->startColor = {Color(1.0f, 1.0f, 1.0f), Color(0.86f, 0.9f, 0.95f)};
    p->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.6f}, {0.5f, 3.0f}, {1.0f, 4.2f}});
    p->colorOverLifetime =
        tb::Gradient({{0.0f, Color::white()}}, {{0.0f, 0.0f}, {0.1f, 0.55f}, {0.6f, 0.4f}, {1.0f, 0.0f}});
    return p;
}

// The shared one-shot helper creates the system and the lines after it set the look, so they must
// stay after that call. Steam starts at its densest, alpha 0.6, and only thins, unlike the mist,
// which fades in.
tb::ParticleSystem* AddSteam(Obj& object) {
    auto* p = toykit::AddOneShotBurst(object, {.shapeRadius = 0.1f});
    p->maxParticles = 80;
    p->startLifetime = {1.0f, 1.6f};
    p->startSpeed = {0.15f, 0.5f};
    p->startSize = {0.14f, 0.24f};
    p->gravityModifier = -0.04f;
    p->damping = 1.2f;
    p->startColor = {Color(0.92f, 0.92f, 0.9f), Color(0.7f, 0.7f, 0.7f)};
    p->sizeOverLifetime = tb::AnimationCurve({{0.0f, 0.7f}, {1.0f, 2.4f}});
    p->colorOverLifetime = tb::Gradient({{0.0f, Color::white()}}, {{0.0f, 0.6f}, {1.0f, 0.0f}});
    return p;
}

}  // namespace FireExti
