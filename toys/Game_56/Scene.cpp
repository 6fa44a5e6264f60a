/*
 * Builds the whole toy in code: the chassis with its sound source, the camera, the wallpaper, then
 * the BalloonController and the 48 balloons it watches. The controller's pictures, colours, burst
 * and renderers are assigned directly here, and their order matters: picture i and colour i are
 * the same rubber, and renderers go in row by row. Balloons sit on their own layer, the only one
 * the controller's ray looks at. MakeBurst builds the burst, whose systems wait for the controller
 * to play them.
 */
#include "toys/Game_56/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/Str.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/Game_56/BalloonController.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/pictures/ToyPictures.h"

namespace Game_56 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

constexpr int kLayer = 8;
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr float kWidth = 1.25f;  // of a balloon's picture, in world units

const std::array<Color, 6> kRubber = {Color(0.94f, 0.18f, 0.24f), Color(1.0f, 0.62f, 0.10f),
                                      Color(1.0f, 0.84f, 0.16f),  Color(0.26f, 0.78f, 0.38f),
                                      Color(0.22f, 0.56f, 0.97f), Color(0.72f, 0.36f, 0.92f)};

// Little squares of paper in four colours, a 2 x 2 sheet.
std::shared_ptr<tb::Texture2D> ConfettiSheet() {
    namespace Sdf = tb::Sdf;
    const tb::SdfArt::Surface surface{64, 64, 1.0f, Color(1, 1, 1, 0)};
    return tb::SdfArt::Texture("balloon-wall/confetti", surface, [](tb::SdfPainter& painter) {
        const Vector2 centres[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        const Color paper[] = {Color(1.0f, 0.42f, 0.62f), Color(0.30f, 0.86f, 0.96f), Color(1.0f, 0.9f, 0.3f),
                               Color(0.56f, 0.94f, 0.48f)};
        for (int k = 0; k < 4; ++k) {
            painter.Fill(
                [=](Vector2 p) {
                    // Turned by 0, 25, 50 and 75 degrees. A paper's corner reaches about 0.23 from
                    // its centre, within the 0.5 to the edge of its quarter, so no frame shows a
                    // piece of its neighbour.
                    return Sdf::RoundBox(Sdf::Rotate(p - centres[k], 25.0f * k), {0.2f, 0.12f}, 0.02f);
                },
                paper[k]);
        }
    });
}

// What both systems share: one shot, no steady emission, and world-space particles that spin, slow
// and fade. Count, speed, size and picture are left to the caller.
tb::ParticleSystem* BurstSystem(Obj& o) {
    auto* p = o.Add<tb::ParticleSystem>();
    p->looping = false;
    // The controller starts every play itself, after it has placed and coloured the burst.
    p->playOnAwake = false;
    p->duration = 0.1f;
    p->rateOverTime = 0.0f;
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = tb::ParticleSystem::Shape::Sphere;
    p->startRotation = tb::MinMaxFloat(0.0f, 360.0f);
    p->rotationOverLifetime = tb::MinMaxFloat(-600.0f, 600.0f);
    p->damping = 2.2f;
    p->textureSheet = tb::ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = true};
    // Opaque for the first 70% of a life, then fading: a shred that lives 1.0 s starts to go at
    // 0.7 s.
    p->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.7f, 1}, {1, 0}});
    return p;
}

