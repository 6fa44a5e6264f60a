/*
 * Assembles the whole toy: light, sound, two rooms and the screen controls. BuildSlicer makes the
 * sound sources first because the board's controller is given them, then builds the board at the
 * origin and the katana stand kKatanaRoomZ behind it. The canvas comes after the rooms, since its
 * button and sliders are wired to a RoomToggle holding both rooms and to the stand's GameManager.
 * The last call picks the room to open with.
 */
#include "toys/Game_66/Scene.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Game_66/BoxChecking.h"
#include "toys/Game_66/GameManager.h"
#include "toys/Game_66/Items.h"
#include "toys/Game_66/KitchenArt.h"
#include "toys/Game_66/Knives.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_66 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// Both `at` and `lookAt` are in the room's coordinates. LookAt wants a world point, so the target
// goes through the room's transform: in the katana room (0, 1.4, 0.3) becomes (0, 1.4, 100.3). The
// room must therefore be in its final place before this is called.
tb::Camera* MakeCamera(const char* name, tb::Transform& room, Vector3 at, Vector3 lookAt, float fov) {
    tb::SceneObject* o = tb::SceneObject::Create(name, &room);
    o->SetTag("MainCamera");
    o->GetTransform().SetLocalPosition(at);
    o->GetTransform().LookAt(room.TransformPoint(lookAt));
    auto* camera = o->AddComponent<tb::Camera>();
    camera->SetFieldOfView(fov);
    camera->SetKeepWidthBelowAspect(toykit::kToyDesignAspect);
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(60.0f);
    camera->SetBackgroundColor(Color(0.93f, 0.90f, 0.86f));
    return camera;
}

// A counter, a tiled wall behind it, and (when `board`) a chopping board on the counter whose top
// is at y = 0, which slices fall onto.
void Kitchen(tb::Transform& room, bool board) {
    toykit::Obj("Wall", &room)
        .At({0, 4.5f, 3.2f})
        .Mesh(TileWall(18.0f, 12.0f), toykit::PictureMaterial(TileTexture(), 0.5f));
    // The counter's top is at -0.65 + 0.35 = -0.3, just where the underside of the 0.3 thick board
    // lies.
    toykit::Obj("Counter", &room)
        .At({0, -0.65f, 0.5f})
        .Mesh(tb::ProceduralMesh::RoundedBox({18.0f, 0.7f, 5.6f}, 0.06f, 3),
              toykit::PictureMaterial(MarbleTexture(), 0.6f))
        .Box();
    if (!board) return;
    toykit::Obj("Board", &room)
        .At({0, -0.15f, 0})
        .Mesh(tb::ProceduralMesh::RoundedBox({9.5f, 0.3f, 2.9f}, 0.1f, 4),
              toykit::PictureMaterial(WoodTexture(), 0.35f))
        .Box();
}

void BuildBoard(tb::SceneObject& room, tb::AudioSource* loop, tb::AudioSource* effects) {
    tb::Transform& at = room.GetTransform();
    MakeCamera("BoardCamera", at, {5.4f, 6.0f, -11.5f}, {-0.7f, 1.9f, 0.3f}, 36.0f);
    Kitchen(at, true);

    tb::SceneObject* knife = MakeKnife(&at);
    // The knife's edge is at its local y = 0, so it starts at height 4, and a full drop of
    // kKnifeDrop brings it to the board's top at y = 0.
    knife->GetTransform().SetPosition({0, kKnifeTop, 0});
    tb::SceneObject* items = tb::SceneObject::Create("Items", &at);

    // The blade's zone: a thin box a slice's thickness past the blade.
    toykit::Obj zone("BladeZone", &at);
    // The centre is pushed out by half the box's 0.12 width, so the near face is exactly
    // kSliceThickness past the blade: the zone covers x from 0.36 to 0.48.
    zone.At({kSliceThickness + 0.06f, 1.6f, 0}).Box({}, {0.12f, 3.2f, 3.2f}).Trigger();
    auto* controller = zone.Add<AsmrSlicingController>();
    controller->audioSource = loop;
    controller->audioSourceEffect = effects;
    controller->clipEnd =
        tb::Synth::Knock({.seed = 662, .pitch = 0.85f, .hardness = 0.55f, .name = "slice.end"});
    controller->_knife = &knife->GetTransform();
    controller->speedChange = 0.7f;
    controller->speedMove = 1.3f;
    // The controller gets the templates and an empty parent for the items; none is instantiated
    // here.
    controller->_slicingObject = SlicingItems();
    controller->items = &items->GetTransform();

    // Covers x from -6.4 to 4.4 and y from -0.5 to 3.1. An item at its start, x = -2.9, lies
    // inside, while the edge of the raised knife at y = 4 is above it.
    toykit::Obj("CuttingBox", &at)
        .At({-1.0f, 1.3f, 0})
        .Box({}, {10.8f, 3.6f, 3.6f})
        .Trigger()
        .Add<BoxChecking>();
}

