/*
 * Builds the toy out of primitive meshes and the PinArt shapes, then wires it to its controller.
 * BuildScene lays down the stage and desk and stacks the base, top, tap collider, plunger and
 * spring by heights worked out from kDishY and the PinArt constants. The controller comes after
 * the parts, because it is handed their transforms, and the print buttons come last, because their
 * clicks call the controller. One list of face textures serves both the top's first material and
 * the buttons.
 */
#include "toys/Game_70/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_70/PinArt.h"
#include "toys/Game_70/SensoryPinController.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_70 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The top's point rests in the dish at this height.
constexpr float kDishY = 0.62f;

void BuildDesk() {
    toykit::WoodStyle wood;
    wood.name = "plunger desk";
    wood.boards = 4;
    wood.rings = 8.0f;
    wood.light = Color(0.84f, 0.64f, 0.44f);
    wood.dark = Color(0.60f, 0.40f, 0.25f);
    wood.seed = 70;
    auto desk = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.35f);
    // The grain repeats three times each way, so on the 24-unit plane one repeat covers 8 units.
    desk->SetVector("_MainTex_ST", tb::Vector4(3.0f, 3.0f, 0.0f, 0.0f));
    Obj("Desk").AtWorld({0.0f, 0.0f, 3.0f}).Mesh(Mesh::Plane(24.0f, 24.0f), desk);
}

