/*
 * Builds a set of live exhibits (lines, particles, hinged bodies and sounds) and keeps them
 * moving. BuildKitGalleryEffects makes the driver component first, and the builders after it lay
 * out their exhibits and store in the driver whatever needs upkeep. From then on the driver's
 * Update works on game time: it redraws the aim line, fires bursts, strokes the flipper, puts
 * fallen bodies back and steps through the sounds. The puff system is shared by the ball and the
 * block, so it is built before the hinges that refer to it.
 */
#include "app/demos/KitGalleryEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/Rng.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/pictures/LineTextures.h"

namespace tamblo {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// The seven toys' palette, as the kit's props wear it.
const Color kPalette[] = {{1.00f, 0.42f, 0.50f}, {1.00f, 0.66f, 0.30f}, {1.00f, 0.86f, 0.36f},
                          {0.45f, 0.84f, 0.52f}, {0.36f, 0.70f, 1.00f}, {0.70f, 0.52f, 1.00f}};
const Color kInk(0.30f, 0.22f, 0.36f);

// The position is set after the parent, so it is local to the parent when there is one and a world
// position otherwise. A prop carries no collider or body: it is only the look, and physics goes on
// the object it hangs from.
tb::SceneObject* Prop(const char* name, std::shared_ptr<tb::Mesh> mesh,
                      std::shared_ptr<tb::Material> material, Vector3 at, tb::Transform* parent = nullptr) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    if (parent) o->GetTransform().SetParent(parent, false);
    o->GetTransform().SetLocalPosition(at);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

void Label(const std::string& text, Vector3 at) {
    tb::SceneObject* o = tb::SceneObject::Create("Label");
    o->GetTransform().SetPosition(at);
    auto* t = o->AddComponent<tb::WorldText>();
    t->SetText(text);
    t->SetFontSize(0.17f);
    t->SetColor(kInk);
    t->SetFontStyle(tb::Text::FontStyle::Bold);
}

std::shared_ptr<tb::Material> Textured(std::shared_ptr<tb::Texture> texture) {
    auto m = tb::Material::Create("Sprite");
    m->SetMainTexture(std::move(texture));
    return m;
}

// One soft dot in the middle of each tile, twice as long as it is wide: tiled along a line every
// two widths, round dots with gaps between.
std::shared_ptr<tb::Texture2D> DotTexture() {
    const int w = 64, h = 32;
    auto t = tb::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Here x runs over about -2 to 2 and y over -1 to 1. One unit is then the same number
            // of pixels both ways on the 64 by 32 tile, which keeps the dot round.
            const float dx = ((static_cast<float>(x) + 0.5f) / w * 2 - 1) * 2,
                        dy = (static_cast<float>(y) + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to a distance of 0.65 and clear from 0.8, with a soft edge between: at
            // 0.725 the alpha is 0.5. The dot ends well short of the tile's sides at 2, which
            // leaves the gap between repeats.
            t->SetPixel(x, y, Color(1, 1, 1, std::clamp((0.8f - d) / 0.15f, 0.0f, 1.0f)));
        }
    }
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->Apply();
    return t;
}

// Chalk's grain: white with the board showing through in specks, denser towards the edges.
std::shared_ptr<tb::Texture2D> ChalkTexture() {
    // The fixed seed gives the same grain on each run.
    tb::Rng rng(5);
    auto t = tb::Texture2D::Create(64, 16);
    for (int y = 0; y < 16; ++y) {
        const float v = std::fabs((static_cast<float>(y) + 0.5f) / 16 * 2 - 1);
        for (int x = 0; x < 64; ++x) {
            const float grain = rng.Value();
            // v is near 0 along the middle of the stroke and 0.94 in the outermost rows. For grain
            // spread evenly over 0 to 1, the share of specks rises from about 25% in the middle to
            // 69% at the edge, while the chalk between them thins from an alpha of about 0.9 to
            // 0.55.
            const float a = grain < 0.25f + 0.5f * v * v ? 0.15f : 0.92f - 0.4f * v;
            t->SetPixel(x, y, Color(1, 1, 1, a));
        }
    }
    t->SetWrap(tb::Texture::Wrap::Repeat);
    t->Apply();
    return t;
}

