/*
 * Makes the piano's key meshes and materials and builds the case and floor around them. The key
 * functions return shared resources for the scene to hand to its keys, while BuildCase creates
 * scene objects itself. Both work from the same key sizes and from kKeyBack, so a change there
 * moves the keys and the case together.
 */
#include "toys/GameAdd_Piano/PianoArt.h"

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"

namespace GameAdd_Piano::PianoArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr float kWhiteThickness = 0.26f;
// Equals the 0.3 by which the scene raises a black key's pivot above the white tops, so the key's
// underside is level with them. Change the two together.
constexpr float kBlackThickness = 0.3f;
constexpr float kBlackWidth = kWhiteWidth * 0.56f;

std::shared_ptr<tb::Material> Lacquer() {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", Color(0.05f, 0.05f, 0.07f));
    m->SetFloat("_Glossiness", 0.94f);
    m->SetFloat("_Specular", 0.9f);
    m->SetColor("_RimColor", Color(0.7f, 0.75f, 0.9f, 0.25f));
    return m;
}

}  // namespace

std::shared_ptr<tb::Mesh> WhiteKeyMesh() {
    // Taking 0.035 off the width leaves a gap between neighbours: keys 0.525 wide at a spacing of
    // 0.56. The shift by half the length and thickness puts the pivot on the top back edge, which
    // is where the key turns when it tilts.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({kWhiteLength, kWhiteThickness, kWhiteWidth - 0.035f}, 0.04f, 3),
         Matrix4x4::Translate({-kWhiteLength * 0.5f, -kWhiteThickness * 0.5f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "WhiteKey");
}

std::shared_ptr<tb::Mesh> BlackKeyMesh() {
    // Shifted like the white key, so the same kind of turn about z dips its front.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({kBlackLength, kBlackThickness, kBlackWidth}, 0.05f, 3),
         Matrix4x4::Translate({-kBlackLength * 0.5f, -kBlackThickness * 0.5f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "BlackKey");
}

std::shared_ptr<tb::Material> IvoryMaterial() {
    return toykit::PlasticMaterial(Color(0.98f, 0.96f, 0.9f), 0.8f);
}

std::shared_ptr<tb::Material> EbonyMaterial() {
    return toykit::PlasticMaterial(Color(0.08f, 0.08f, 0.1f), 0.9f);
}

void BuildCase(float length) {
    const auto lacquer = Lacquer();
    // The case starts 0.12 in front of the white keys: 0.95 - 3.0 - 0.12 = -2.17.
    const float front = kKeyBack - kWhiteLength - 0.12f;
    const float half = length * 0.5f;
    const float cheek = 0.42f;
    // The key bed under the keys, the cheeks at both ends, the body behind.
    Obj("KeyBed")
        .At({(front + kKeyBack) * 0.5f, kWhiteTop - kWhiteThickness - 0.3f, 0.0f})
        .Mesh(Mesh::RoundedBox({kKeyBack - front, 0.16f, length + 0.04f}, 0.04f, 2), lacquer);
    // The cheeks stand 0.02 clear of the keyboard's ends. For a length of 8.4 the centres lie at z
    // = 4.43 either way and the inner faces at 4.22.
    for (float side : {-1.0f, 1.0f}) {
        Obj("Cheek")
            .At({(front + kKeyBack) * 0.5f - 0.04f, 0.32f, side * (half + cheek * 0.5f + 0.02f)})
            .Mesh(Mesh::RoundedBox({kKeyBack - front + 0.08f, 0.72f, cheek}, 0.1f, 4), lacquer);
    }
    // The body's width adds both cheeks and both gaps to the length, so its sides end flush with
    // the cheeks' outer faces. It stands from y = 0 to 1, and the gold line is set at 1.005 with a
    // height of 0.01 to lie just on top.
    const float bodyDepth = 2.3f;
    Obj("Body")
        .At({kKeyBack + bodyDepth * 0.5f + 0.02f, 0.5f, 0.0f})
        .Mesh(Mesh::RoundedBox({bodyDepth, 1.0f, length + 2 * cheek + 0.04f}, 0.14f, 4), lacquer);
    Obj("Felt")
        .At({kKeyBack + 0.06f, kWhiteTop + 0.02f, 0.0f})
        .Mesh(Mesh::Box({0.1f, 0.06f, length}), toykit::PlasticMaterial(Color(0.72f, 0.08f, 0.14f), 0.1f));
    Obj("GoldLine")
        .At({kKeyBack + 0.55f, 1.005f, 0.0f})
        .Mesh(Mesh::Box({0.05f, 0.01f, length + 0.3f}),
              toykit::PlasticMaterial(Color(0.95f, 0.76f, 0.32f), 0.9f));

    auto floor = tb::Material::Create("Standard");
    floor->SetMainTexture(toykit::MakeWoodTexture({.name = "piano floor",
                                                   .light = Color(0.62f, 0.42f, 0.28f),
                                                   .dark = Color(0.42f, 0.26f, 0.16f),
                                                   .width = 256,
                                                   .height = 256,
                                                   .boards = 4,
                                                   .seed = 88}));
    // The first two numbers scale the texture and the last two offset it, so the four-board
    // picture repeats three times each way.
    floor->SetVector("_MainTex_ST", tb::Vector4(3.0f, 3.0f, 0, 0));
    floor->SetFloat("_Glossiness", 0.5f);
    Obj("Floor").AtWorld({0.0f, -0.05f, 0.0f}).Mesh(Mesh::Plane(40.0f, 40.0f, 1, 1), floor);
}

}  // namespace GameAdd_Piano::PianoArt