// Makes one button per face. The loop index also reads kPrints and the panel colours, so `faces`
// must keep the order of kPrints and hold no more than its three entries.
void AddPrintButtons(SensoryPinController* controller,
                     const std::vector<std::shared_ptr<tb::Texture2D>>& faces) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Prints", &canvas->GetTransform(), 230.0f, 200.0f);
    const Color panels[] = {Color(0.62f, 0.46f, 0.92f), Color(1.0f, 0.62f, 0.36f),
                            Color(0.30f, 0.42f, 0.80f)};
    for (size_t i = 0; i < faces.size(); ++i) {
        const PinArt::Print print = PinArt::kPrints[i];
        // The buttons sit in a row about the tray's middle: i = 0, 1, 2 gives x = -230, 0, 230.
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Print_" + std::string(PinArt::PrintName(print)), tray,
            {-230.0f + 230.0f * static_cast<float>(i), 0.0f}, 170.0f, panels[i], PinArt::PrintIcon(print));
        // The click handler holds its own shared pointer, since the list in BuildScene is gone by
        // the time a button is pressed.
        std::shared_ptr<tb::Texture2D> face = faces[i];
        toykit::ToyUi::OnClick(button, controller,
                               [face](SensoryPinController& c) { c.OnChangeTexture(face); });
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("PinToy");
    tb::AudioSource* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {source});

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 7.8f, -10.2f},
                                                .lookAt = {0.0f, 0.75f, 0.2f},
                                                .fieldOfView = 40.0f,
                                                .top = Color(0.86f, 0.93f, 0.99f),
                                                .bottom = Color(0.99f, 0.90f, 0.82f),
                                                .lightEuler = {52.0f, 32.0f, 0.0f},
                                                .backdropDistance = 20.0f,
                                                .shadowStrength = 0.45f});
    BuildDesk();

    const auto teal = toykit::PlasticMaterial(Color(0.16f, 0.70f, 0.70f), 0.78f);
    const auto dish = toykit::PlasticMaterial(Color(0.10f, 0.50f, 0.54f), 0.5f);
    const auto white = toykit::PlasticMaterial(Color(0.98f, 0.97f, 0.94f), 0.8f);
    const auto coral = toykit::PlasticMaterial(Color(1.0f, 0.42f, 0.36f), 0.85f);
    const auto chrome = toykit::PlasticMaterial(Color(0.56f, 0.59f, 0.66f), 0.98f);

    Obj base("Base");
    Obj("Drum", base)
        .At({0.0f, kDishY * 0.5f, 0.0f})
        .Mesh(Mesh::RoundedCylinder(2.45f, kDishY, 0.28f, 6, 72), teal);
    // The disc is 0.01 thick and raised by 0.004, so its upper side stands 0.009 above the drum
    // instead of lying level with it and flickering.
    Obj("Dish", base).At({0.0f, kDishY + 0.004f, 0.0f}).Mesh(Mesh::Cylinder(2.12f, 0.01f, 72), dish);
    Obj("Lip", base).At({0.0f, kDishY, 0.0f}).Mesh(Mesh::Torus(2.2f, 0.1f, 72, 12), white);

    // The top turns about its own z, which points up; its body is modelled upright beneath it.
    Obj top("Top", base);
    top.At({0.0f, kDishY, 0.0f}).Euler({-90.0f, 0.0f, 0.0f});
    Obj body("Body", top);
    // The quarter turn here undoes the one on the top, so heights inside the body, such as
    // kFaceHeight, run straight up in the world.
    body.Euler({90.0f, 0.0f, 0.0f}).Mesh(PinArt::TopBody(), coral);
    std::vector<std::shared_ptr<tb::Texture2D>> faces;
    for (PinArt::Print print : PinArt::kPrints) faces.push_back(PinArt::FaceTexture(print));
    Obj face("Face", body);
    // The disc carries its picture on its -z side, and this turn points that side up. It starts
    // with the first print, the spiral.
    face.At({0.0f, PinArt::kFaceHeight, 0.0f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(PinArt::FaceDisc(), toykit::PictureMaterial(faces.front(), 0.55f));
    Obj("Hub", body)
        .At({0.0f, PinArt::kFaceHeight + 0.1f, 0.0f})
        .Mesh(Mesh::RoundedCylinder(0.34f, 0.2f, 0.08f, 4, 32), white);

    // The top is hit where it stands, not where it has turned to: the collider stays put.
    Obj hit("TopHit", base);
    // The 0.5-tall collider spans heights 0.62 to 1.12, which takes in the face at 1.04. The
    // controller looks for the "Item" tag to tell a stop from a push.
    hit.At({0.0f, kDishY + 0.25f, 0.0f}).Layer(kPinLayer).Tag("Item");
    hit->AddComponent<tb::MeshCollider>()->SetSharedMesh(Mesh::Cylinder(PinArt::kTopRadius, 0.5f, 24));

    Obj plunger("Plunger", base);
    plunger.At({0.0f, SensoryPinController::kRestY, 0.0f})
        .Layer(kPinLayer)
        .Mesh(PinArt::PlungerKnob(), chrome);
    // The knob shares the ray's layer but not the "Item" tag, so a ray that meets it first counts
    // as a push and not as a tap on the top behind it.
    plunger.Sphere(0.5f);
    Obj("Rod", plunger).Mesh(PinArt::PlungerRod(), chrome);
    // The spring between the hub and the knob, squeezed by every push.
    const float springFoot = kDishY + PinArt::kFaceHeight + 0.2f;
    // The spring hangs from the base and not from the plunger, so its foot stays on the hub while
    // the knob comes down and the controller shortens it.
    Obj spring("Spring", base);
    spring.At({0.0f, springFoot, 0.0f}).Mesh(PinArt::Spring(), chrome);

    auto* controller = toy.Add<SensoryPinController>();
    controller->_btnTrans = &plunger.Transform();
    controller->_pinTrans = &top.Transform();
    controller->_mainTrans = &face.Transform();
    controller->_audioSource = source;
    controller->_clipClick = PinArt::ClickSound();
    controller->_mainCamera = camera;
    // The camera stands about 12.6 units from the point it looks at, so a reach of 40 covers the
    // top and the knob.
    controller->rangeCheck = 40.0f;
    controller->layerMask = 1 << kPinLayer;
    // Three quick pushes of 360 reach the limit of 1080, and from there the top takes 6 seconds to
    // run down at 180 per second.
    controller->_maxSpeed = 1080.0f;
    controller->_speedAdd = 360.0f;
    controller->_speedDegree = 180.0f;
    controller->spring = &spring.Transform();
    // The gap from the hub's top to the knob's underside with the plunger out: 1.886989 - 0.15 -
    // 1.24 = 0.496989. The mesh is one unit tall, so this is also its resting scale.
    controller->springLength = SensoryPinController::kRestY - PinArt::kKnobHalfHeight - springFoot;

    AddPrintButtons(controller, faces);
}

}  // namespace Game_70