// Four confetti shapes on one sheet, white so each particle's colour tints them.
std::shared_ptr<tb::Texture2D> ConfettiSheet() {
    namespace Sdf = tb::Sdf;
    const tb::SdfArt::Surface surface{256, 256, 1.0f, Color(1, 1, 1, 0)};
    return tb::SdfArt::Texture("kit-gallery/confetti", surface, [](tb::SdfPainter& painter) {
        // The centres lie one unit apart, one shape to each quarter of the sheet, to suit the 2 by
        // 2 tiles set on the confetti system. A shape has to stay within half a unit of its
        // centre, or it would show up in a neighbour's tile.
        const Vector2 cells[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        // Blends from light grey to white over a band 0.4 high: grey at 0.2 under the centre,
        // halfway at the centre, white at 0.2 over it. The particle's tint then still shows some
        // relief.
        auto shade = [](Vector2 p, Vector2 c) {
            return Color::Lerp(Color(0.82f, 0.82f, 0.86f), Color::white(),
                               std::clamp((p.y - c.y) * 2.5f + 0.5f, 0.0f, 1.0f));
        };
        // Separate copies let each lambda capture the one centre it uses instead of the whole
        // array.
        const Vector2 c0 = cells[0], c1 = cells[1], c2 = cells[2], c3 = cells[3];
        painter.FillShaded([=](Vector2 p) { return Sdf::Round(Sdf::Star5(p - c0, 0.36f, 0.45f), 0.03f); },
                           [=](Vector2 p) { return shade(p, c0); });
        // Dividing the point by 0.7 shrinks the heart, and multiplying the result by 0.7 turns it
        // back into a distance in sheet units, so its edge is as soft as those of the other
        // shapes.
        painter.FillShaded([=](Vector2 p) { return Sdf::Heart((p - c1) / 0.7f + Vector2(0, 0.05f)) * 0.7f; },
                           [=](Vector2 p) { return shade(p, c1); });
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - c2, 0.3f); },
                           [=](Vector2 p) { return shade(p, c2); });
        painter.FillShaded(
            [=](Vector2 p) {
                return Sdf::Round(Sdf::RoundBox(p - c3, {0.34f, 0.16f}, 0.04f), 0.01f);
            },
            [=](Vector2 p) { return shade(p, c3); });
    });
}

// Puffs of the colour of what the ball hit, where it hit it: emission at a point with overrides.
class LandingPuffs : public tb::Component {
public:
    tb::Ref<tb::ParticleSystem> puffs;
    // Set once by the builder; the collision does not change it.
    Color color = Color::white();

    void OnCollisionEnter2D(const tb::Collision2D& c) override {
        tb::ParticleSystem* ps = puffs.Get();
        // A collision can arrive without contact points, and then there is no place to put the
        // puff.
        if (!ps || c.ContactCount() == 0) return;
        const Vector2 at = c.GetContact(0).point;
        // Eight particles from the first contact point only. The z of -0.2 brings them towards the
        // camera, in front of the ball.
        ps->Emit({.position = Vector3(at.x, at.y, -0.2f), .color = color}, 8);
    }
};

// What keeps the exhibits going: launches, bursts, the flipper's strokes, the aim line's sweep,
// the ball's return and the sounds in turn.
class GalleryDriver : public tb::Component {
public:
    // The Build functions fill in these handles. Each use tests Get() for null first, so a missing
    // exhibit is skipped and the others carry on.
    tb::Ref<tb::ParticleSystem> confetti, rockets;
    tb::Ref<tb::LineRenderer> aim;
    Vector3 aimFrom;
    tb::Ref<tb::HingeJoint2D> flipper;
    tb::Ref<tb::MeshRenderer> flipperLook;
    tb::Ref<tb::Rigidbody2D> ball, rider;
    Vector2 ballStart, riderStart;
    // World x of the seesaw's pivot, about which Update mirrors the block's starting place.
    float seesawMiddle = 0;
    // Below this a dropped ball is put back (the exhibits' origin less 5.6).
    float floorY = -5.6f;
    tb::Ref<tb::AudioSource> speaker;
    tb::Ref<tb::WorldText> nowPlaying;
    // Stays empty when sounds are turned off, which makes PlayNext return at once.
    std::vector<std::shared_ptr<tb::AudioClip>> sounds;

