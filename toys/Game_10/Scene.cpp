/*
 * Puts the clinic together in code: the room and patient, up to four treatment cases, the tools,
 * the touchable props and the next button. BuildClinic is the path through it, handing shared
 * pieces such as the sound set, the props' audio source and the TeethController to the helpers
 * that need them. Dirt is placed in the head's space, while camera and tool positions are turned
 * into world points with HeadPoint. Cases and tools are built complete and then left inactive.
 * Components are wired by writing their fields, so a value derived from another field must come
 * after it.
 */
#include "toys/Game_10/Scene.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_10/ButtonHold.h"
#include "toys/Game_10/ClinicArt.h"
#include "toys/Game_10/DirtArt.h"
#include "toys/Game_10/GamePlay_1.h"
#include "toys/Game_10/Layout.h"
#include "toys/Game_10/PatientArt.h"
#include "toys/Game_10/SwitchButton.h"
#include "toys/Game_10/SwitchButton3D.h"
#include "toys/Game_10/TeethController.h"
#include "toys/Game_10/TeethSounds.h"
#include "toys/Game_10/Teeth_Case_1.h"
#include "toys/Game_10/Teeth_Case_2.h"
#include "toys/Game_10/Teeth_Case_3.h"
#include "toys/Game_10/Teeth_Case_4.h"
#include "toys/Game_10/ToolArt.h"
#include "toys/Game_10/ToolBase.h"
#include "toys/Game_10/ToolContact.h"
#include "toys/Game_10/ToothPicture.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/OneShotBurst.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_10 {

