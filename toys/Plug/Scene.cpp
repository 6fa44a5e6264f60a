#include "toys/Plug/Scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Plug/CableComponent.h"
#include "toys/Plug/GameController.h"
#include "toys/Plug/PlugArt.h"
#include "toys/Plug/PlugKinds.h"
#include "toys/Plug/Socket.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Plug {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Palette = toykit::ToyPalette;

// The strip's face, where a seated plug's origin (the base of its pins) sits.
constexpr float kStripFaceX = 2.0f;
constexpr float kSocketFaceX = 1.985f;
constexpr float kFirstSocketY = 0.48f;
constexpr float kSocketPitch = 0.29f;
constexpr float kPlugRestY = 1.05f;
// From a resting plug to its outlet under the hanger rail, and the cable's rest length over it.
const Vector3 kOutletOffset{-0.06f, 1.5f, 0.1f};
constexpr float kCableSlack = 0.04f;
// Rest pose of a plug's model: hanging pins down; the first grab turns it to face the strip.
const Vector3 kHangingEuler{90.0f, 0.0f, 0.0f};

// What every deal of a kind shares, made once with the scene: the deals that follow a board's end
// then build no meshes.
struct PlugLook {
    std::shared_ptr<tb::Mesh> plug;
    std::shared_ptr<tb::Mesh> socket;
    std::shared_ptr<tb::Mesh> outlet;
    std::shared_ptr<tb::Material> outletMaterial;
    std::shared_ptr<tb::Material> cable;
};

PlugLook MakeLook(const PlugKind& kind, const std::shared_ptr<tb::Mesh>& outlet) {
    return {PlugModel(kind), SocketModel(kind), outlet,
            toykit::PlasticMaterial(Color::Lerp(kind.color, Palette::Ink, 0.3f)), CableMaterial(kind.color)};
}

tb::Prefab PlugTemplate(size_t k, PlugLook look, std::shared_ptr<tb::Material> plastic,
                        std::shared_ptr<tb::Material> steel) {
    return tb::TemplateFactory([k, look, plastic, steel](tb::Transform* parent) -> tb::SceneObject* {
        const PlugKind& kind = PlugKinds()[k];
        // The root faces +X, the strip: its forward axis is the snapping ray's.
        Obj plug(kind.PlugName(), parent);
        plug.Euler({0.0f, 90.0f, 0.0f});
        // Hanging, the body is above the pins; in the hand it lies behind them.
        plug.Box({0.0f, 0.12f, 0.0f}, {0.3f, 0.26f, 0.3f});
        Obj model("Model", plug);
        model.Euler(kHangingEuler).Mesh(look.plug, plastic);
        model->GetComponent<tb::MeshRenderer>()->SetSharedMaterials({plastic, steel});
        Obj outlet(kind.PlugName() + "_Outlet");
        outlet.AtWorld(plug.Transform().Position() + kOutletOffset).Mesh(look.outlet, look.outletMaterial);
        auto* cable = plug.Add<CableComponent>();
        cable->endPoint = &outlet.Transform();
        cable->cableMaterial = look.cable;
        cable->collisionMask = 1 << kSocketLayer;
        cable->cableLength = kOutletOffset.Magnitude() + kCableSlack;
        cable->totalSegments = 16;
        cable->cableWidth = 0.055f;
        // Twelve passes a step keep a hanging cable of sixteen segments within a few percent of its
        // length; fewer segments drew it in kinks.
        cable->solverIterations = 12;
        cable->PosXPlugIn = kStripFaceX;
        cable->TypePlug = kind.typePlug;
        cable->nameTrig = {kind.SocketName()};
        cable->colSizeReset = {0.3f, 0.3f, 0.26f};
        cable->colCenterReset = {0.0f, 0.0f, -0.12f};
        cable->posAfter = Vector3::zero();
        cable->rotateAfter = Vector3::zero();
        return plug.Get();
    });
}

tb::Prefab SocketTemplate(size_t k, std::shared_ptr<tb::Mesh> mesh, std::shared_ptr<tb::Material> plastic) {
    return tb::TemplateFactory([k, mesh, plastic](tb::Transform* parent) -> tb::SceneObject* {
        const PlugKind& kind = PlugKinds()[k];
        Obj socket(kind.SocketName(), parent);
        // Its face looks down -X, at the plugs. The collider reaches out across the strip's width
        // and in front of it, so a plug held anywhere before the socket finds it.
        socket.Euler({0.0f, 90.0f, 0.0f})
            .Layer(kSocketLayer)
            .Mesh(mesh, plastic)
            .Box({0.0f, 0.0f, 0.02f}, {1.2f, 0.26f, 0.08f});
        auto* s = socket.Add<Socket>();
        s->caculatorPlug = {0.0f, -CableComponent::kSeatLift, 0.0f};
        s->caculatorPlug1 = {0.0f, -CableComponent::kSeatLift, 0.0f};
        return socket.Get();
    });
}