    // Each timer is set again from the current time, not from the time it was due. A long frame
    // therefore gives one late burst instead of several at once, at the price of a rhythm that
    // slips by up to a frame a round.
    void Update() override {
        const float t = tb::Time::time();
        SweepAim(t);
        if (t >= nextConfetti_) {
            nextConfetti_ = t + 1.6f;
            if (tb::ParticleSystem* ps = confetti.Get()) {
                // Each burst sends out all six colours, seven pieces of each, 42 in total. The
                // burst count only shifts which colour goes first.
                for (int i = 0; i < 6; ++i) ps->Emit({.color = kPalette[(i + burst_) % 6]}, 7);
            }
            ++burst_;
        }
        if (t >= nextRocket_) {
            nextRocket_ = t + 1.1f;
            if (tb::ParticleSystem* ps = rockets.Get()) {
                // Stepping the sine by 2.3 radians a launch scatters the rockets without random
                // numbers: the first three lean by 0, about 0.37 and about -0.50, the same in each
                // run.
                const float lean = 0.5f * std::sin(2.3f * static_cast<float>(launch_));
                ps->Emit({.velocity = Vector3(lean, 5.2f, 0), .color = kPalette[launch_ % 6]}, 1);
            }
            ++launch_;
        }
        Flip(t);
        Return(ball, ballStart, floorY);
        if (t >= nextDrop_) {
            // The block is dropped again over the seesaw's other end, which tips it the other way.
            nextDrop_ = t + 2.4f;
            side_ = -side_;
            if (tb::Rigidbody2D* b = rider.Get()) {
                // The offset from the pivot is 0.6. The block starts on the right, so the first
                // new drop, with side_ now -1, is at the middle less 0.6, the next at the middle
                // plus 0.6, and so on.
                b->SetPosition(Vector2(seesawMiddle + side_ * (riderStart.x - seesawMiddle), riderStart.y));
                // Moving a body leaves its motion alone, so speed, spin and tilt are cleared;
                // otherwise the block would bring them from its last fall into the new one.
                b->SetVelocity(Vector2::zero());
                b->SetAngularVelocity(0);
                b->SetRotation(0);
            }
        }
        PlayNext(t);
    }

private:
    // Redraws the path a ball would take if thrown at 4.6 units a second; nothing is really
    // thrown. The angle swings between 38 and 66 degrees, once round in about 7 seconds.
    void SweepAim(float t) {
        tb::LineRenderer* line = aim.Get();
        if (!line) return;
        const float angle = (52 + 14 * std::sin(0.9f * t)) * tb::Mathf::Deg2Rad;
        const Vector3 v(4.6f * std::cos(angle), 4.6f * std::sin(angle), 0);
        std::vector<Vector3> points;
        for (int i = 0; i <= 24; ++i) {
            // 25 points, 0.034 s apart, cover 0.816 s of flight. At 52 degrees the last one is
            // about 2.31 to the right of the ball and 0.31 below it, so the arc is seen both
            // rising and falling.
            const float s = 0.034f * static_cast<float>(i);
            points.push_back(aimFrom + v * s + Vector3(0, -0.5f * 9.81f * s * s, 0));
        }
        line->SetPositions(std::move(points));
    }

    void Flip(float t) {
        tb::HingeJoint2D* hinge = flipper.Get();
        if (!hinge) return;
        // Up for the last 0.35 s of every 1.5 s, down for the rest.
        const bool up = std::fmod(t, 1.5f) > 1.15f;
        // Acts only when the state changes. Without this test a new colour tween would start in
        // each frame of the upstroke.
        if (up != flipping_) {
            flipping_ = up;
            hinge->SetMotor({.motorSpeed = up ? 900.0f : -500.0f, .maxMotorTorque = 60});
            if (up) {
                if (tb::MeshRenderer* look = flipperLook.Get()) {
                    // Two loops of 0.12 s with Yoyo go to the flash colour and back. That takes
                    // 0.24 s, so the flash is over before the 0.35 s upstroke ends.
                    tb::Tweens::MaterialColor(*look, kPalette[2], 0.12f).SetLoops(2, tb::LoopType::Yoyo);
                }
            }
        }
    }

    // Puts a body back at its start once it has dropped to floorY, and leaves it alone above that.
    // The velocities are cleared so that it does not start again at the speed of its fall.
    // Rotation is kept, which does not matter for a round ball.
    static void Return(tb::Ref<tb::Rigidbody2D>& body, Vector2 start, float floorY) {
        tb::Rigidbody2D* b = body.Get();
        if (!b || b->Position().y > floorY) return;
        b->SetPosition(start);
        b->SetVelocity(Vector2::zero());
        b->SetAngularVelocity(0);
    }

