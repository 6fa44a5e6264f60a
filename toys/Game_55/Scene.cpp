/*
 * Builds the whole toy in code: a window pane that cracks, a room with glassware to cut, and a
 * canvas with the button that goes between them. BuildScene calls BuildGlass with default options;
 * it makes both rooms under one object, gives them the same sound source and leaves RoomToggle to
 * show one. BuildCutRoom lays no glassware itself but gives GlassRoom a stock callback, which runs
 * LayTable whenever a new set is needed. ShowSecond comes last, once the toggle's references are
 * filled in.
 */
#include "toys/Game_55/Scene.h"

#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/SplitScheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Game_55/BrokenGlassController.h"
#include "toys/Game_55/GlassRoom.h"
#include "toys/Game_55/Glassware.h"
#include "toys/Game_55/PaneArt.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/pictures/ToyPictures.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/MouseSplit.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_55 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// The pane's view: an orthographic camera 10 units tall, the glass at z = 0.1, cracks at z = 0.
constexpr float kViewHalfHeight = 5.0f;
// Full width and height of the glass. With the frame it takes up 5.74 by 8.74 units, which leaves
// wall above and below in the 10-unit view.
constexpr Vector2 kPaneSize{4.9f, 7.9f};
constexpr float kFrameWidth = 0.42f;
constexpr uint32_t kCrackPictures = 4;

// The parent is the room's own object, so a camera belongs to its room and is switched along with
// it.
tb::Camera* MakeCamera(const std::string& name, tb::Transform* parent) {
    tb::SceneObject* o = tb::SceneObject::Create(name, parent);
    o->SetTag("MainCamera");
    auto* camera = o->AddComponent<tb::Camera>();
    camera->SetKeepWidthBelowAspect(toykit::kToyDesignAspect);
    return camera;
}

