/*
 * Builds the toy's scene: stage and camera, the cube with its controls on six faces, the
 * controller, and the skin buttons on screen. Face gives each side a frame with +z outwards, and
 * Control puts a mesh there with the layer, tag and collider that the controller's ray looks for;
 * the component added next gives it its behaviour. Audio sources are collected in one list along
 * the way, so the chassis is added only after the last of them. The cube's material is shared with
 * the controller, which is how a skin button reaches the cube.
 */
#include "toys/Game_46/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_46/ButtonClick.h"
#include "toys/Game_46/ButtonClickVector.h"
#include "toys/Game_46/ButtonJoystick.h"
#include "toys/Game_46/ButtonPingPong.h"
#include "toys/Game_46/ButtonRotate.h"
#include "toys/Game_46/ButtonRotateWithDirection.h"
#include "toys/Game_46/ButtonVibration.h"
#include "toys/Game_46/Button_2.h"
#include "toys/Game_46/CubeArt.h"
#include "toys/Game_46/FidgetCube_Gear.h"
#include "toys/Game_46/FidgetPen.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_46 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Art = CubeArt;

const Color kPink(1.00f, 0.38f, 0.52f), kYellow(1.00f, 0.80f, 0.22f), kCyan(0.22f, 0.78f, 0.90f),
    kViolet(0.58f, 0.42f, 0.96f), kGreen(0.34f, 0.82f, 0.48f), kOrange(1.00f, 0.56f, 0.22f),
    kSteel(0.82f, 0.84f, 0.9f);

struct Skin {
    const char* name;
    toykit::Pattern pattern;
    Color base, accent, button;
};
// The name does three jobs: it names the texture, completes the button's name, and is what the
// controller compares and reports. Names must therefore differ, or a change of skin would be taken
// for no change.
constexpr std::array<Skin, 3> kSkins = {{
    {"Peach", toykit::Pattern::Dots, {1.00f, 0.86f, 0.78f}, {1.00f, 0.76f, 0.66f}, {1.00f, 0.62f, 0.50f}},
    {"Mint", toykit::Pattern::Stripes, {0.76f, 0.95f, 0.86f}, {0.66f, 0.90f, 0.80f}, {0.30f, 0.76f, 0.60f}},
    {"Lilac", toykit::Pattern::Marble, {0.87f, 0.82f, 1.00f}, {0.78f, 0.72f, 0.98f}, {0.60f, 0.50f, 0.94f}},
}};

// A face's frame: x and y along the face, +z out of it.
Obj Face(const char* name, tb::SceneObject* cube, Vector3 normal, Vector3 euler) {
    Obj face(name, cube);
    // The angles must turn +z onto the normal. For the left face, -90 about y takes +z to -x, and
    // the frame sits 1.3 from the cube's centre.
    face.At(normal * Art::kHalf).Euler(euler);
    return face;
}

// A control: the ray's layer, the "Item" tag the controller looks for, a collider round its mesh
// (round controls take a ball, whose reach stays off the face round them).
Obj Control(const std::string& name, const Obj& parent, const std::shared_ptr<tb::Mesh>& mesh, Color color,
            float radius = 0.0f, Vector3 centre = {}) {
    Obj o(name, parent);
    o.Layer(kCubeLayer).Tag("Item").Mesh(mesh, Art::Plastic(color));
    // A radius of 0, the default, asks for a box.
    if (radius > 0.0f) {
        o.Sphere(radius, centre);
    } else {
        o.Box();
    }
    return o;
}