    // Plays each sound once, in list order. After the last one next_ equals the list's size and
    // the first test ends every later call.
    void PlayNext(float t) {
        if (next_ >= sounds.size() || t < nextSound_) return;
        const std::shared_ptr<tb::AudioClip>& clip = sounds[next_++];
        // next_ has already moved on, so the list and the caption advance even without a speaker.
        if (tb::AudioSource* s = speaker.Get()) s->PlayOneShot(clip);
        if (tb::WorldText* label = nowPlaying.Get()) label->SetText("sound: " + clip->Name());
        // The next sound waits for this one plus a pause of 0.35 s, but never counts more than 1.4
        // s of the clip: a clip of 0.9 s gives 1.25 s, one of 3 s gives 1.75 s.
        nextSound_ = t + std::min(clip->Length(), 1.4f) + 0.35f;
    }

    // Staggered first times keep the exhibits from all starting together. The block is built
    // already hanging over the seesaw, so its first fall needs no timer and nextDrop_ starts a
    // full 2.4 s interval later, with side_ at 1 for the side it was built on.
    float nextConfetti_ = 0.3f, nextRocket_ = 0.1f, nextSound_ = 0.5f, nextDrop_ = 2.4f, side_ = 1;
    int burst_ = 0, launch_ = 0;
    size_t next_ = 0;
    // False matches the downward motor speed that BuildHinges sets, so Flip has nothing to do
    // until the first upstroke.
    bool flipping_ = false;
};

// Sets only the widths and colours of the two ends. The caller still has to give the line its
// material and, here or later, its points.
tb::LineRenderer* Line(const char* name, float width0, float width1, Color c0, Color c1) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    auto* line = o->AddComponent<tb::LineRenderer>();
    line->startWidth = width0;
    line->endWidth = width1;
    line->startColor = c0;
    line->endColor = c1;
    return line;
}

void BuildLines(Vector3 o, GalleryDriver& driver) {
    // A cable from a wall socket to a plug resting on the table: a catenary with round ends.
    const Vector3 socket = o + Vector3(-2.3f, 4.0f, 0), plug = o + Vector3(-0.5f, 2.7f, 0);
    Prop("Socket", tb::ProceduralMesh::RoundedBox({0.42f, 0.42f, 0.12f}, 0.06f),
         toykit::SiliconeMaterial(Color(0.96f, 0.95f, 0.93f)), socket + Vector3(0, 0, 0.08f));
    // Shifted by 0.15 with a half width of 0.18, the plug reaches 0.03 past the cable's last point
    // and so covers its end.
    Prop("Plug", tb::ProceduralMesh::RoundedBox({0.36f, 0.22f, 0.22f}, 0.07f),
         toykit::SiliconeMaterial(kPalette[4]), plug + Vector3(0.15f, 0, 0));
    tb::LineRenderer* cable =
        Line("Cable", 0.085f, 0.085f, Color(0.42f, 0.40f, 0.48f), Color(0.42f, 0.40f, 0.48f));
    cable->SetSharedMaterial(Textured(toykit::CableShadingTexture()));
    cable->shape = {.join = tb::LineJoin::Round, .roundCaps = true};
    std::vector<Vector3> points;
    for (int i = 0; i <= 28; ++i) {
        const float u = static_cast<float>(i) / 28;
        // The division scales the curve to 0 at both ends and -1.1 in the middle, whatever the
        // steepness. Times 0.55, the middle hangs 0.605 below the straight line from socket to
        // plug: at 2.745 over the origin, where that line is at 3.35.
        const float sag = 1.1f * (std::cosh(2.2f * (u - 0.5f)) - std::cosh(1.1f)) / (std::cosh(1.1f) - 1);
        points.push_back(Vector3::Lerp(socket, plug, u) + Vector3(0, 0.55f * sag, -0.02f));
    }
    cable->SetPositions(std::move(points));
    Label("line: a cable", o + Vector3(-1.4f, 2.2f, 0));

    // Chalk on a board, the stroke lying in the board's plane: sharp turns meet without folding.
    tb::SceneObject* board =
        Prop("Board", tb::ProceduralMesh::RoundedBox({2.1f, 1.45f, 0.08f}, 0.05f),
             toykit::SiliconeMaterial(Color(0.20f, 0.36f, 0.32f)), o + Vector3(1.4f, 3.2f, 0.1f));
    board->GetComponent<tb::MeshRenderer>()->SetCastShadows(false);
    tb::SceneObject* strokeObject = tb::SceneObject::Create("Chalk");
    strokeObject->GetTransform().SetParent(&board->GetTransform(), false);
    // The board is 0.08 thick, so its front face is at -0.04. The stroke lies 0.01 in front of it,
    // which keeps the two surfaces from fighting over the same depth.
    strokeObject->GetTransform().SetLocalPosition({0, 0, -0.05f});
    auto* chalk = strokeObject->AddComponent<tb::LineRenderer>();
    // The points below are in the board's space, through the parent. Read as world positions they
    // would put the stroke round the world's origin instead of on the board.
    chalk->useWorldSpace = false;
    chalk->alignment = tb::LineRenderer::Alignment::TransformZ;
    chalk->startWidth = chalk->endWidth = 0.075f;
    chalk->startColor = chalk->endColor = Color(0.98f, 0.98f, 0.95f, 0.95f);
    chalk->textureMode = tb::LineRenderer::TextureMode::Tile;
    chalk->tileLength = 0.6f;
    chalk->shape = {.join = tb::LineJoin::Round, .roundCaps = true};
    chalk->SetSharedMaterial(Textured(ChalkTexture()));
    chalk->SetPositions({{-0.85f, 0.35f, 0},
                         {-0.6f, -0.4f, 0},
                         {-0.35f, 0.3f, 0},
                         {-0.1f, -0.4f, 0},
                         {0.15f, 0.35f, 0},
                         {0.2f, -0.1f, 0},
                         {0.85f, 0.38f, 0},
                         {0.3f, 0.3f, 0},
                         {0.8f, -0.45f, 0}});
    Label("chalk: sharp turns", o + Vector3(1.4f, 2.2f, 0));

    // An aim line from a ball, dotted, narrowing and fading along its arc.
    driver.aimFrom = o + Vector3(-2.0f, 0.85f, 0);
    Prop("AimBall", tb::ProceduralMesh::UvSphere(0.16f, 32, 16), toykit::SiliconeMaterial(kPalette[0]),
         driver.aimFrom + Vector3(0, 0, 0.02f));
    const Color dots(0.62f, 0.40f, 0.92f);
    tb::LineRenderer* aim = Line("Aim", 0.12f, 0.08f, dots, Color(dots.r, dots.g, dots.b, 0.1f));
    aim->SetSharedMaterial(Textured(DotTexture()));
    aim->textureMode = tb::LineRenderer::TextureMode::Tile;
    // Close to two widths at the ball's end, where the line is 0.12 wide, so the dots look nearly
    // round there. Towards the tip, at 0.08, they come out longer than wide.
    aim->tileLength = 0.22f;
    // The line has no points yet; SweepAim lays them from aimFrom in each Update.
    driver.aim = aim;
    Label("line: aim, dotted", o + Vector3(-1.4f, 0.45f, 0));
}