namespace {

using tb::Color;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Props = Quenlo::GameAdd::Game_10;

// Drag speed: a finger's pixels times this times the frame's length move a tool in world units,
// set so that at 60 frames a second the tool keeps up with the finger at a close-up's distance.
constexpr float kSpeedMove = 0.135f;
// Where the tools rest: at the tray.
constexpr Vector3 kToolRest{1.05f, 1.95f, -0.75f};
constexpr Vector3 kToolRestEuler{-70.0f, 0.0f, 0.0f};

// A camera at `from` looking at `at`, as Euler angles.
Vector3 Facing(Vector3 from, Vector3 at) {
    // Only the direction between the points counts, but they must differ, or there is no direction
    // to look along.
    return Quaternion::LookRotation(at - from).EulerAngles();
}

// The tools come in from the lower right, their handles toward the viewer, turned `yaw` further
// with a camera that looks from the side.
Vector3 ToolTurn(float yaw) {
    // The rotation carries the mesh's down axis onto this direction, so it relies on tool meshes
    // having their handle along local -Y. The yaw is applied after it, about the world's vertical,
    // so the lean keeps its slope and only swings round with the camera.
    const Vector3 handle = (Vector3(0.5f, -0.8f, -0.3f)).Normalized();
    return (Quaternion::Euler(0.0f, yaw, 0.0f) * Quaternion::FromToRotation(Vector3::down(), handle))
        .EulerAngles();
}

// Makes one piece of dirt. The layer and the tag mark it as dirt rather than a prop, and the
// sphere is what a tool can touch. `at` and `euler` are local to `parent`, which is why ToothFace
// and ToothTurn can be passed in as they are.
tb::SceneObject* Item(const char* name, tb::Transform& parent, Vector3 at, Vector3 euler,
                      const std::shared_ptr<tb::Mesh>& mesh, const std::shared_ptr<tb::Material>& material,
                      float radius) {
    Obj item(name, &parent);
    item.At(at).Euler(euler).Layer(kItemLayer).Tag("Item").Mesh(mesh, material).Sphere(radius);
    return item;
}

// Tartar sits on three lower teeth near the gum, with heights of about a third of the tooth.
// Unlike the other cases it sets no eulerCamera, only the camera's position.
void BuildTartar(tb::Transform& mouth) {
    Obj c("Case_Tartar", &mouth);
    auto* tartar = c.Add<Teeth_Case_1>();
    const auto mesh = DirtArt::Lump(0.062f, 0.55f, 11);
    const auto material = DirtArt::Tartar();
    struct Spot {
        int tooth, side;
        float height;
    };
    // The count is tied to the three fields _obj_1 to _obj_3 below; another spot needs another
    // field, not just another row here.
    const Spot spots[] = {{0, -1, 0.32f}, {0, 1, 0.28f}, {1, 1, 0.36f}};
    tb::Transform* objects[3] = {};
    for (int k = 0; k < 3; ++k) {
        const Spot& s = spots[k];
        objects[k] = &Item("Tartar", c.Transform(), PatientArt::ToothFace(false, s.tooth, s.side, s.height),
                           PatientArt::ToothTurn(s.tooth, s.side), mesh, material, 0.07f)
                          ->GetTransform();
    }
    tartar->_obj_1 = objects[0];
    tartar->_obj_2 = objects[1];
    tartar->_obj_3 = objects[2];
    // In the world this is (0.05, 2.55, -0.9), and the camera stops 2.6 in front of it and 0.1
    // higher.
    const Vector3 target = Layout::HeadPoint({0.05f, -0.5f, -1.1f});
    tartar->posCamera = target + Vector3(0.0f, 0.1f, -2.6f);
    tartar->posTools = Layout::HeadPoint({0.34f, -0.42f, -1.16f});
    tartar->eulerTools = ToolTurn(0.0f);
    // Keeps the dirt out of the scene until the case is turned on; otherwise the dirt of every
    // case would be on the teeth together.
    c->SetActive(false);
}

// Builds a case whose dirt is a set of like pieces on one row of teeth. Each spot packs three
// values into a Vector3: x is the tooth index (0 to 3), y the side (-1 or 1) and z the height from
// the gum. The case comes back already inactive, so callers go on to fill in its camera and tool
// fields in that state.
template <class Case>
Case* WearSpots(const char* name, tb::Transform& mouth, bool upper, std::span<const Vector3> spots,
                const std::shared_ptr<tb::Mesh>& mesh, const std::shared_ptr<tb::Material>& material,
                const char* itemName) {
    Obj c(name, &mouth);
    auto* wear = c.Add<Case>();
    for (const Vector3& s : spots) {
        // The casts drop any fraction, so x and y have to be whole numbers; small ones such as -1
        // and 3 are exact in a float.
        const int tooth = static_cast<int>(s.x);
        const int side = static_cast<int>(s.y);
        Item(itemName, c.Transform(), PatientArt::ToothFace(upper, tooth, side, s.z),
             PatientArt::ToothTurn(tooth, side), mesh, material, 0.065f);
    }
    c->SetActive(false);
    return wear;
}

void BuildPlaque(tb::Transform& mouth) {
    const Vector3 spots[] = {{0, -1, 0.6f}, {0, 1, 0.55f}, {1, -1, 0.5f}, {1, 1, 0.58f}};
    auto* plaque = WearSpots<Teeth_Case_2>("Case_Plaque", mouth, true, spots, DirtArt::Lump(0.07f, 0.4f, 12),
                                           DirtArt::Plaque(), "Plaque");
    const Vector3 target = Layout::HeadPoint({0.0f, -0.14f, -1.1f});
    // The camera sits 0.45 below its target so that it looks up at the upper row, about 10 degrees
    // above level.
    plaque->posCamera = target + Vector3(0.1f, -0.45f, -2.6f);
    plaque->eulerCamera = Facing(plaque->posCamera, target);
    plaque->posTools = Layout::HeadPoint({0.36f, -0.3f, -1.16f});
    plaque->eulerTools = ToolTurn(0.0f);
}

// The bits are stuck between teeth rather than on them, so they are placed by x and y instead of
// ToothFace. They also get a box and a body of their own, which Item does not give.
void BuildFood(tb::Transform& mouth) {
    Obj c("Case_Food", &mouth);
    auto* food = c.Add<Teeth_Case_3>();
    struct Bit {
        float x, y;
        bool leaf;
    };
    // Each x is midway between two tooth centres: 0.1375 is half of 0.07 + 0.205, and 0.27 is half
    // of 0.205 + 0.335. New tooth positions in Layout call for new numbers here.
    const Bit bits[] = {
        {-0.1375f, -0.16f, true}, {0.27f, -0.15f, false}, {-0.27f, -0.5f, false}, {0.1375f, -0.5f, true}};
    const auto leaf = DirtArt::Leaf();
    const auto crumb = DirtArt::Lump(0.05f, 0.8f, 13);
    for (const Bit& b : bits) {
        Obj bit(b.leaf ? "Leaf" : "Crumb", c);
        // The front of a tooth lies about 0.045 ahead of the arch line, so 0.08 leaves the bit's
        // centre roughly 0.035 proud of the teeth.
        bit.At({b.x, b.y, Layout::ArchZ(b.x) - 0.08f})
            .Euler({0.0f, Layout::ArchYaw(b.x), b.leaf ? 35.0f : 0.0f})
            .Layer(kItemLayer)
            .Tag("Item")
            .Mesh(b.leaf ? leaf : crumb, b.leaf ? DirtArt::LeafGreen() : DirtArt::Crumb())
            .Box({0, 0, 0}, {0.1f, 0.1f, 0.08f});
        auto* body = bit.Add<tb::Rigidbody>();
        body->SetMass(0.05f);
        // Kinematic holds the bit between the teeth against gravity; it can fall only once this is
        // cleared.
        body->SetIsKinematic(true);
    }
    const Vector3 target = Layout::HeadPoint({0.0f, -0.32f, -1.1f});
    food->posCamera = target + Vector3(-0.25f, 0.1f, -2.7f);
    food->eulerCamera = Facing(food->posCamera, target);
    food->posTools = Layout::HeadPoint({0.42f, -0.33f, -1.2f});
    food->eulerTools = ToolTurn(0.0f);
    c->SetActive(false);
}

// All three spots are on the right side, so the camera stands 0.6 to the left of its target and
// looks across the mouth at them.
void BuildDecay(tb::Transform& mouth) {
    // The spots carry no row; the loop works it out from their order, so they can't be reordered
    // freely.
    const Vector3 spots[] = {{2, 1, 0.62f}, {3, 1, 0.55f}, {3, 1, 0.5f}};
    Obj c("Case_Decay", &mouth);
    auto* decay = c.Add<Teeth_Case_4>();
    const auto mesh = DirtArt::Lump(0.06f, 0.35f, 14);
    const auto material = DirtArt::Decay();
    bool upper = false;
    for (const Vector3& s : spots) {
        const int tooth = static_cast<int>(s.x);
        const int side = static_cast<int>(s.y);
        Item("Decay", c.Transform(), PatientArt::ToothFace(upper, tooth, side, s.z),
             PatientArt::ToothTurn(tooth, side), mesh, material, 0.06f);
        // Sets the row for the next spot, not this one. The first spot is lower tooth 2 and leaves
        // `upper` false, the second is lower tooth 3 and turns it true, so the third goes on upper
        // tooth 3.
        upper = tooth == 3;
    }
    const Vector3 target = Layout::HeadPoint({0.4f, -0.32f, -0.98f});
    decay->posCamera = target + Vector3(-0.6f, 0.05f, -2.5f);
    decay->eulerCamera = Facing(decay->posCamera, target);
    decay->posTools = Layout::HeadPoint({0.12f, -0.3f, -1.12f});
    // Reads the yaw just worked out for the camera, about 13.5 degrees, so eulerCamera has to be
    // set first. The tool then leans the same way on screen as in the cases seen from the front.
    decay->eulerTools = ToolTurn(decay->eulerCamera.y);
    c->SetActive(false);
}

// Has no parent, so `at` is a world point. The slight negative gravity lets the sparks drift
// upward while the damping slows them.
tb::ParticleSystem* Sparkles(Vector3 at) {
    Obj o("Sparkles");
    o.At(at);
    auto* p = toykit::AddOneShotBurst(o, {.shapeRadius = 0.35f, .count = 46, .duration = 1.0f});
    p->startSpeed = tb::MinMaxFloat(1.2f, 3.2f);
    p->startLifetime = tb::MinMaxFloat(0.6f, 1.2f);
    p->startSize = tb::MinMaxFloat(0.08f, 0.2f);
    p->startColor = tb::MinMaxColor(Color(1.0f, 0.96f, 0.6f), Color(0.6f, 0.95f, 1.0f));
    p->damping = 2.0f;
    p->gravityModifier = -0.05f;
    p->maxParticles = 120;
    p->randomSeed = 1010;
    p->SetTexture(tb::SdfArt::Texture("teeth twinkle", {.width = 64, .height = 64, .halfWidth = 1.0f},
                                      [](tb::SdfPainter& painter) {
                                          ToothPicture::PaintTwinkle(painter, {0, 0}, 0.95f, Color::white());
                                      }));
    return p;
}

// The particles hang under the tool so that they start at it wherever it goes.
tb::ParticleSystem* ToolSpray(tb::Transform& tool, bool water) {
    Obj o(water ? "Spray" : "Dust", &tool);
    auto* p = o.Add<tb::ParticleSystem>();
    // Nothing is emitted until something starts it; once started it loops until stopped.
    p->playOnAwake = false;
    p->looping = true;
    p->rateOverTime = water ? 40.0f : 22.0f;
    // In world space, bits already shed stay where they were instead of being dragged along with
    // the tool.
    p->simulationSpace = tb::ParticleSystem::Space::World;
    p->shape = tb::ParticleSystem::Shape::Sphere;
    p->shapeRadius = 0.04f;
    p->startSpeed = tb::MinMaxFloat(0.3f, 0.9f);
    p->startLifetime = tb::MinMaxFloat(0.25f, 0.5f);
    p->startSize = tb::MinMaxFloat(0.015f, 0.035f);
    p->startColor = water ? tb::MinMaxColor(Color(0.8f, 0.92f, 1.0f, 0.9f), Color(1, 1, 1, 0.7f))
                          : tb::MinMaxColor(Color(1.0f, 0.98f, 0.9f, 0.9f), Color(0.9f, 0.86f, 0.7f, 0.8f));
    p->gravityModifier = water ? 0.6f : 0.3f;
    // Well above what can be alive together: water at 40 a second for at most 0.5 seconds is about
    // 20 particles, dust about 11.
    p->maxParticles = 60;
    p->randomSeed = water ? 1011 : 1012;
    return p;
}

// Builds the rack and its three tools from one table. The rest pose is given both to ToolBase and
// to each tool from the same constants, so the tools start where ToolBase has its default.
void BuildTools(const TeethSounds& sounds) {
    Obj rack("Tools");
    auto* tools = rack.Add<ToolBase>();
    tools->_speedMove = kSpeedMove;
    tools->_defaultPos = kToolRest;
    tools->_defaultEuler = kToolRestEuler;
    const auto material = toykit::PlasticMaterial(Color::white(), 0.88f);
    struct Tool {
        const char* name;
        std::shared_ptr<tb::Mesh> mesh;
        std::shared_ptr<tb::AudioClip> sound;
        float idleVolume, workVolume, workPitch;
    };
    // The drill runs whether it cuts or not, a little lower under load; the file and the pick are
    // heard as they rub.
    const Tool kinds[] = {{"Drill", ToolArt::Drill(), sounds.drill, 0.3f, 0.6f, 0.9f},
                          {"File", ToolArt::File(), sounds.file, 0.0f, 0.75f, 1.0f},
                          {"Pick", ToolArt::Pick(), sounds.pick, 0.0f, 0.65f, 1.0f}};
    for (const Tool& kind : kinds) {
        Obj tool(kind.name, rack);
        tool.AtWorld(kToolRest).Euler(kToolRestEuler).Mesh(kind.mesh, material);
        // The box is 0.6 long on local z against 0.14 across. In ToolTurn's unturned pose that
        // axis stays within 20 degrees of the view's depth, so a tool need not be at the dirt's
        // exact depth to overlap it.
        tool.Box({0.0f, 0.0f, 0.0f}, {0.14f, 0.14f, 0.6f}).Trigger();
        auto* body = tool.Add<tb::Rigidbody>();
        // Item gives dirt a collider but no body, so the tool brings the Rigidbody. Kinematic
        // leaves its movement to code, free of gravity and knocks.
        body->SetIsKinematic(true);
        toykit::AddSoundSource(*tool, kind.sound, {.loop = true, .volume = kind.idleVolume});
        auto* contact = tool.Add<ToolContact>();
        // The same idle volume goes to the audio source and to ToolContact, so the sound starts at
        // the level the contact holds as idle.
        contact->idleVolume = kind.idleVolume;
        contact->workVolume = kind.workVolume;
        contact->workPitch = kind.workPitch;
        // The name decides the spray: a first letter D gives the drill water, the file gets dust
        // and the pick nothing. Renaming a tool in the table can change this.
        if (kind.mesh && std::string_view(kind.name) != "Pick")
            ToolSpray(tool.Transform(), kind.name[0] == 'D');
        tool->SetActive(false);
    }
}

// Stacks shadow, disc and arrow in that order, later children being drawn on top. The root has no
// image; the disc is the only part that takes taps, and the Button sits on its parent.
tb::Transform* NextButton(tb::Transform& canvas, TeethController& teeth) {
    constexpr float kSize = 230.0f;
    tb::RectTransform* rt =
        toykit::ToyUi::Rect("Next", &canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 360.0f}, {kSize, kSize});
    // Anchored to the root's corners, so the size is an addition: 230 + 40 makes the shadow 270
    // wide, against the disc's 230.
    tb::RectTransform* shadow = toykit::ToyUi::Rect("Shadow", rt, {0, 0}, {1, 1}, {0, -8}, {40, 40});
    auto* s = shadow->Owner().AddComponent<tb::Image>();
    // A corner radius of half the size turns the square panel into a circle; the disc below does
    // the same.
    s->SetSprite(tb::Sprites::PanelShadow(kSize * 0.5f, 10));
    s->SetType(tb::Image::Type::Sliced);
    s->SetColor(Color(0.1f, 0.2f, 0.1f, 0.3f));
    s->SetRaycastTarget(false);
    tb::RectTransform* disc = toykit::ToyUi::Rect("Disc", rt, {0, 0}, {1, 1}, {}, {});
    auto* d = disc->Owner().AddComponent<tb::Image>();
    d->SetSprite(tb::Sprites::RoundedPanel(kSize * 0.5f, 10));
    d->SetType(tb::Image::Type::Sliced);
    d->SetColor(Color(0.3f, 0.8f, 0.42f));
    d->SetRaycastTarget(true);
    tb::RectTransform* arrow =
        toykit::ToyUi::Rect("Arrow", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 4}, {130, 130});
    auto* a = arrow->Owner().AddComponent<tb::Image>();
    a->SetSprite(tb::Sprites::Get(tb::Icon::ArrowRight));
    a->SetRaycastTarget(false);
    auto* button = rt->Owner().AddComponent<tb::Button>();
    toykit::ToyUi::OnClick(button, &teeth, &TeethController::OnClickNext);
    return rt;
}