// Takes half sizes, so {8, 12} gives a rectangle of 16 by 24. Outlines and holes both come from
// here, in the same counter-clockwise order.
std::vector<Vector2> RectLoop(Vector2 half) {
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

void BuildPane(tb::SceneObject& pane, tb::AudioSource* source) {
    tb::Camera* camera = MakeCamera("PaneCamera", &pane.GetTransform());
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kViewHalfHeight);
    // From z = -10, the two clip planes take in z = -9.5 to 20, which holds everything from the
    // sill's front edge to the view at z = 3.
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(30.0f);
    camera->SetBackgroundColor(Color(0.80f, 0.74f, 0.70f));

    // The view through the window, far enough behind the glass to sit still behind the frame.
    auto view = tb::Material::Create("Unlit");
    view->SetTexture("_MainTex", CalmView());
    // Larger than the 4.9 by 7.9 opening, so its edges stay hidden behind the frame and wall. The
    // sides are close to the picture's 9:16, which keeps the painted sun round.
    toykit::Obj("View", &pane.GetTransform()).At({0, 0, 3.0f}).Mesh(FacingQuad(6.4f, 11.4f), view);

    // A wall around the window, warm plaster.
    auto wall = toykit::PlasticMaterial(Color(0.93f, 0.86f, 0.80f), 0.15f);
    // Half the size of the window with its frame: 2.45 + 0.42 = 2.87 across and 3.95 + 0.42 = 4.37
    // up. The wall's hole, the frame's outline and the sill all use it, so they meet without a
    // gap; the sill's top, at -4.36, overlaps the frame by 0.01.
    const Vector2 outer(kPaneSize.x * 0.5f + kFrameWidth, kPaneSize.y * 0.5f + kFrameWidth);
    tb::ExtrudeOptions wallShape;
    wallShape.depth = 0.2f;
    const std::vector<std::vector<Vector2>> hole{RectLoop(outer)};
    toykit::Obj("Wall", &pane.GetTransform())
        .At({0, 0, 0.5f})
        .Mesh(tb::ProceduralMesh::Extrude(RectLoop({8.0f, 12.0f}), hole, wallShape), wall);

    // The frame: painted wood with a rounded edge, the pane set into it.
    tb::ExtrudeOptions frameShape;
    frameShape.depth = 0.34f;
    frameShape.bevelRadius = 0.07f;
    frameShape.bevelSegments = 4;
    // The opening is exactly the pane's size, so a change to kPaneSize moves glass, glare and
    // frame together.
    const std::vector<std::vector<Vector2>> opening{RectLoop(kPaneSize * 0.5f)};
    toykit::Obj("Frame", &pane.GetTransform())
        .At({0, 0, 0.18f})
        .Mesh(tb::ProceduralMesh::Extrude(RectLoop(outer), opening, frameShape),
              toykit::PlasticMaterial(Color(0.97f, 0.95f, 0.92f), 0.45f));
    // The sill under it.
    toykit::Obj("Sill", &pane.GetTransform())
        .At({0, -outer.y - 0.09f, 0.05f})
        .Mesh(tb::ProceduralMesh::RoundedBox({outer.x * 2.0f + 0.5f, 0.2f, 0.75f}, 0.06f, 4),
              toykit::PlasticMaterial(Color(0.97f, 0.95f, 0.92f), 0.45f));

    toykit::Obj("Glass", &pane.GetTransform())
        .At({0, 0, 0.12f})
        .Mesh(tb::ProceduralMesh::Box({kPaneSize.x, kPaneSize.y, 0.04f}),
              toykit::GlassMaterial(Color(0.86f, 0.95f, 1.0f, 0.16f)));
    // The glare hangs at z = 0.09, just ahead of the glass, whose front face is at 0.12 - 0.02 =
    // 0.10. On the same plane the two would flicker against each other.
    auto glare = tb::Material::Create("Unlit/Transparent");
    glare->SetTexture("_MainTex", PaneGlare());
    glare->SetColor("_Color", Color(1, 1, 1, 0.55f));
    toykit::Obj("Glare", &pane.GetTransform())
        .At({0, 0, 0.09f})
        .Mesh(FacingQuad(kPaneSize.x, kPaneSize.y), glare);

    tb::SceneObject* sun = tb::SceneObject::Create("PaneLight", &pane.GetTransform());
    sun->GetTransform().SetEulerAngles({30, 20, 0});
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.9f));
    light->SetIntensity(0.9f);
    light->SetShadows(false);

    auto* controller = pane.AddComponent<BrokenGlassController>();
    controller->mainCamera = camera;
    controller->audioSource = source;
    controller->audioClip = tb::Synth::GlassCrack({.seed = 551, .pitch = 1.05f, .name = "glass.crack"});
    // Four crack pictures in turn, each a little under three units across. They are drawn with
    // the scene: drawn by the first cracks, they took a 10-17 ms frame each at the first touches.
    auto sprites = std::make_shared<std::vector<std::shared_ptr<tb::Sprite>>>();
    // Seeds 550 to 553, one for each picture, so the four differ but are the same on every run.
    for (uint32_t i = 0; i < kCrackPictures; ++i)
        sprites->push_back(tb::Sprite::Create(toykit::ToyPictures::CrackDecal(550u + i), 512.0f / 2.9f));
    // Held by pointer because the lambda cannot change a value it captured by copy, and so that
    // copies of the prefab go on with one count.
    auto counter = std::make_shared<size_t>(0);
    controller->_brokenGlass = tb::Prefab([counter, sprites](tb::Transform* parent) {
        tb::SceneObject* crack = tb::SceneObject::Create("Crack", parent);
        auto* sprite = crack->AddComponent<tb::SpriteRenderer>();
        // Takes the pictures in order and wraps round: the fifth crack has a count of 4, and 4 % 4
        // is the first picture again.
        sprite->SetSprite((*sprites)[(*counter)++ % sprites->size()]);
        sprite->SetSortingOrder(5);
        return crack;
    });
}

// The glassware, standing on the table's top.
void LayTable(tb::Transform& props, GlassRoom* room) {
    struct Piece {
        const char* name;
        // A function and not a finished mesh: it is called anew for each piece at each laying, so
        // a new set does not share meshes with the one that was cut up.
        std::shared_ptr<tb::Mesh> (*mesh)();
        Color color;
        float x, z, turn;
    };
    // GlassRoom::Lay delays its growth by child order, so this order is also the order of arrival:
    // bottle, vase, block.
    const std::array<Piece, 3> pieces = {{
        {"Bottle", BottleMesh, Color(0.45f, 0.80f, 0.55f, 0.55f), -0.6f, 0.25f, 0.0f},
        {"Vase", VaseMesh, Color(0.45f, 0.62f, 0.98f, 0.5f), 0.0f, -0.25f, 0.0f},
        {"Block", GlassBlockMesh, Color(0.80f, 0.95f, 1.0f, 0.42f), 0.62f, 0.3f, 25.0f},
    }};
    // The hook below keeps this for as long as pieces are being made, so it holds a Ref, which
    // RoomPiece tests before it reports a break.
    tb::Ref<GlassRoom> owner(room);
    for (const Piece& p : pieces) {
        toykit::BreakableOptions o;
        o.materials = {toykit::GlassMaterial(p.color)};
        // Holds whole glassware still; RoomPiece::Start turns this off for cut pieces.
        o.kinematic = true;
        o.mass = 0.6f;
        o.worldScale = 0.5f;
        // Sets up glassware and the pieces cut from it alike. A null original means a whole one
        // fresh from this function; otherwise the object is a piece, which falls and is cleared by
        // GlassRoom::Tidy.
        o.extra = [owner](tb::SceneObject& object, const tb::SceneObject* original) {
            auto* piece = object.AddComponent<RoomPiece>();
            piece->room = owner;
            piece->original = original == nullptr;
            auto* tool = object.GetComponent<ShatterToolASMR>();
            // RoomPiece listens for this message; without it a break would bring no sound and no
            // haptic tap.
            if (tool) tool->SetSendPostSplitMessage(true);
        };
        tb::SceneObject* glass = toykit::MakeBreakable(p.name, p.mesh(), o, &props);
        // The holder lies on the table's top and the meshes stand on their own y = 0, so y stays
        // 0. Positions are scaled with the holder: the bottle's x of -0.6 ends up 0.78 left of the
        // middle.
        glass->GetTransform().SetLocalPosition({p.x, 0, p.z});
        glass->GetTransform().SetLocalEulerAngles({0, p.turn, 0});
    }
}