// The common base of the particle exhibits. With a rate of 0 a system emits only through Emit or
// as another system's death emitter; the sparks set a rate of their own. World space lets
// particles already in flight stay independent of the object, and each system has its own fixed
// seed.
tb::ParticleSystem* Particles(const char* name, Vector3 at, uint32_t seed) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    auto* ps = o->AddComponent<tb::ParticleSystem>();
    ps->randomSeed = seed;
    ps->simulationSpace = tb::ParticleSystem::Space::World;
    ps->rateOverTime = 0;
    ps->maxParticles = 600;
    return ps;
}

// The sparks run by their own rate, and the driver fires the confetti and the rockets. The burst
// system is not given to the driver, since the rockets' deaths set it off; it has to exist before
// the rockets can name it.
void BuildParticles(Vector3 o, GalleryDriver& driver) {
    // Sparks: stretched along their motion, slowing in the air.
    tb::ParticleSystem* sparks = Particles("Sparks", o + Vector3(-1.9f, -1.4f, 0), 11);
    sparks->GetTransform().SetEulerAngles({-90, 0, 0});  // the cone opens upwards
    // At 70 a second and at most 0.9 s of life, about 63 sparks are alive at once, far below the
    // limit of 600.
    sparks->rateOverTime = 70;
    sparks->startSpeed = {3.0f, 4.8f};
    sparks->startLifetime = {0.5f, 0.9f};
    sparks->startSize = {0.035f, 0.06f};
    sparks->shapeAngle = 22;
    sparks->shapeRadius = 0.05f;
    sparks->gravityModifier = 0.5f;
    sparks->damping = 0.8f;
    sparks->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    sparks->lengthScale = 1.5f;
    sparks->velocityScale = 0.05f;
    sparks->startColor = {Color(1.0f, 0.93f, 0.45f), Color(1.0f, 0.62f, 0.25f)};
    sparks->colorOverLifetime = tb::Gradient::Between(Color::white(), Color(1, 0.5f, 0.4f, 0));
    Label("stretched", o + Vector3(-1.9f, -1.75f, 0));

    // Confetti: textured shapes from one sheet, spinning, thrown out and slowed by the air.
    tb::ParticleSystem* confetti = Particles("Confetti", o + Vector3(0, -0.5f, 0), 12);
    confetti->shape = tb::ParticleSystem::Shape::Sphere;
    confetti->shapeRadius = 0.1f;
    confetti->startSpeed = {1.8f, 2.8f};
    confetti->startLifetime = {1.8f, 2.4f};
    confetti->startSize = {0.16f, 0.24f};
    confetti->startRotation = {0, 360};
    confetti->rotationOverLifetime = {-420, 420};
    confetti->damping = 2.2f;
    confetti->gravityModifier = 0.12f;
    confetti->textureSheet = tb::ParticleSystem::TextureSheet{.tilesX = 2, .tilesY = 2, .randomFrame = true};
    // White leaves each piece its own palette colour; only the alpha changes, down to nothing at
    // the end.
    confetti->colorOverLifetime = tb::Gradient::Between(Color::white(), Color(1, 1, 1, 0));
    confetti->SetTexture(ConfettiSheet());
    driver.confetti = confetti;
    Label("textured, spin", o + Vector3(0, -1.75f, 0));

    // Fireworks: each rocket bursts into sparks of its colour where it dies.
    tb::ParticleSystem* burst = Particles("Burst", o + Vector3(1.9f, 0, 0), 13);
    burst->shape = tb::ParticleSystem::Shape::Sphere;
    burst->shapeRadius = 0.02f;
    burst->startSpeed = {1.3f, 2.1f};
    burst->startLifetime = {0.7f, 1.1f};
    burst->startSize = {0.05f, 0.075f};
    burst->gravityModifier = 0.25f;
    burst->damping = 1.5f;
    burst->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    burst->velocityScale = 0.08f;
    // Bright while they fly out, gone as they fall.
    burst->colorOverLifetime = tb::Gradient({{0, Color::white()}}, {{0, 1}, {0.55f, 1}, {1, 0}});
    tb::ParticleSystem* rockets = Particles("Rockets", o + Vector3(1.9f, -1.4f, 0), 14);
    // The lifetime is the fuse, since dying is what sets off the burst. The narrow range makes the
    // rockets burst at slightly different heights.
    rockets->startLifetime = {0.62f, 0.72f};
    rockets->startSize = 0.07f;
    rockets->shapeRadius = 0.01f;
    rockets->gravityModifier = 0.6f;
    rockets->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    rockets->velocityScale = 0.05f;
    // The burst system has no colour of its own set, so the palette colour given to Emit reaches
    // the sparks through inheritColor. A fifth of the rocket's velocity lets the burst drift on
    // the way the rocket was going.
    rockets->deathEmitters.push_back(
        {.system = burst, .count = 44, .inheritColor = true, .inheritVelocity = 0.2f});
    driver.rockets = rockets;
    Label("burst on death", o + Vector3(1.9f, -1.75f, 0));
}