// The shelf under the strip and the rail the cables hang from, on one side of the room.
void Scenery(float side, const std::shared_ptr<tb::Material>& wood,
             const std::shared_ptr<tb::Material>& steel) {
    const std::string suffix = side > 0 ? "_Right" : "_Left";
    Obj("Shelf" + suffix)
        .At({side + 1.0f, 0.05f, 0.05f})
        .Mesh(tb::ProceduralMesh::RoundedBox({9.0f, 0.14f, 1.2f}, 0.05f, 3), wood);
    Obj("HangerRail" + suffix)
        .At({side + 0.75f, kPlugRestY + kOutletOffset.y + 0.07f, kOutletOffset.z})
        .Euler({0.0f, 0.0f, 90.0f})
        .Mesh(tb::ProceduralMesh::Capsule(0.035f, 2.2f, 16, 4), steel);
}

}  // namespace

void BuildBoard(const BoardOptions& options) {
    Obj game("PlugGame");
    tb::AudioSource* source = toykit::AddSoundSource(*game);
    toykit::AddToyChassis(*game, {source});

    // The camera stands at x 0 (the board's side is its x), turned toward the strip so that the
    // sockets' faces show.
    toykit::BuildToyStage({.cameraPosition = {0.0f, 1.75f, -4.6f},
                           .lookAt = {1.3f, 1.38f, 0.0f},
                           .fieldOfView = 46.0f,
                           .top = Color(0.99f, 0.93f, 0.86f),
                           .bottom = Color(0.96f, 0.86f, 0.84f),
                           .lightEuler = {30.0f, 35.0f, 0.0f}});
    if (tb::SceneObject* sun = tb::FindObject("Sun")) {
        if (auto* light = sun->GetComponent<tb::Light>()) {
            light->SetShadows(true);
            light->SetShadowStrength(0.25f);
        }
    }

    const auto plastic = toykit::PlasticMaterial(Color::white(), 0.62f);
    const auto steel = toykit::PlasticMaterial(Palette::Steel, 0.85f);
    const auto wood = toykit::PlasticMaterial(Color(0.86f, 0.68f, 0.50f), 0.3f);
    const auto wall = toykit::SiliconeMaterial(Color(0.98f, 0.90f, 0.86f));
    Obj("Wall")
        .At({GameController::kSideOffset * 0.5f + 1.0f, 1.5f, 0.75f})
        .Euler({-90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(GameController::kSideOffset + 12.0f, 6.0f, 1, 1), wall);
    Scenery(0.0f, wood, steel);
    Scenery(GameController::kSideOffset, wood, steel);

    auto* controller = game.Add<GameController>();
    controller->audioSource = source;
    if (options.sounds) {
        controller->audioPlugIn = PlugInSounds();
        controller->audioPlugOut = PlugOutSounds();
    }

    // The strip and its socket places travel with the board; the plugs' places stay, and plugs
    // are dealt on the board's side of them.
    constexpr float kStripMiddle = 1.08f;
    std::vector<float> bays;
    for (int a = 0; a < 5; ++a)
        bays.push_back(kFirstSocketY + kSocketPitch * static_cast<float>(a) - kStripMiddle);
    Obj strip("Strip");
    strip.At({kStripFaceX + 0.07f, kStripMiddle, 0.0f})
        .Mesh(StripModel(0.14f, 1.8f, 0.46f, bays), toykit::PlasticMaterial(Color::white(), 0.5f));
    controller->GameMoveScene.emplace_back(strip.Get());
    Obj plugSlots("PlugSlots");
    const int slots = std::clamp(options.slots, 0, 5);
    for (int a = 0; a < slots; ++a) {
        Obj socketSlot("SocketSlot_" + std::to_string(a), strip);
        socketSlot.AtWorld({kSocketFaceX, kFirstSocketY + kSocketPitch * static_cast<float>(a), 0.0f});
        controller->spawnSocket.emplace_back(&socketSlot.Transform());
        Obj plugSlot("PlugSlot_" + std::to_string(a), plugSlots);
        plugSlot.At({0.42f + 0.28f * static_cast<float>(a), kPlugRestY, 0.0f});
        controller->spawnPlug.emplace_back(&plugSlot.Transform());
    }
    const size_t templates =
        std::min<size_t>(static_cast<size_t>(std::max(options.templates, 0)), PlugKinds().size());
    const auto outlet = tb::ProceduralMesh::RoundedCylinder(0.055f, 0.09f, 0.02f, 3, 24);
    for (size_t k = 0; k < templates; ++k) {
        const PlugLook look = MakeLook(PlugKinds()[k], outlet);
        controller->SocketTemplates.push_back(SocketTemplate(k, look.socket, plastic));
        controller->PlugTemplates.push_back(PlugTemplate(k, look, plastic, steel));
    }

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Counter", &canvas->GetTransform(), 230.0f, 150.0f);
    toykit::ToyUi::Label("Caption", tray, {-120.0f, 0.0f}, {420.0f, 120.0f}, "Plugged in", 56.0f);
    controller->PointTxT = toykit::ToyUi::Label("Count", tray, {200.0f, 0.0f}, {200.0f, 120.0f}, "0", 84.0f);
}

void BuildScene(tb::Scene&) {
    BuildBoard({});
}

}  // namespace Plug