tb::AudioSource* Loop(tb::SceneObject& object, const std::shared_ptr<tb::AudioClip>& clip,
                      std::vector<tb::Ref<tb::AudioSource>>& loops) {
    // Every loop made here is also entered in the caller's list, so none is left out when the
    // chassis gets it.
    tb::AudioSource* source = toykit::AddSoundSource(object, clip, {.loop = true, .volume = 0.8f});
    loops.emplace_back(source);
    return source;
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 1.6f, -12.0f};
    stage.lookAt = {0.0f, 0.75f, 0.0f};
    stage.top = Color(0.95f, 0.93f, 1.00f);
    stage.bottom = Color(0.84f, 0.82f, 0.96f);
    tb::Camera* camera = toykit::BuildToyStage(stage);
    const Art::Sounds sounds = Art::MakeSounds();

    Obj cube("Cube");
    // The cube's body has the ray's layer but no "Item" tag, so a press that lands on it turns the
    // cube.
    cube.AtWorld({0.0f, 1.05f, 0.0f}).Euler({-22.0f, -32.0f, 0.0f}).Layer(kCubeLayer);
    std::vector<std::shared_ptr<tb::Texture2D>> skins;
    for (const Skin& s : kSkins) {
        skins.push_back(toykit::MakePatternTexture(
            {.name = s.name, .pattern = s.pattern, .base = s.base, .accent = s.accent, .seed = 46}));
    }
    // Far less gloss than the controls' default of 0.55.
    auto cubeMaterial = Art::Plastic(Color::white(), 0.18f);
    cubeMaterial->SetFloat("_Specular", 0.15f);
    cubeMaterial->SetMainTexture(skins.front());
    // Tiling in x and y, then offset: the pattern repeats 2 by 4 times and is not shifted.
    cubeMaterial->SetVector("_MainTex_ST", tb::Vector4(2.0f, 4.0f, 0.0f, 0.0f));
    cube.Mesh(Art::Cube(), cubeMaterial).Box();

    Obj controller("CubeController");
    auto* shared = toykit::AddSoundSource(*controller.Get());
    // The list starts with the controller's own source, which the controls share for one-shots.
    std::vector<tb::Ref<tb::AudioSource>> followed = {shared};

    // Front: a dial, a gear and two slide switches.
    Obj front = Face("Front", cube, {0, 0, -1}, {0, 180, 0});
    // The half turn about y mirrors the face's x: -0.5 here is +0.5 in the cube's own frame.
    Obj("DialBezel", front).At({-0.5f, 0.42f, 0.0f}).Mesh(Art::Bezel(0.56f), Art::Plastic(kSteel, 0.7f));
    Obj dialKnob("DialKnob", front);
    dialKnob.At({-0.5f, 0.42f, 0.0f});
    Obj dialGrip = Control("Dial", dialKnob, Art::DialKnob(), kCyan, 0.5f, {0.0f, 0.0f, 0.14f});
    auto* dial = dialGrip.Add<ButtonRotate>();
    // The dial's pivot is the holder, not the grip that carries the mesh and collider.
    dial->pencilTr = &dialKnob.Transform();
    dial->audioSource = Loop(*dialGrip.Get(), sounds.whirr, followed);

    Obj gearAxle("GearAxle", front);
    gearAxle.At({0.5f, -0.45f, 0.0f});
    Obj gearObj = Control("Gear", gearAxle, Art::Gear(), kOrange, 0.48f);
    // Extruded facing -z; turned to face out of the cube.
    gearObj.At({0.0f, 0.0f, 0.12f}).Euler({0.0f, 180.0f, 0.0f});
    auto* gear = gearObj.Add<FidgetCube_Gear>();
    gear->gearTr = &gearAxle.Transform();
    gear->audioSource = Loop(*gearObj.Get(), sounds.whirr, followed);
    Obj("GearHub", front).At({0.5f, -0.45f, 0.0f}).Mesh(Art::Bezel(0.1f), Art::Plastic(kSteel, 0.7f));

    for (int k = 0; k < 2; ++k) {
        const float x = -0.68f + 0.38f * static_cast<float>(k);
        Obj("Slot_" + std::to_string(k), front)
            .At({x, -0.5f, 0.0f})
            .Mesh(Art::SlideSlot(), Art::Plastic(Color(0.3f, 0.28f, 0.4f), 0.3f));
        Obj thumb = Control("Slide_" + std::to_string(k), front, Art::SlideThumb(), k == 0 ? kPink : kGreen);
        auto* slide = thumb.Add<ButtonClickVector>();
        slide->buttonType = ButtonType::Change;
        // The slot reaches from y = -0.81 to -0.19. A thumb 0.2 tall moving between -0.34 and
        // -0.66 covers -0.76 to -0.24, so 0.05 of the slot stays clear at either end.
        slide->_default = {x, -0.34f, 0.09f};
        slide->_destination = {x, -0.66f, 0.09f};
        slide->audioClip = sounds.hardClick;
        // Placed where an open slide rests, so the first press has the full way to go.
        thumb.At(slide->_default);
    }

    // Left: three push buttons that latch in and out along the cube's x. An open button is out.
    Obj left = Face("Left", cube, {-1, 0, 0}, {0, -90, 0});
    const std::array<Vector2, 3> pushes = {{{0.5f, -0.45f}, {0.5f, 0.45f}, {-0.4f, 0.0f}}};
    const std::array<Color, 3> pushColours = {kPink, kYellow, kViolet};
    for (size_t k = 0; k < pushes.size(); ++k) {
        // On this face the frame's x runs along the cube's z, so the bezel takes the pair swapped,
        // while the button, a child of the cube, takes it in order. The first pair puts both at y
        // = 0.5, z = -0.45.
        const Vector2 at = pushes[k];  // (y, z) on the face
        Obj("PushBezel_" + std::to_string(k), left)
            .At({at.y, at.x, 0.0f})
            .Mesh(Art::Bezel(0.3f), Art::Plastic(kSteel, 0.7f));
        Obj button = Control("Push_" + std::to_string(k), cube, Art::PushCap(), pushColours[k]);
        auto* push = button.Add<ButtonClick>();
        push->buttonType = ButtonType::Change;
        push->audioClip = sounds.softClick;
        // The component is added before the button is placed because the x comes from its own
        // _destination, the out position.
        button.At({push->_destination, at.x, at.y});
    }

    // Top: a lever and a rocker.
    Obj top = Face("Top", cube, {0, 1, 0}, {-90, 0, 0});
    Obj("LeverBase", top).At({-0.45f, 0.35f, 0.0f}).Mesh(Art::StickBase(), Art::Plastic(kSteel, 0.6f));
    Obj lever("Lever", top);
    // Set up by hand and not through Control, since the mesh belongs to the child that leans while
    // the collider stays still. The box covers z from 0 to 0.9, just up to the top of the arm's
    // ball (0.75 plus its radius of 0.15).
    lever.At({-0.45f, 0.35f, 0.05f})
        .Layer(kCubeLayer)
        .Tag("Item")
        .Box({0.0f, 0.0f, 0.45f}, {0.4f, 0.4f, 0.9f});
    Obj("Arm", lever).Mesh(Art::LeverArm(), Art::Plastic(kPink));
    lever.Add<ButtonPingPong>();
    Obj rockerObj = Control("Rocker", top, Art::Rocker(), kYellow);
    auto* rocker = rockerObj.Add<Button_2>();
    // The two states lie 12 degrees to either side of flat, a swing of 24. The key is placed in
    // the open one below, so the pose and the state agree at the start.
    rocker->stateOpen = {0.0f, 12.0f, 0.0f};
    rocker->stateClose = {0.0f, -12.0f, 0.0f};
    rocker->audioClip = sounds.clackOn;
    rocker->audioClip1 = sounds.clackOff;
    rockerObj.At({0.42f, -0.4f, 0.06f}).Euler(rocker->stateOpen);

    // Right: the joystick.
    Obj right = Face("Right", cube, {1, 0, 0}, {0, 90, 0});
    Obj("StickBase", right).Mesh(Art::StickBase(), Art::Plastic(Color(0.3f, 0.28f, 0.4f), 0.4f));
    Obj stick("Joystick", right);
    // The pivot lies inside the base, which is 0.14 high, so the foot of the shaft stays hidden as
    // it leans. The collider goes round the ball alone, with 0.07 to spare beyond its radius of
    // 0.17.
    stick.At({0.0f, 0.0f, 0.1f})
        .Layer(kCubeLayer)
        .Tag("Item")
        .Mesh(Art::Stick(), Art::Plastic(kCyan))
        .Sphere(0.24f, {0.0f, 0.0f, 0.55f});
    stick.Add<ButtonJoystick>()->clip = sounds.thunk;

    // Back: two knobs that click round with a ratchet.
    Obj back = Face("Back", cube, {0, 0, 1}, {0, 0, 0});
    Obj knobObj = Control("Knob", back, Art::Knob(), kGreen, 0.3f, {0.0f, 0.0f, 0.11f});
    knobObj.At({-0.45f, 0.35f, 0.0f});
    auto* knob = knobObj.Add<ButtonClick>();
    // This knob and the next share a mesh, a sound and the Rotate type, but run on different
    // components, so a change to either class shows on one of them only.
    knob->buttonType = ButtonType::Rotate;
    knob->audioSource = Loop(*knobObj.Get(), sounds.ratchet, followed);
    Obj knob2Obj = Control("Knob2", back, Art::Knob(), kViolet, 0.3f, {0.0f, 0.0f, 0.11f});
    knob2Obj.At({0.45f, -0.35f, 0.0f});
    auto* knob2 = knob2Obj.Add<ButtonClickVector>();
    knob2->buttonType = ButtonType::Rotate;
    knob2->audioSource = Loop(*knob2Obj.Get(), sounds.ratchet, followed);

    // Bottom: a pen clicker and a ridge.
    Obj bottom = Face("Bottom", cube, {0, -1, 0}, {90, 0, 0});
    Obj("PenCollar", bottom).Mesh(Art::Bezel(0.16f), Art::Plastic(kSteel, 0.7f));
    Obj penObj = Control("Pen", bottom, Art::Plunger(), kOrange);
    auto* pen = penObj.Add<FidgetPen>();
    // Out of the face is +z, so the start is the raised end and a press drives the plunger 0.14
    // inwards. It is placed at posStart to match isOpen, which begins true and sends the first
    // press to posEnd.
    pen->posStart = {0.0f, 0.0f, 0.28f};
    pen->posEnd = {0.0f, 0.0f, 0.14f};
    pen->audioClip = sounds.penClick;
    pen->audioSource = toykit::AddSoundSource(*penObj.Get());
    // A source for one-shots, not made by Loop, so it has to be entered in the list here.
    followed.emplace_back(pen->audioSource);
    penObj.At(pen->posStart);
    Control("Ridge", bottom, Art::Ridge(), kPink).At({0.5f, 0.55f, 0.03f}).Add<ButtonRotateWithDirection>();

    toykit::AddToyChassis(*controller.Get(), followed);
    auto* cubeController = controller.Add<FixgetCubeController>();
    cubeController->mainCamera = camera;
    // A mask with one bit per layer, not the layer's number.
    cubeController->layerCheck = 1 << kCubeLayer;
    // The camera stands about 12 units from the cube's centre, past the controller's default range
    // of 10.
    cubeController->rangeCheck = 30.0f;
    cubeController->fixgetTrans = &cube.Transform();
    cubeController->audioSource = shared;
    cubeController->_mainMaterials = cubeMaterial;

    // On the screen: the skins, and the buzz pad beside them.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Skins", &canvas->GetTransform(), 230.0f, 190.0f);
    for (size_t i = 0; i < kSkins.size(); ++i) {
        // The skins stand at x = -330, -140 and 50, which leaves the right end of the tray to the
        // buzz pad at 330.
        tb::Button* b = toykit::ToyUi::PictureButton(std::string("Skin_") + kSkins[i].name, tray,
                                                     {-330.0f + 190.0f * static_cast<float>(i), 0.0f}, 140.0f,
                                                     kSkins[i].button, tb::Sprites::Get(tb::Icon::Star));
        // Held as the base type ChangeTexture2D takes. The handler's copy keeps the texture alive
        // once the local list is gone, even while another skin is on the cube.
        std::shared_ptr<tb::Texture> skin = skins[i];
        toykit::ToyUi::OnClick(b, cubeController,
                               [skin](FixgetCubeController& c) { c.ChangeTexture2D(skin); });
    }
    tb::Button* pad =
        toykit::ToyUi::PictureButton("BuzzPad", tray, {330.0f, 0.0f}, 150.0f, Color(0.30f, 0.30f, 0.42f),
                                     tb::Sprites::Get(tb::Icon::VibrationOn));
    // The pad is on the canvas and has no tag or layer for the ray; its buzzing is all in this
    // component.
    pad->Owner().AddComponent<ButtonVibration>();
}

}  // namespace Game_46