void BuildCutRoom(tb::SceneObject& roomObject, tb::AudioSource* source) {
    tb::Transform& at = roomObject.GetTransform();
    // The whole room is moved along x by kCutRoomX, away from the pane. What follows is placed
    // relative to this object, so the offset appears just here.
    at.SetPosition({kCutRoomX, 0, 0});
    tb::Camera* camera = MakeCamera("RoomCamera", &at);
    camera->GetTransform().SetLocalPosition({0, 1.9f, -5.6f});
    // LookAt wants a world point, so the local target is converted first; without that the camera
    // would turn toward the pane's side of the scene.
    camera->GetTransform().LookAt(at.TransformPoint({0, 1.3f, 0}));
    camera->SetFieldOfView(42.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(40.0f);
    camera->SetBackgroundColor(Color(0.86f, 0.90f, 0.93f));

    toykit::Obj("Wall", &at)
        .At({0, 3.0f, 2.2f})
        .Mesh(tb::ProceduralMesh::Box({14, 8, 0.2f}),
              toykit::PlasticMaterial(Color(0.80f, 0.86f, 0.80f), 0.1f));
    // The floor and the table top get box colliders, as pieces land on them; the wall and legs are
    // there to be seen.
    toykit::Obj("Floor", &at)
        .At({0, -0.05f, 0})
        .Mesh(tb::ProceduralMesh::Box({14, 0.1f, 10}),
              toykit::PlasticMaterial(Color(0.72f, 0.62f, 0.55f), 0.2f))
        .Box();
    auto wood = toykit::PlasticMaterial(Color(0.62f, 0.42f, 0.28f), 0.35f);
    toykit::Obj("TableTop", &at)
        .At({0, 0.75f, 0})
        .Mesh(tb::ProceduralMesh::RoundedBox({3.4f, 0.12f, 1.6f}, 0.04f, 3), wood)
        .Box();
    // The second number of each pair is the leg's z. A leg reaches from the floor to 0.70 and the
    // table's underside is at 0.75 - 0.06 = 0.69, so they overlap by 0.01 and show no gap.
    for (const Vector2 leg :
         {Vector2(-1.5f, -0.6f), Vector2(1.5f, -0.6f), Vector2(-1.5f, 0.6f), Vector2(1.5f, 0.6f)}) {
        toykit::Obj("Leg", &at)
            .At({leg.x, 0.35f, leg.y})
            .Mesh(tb::ProceduralMesh::RoundedBox({0.12f, 0.7f, 0.12f}, 0.03f, 2), wood);
    }

    // Each room has a light under its own object, so the two can be tuned apart.
    tb::SceneObject* lamp = tb::SceneObject::Create("RoomLight", &at);
    lamp->GetTransform().SetEulerAngles({40, -25, 0});
    auto* light = lamp->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetIntensity(1.0f);

    tb::SceneObject* props = tb::SceneObject::Create("Props", &at);
    // The table's top surface: its centre at 0.75 plus half of its 0.12 thickness. Move the table
    // and this must follow, or the glass floats or sinks.
    props->GetTransform().SetLocalPosition({0, 0.81f, 0});
    // The glassware is modelled small and shown larger; its pieces keep the holder's scale.
    props->GetTransform().SetLocalScale(Vector3::one() * 1.3f);

    auto* scheduler = roomObject.AddComponent<tb::SplitScheduler>();
    scheduler->framesBetween = 2;
    roomObject.AddComponent<MouseSplit>()->scheduler = scheduler;
    // The fields are filled in after the component is added. If OnEnable runs before that, props
    // is unset and it lays nothing; the first Tidy then lays the set.
    auto* room = roomObject.AddComponent<GlassRoom>();
    room->props = &props->GetTransform();
    room->camera = camera;
    room->audioSource = source;
    // A world height between the floor's surface at 0 and the table's at 0.81, so what lies on the
    // table is kept and what drops past it is cleared.
    room->floorY = 0.3f;
    room->clipCut =
        tb::Synth::GlassCrack({.seed = 557, .pitch = 1.5f, .seconds = 0.35f, .name = "glass.cut"});
    room->clipShatter = tb::Synth::Crash({.seed = 558,
                                          .pitch = 1.1f,
                                          .size = 0.35f,
                                          .material = tb::Synth::CrashMaterial::Glass,
                                          .name = "glass.shatter"});
    tb::Ref<GlassRoom> owner(room);
    // The holder passed in is room->props, so the set lands under the same object that Lay and
    // Tidy walk.
    room->stock = [owner](tb::Transform& holder) { LayTable(holder, owner.Get()); };
}

std::vector<Vector2> KnifeIcon() {
    // A kitchen knife, point to the upper right: a broad blade and a rounded handle.
    return {{-0.95f, -0.16f}, {-0.35f, -0.16f}, {-0.3f, -0.3f},  {0.45f, -0.3f}, {0.95f, 0.28f},
            {0.2f, 0.22f},    {-0.3f, 0.1f},    {-0.35f, 0.16f}, {-0.95f, 0.16f}};
}

// Upright like the real window, 1.2 by 1.7, and within the same -1 to 1 range as the knife.
std::vector<Vector2> WindowIcon() {
    return {{-0.6f, -0.85f}, {0.6f, -0.85f}, {0.6f, 0.85f}, {-0.6f, 0.85f}};
}

}  // namespace