void BuildKatanaStand(tb::SceneObject& room) {
    tb::Transform& at = room.GetTransform();
    // Moved before anything is built, because the camera's aim below is worked out in world space.
    at.SetPosition({0, 0, kKatanaRoomZ});
    MakeCamera("KatanaCamera", at, {5.2f, 4.6f, -9.6f}, {0.0f, 1.4f, 0.3f}, 36.0f);
    Kitchen(at, false);
    toykit::Obj stand("Stand", &at);
    stand.At({0, 0, 0});
    // The top is at y = 0, where the melon stands; the bottom, at -0.4, sinks 0.1 into the
    // counter.
    toykit::Obj("Block", stand)
        .At({0, -0.2f, 0})
        .Mesh(tb::ProceduralMesh::RoundedBox({5.4f, 0.4f, 2.2f}, 0.08f, 4),
              toykit::PictureMaterial(WoodTexture(), 0.35f))
        .Box();

    tb::SceneObject* katana = MakeKatana(&at);
    // This is a world position, so it has to include the room's own z offset.
    katana->GetTransform().SetPosition({0, 2.8f, kKatanaRoomZ});
    // The trigger follows the blade only: y from -0.02 to 0.28 and z from -1.9 to 2.1, leaving out
    // the grip.
    toykit::Obj(*katana).Box({0, 0.13f, 0.1f}, {0.12f, 0.3f, 4.0f}).Trigger().Add<Katana>();

    auto* manager = room.AddComponent<GameManager>();
    manager->boxTemplate = MelonBlock();
    manager->stand = &stand.Transform();
    manager->_katana = &katana->GetTransform();
    // The first block comes from the same template that the manager keeps. If none is made, _box
    // is left as it was.
    if (tb::SceneObject* block = manager->boxTemplate.Instantiate(&stand.Transform()))
        manager->_box = &block->GetTransform();
}

// The points go once round the shape within -1 to 1 and mirror each other across the line y = x,
// so a change on one side needs its twin.
std::vector<Vector2> KatanaIcon() {
    // A sword point up to the right: the grip, the guard and the long blade.
    return {{-0.9f, -0.78f},  {-0.78f, -0.9f},  {-0.55f, -0.67f}, {-0.45f, -0.77f}, {-0.33f, -0.65f},
            {-0.43f, -0.55f}, {0.9f, 0.78f},    {0.96f, 0.96f},   {0.78f, 0.9f},    {-0.55f, -0.43f},
            {-0.65f, -0.33f}, {-0.77f, -0.45f}, {-0.67f, -0.55f}};
}

// The handle is the narrow part left of x = -0.35; the cutting edge is the bottom side at y =
// -0.3.
std::vector<Vector2> KnifeIcon() {
    return {{-0.95f, -0.16f}, {-0.35f, -0.16f}, {-0.3f, -0.3f},  {0.45f, -0.3f}, {0.95f, 0.28f},
            {0.2f, 0.22f},    {-0.3f, 0.1f},    {-0.35f, 0.16f}, {-0.95f, 0.16f}};
}

}  // namespace

