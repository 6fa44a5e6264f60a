#include "toys/Game_27/Scene.h"

#include <array>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/NumberPuzzle.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"

namespace Game_27 {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr float kHalf = 2.0f * kCell;  // half the inside of the frame
constexpr float kRail = 6.0f;
constexpr float kTileHeight = 6.0f;
constexpr float kCentreZ = 4.0f;

std::shared_ptr<tb::Material> Wood(const std::string& name, Color light, Color dark, int boards,
                                   uint32_t seed, float gloss) {
    toykit::WoodStyle style;
    style.name = name;
    style.light = light;
    style.dark = dark;
    style.boards = boards;
    style.seed = seed;
    return toykit::PictureMaterial(toykit::MakeWoodTexture(style), gloss);
}

}  // namespace

void BuildScene(tb::Scene&) {
    Obj toy("Puzzle");
    toy.Sound(nullptr);
    auto* source = toy->GetComponent<tb::AudioSource>();
    toykit::AddToyChassis(*toy, {source});
    toy.AtWorld({0.0f, 0.0f, kCentreZ});

    tb::Camera* camera = toykit::BuildTopDownStage({.lookAt = {0.0f, 0.0f, 0.0f},
                                                    .height = 80.0f,
                                                    .orthographicSize = 85.0f,
                                                    .background = Color(0.30f, 0.22f, 0.17f),
                                                    .lightEuler = {60.0f, 30.0f, 0.0f},
                                                    .shadowStrength = 0.5f});

    const auto walnut =
        Wood("puzzle walnut", Color(0.45f, 0.28f, 0.17f), Color(0.27f, 0.15f, 0.08f), 1, 271, 0.5f);
    const auto maple =
        Wood("puzzle maple", Color(0.95f, 0.83f, 0.62f), Color(0.84f, 0.68f, 0.46f), 1, 272, 0.45f);
    const auto desk =
        Wood("puzzle desk", Color(0.58f, 0.60f, 0.62f), Color(0.44f, 0.46f, 0.49f), 5, 273, 0.3f);
    desk->SetVector("_MainTex_ST", tb::Vector4(2.0f, 2.0f, 0.0f, 0.0f));
    Obj("Desk").AtWorld({0.0f, -3.0f, 0.0f}).Mesh(Mesh::Plane(400.0f, 400.0f), desk);

    auto slick = std::make_shared<tb::PhysicMaterial>();
    slick->name = "puzzle slide";
    slick->staticFriction = 0.06f;
    slick->dynamicFriction = 0.06f;
    slick->bounciness = 0.1f;

    // The frame's bed and its four rails: the bed is what the tiles slide on.
    Obj bed("Bed", toy);
    bed.At({0.0f, -1.5f, 0.0f})
        .Mesh(Mesh::RoundedBox({2.0f * (kHalf + kRail), 3.0f, 2.0f * (kHalf + kRail)}, 1.0f, 4), walnut)
        .Box(Vector3::zero(), {2.0f * (kHalf + kRail), 3.0f, 2.0f * (kHalf + kRail)});
    bed->GetComponent<tb::BoxCollider>()->SetSharedMaterial(slick);
    struct Rail {
        const char* name;
        Vector3 at, size;
    };
    const float along = 2.0f * (kHalf + kRail);
    const std::array<Rail, 4> rails = {{
        {"Rail_Left", {-kHalf - 0.5f * kRail, 4.0f, 0.0f}, {kRail, 8.0f, along}},
        {"Rail_Right", {kHalf + 0.5f * kRail, 4.0f, 0.0f}, {kRail, 8.0f, along}},
        {"Rail_Top", {0.0f, 4.0f, kHalf + 0.5f * kRail}, {2.0f * kHalf, 8.0f, kRail}},
        {"Rail_Bottom", {0.0f, 4.0f, -kHalf - 0.5f * kRail}, {2.0f * kHalf, 8.0f, kRail}},
    }};
    for (const Rail& r : rails) {
        Obj rail(r.name, toy);
        rail.At(r.at).Mesh(Mesh::RoundedBox(r.size, 1.2f, 4), walnut).Box(Vector3::zero(), r.size);
        rail->GetComponent<tb::BoxCollider>()->SetSharedMaterial(slick);
    }

    Obj tiles("Tiles", toy);
    const auto tileMesh = Mesh::RoundedBox({kTile, kTileHeight, kTile}, 1.6f, 4);
    for (int k = 0; k < 15; ++k) {
        const int column = k % 4, row = k / 4;
        const Vector3 at(-kHalf + kCell * (static_cast<float>(column) + 0.5f), 0.5f * kTileHeight + 0.02f,
                         kHalf - kCell * (static_cast<float>(row) + 0.5f));
        Obj tile("Tile_" + std::to_string(k), tiles);
        tile.At(at).Layer(kTileLayer).Mesh(tileMesh, maple).Box(Vector3::zero(), {kTile, kTileHeight, kTile});
        tile->GetComponent<tb::BoxCollider>()->SetSharedMaterial(slick);
        tile.Body(1.0f);
        auto* body = tile->GetComponent<tb::Rigidbody>();
        body->SetConstraints(tb::RigidbodyConstraints::FreezeRotation);
        body->SetDrag(0.05f);
        body->SetCollisionDetectionMode(tb::CollisionDetectionMode::Continuous);
        tile.Add<BlockPuzzle>();
        // The number lies on the tile's top, reading up the screen.
        Obj label("Label", tile);
        label.At({0.0f, 0.5f * kTileHeight + 0.05f, 0.0f}).Euler({90.0f, 0.0f, 0.0f});
        auto* text = label.Add<tb::WorldText>();
        text->SetFontSize(11.0f);
        text->SetColor(Color(0.30f, 0.17f, 0.08f));
        text->SetFontStyle(tb::Text::FontStyle::Bold);
    }

    auto* puzzle = toy.Add<NumberPuzzle>();
    puzzle->audioClip = tb::Synth::Knock(
        {.seed = 27, .pitch = 1.15f, .hardness = 0.6f, .seconds = 0.16f, .name = "wooden knock"});
    puzzle->audioSource = source;
    puzzle->rangeCheck = 200.0f;
    puzzle->layerCheck = 1 << kTileLayer;
    puzzle->mainCamera = camera;
    puzzle->numberPuzzles = &tiles.Transform();
}

}  // namespace Game_27