// Rubber shreds in the balloon's colour with a pinch of confetti, gone well before the burst is
// taken back 2 s later.
tb::SceneObject* MakeBurst(tb::Transform* parent) {
    Obj burst("Burst", parent);
    tb::ParticleSystem* shreds = BurstSystem(burst);
    shreds->bursts = {{.time = 0.0f, .count = 22}};
    shreds->shapeRadius = 0.3f;
    shreds->startSpeed = tb::MinMaxFloat(2.0f, 4.5f);
    shreds->startLifetime = tb::MinMaxFloat(0.6f, 1.0f);
    shreds->startSize = tb::MinMaxFloat(0.1f, 0.22f);
    shreds->gravityModifier = 0.6f;
    shreds->maxParticles = 40;
    shreds->SetTexture(toykit::ToyPictures::RubberShreds());

    // Sits below the root so that the controller's search through children plays it too, while the
    // root alone takes the balloon's colour.
    Obj bits("Confetti", burst);
    tb::ParticleSystem* confetti = BurstSystem(bits);
    confetti->bursts = {{.time = 0.0f, .count = 12}};
    confetti->shapeRadius = 0.2f;
    confetti->startSpeed = tb::MinMaxFloat(1.0f, 3.0f);
    // The longest life in the burst, 1.4 s, has to stay under PoollingBalloon's 2 s, or the last
    // bits would vanish in sight.
    confetti->startLifetime = tb::MinMaxFloat(0.9f, 1.4f);
    confetti->startSize = tb::MinMaxFloat(0.06f, 0.11f);
    confetti->gravityModifier = 0.35f;
    confetti->maxParticles = 24;
    confetti->SetTexture(ConfettiSheet());
    return burst.Get();
}

void BuildWall() {
    toykit::PatternStyle style;
    style.name = "balloon-wall/wallpaper";
    style.pattern = toykit::Pattern::Dots;
    style.base = Color(0.99f, 0.92f, 0.95f);
    style.accent = Color(0.93f, 0.84f, 0.97f);
    auto paper = toykit::PictureMaterial(toykit::MakePatternTexture(style), 0.1f);
    paper->SetVector("_MainTex_ST", tb::Vector4(3.0f, 6.0f, 0.0f, 0.0f));
    // At z = 1 the paper is behind the deepest row, which stands at 7 x 0.05 = 0.35.
    Obj("Wallpaper")
        .AtWorld({0.0f, 0.0f, 1.0f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(9.0f, 14.0f, 1, 1), paper);
}

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("BalloonWall");
    tb::AudioSource* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {source});
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 0.0f, -10.0f},
                                                .lookAt = {0.0f, 0.0f, 0.0f},
                                                .orthographicSize = 5.0f,
                                                .top = Color(0.86f, 0.93f, 1.0f),
                                                .bottom = Color(1.0f, 0.88f, 0.93f)});
    BuildWall();

    auto* control = toy.Add<BalloonController>();
    control->mainCamera = camera;
    control->audioSource = source;
    control->_layerCheck = 1 << kLayer;
    control->_rangeCheck = 100.0f;
    control->audioClip = tb::Synth::BalloonPop({.seed = 5601, .size = 0.35f, .name = "balloon-wall.pop"});
    for (const Color c : kRubber) {
        // 256 pixels over 1.25 units gives 204.8 pixels a unit, so a picture 320 pixels high
        // stands 1.5625 units tall.
        control->spritesBalloon.push_back(tb::Sprite::Create(
            toykit::ToyPictures::Balloon(c, 320), tb::Rect(0, 0, 256, 320), {0.5f, 0.5f}, 256.0f / kWidth));
        control->colors.push_back(c);
    }

    Obj wall("Wall");
    control->_parEffect = tb::Prefab(MakeBurst);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Rows stagger by half a balloon; each lower row hangs in front of the one above.
            const float x = (static_cast<float>(column) - 2.5f) * 0.88f + (row % 2 == 0 ? -0.12f : 0.12f);
            // From -3.35 for row 0 to 3.51 for row 7, inside the 5 units the camera shows above
            // and below the centre.
            const float y = -3.35f + static_cast<float>(row) * 0.98f;
            Obj balloon(tb::Str("Balloon_", row, "_", column), wall);
            // The boxes are 1.04 high on rows 0.98 apart, so neighbours overlap by 0.06 and depth
            // decides which the ray meets first: the lower row, nearer the camera.
            balloon.At({x, y, static_cast<float>(row) * 0.05f})
                .Layer(kLayer)
                .Box({0.0f, 0.125f, 0.0f}, {0.86f, 1.04f, 0.05f});
            auto* sprite = balloon.Add<tb::SpriteRenderer>();
            // Follows the depth, from 8 for row 0 down to 1 for row 7, so the balloon drawn in
            // front is also the one popped first.
            sprite->SetSortingOrder(kRows - row);
            control->spriteRenderers.emplace_back(sprite);
        }
    }
}

}  // namespace Game_56