// The two pictures go by different names, and the ground colour is also the bleed, so the
// picture's edges blend into its own colour.
std::shared_ptr<tb::Sprite> PosterSprite(bool happy) {
    const Color ground = happy ? Color(0.55f, 0.82f, 1.0f) : Color(0.78f, 0.72f, 0.98f);
    return tb::SdfArt::MakeSprite(
        happy ? "teeth poster happy" : "teeth poster asleep",
        {.width = 256, .height = 256, .halfWidth = 1.0f, .bleed = ground},
        [happy, ground](tb::SdfPainter& painter) {
            painter.Fill([](tb::Vector2 p) { return tb::Sdf::RoundBox(p, {1, 1}, 0.1f); }, ground);
            ToothPicture::PaintTooth(painter, {0.0f, -0.02f}, 0.95f, happy);
            if (happy) {
                ToothPicture::PaintTwinkle(painter, {0.72f, 0.7f}, 0.16f, Color::white());
                ToothPicture::PaintTwinkle(painter, {-0.74f, -0.62f}, 0.12f, Color::white());
            }
        },
        128.0f);
}

// Returns the unit because the lamp switch is mounted on its front later. All three buttons play
// through the one source passed in.
ClinicArt::SideUnit BuildHoldButtons(tb::AudioSource* source, const TeethSounds& sounds) {
    auto steel = ClinicArt::Steel();
    // The side unit with its three hold buttons on the slanted top and the lamp switch in front.
    const ClinicArt::SideUnit unit = ClinicArt::BuildSideUnit({-1.08f, 1.42f, -0.9f});
    const Color caps[] = {toykit::ToyPalette::Red, toykit::ToyPalette::Yellow, toykit::ToyPalette::Blue};
    const auto base = ClinicArt::ButtonBase();
    const auto cap = ClinicArt::ButtonCap();
    for (int k = 0; k < 3; ++k) {
        Obj button("HoldButton_" + std::to_string(k + 1), unit.panel);
        // x comes out as -0.18, 0 and 0.18. The box belongs to the button and not to the cap, so
        // the touch area stays put when the cap moves.
        button.At({-0.18f + 0.18f * static_cast<float>(k), 0.03f, 0.04f})
            .Layer(kPropLayer)
            .Box({0.0f, 0.05f, 0.0f}, {0.19f, 0.14f, 0.19f});
        Obj("Ring", button).At({0, 0.01f, 0}).Mesh(base, steel);
        Obj capObj("Cap", button);
        capObj.At({0.0f, 0.075f, 0.0f}).Mesh(cap, toykit::PlasticMaterial(caps[k], 0.8f));
        auto* hold = button.Add<Props::ButtonHold>();
        hold->_tranControl = &capObj.Transform();
        // The cap rests at 0.075 in the same local space, so this end point is 0.04 lower.
        hold->_YLocalAxisEnd = 0.035f;
        hold->_audioClick = sounds.press;
        hold->_audioEnd = sounds.release;
        // Has to come after Box above, which adds the collider being looked up.
        hold->_collider = button->GetComponent<tb::Collider>();
        hold->_audioSource = source;
    }
    return unit;
}

}  // namespace

