/*
 * Builds the patient out of simple shapes, merging parts that share a material into one mesh.
 * BuildHead works in the head's own space and hangs its parts on the given transform, while
 * BuildBody places its parts in the world with no parent. Teeth and gums follow the same curve
 * from Layout. ToothFace and ToothTurn work from the same tables and tooth depth, so what is
 * placed with them lands on the teeth that are drawn; a change to how TeethMesh places a tooth has
 * to be matched there.
 */
#include "toys/Game_10/PatientArt.h"

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "toys/Game_10/Layout.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/build/Obj.h"

namespace Game_10::PatientArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr Color kSkin{1.0f, 0.80f, 0.66f};
constexpr Color kLips{0.93f, 0.36f, 0.44f};
constexpr Color kGum{1.0f, 0.56f, 0.64f};
constexpr Color kTooth{0.99f, 0.98f, 0.94f};
constexpr Color kHair{0.36f, 0.22f, 0.16f};

MeshPart Part(const std::shared_ptr<tb::Mesh>& mesh, Vector3 at, Vector3 scale = Vector3::one(),
              Vector3 euler = Vector3::zero(), std::optional<Color> color = std::nullopt) {
    return {mesh, Matrix4x4::TRS(at, Quaternion::Euler(euler), scale), color};
}

// The 0.03 sinks the root past the gum line. The upper middle tooth is 0.25 high, so its centre is
// at -0.02 - 0.125 + 0.03 = -0.115 and its top at 0.01, above the gum line at -0.02. The lower row
// does the same with the signs turned.
float ToothCentreY(bool upper, int index) {
    return upper ? Layout::kUpperGumY - 0.5f * Layout::kUpperToothHeight[index] + 0.03f
                 : Layout::kLowerGumY + 0.5f * Layout::kLowerToothHeight[index] - 0.03f;
}

// Shared by TeethMesh and ToothFace, which steps half of it forward from a tooth's centre to reach
// the front face.
constexpr float kToothDepth = 0.13f;

std::shared_ptr<tb::Mesh> TeethMesh() {
    std::vector<MeshPart> parts;
    for (int upper = 0; upper < 2; ++upper) {
        for (int i = 0; i < 4; ++i) {
            const float h = upper ? Layout::kUpperToothHeight[i] : Layout::kLowerToothHeight[i];
            // One mesh serves the left and the right tooth of a pair. Taking 0.01 off the width
            // leaves a gap: the two middle teeth have centres 0.14 apart and are 0.12 wide, so
            // 0.02 stays open between them.
            auto tooth = Mesh::RoundedBox({Layout::kToothWidth[i] - 0.01f, h, kToothDepth}, 0.048f, 4);
            for (int side : {-1, 1}) {
                const float x = static_cast<float>(side) * Layout::kToothX[i];
                parts.push_back(Part(tooth, {x, ToothCentreY(upper != 0, i), Layout::ArchZ(x) + 0.02f},
                                     Vector3::one(), {0.0f, Layout::ArchYaw(x), 0.0f}));
            }
        }
    }
    return tb::MergeMeshes(parts, "Teeth");
}

// Gives 17 points along the teeth's curve, moved back by `back`. With the gums' 0.045 the line
// runs 0.025 behind the tooth centres, which sit 0.02 back, so the teeth stand out in front of the
// gum.
std::vector<Vector3> Arch(float y, float halfWidth, float back) {
    std::vector<Vector3> path;
    for (int k = 0; k <= 16; ++k) {
        const float x = -halfWidth + 2.0f * halfWidth * static_cast<float>(k) / 16.0f;
        path.emplace_back(x, y, Layout::ArchZ(x) + back);
    }
    return path;
}

