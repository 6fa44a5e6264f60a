/*
 * Builds the temple block's scene: stage, table and cushion, then the block with its mallet, body
 * and sound. The parts that turn together hang under one Block object, which carries the MoveBlock
 * that handles touches. The mallet's pivot is worked out from the body's surface and MoveBlock's
 * strike angle, so the swing keeps meeting the wood if either is changed.
 */
#include "toys/TempleBlock/Scene.h"

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "toys/TempleBlock/BlockModel.h"
#include "toys/TempleBlock/MoveBlock.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/SoundLayers.h"

namespace TempleBlock {

namespace {

using tb::Color;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;

// Runs from the grip's end to the middle of the head. The pivot and both mallet meshes use it, so
// they change together.
constexpr float kHandle = 1.5f;
constexpr float kHeadRadius = 0.14f;
// The mallet's turn at rest, raised well above the block.
constexpr Vector3 kRestEuler{-45.0f, 0.0f, 0.0f};

// A hollow wooden tok: the block's wood struck hard, and the ring of the air in its mouth.
std::shared_ptr<tb::AudioClip> KnockClip() {
    const std::array<toykit::SoundLayers::Layer, 3> layers = {{
        {tb::Synth::Knock({.seed = 1501, .pitch = 2.6f, .hardness = 0.62f, .seconds = 0.45f}), 0.0f, 1.0f},
        {tb::Synth::Note(76, tb::Synth::NoteTimbre::Mallet, 0.7f, 1502), 0.0f, 0.5f},
        {tb::Synth::Thud({.seed = 1503, .pitch = 2.2f, .hardness = 0.4f, .seconds = 0.2f}), 0.0f, 0.35f},
    }};
    // Mixed into a single clip, so one source plays the whole knock and a strike restarts all its
    // layers together.
    return toykit::SoundLayers::Mix("temple.knock", layers);
}

std::shared_ptr<tb::Material> Gold() {
    return toykit::PlasticMaterial(Color(1.0f, 0.78f, 0.32f), 0.92f);
}

void BuildTable() {
    toykit::WoodStyle wood;
    wood.name = "temple table";
    wood.boards = 3;
    wood.rings = 7.0f;
    wood.light = Color(0.56f, 0.36f, 0.22f);
    wood.dark = Color(0.36f, 0.21f, 0.12f);
    auto table = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.45f);
    // Scales the texture coordinates by two, so the wood repeats twice each way across the table.
    table->SetVector("_MainTex_ST", tb::Vector4(2.0f, 2.0f, 0.0f, 0.0f));
    Obj("Table").AtWorld({0.0f, 0.0f, 1.0f}).Mesh(tb::ProceduralMesh::Plane(10.0f, 8.0f), table);
    Obj cushion("Cushion");
    cushion.AtWorld({0.0f, 0.14f, 0.0f})
        .Mesh(BlockModel::Cushion(), toykit::PlasticMaterial(Color(0.44f, 0.16f, 0.50f), 0.45f));
    // The piping's mesh measures its heights from the cushion's underside level, not its middle,
    // so this offset cancels the cushion's 0.14.
    Obj("Trim", cushion).At({0.0f, -0.14f, 0.0f}).Mesh(BlockModel::CushionTrim(), Gold());
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {-2.1f, 2.5f, -4.3f};
    stage.lookAt = {0.1f, 0.95f, 0.0f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.99f, 0.90f, 0.78f);
    stage.bottom = Color(0.90f, 0.70f, 0.56f);
    stage.lightEuler = {42.0f, 30.0f, 0.0f};
    stage.backdropDistance = 7.0f;
    stage.shadowStrength = 0.45f;
    toykit::BuildToyStage(stage);

    Obj block("Block");
    // The source sits on the block's own object because MoveBlock looks for it there with
    // GetComponent.
    tb::AudioSource* knock = toykit::AddSoundSource(*block.Get(), KnockClip());
    toykit::AddToyChassis(*block.Get(), {knock});
    // The cushion and table are not children of the block, so they stay still when it is dragged
    // round.
    BuildTable();

    // The mallet comes first among the block's children. Its grip's end is the pivot, placed so
    // that at the bottom of the swing the felt head rests on the block's crown.
    const Vector3 head(0.15f, BlockModel::TopAt(0.15f, -0.3f) + kHeadRadius - 0.03f, -0.3f);
    // Works back from the struck pose. The body's top at that spot is about 1.28, so the head's
    // middle goes to 1.39, with the 0.03 sinking it slightly into the wood. At -15 degrees the
    // handle rises about 0.39 over its length, which puts the pivot near y 1.0, z -1.75.
    const Vector3 pivot = head - Quaternion::Euler(MoveBlock::kStrikeEuler) * Vector3(0.0f, 0.0f, kHandle);
    // Strike turns child 0, so a part parented to the block ahead of this one would swing in the
    // mallet's place.
    Obj mallet("Mallet", block);
    mallet.At(pivot).Euler(kRestEuler);
    Obj("Handle", mallet)
        .Mesh(BlockModel::MalletHandle(kHandle), toykit::PlasticMaterial(Color(0.80f, 0.60f, 0.38f), 0.4f));
    Obj("Head", mallet)
        .Mesh(BlockModel::MalletHead(kHandle, kHeadRadius),
              toykit::SiliconeMaterial(Color(0.93f, 0.87f, 0.74f)));

    // These three meshes already include the body's centre height of 0.8, so they need no offset
    // of their own.
    Obj("Body", block).Mesh(BlockModel::Body(), toykit::PlasticMaterial(Color(0.80f, 0.10f, 0.07f), 0.86f));
    Obj("Trim", block).Mesh(BlockModel::Trim(), Gold());
    Obj("Mouth", block).Mesh(BlockModel::Mouth(), toykit::PlasticMaterial(Color(0.05f, 0.01f, 0.01f), 0.05f));

    block.Add<MoveBlock>();
}

}  // namespace TempleBlock