// The bodies and colliders sit on bare objects, and the visible meshes hang below them as children
// called Look. A change to a size here has to be made in both, or what is seen no longer matches
// what collides.
void BuildHinges(Vector3 o, GalleryDriver& driver, tb::ParticleSystem& puffs) {
    auto body2d = [](tb::SceneObject* obj, float mass) {
        auto* rb = obj->AddComponent<tb::Rigidbody2D>();
        rb->SetMass(mass);
        return rb;
    };
    // A flipper on its pin: limits, and a motor that strokes it up now and then.
    const Vector3 pin = o + Vector3(-1.9f, -3.35f, 0);
    tb::SceneObject* flipperObject = tb::SceneObject::Create("Flipper");
    flipperObject->GetTransform().SetPosition(pin + Vector3(0.8f, 0, 0));
    flipperObject->AddComponent<tb::BoxCollider2D>()->SetSize({1.6f, 0.2f});
    // Without gravity the flipper is moved only by its motor and by what hits it, so the motor
    // need not carry its weight.
    body2d(flipperObject, 0.6f)->SetGravityScale(0);
    auto* hinge = flipperObject->AddComponent<tb::HingeJoint2D>();
    // The object's centre is 0.8 to the right of the pin, and the anchor goes 0.8 back, so the 1.6
    // long flipper turns about its left end.
    hinge->SetAnchor({-0.8f, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-22, 28});
    hinge->SetUseMotor(true);
    // The steady downward speed holds the flipper against its lower limit between strokes. It is
    // the same speed Flip sets when a stroke ends.
    hinge->SetMotor({.motorSpeed = -500, .maxMotorTorque = 60});
    tb::SceneObject* flipperLook =
        Prop("Look", tb::ProceduralMesh::RoundedBox({1.6f, 0.2f, 0.26f}, 0.09f),
             toykit::SiliconeMaterial(kPalette[0]), {}, &flipperObject->GetTransform());
    // Turned 90 degrees about x, the cylinder's axis points at the camera. Its front end is at z
    // -0.22, the flipper's face at -0.13, so the pin's head stands out.
    Prop("Pin", tb::ProceduralMesh::Cylinder(0.07f, 0.34f, 24),
         toykit::SiliconeMaterial(Color(0.95f, 0.93f, 0.9f)), pin + Vector3(0, 0, -0.05f))
        ->GetTransform()
        .SetEulerAngles({90, 0, 0});
    driver.flipper = hinge;
    driver.flipperLook = flipperLook->GetComponent<tb::MeshRenderer>();

    tb::SceneObject* ball = tb::SceneObject::Create("Ball");
    // 1.05 from the pin is within the flipper's length of 1.6, so the ball comes down on its outer
    // part, where the stroke is fastest.
    driver.ballStart = Vector2(pin.x + 1.05f, pin.y + 2.0f);
    ball->GetTransform().SetPosition(Vector3(driver.ballStart.x, driver.ballStart.y, 0));
    ball->AddComponent<tb::CircleCollider2D>()->SetRadius(0.15f);
    tb::Rigidbody2D* ballBody = body2d(ball, 0.15f);
    // Continuous collision: a small ball and a fast, 0.2 thick flipper could otherwise pass
    // through each other between two physics steps.
    ballBody->SetIsBullet(true);
    Prop("Look", tb::ProceduralMesh::UvSphere(0.15f, 32, 16), toykit::SiliconeMaterial(kPalette[4]), {},
         &ball->GetTransform());
    auto* landing = ball->AddComponent<LandingPuffs>();
    landing->puffs = &puffs;
    landing->color = kPalette[2];
    driver.ball = ballBody;
    Label("hinge: flipper, limits, motor", o + Vector3(-1.1f, -4.55f, 0));

    // A seesaw on a stand, held to the world at its middle; a block drops on its high end.
    const Vector3 middle = o + Vector3(1.55f, -3.6f, 0);
    // Only a picture: the stand has no collider, and the hinge alone carries the plank.
    Prop("Stand", tb::ProceduralMesh::RoundedBox({0.2f, 0.5f, 0.24f}, 0.07f),
         toykit::SiliconeMaterial(kPalette[5]), middle + Vector3(0, -0.27f, 0.04f));
    tb::SceneObject* plank = tb::SceneObject::Create("Seesaw");
    plank->GetTransform().SetPosition(middle);
    plank->AddComponent<tb::BoxCollider2D>()->SetSize({1.7f, 0.12f});
    body2d(plank, 0.5f);
    auto* pivot = plank->AddComponent<tb::HingeJoint2D>();
    pivot->SetUseLimits(true);
    // Keeps the plank from swinging right round under the block. At 16 degrees an end is about
    // 0.23 lower than the middle.
    pivot->SetLimits({-16, 16});
    Prop("Look", tb::ProceduralMesh::RoundedBox({1.7f, 0.12f, 0.3f}, 0.05f),
         toykit::SiliconeMaterial(kPalette[3]), {}, &plank->GetTransform());
    tb::SceneObject* block = tb::SceneObject::Create("Block");
    // The block's outer edge is at 0.6 + 0.13 = 0.73 from the pivot, inside the plank's half
    // length of 0.85. The same holds for the mirrored drop on the other side.
    driver.riderStart = Vector2(middle.x + 0.6f, middle.y + 1.2f);
    driver.seesawMiddle = middle.x;
    block->GetTransform().SetPosition(Vector3(driver.riderStart.x, driver.riderStart.y, 0));
    block->AddComponent<tb::BoxCollider2D>()->SetSize({0.26f, 0.26f});
    driver.rider = body2d(block, 0.4f);
    Prop("Look", tb::ProceduralMesh::RoundedBox({0.26f, 0.26f, 0.26f}, 0.06f),
         toykit::SiliconeMaterial(kPalette[1]), {}, &block->GetTransform());
    auto* thud = block->AddComponent<LandingPuffs>();
    thud->puffs = &puffs;
    thud->color = kPalette[5];
    Label("hinge: seesaw", o + Vector3(1.55f, -4.55f, 0));
}