void BuildClinic(const ClinicOptions& options) {
    Obj toy("Game_10");
    const toykit::ToyChassis chassis = toykit::AddToyChassis(*toy);
    // The whole clinic goes quiet with the switch: its tools hum whatever the switch says.
    chassis.sound->listener = true;
    auto* props = toykit::AddSoundSource(*toy);
    auto* dispatcher = toy.Add<Props::GamePlay_1>();
    dispatcher->m_Distance_Check = 30.0f;
    // A mask with only the prop layer's bit set (1 << 8 = 256), so dirt on layer 9 is left out. A
    // new touchable prop has to be put on kPropLayer, as the buttons, the switch and the poster
    // are.
    dispatcher->m_layerCheck = 1 << kPropLayer;

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = Layout::kCamera,
                                                .lookAt = Layout::kCamera + Vector3::forward(),
                                                .fieldOfView = Layout::kFieldOfView,
                                                .top = Color(0.86f, 0.95f, 0.93f),
                                                .bottom = Color(0.8f, 0.92f, 0.9f),
                                                .lightEuler = {38.0f, -22.0f, 0.0f},
                                                .shadowStrength = 0.35f});
    camera->SetNearClipPlane(0.3f);
    const TeethSounds sounds = TeethSounds::Make();
    ClinicArt::BuildRoom();
    ClinicArt::BuildChair();
    PatientArt::BuildBody();
    // Patient stays at the origin, unturned and unscaled, and Head is only moved to kHead.
    // HeadPoint adds kHead and nothing else, so any other change to either would part the camera
    // and tool points from the teeth.
    Obj patient("Patient");
    Obj head("Head", patient);
    head.At(Layout::kHead);
    PatientArt::BuildHead(head.Transform());

    // Left at Head's own origin, as are the case objects under it, so that positions in the head's
    // space can be used for the dirt unchanged.
    Obj mouth("Mouth", head);
    auto* teeth = mouth.Add<TeethController>();
    // Out-of-range counts are pulled in, so -1 builds no case. Cases are added in a fixed order: 2
    // gives tartar and plaque, never a later one without those before it.
    const int cases = std::clamp(options.cases, 0, TeethController::kCaseCount);
    if (cases > 0) BuildTartar(mouth.Transform());
    if (cases > 1) BuildPlaque(mouth.Transform());
    if (cases > 2) BuildFood(mouth.Transform());
    if (cases > 3) BuildDecay(mouth.Transform());
    teeth->_mainCamera = camera;
    // The same constant places the stage's camera above, so the controller's default is the view
    // the toy opens with.
    teeth->defaultPosCamera = Layout::kCamera;
    teeth->audioSource = toykit::AddSoundSource(*mouth);
    teeth->clipFinish = sounds.finish;
    // A little in front of the front teeth, which reach about z = -1.1 in the head's space, so the
    // burst is not hidden inside the mouth.
    teeth->_parEffect = Sparkles(Layout::HeadPoint({0.0f, -0.3f, -1.35f}));
    // Bits the pick knocks out land on the floor.
    Obj("FloorCollider").At({0.0f, -0.25f, 0.0f}).Box({0, 0, 0}, {12.0f, 0.5f, 14.0f});

    BuildTools(sounds);
    const Vector3 mouthPoint = Layout::HeadPoint({0.0f, Layout::kMouthY, -1.0f});
    tb::SceneObject* lampLight = ClinicArt::BuildLamp(mouthPoint, true);
    ClinicArt::BuildTray({1.06f, 1.88f, -0.8f});
    const ClinicArt::SideUnit unit = BuildHoldButtons(props, sounds);

    // The lamp switch on the side unit's front.
    Obj lampSwitch("LampSwitch", unit.front);
    lampSwitch.Layer(kPropLayer)
        .Mesh(ClinicArt::SwitchPlate(), toykit::PlasticMaterial(Color(1, 1, 1), 0.7f))
        .Box({0, 0, -0.06f}, {0.32f, 0.42f, 0.2f});
    Obj lever("Lever", lampSwitch);
    lever.At({0, 0, -0.04f})
        .Mesh(ClinicArt::SwitchLever(), toykit::PlasticMaterial(toykit::ToyPalette::Yellow, 0.8f));
    auto* flip = lampSwitch.Add<Props::SwitchButton3D>();
    // Both poses share one position, so the lever only tilts, 64 degrees from end to end.
    flip->stateOn = {{0.0f, 0.0f, -0.04f}, {-32.0f, 0.0f, 0.0f}};
    flip->stateOff = {{0.0f, 0.0f, -0.04f}, {32.0f, 0.0f, 0.0f}};
    flip->isOn = true;
    // Puts the lever in the on pose by hand to agree with isOn and with the lamp, which is built
    // with true; the three have to be changed together.
    lever.Transform().SetLocalEulerAngles(flip->stateOn.rot);
    flip->trans = &lever.Transform();
    flip->pointLight = lampLight;
    flip->audioChangeClip = sounds.flip;
    flip->_audioSource = props;

    // The poster on the wall: a tap swaps the tooth's face.
    constexpr float kPoster = 0.8f;
    tb::Transform* frame = ClinicArt::BuildPosterFrame({-1.42f, 4.2f, 2.55f}, kPoster);
    Obj poster("Poster", frame);
    poster.At({0.0f, 0.0f, -0.04f}).Layer(kPropLayer).Box({0, 0, 0}, {kPoster, kPoster, 0.04f});
    auto* sprite = poster.Add<tb::SpriteRenderer>();
    auto* flat = poster.Add<Props::SwitchButton>();
    flat->_Sprite_On = PosterSprite(true);
    flat->_Sprite_Off = PosterSprite(false);
    // The happy face is the one on the wall at the start, matching _Sprite_On.
    sprite->SetSprite(flat->_Sprite_On);
    flat->_sprite = sprite;
    flat->audioClip = sounds.poster;
    flat->_audioSource = props;

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Game_10Ui", 5);
    // The link runs both ways: the button calls the controller's OnClickNext, and the controller
    // keeps the button's transform. The controller must therefore exist before the button is made.
    teeth->_tranBtnNext = NextButton(canvas->GetTransform(), *teeth);
}

// Default options, so all four cases are built; the scene passed in is not used.
void BuildScene(tb::Scene&) {
    BuildClinic({});
}

}  // namespace Game_10