void BuildGlass(const GlassOptions& options) {
    // These settings are global, so both rooms share them, whichever is shown.
    tb::RenderSettings::ambient = Color(0.70f, 0.68f, 0.74f);
    tb::RenderSettings::groundAmbient = Color(0.50f, 0.46f, 0.48f);
    tb::RenderSettings::fog = false;

    tb::SceneObject* toy = tb::SceneObject::Create("Game_55");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {source});
    auto* rooms = toy->AddComponent<toykit::RoomToggle>();

    tb::SceneObject* pane = tb::SceneObject::Create("Pane", &toy->GetTransform());
    BuildPane(*pane, source);
    tb::SceneObject* cutRoom = tb::SceneObject::Create("CutRoom", &toy->GetTransform());
    BuildCutRoom(*cutRoom, source);
    rooms->first = pane;
    rooms->second = cutRoom;

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* corner =
        toykit::ToyUi::Rect("Corner", &canvas->GetTransform(), {1, 0}, {1, 0}, {-140, 330}, {190, 190});
    // Each picture names the room the button leads to: the knife is for going to the cutting room,
    // the window for going back.
    rooms->toSecond = toykit::ToyUi::OutlineIcon("glass.knife", KnifeIcon());
    rooms->toFirst = toykit::ToyUi::OutlineIcon("glass.window", WindowIcon());
    tb::Button* button = toykit::ToyUi::PictureButton("ButtonRoom", corner, {0, 0}, 170.0f,
                                                      Color(0.40f, 0.66f, 0.86f), rooms->toSecond);
    // Found by name, so this depends on PictureButton calling its image child "Picture".
    rooms->buttonPicture = button->Owner().GetTransform().Find("Picture")->GetComponent<tb::Image>();
    toykit::ToyUi::OnClick(button, rooms, &toykit::RoomToggle::Toggle);
    tb::RectTransform* hintBox =
        toykit::ToyUi::Rect("Hint", &canvas->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 500}, {1000, 140});
    toykit::ToyUi::Label("Text", hintBox, {0, 0}, {1000, 140}, "Swipe to cut, tap to shatter", 52.0f,
                         Color(0.42f, 0.26f, 0.20f));
    // Listed as belonging to the second room, so the toggle can hide the hint while the pane is
    // shown.
    rooms->secondOnly.push_back(&hintBox->Owner());
    rooms->ShowSecond(options.cutRoom);
}

// The entry point named in the manifest; BuildGlass is there for callers that want to choose the
// options, such as the room to open in.
void BuildScene(tb::Scene&) {
    BuildGlass({});
}

}  // namespace Game_55