// The order here is the order of playing. With PlayNext's limit of 1.75 s a sound, the twenty
// clips take about 35 s at most.
std::vector<std::shared_ptr<tb::AudioClip>> KitSounds() {
    namespace S = tb::Synth;
    return {S::Clink({.seed = 1}),
            S::Crash({.seed = 2}),
            S::Crash({.seed = 3, .material = S::CrashMaterial::Glass}),
            S::DiceRattle({.seed = 4}),
            S::Snap({.seed = 5}),
            S::ZipTick({.seed = 6}),
            S::ZipWhizz({.seed = 7}),
            S::BalloonPop({.seed = 8}),
            S::Bubble({.seed = 9}),
            S::PlungerThunk({.seed = 10}),
            S::Squeak({.seed = 11}),
            S::Breath({.seed = 12, .seconds = 1.4f}),
            S::Breath({.seed = 13, .exhale = true, .seconds = 1.4f}),
            S::PhoneRing({.seed = 14, .seconds = 0.9f}),
            S::KeyBeep({.seed = 15, .key = '7'}),
            S::Hiss({.seed = 16}),
            S::Scrape({.seed = 17}),
            S::Rub({.seed = 18}),
            S::Whirr({.seed = 19}),
            S::FanHum({.seed = 20})};
}

}  // namespace

