#include "toys/Game_26/Scene.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_26/DragPlate.h"
#include "toys/Game_26/PlateArt.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_26 {

using tb::Color;
using tb::Vector3;

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 1.7f, -3.4f};
    stage.lookAt = {0.0f, 1.0f, 2.0f};
    stage.fieldOfView = 46.0f;
    stage.backdropDistance = 20.0f;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    tb::SceneObject* toy = tb::SceneObject::Create("Game_26");
    tb::AudioSource* crash =
        toykit::AddSoundSource(*toy, tb::Synth::Crash({.seed = 261,
                                                       .pitch = 1.05f,
                                                       .size = 0.45f,
                                                       .material = tb::Synth::CrashMaterial::China,
                                                       .name = "plate.crash"}));
    toykit::AddToyChassis(*toy, {crash});
    tb::Physics::IgnoreLayerCollision(kChinaLayer, kChinaLayer);

    // The wall and the floor break plates, and take the taps. Their boxes go a metre deep behind
    // the tiles, and the wall's on down into the floor: a thin plate at throwing speed is well
    // into a thin box by the end of a step and was pushed out of its back, and a piece in the
    // corner was pushed down by the wall's lower face, through the floor.
    toykit::Obj("Wall", &toy->GetTransform())
        .At({0, 2.5f, kWallZ})
        .Layer(kRoomLayer)
        .Tag("Destroyer")
        .Mesh(TiledQuad(8.0f, 5.0f, 1.0f), toykit::PictureMaterial(WallTiles(), 0.8f))
        .Box({0, -0.5f, 0.5f}, {8.0f, 6.0f, 1.0f});
    toykit::Obj("Floor", &toy->GetTransform())
        .At({0, 0, 0.5f})
        .Euler({90, 0, 0})
        .Layer(kRoomLayer)
        .Tag("Destroyer")
        .Mesh(TiledQuad(8.0f, 10.0f, 0.8f), toykit::PictureMaterial(FloorTiles(), 0.5f))
        .Box({0, 0, 0.5f}, {8.0f, 10.0f, 1.0f});
    // A skirting board where they meet.
    toykit::Obj("Skirting", &toy->GetTransform())
        .At({0, 0.07f, kWallZ - 0.04f})
        .Mesh(tb::ProceduralMesh::Box({8.0f, 0.14f, 0.06f}),
              toykit::PlasticMaterial(Color(0.96f, 0.95f, 0.92f), 0.5f));

    // The stack the plates come from, on a little table at the bottom of the view.
    toykit::Obj table("Table", &toy->GetTransform());
    table.At({0, 0, -1.45f});
    toykit::Obj("Top", table)
        .At({0, 0.62f, 0})
        .Mesh(tb::ProceduralMesh::RoundedCylinder(0.42f, 0.06f, 0.02f, 3, 40),
              toykit::PlasticMaterial(Color(0.62f, 0.42f, 0.28f), 0.45f));
    toykit::Obj("Leg", table)
        .At({0, 0.31f, 0})
        .Mesh(tb::ProceduralMesh::Cylinder(0.05f, 0.6f, 16),
              toykit::PlasticMaterial(Color(0.5f, 0.34f, 0.22f), 0.4f));
    for (int i = 0; i < 6; ++i) {
        tb::SceneObject* plate = StackedPlate(&table.Transform());
        plate->GetTransform().SetLocalPosition({0.0f, 0.66f + 0.03f * static_cast<float>(i), 0.0f});
        plate->GetTransform().SetLocalEulerAngles({0, 23.0f * static_cast<float>(i), 0});
    }

    auto* thrower = toy->AddComponent<DragPlate>();
    thrower->lstPlates = EnamelPlates();
    thrower->lstPlatesShredd = ChinaPlates();
    thrower->posStart = {0.0f, 1.0f, -1.45f};
    thrower->speed = 1.4f;
    thrower->mainCamera = camera;
    thrower->layerCheck = 1 << kRoomLayer;
    thrower->rangeCheck = 40.0f;
    thrower->audioSource = crash;

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* hint =
        toykit::ToyUi::Rect("Hint", &canvas->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -330}, {1000, 120});
    toykit::ToyUi::Label("Text", hint, {0, 0}, {1000, 120}, "Tap the wall to throw a plate", 54.0f,
                         Color(0.30f, 0.34f, 0.46f));
}

}  // namespace Game_26