// The start point is not repeated at the end, since k stops one step short of the full turn; a
// tube made from this path has to be a closed one.
std::vector<Vector3> Ellipse(Vector3 centre, float rx, float ry, int points) {
    std::vector<Vector3> path;
    for (int k = 0; k < points; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(points);
        path.emplace_back(centre.x + rx * std::cos(a), centre.y + ry * std::sin(a), centre.z);
    }
    return path;
}

}  // namespace

// Lower middle tooth, left side, height 0.32: x = -0.07, y = -0.62 + 0.32 * 0.21 = -0.553, and
// half the depth along the outward normal brings z from -1.038 to about -1.102. `index` must be 0
// to 3, as it goes straight into the tables.
Vector3 ToothFace(bool upper, int index, int side, float height) {
    const float x = static_cast<float>(side) * Layout::kToothX[index];
    const float h = upper ? Layout::kUpperToothHeight[index] : Layout::kLowerToothHeight[index];
    const float gum = upper ? Layout::kUpperGumY : Layout::kLowerGumY;
    const float y = upper ? gum - height * h : gum + height * h;
    // The front face, turned with the arch.
    const Vector3 normal = Quaternion::Euler(0.0f, Layout::ArchYaw(x), 0.0f) * Vector3(0, 0, -1);
    return Vector3(x, y, Layout::ArchZ(x) + 0.02f) + normal * (0.5f * kToothDepth);
}

// Takes no row, because both rows stand on the same arch and teeth of one index turn alike.
Vector3 ToothTurn(int index, int side) {
    return {0.0f, Layout::ArchYaw(static_cast<float>(side) * Layout::kToothX[index]), 0.0f};
}

void BuildHead(tb::Transform& head) {
    auto skin = toykit::SiliconeMaterial(kSkin);
    // The ball is 1 across, so the scales below read as full sizes: 2.0 makes the head 1 wide on
    // each side of its centre.
    auto ball = Mesh::UvSphere(0.5f, 40, 24);
    std::vector<MeshPart> face = {
        Part(ball, {0, 0, 0}, {2.0f, 2.1f, 1.9f}),
        Part(ball, {-1.0f, -0.02f, 0.05f}, {0.34f, 0.52f, 0.26f}),
        Part(ball, {1.0f, -0.02f, 0.05f}, {0.34f, 0.52f, 0.26f}),
        Part(ball, {0.0f, 0.2f, -0.97f}, {0.26f, 0.22f, 0.22f}),
    };
    Obj("Face", &head).Mesh(tb::MergeMeshes(face, "Face"), skin);

    std::vector<MeshPart> hair = {
        Part(ball, {0.0f, 0.47f, 0.26f}, {2.08f, 1.42f, 1.86f}),
        Part(ball, {-0.42f, 0.72f, -0.44f}, {0.9f, 0.36f, 0.5f}, {0, 0, 18}),
        Part(ball, {0.3f, 0.76f, -0.42f}, {0.8f, 0.34f, 0.5f}, {0, 0, -14}),
    };
    Obj("Hair", &head).Mesh(tb::MergeMeshes(hair, "Hair"), toykit::SiliconeMaterial(kHair));

    // Eyes wide open at the sight of the drill.
    std::vector<MeshPart> eyes;
    // The three layers overlap but each reaches a little further forward, to z = -0.88, -0.90 and
    // -0.91, so the pupil shows over the white and the glint over the pupil. Each part carries its
    // own colour, which lets one white material do for the merged mesh.
    for (float side : {-1.0f, 1.0f}) {
        eyes.push_back(Part(ball, {side * 0.34f, 0.33f, -0.8f}, {0.3f, 0.34f, 0.16f}, {}, Color(1, 1, 1)));
        eyes.push_back(
            Part(ball, {side * 0.32f, 0.32f, -0.87f}, {0.15f, 0.18f, 0.06f}, {}, Color(0.16f, 0.12f, 0.2f)));
        eyes.push_back(Part(ball, {side * 0.3f, 0.36f, -0.9f}, {0.05f, 0.05f, 0.02f}, {}, Color(1, 1, 1)));
    }
    Obj("Eyes", &head).Mesh(tb::MergeMeshes(eyes, "Eyes"), toykit::PlasticMaterial(Color::white(), 0.8f));

    // The open mouth: a dark inside, the tongue, the gums and two rows of teeth inside the lips.
    const Vector3 mouth(0.0f, Layout::kMouthY, 0.0f);
    // No hole is cut in the face. The dark ball reaches z = -0.97, while the face at the mouth's
    // height ends near -0.90, so it shows in front of the skin and reads as an opening.
    Obj("Inside", &head)
        .At(mouth + Vector3(0, 0, -0.8f))
        .Scale({1.42f, 0.86f, 0.34f})
        .Mesh(ball, toykit::SiliconeMaterial(Color(0.42f, 0.08f, 0.14f)));
    Obj("Tongue", &head)
        .At({0.0f, -0.52f, -0.87f})
        .Scale({0.74f, 0.2f, 0.44f})
        .Mesh(ball, toykit::SiliconeMaterial(Color(0.96f, 0.42f, 0.52f)));
    auto gum = toykit::SiliconeMaterial(kGum);
    std::vector<MeshPart> gums = {
        {Mesh::Tube(Arch(Layout::kUpperGumY, 0.58f, 0.045f), 0.075f, 14), Matrix4x4::identity()},
        {Mesh::Tube(Arch(Layout::kLowerGumY, 0.58f, 0.045f), 0.075f, 14), Matrix4x4::identity()},
    };
    Obj("Gums", &head).Mesh(tb::MergeMeshes(gums, "Gums"), gum);
    Obj("Teeth", &head).Mesh(TeethMesh(), toykit::PlasticMaterial(kTooth, 0.9f));
    // The ring runs 0.01 outside the dark ball's edge (0.71 by 0.43), and the tube's 0.09 radius
    // covers that edge as seen from the front.
    Obj("Lips", &head)
        .Mesh(Mesh::Tube(Ellipse({0.0f, Layout::kMouthY, Layout::kLipsZ}, Layout::kLipsRadiusX,
                                 Layout::kLipsRadiusY, 48),
                         0.09f, 14, true),
              toykit::SiliconeMaterial(kLips));
}