void BuildKitGalleryEffects(const KitGalleryEffectsOptions& options) {
    const Vector3 o = options.origin;
    tb::SceneObject* root = tb::SceneObject::Create("KitGalleryEffects");
    auto* driver = root->AddComponent<GalleryDriver>();
    // The field's default suits an origin at height 0; a gallery that stands elsewhere needs its
    // own limit, or the ball would come back too early or too late.
    driver->floorY = o.y - 5.6f;
    BuildLines(o, *driver);
    BuildParticles(o, *driver);

    // The system's own position hardly matters, because LandingPuffs gives a position with each
    // Emit.
    tb::ParticleSystem* puffs = Particles("Puffs", o, 15);
    puffs->shape = tb::ParticleSystem::Shape::Sphere;
    puffs->shapeRadius = 0.08f;
    puffs->startSpeed = {0.3f, 0.9f};
    puffs->startLifetime = {0.35f, 0.6f};
    puffs->startSize = {0.1f, 0.18f};
    puffs->damping = 3;
    // A puff swells while it fades: one that starts at size 0.1 goes from 0.06 to 0.16.
    puffs->sizeOverLifetime = tb::AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    puffs->colorOverLifetime = tb::Gradient::Between(Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0));
    BuildHinges(o, *driver, *puffs);

    if (options.playSounds) {
        auto* speaker = root->AddComponent<tb::AudioSource>();
        // The speaker has no clip of its own; PlayNext hands it each one.
        speaker->SetPlayOnAwake(false);
        driver->speaker = speaker;
        driver->sounds = KitSounds();
        tb::SceneObject* caption = tb::SceneObject::Create("NowPlaying");
        caption->GetTransform().SetPosition(o + Vector3(0, 4.75f, 0));
        auto* text = caption->AddComponent<tb::WorldText>();
        text->SetFontSize(0.22f);
        text->SetColor(kInk);
        text->SetText("sound: -");
        driver->nowPlaying = text;
    }
}

void BuildKitGalleryEffectsScene(tb::Scene&) {
    // Comes before the exhibits because their labels need the UI system.
    if (tb::Engine* engine = tb::Engine::Current()) tb::UiSystem::Install(*engine);
    // From 14 units away, 40 degrees show about 5.1 units above and below the camera's height of
    // 0.1. The caption at 4.75 and the lowest labels at -4.55 are in view, while the ball's limit
    // at -5.6 is not, so its return starts out of sight.
    toykit::BuildToyStage({.cameraPosition = {0, 0.1f, -14}, .lookAt = {0, 0.1f, 0}, .fieldOfView = 40});
    BuildKitGalleryEffects();
}

}  // namespace tamblo