void BuildSlicer(const SlicerOptions& options) {
    // These settings are static and not part of the toy's objects, so they are set on each build.
    tb::RenderSettings::ambient = Color(0.70f, 0.67f, 0.66f);
    tb::RenderSettings::groundAmbient = Color(0.46f, 0.42f, 0.40f);
    tb::RenderSettings::fog = false;

    tb::SceneObject* toy = tb::SceneObject::Create("Game_66");
    tb::AudioSource* loop = toykit::AddSoundSource(*toy,
                                                   tb::Synth::Scrape({.seed = 661,
                                                                      .pitch = 1.3f,
                                                                      .size = 0.35f,
                                                                      .wetness = 0.15f,
                                                                      .speed = 0.35f,
                                                                      .name = "slice.cut"}),
                                                   {.loop = true, .volume = 0.8f});
    // Kept apart from the looping scrape so that a single sound can play without disturbing the
    // loop.
    tb::AudioSource* effects = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {loop, effects});

    tb::SceneObject* sun = tb::SceneObject::Create("Sun", &toy->GetTransform());
    sun->GetTransform().SetEulerAngles({42, -30, 0});
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.90f));
    light->SetIntensity(1.0f);

    tb::SceneObject* board = tb::SceneObject::Create("Board", &toy->GetTransform());
    BuildBoard(*board, loop, effects);
    tb::SceneObject* stand = tb::SceneObject::Create("KatanaStand", &toy->GetTransform());
    BuildKatanaStand(*stand);

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    auto* rooms = toy->AddComponent<toykit::RoomToggle>();
    rooms->first = board;
    rooms->second = stand;
    rooms->toSecond = toykit::ToyUi::OutlineIcon("slice.katana", KatanaIcon());
    rooms->toFirst = toykit::ToyUi::OutlineIcon("slice.knife", KnifeIcon());
    tb::RectTransform* corner =
        toykit::ToyUi::Rect("Corner", &canvas->GetTransform(), {1, 0}, {1, 0}, {-140, 330}, {190, 190});
    // The scripted player finds this button by the path ToyCanvas/Corner/ButtonRoom, so the three
    // names must change there too.
    tb::Button* button = toykit::ToyUi::PictureButton("ButtonRoom", corner, {0, 0}, 170.0f,
                                                      Color(0.95f, 0.56f, 0.36f), rooms->toSecond);
    // Depends on PictureButton giving the button a child called Picture that has an Image.
    rooms->buttonPicture = button->Owner().GetTransform().Find("Picture")->GetComponent<tb::Image>();
    toykit::ToyUi::OnClick(button, rooms, &toykit::RoomToggle::Toggle);

    // The katana stand's own controls: where the block stands, how low the katana is.
    GameManager* manager = stand->GetComponent<GameManager>();
    tb::RectTransform* controls =
        toykit::ToyUi::Rect("KatanaControls", &canvas->GetTransform(), {0, 0}, {1, 1}, {}, {});
    // The starting value -0.6 is the x at which MelonBlock places the block, so handle and block
    // agree before the first drag. OnSlider in the scripted player repeats the position and length
    // of both sliders; change them together.
    toykit::ToyUi::Slider("BoxSlider", controls, {-90, -600}, 720.0f, false, -2.6f, 1.2f, -0.6f,
                          Color(0.95f, 0.40f, 0.40f), manager, [manager](float x) { manager->MoveBox(x); });
    // Starts at its upper end, 2.8, the height the katana is built at.
    toykit::ToyUi::Slider("KatanaSlider", controls, {430, 80}, 900.0f, true, 0.0f, 2.8f, 2.8f,
                          Color(0.45f, 0.55f, 0.85f), manager,
                          [manager](float y) { manager->MoveKatana(y); });
    rooms->secondOnly.push_back(&controls->Owner());
    // Comes last, when the rooms, the icons, the button's picture and the secondOnly list are all
    // in place.
    rooms->ShowSecond(options.katana);
}

// Default options leave `katana` false, so the toy opens at the cutting board.
void BuildScene(tb::Scene&) {
    BuildSlicer({});
}

}  // namespace Game_66