// These are plain world positions that do not follow Layout::kHead, so moving the head means
// moving them as well.
void BuildBody() {
    auto shirt = toykit::SiliconeMaterial(Color(0.98f, 0.62f, 0.36f));
    Obj("Neck").At({0.0f, 2.02f, 0.32f}).Mesh(Mesh::Cylinder(0.32f, 0.5f), toykit::SiliconeMaterial(kSkin));
    Obj("Body").At({0.0f, 1.3f, 0.5f}).Mesh(Mesh::RoundedBox({1.7f, 1.45f, 0.9f}, 0.38f), shirt);
    // The paper bib, clipped on by its chain.
    Obj("Bib")
        .At({0.0f, 1.42f, 0.03f})
        .Euler({-8.0f, 0.0f, 0.0f})
        .Mesh(Mesh::RoundedBox({1.12f, 0.86f, 0.05f}, 0.08f),
              toykit::SiliconeMaterial(Color(0.62f, 0.86f, 0.98f)));
    // The chain's ends lie just inside the bib's top corners; they are fixed points, so a moved or
    // retilted bib needs new ones.
    Obj("BibChain")
        .Mesh(Mesh::Tube(std::vector<Vector3>{{-0.52f, 1.82f, -0.01f},
                                              {-0.3f, 2.05f, 0.05f},
                                              {0.0f, 2.12f, 0.08f},
                                              {0.3f, 2.05f, 0.05f},
                                              {0.52f, 1.82f, -0.01f}},
                         0.018f, 8),
              toykit::PlasticMaterial(toykit::ToyPalette::Steel, 0.9f));
}

}  // namespace Game_10::PatientArt
