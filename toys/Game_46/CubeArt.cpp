/*
 * Builds the cube's art from code: meshes out of procedural primitives, one recipe for plastic,
 * and a set of synthesised sounds. A control made of several shapes has each one moved into place
 * by YToZ or a matrix of its own and then joined by Merge, so it is drawn as one mesh under one
 * material, with part colours setting off details such as a pointer line. Nothing is kept between
 * calls: the caller holds what it gets by shared pointer.
 */
#include "toys/Game_46/CubeArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_46::CubeArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

// From the meshes' +Y axis to a face's +z.
Matrix4x4 YToZ(Vector3 at = {}) {
    // A quarter turn about x carries +Y onto +Z. The offset is applied after the turn, so `at` is
    // given in the face's frame: {0, 0, 0.14} lifts a part 0.14 out of the face.
    return Matrix4x4::TRS(at, Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::one());
}

std::shared_ptr<tb::Mesh> Merge(const std::vector<tb::MeshPart>& parts, const char* name) {
    return tb::MergeMeshes(parts, name);
}

}  // namespace

std::shared_ptr<tb::Mesh> Cube() {
    return Mesh::RoundedBox(Vector3::one() * (2.0f * kHalf), 0.34f, 6);
}

std::shared_ptr<tb::Mesh> PushCap() {
    // The radius of 0.25 has to stay under the inner edge of the bezel the scene puts round it:
    // 0.3 less the ring's 0.045 leaves 0.255.
    const auto cap = Mesh::RoundedCylinder(0.25f, 0.26f, 0.09f, 5, 40);
    // Along +x, the way the buttons of the left face travel; the dome of the cap faces -x.
    return Merge({{cap, Matrix4x4::TRS({}, Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::one())}},
                 "PushCap");
}

std::shared_ptr<tb::Mesh> Bezel(float radius) {
    return Merge({{Mesh::Torus(radius, 0.045f, 40, 10), YToZ()}}, "Bezel");
}

std::shared_ptr<tb::Mesh> DialKnob() {
    // The body is 0.28 deep and centred at z = 0.14, so its back lies on the face at z = 0 and its
    // top is at 0.28.
    std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedCylinder(0.48f, 0.28f, 0.07f, 4, 48), YToZ({0, 0, 0.14f})}};
    // Ribs round the rim, and a pointer line across the top.
    for (int k = 0; k < 24; ++k) {
        // Ribs stand 15 degrees apart. For k = 6 the angle is 90 degrees: the rib goes to (0,
        // 0.48) and is turned by the same 90, which keeps its thin 0.05 side along the radius.
        const float a = 2.0f * tb::Mathf::PI * static_cast<float>(k) / 24.0f;
        parts.push_back(
            {Mesh::Box({0.05f, 0.08f, 0.22f}),
             Matrix4x4::TRS({0.48f * std::cos(a), 0.48f * std::sin(a), 0.14f},
                            Quaternion::Euler(0.0f, 0.0f, a * tb::Mathf::Rad2Deg), Vector3::one()),
             Color(0.92f, 0.92f, 0.96f)});
    }
    // Depth 0.04 centred at 0.29 reaches from 0.27 to 0.31, so the line is sunk 0.01 into the top
    // and leaves no gap under it.
    parts.push_back({Mesh::RoundedBox({0.08f, 0.34f, 0.04f}, 0.02f, 2),
                     Matrix4x4::Translate({0.0f, 0.2f, 0.29f}), Color(0.22f, 0.2f, 0.3f)});
    return Merge(parts, "Dial");
}

std::shared_ptr<tb::Mesh> Gear() {
    const std::vector<Vector2> outline = toykit::Outline2D::Polar(
        [](float a) {
            // Twelve teeth with flat tops and roots, slopes between.
            const float c = std::cos(12.0f * a);
            // The factor 2.2 pushes the cosine past the clamp, which makes the flats. At a = 0 it
            // gives 2.2, clamped to 1, and a tip radius of 0.51; at 15 degrees it gives -2.2,
            // clamped to -1, and a root of 0.33.
            return 0.42f + 0.09f * std::clamp(c * 2.2f, -1.0f, 1.0f);
        },
        0.01f);
    const std::vector<std::vector<Vector2>> holes = {
        toykit::Outline2D::Polar([](float) { return 0.1f; }, 0.01f)};
    tb::ExtrudeOptions options;
    options.depth = 0.18f;
    options.bevelRadius = 0.03f;
    options.bevelSegments = 3;
    return Mesh::Extrude(outline, holes, options);
}

std::shared_ptr<tb::Mesh> SlideSlot() {
    return Mesh::RoundedBox({0.2f, 0.62f, 0.06f}, 0.03f, 2);
}

std::shared_ptr<tb::Mesh> SlideThumb() {
    return Mesh::RoundedBox({0.24f, 0.2f, 0.18f}, 0.06f, 3);
}

std::shared_ptr<tb::Mesh> Stick() {
    // The shaft is centred at half its length, so it starts at the origin, the point the joystick
    // turns about. The ball covers z from 0.38 to 0.72 and hides the shaft's end at 0.5.
    return Merge({{Mesh::Cylinder(0.06f, 0.5f, 20), YToZ({0, 0, 0.25f}), Color(0.3f, 0.3f, 0.36f)},
                  {Mesh::UvSphere(0.17f, 24, 12), Matrix4x4::Translate({0, 0, 0.55f})}},
                 "Stick");
}

std::shared_ptr<tb::Mesh> StickBase() {
    return Merge({{Mesh::Frustum(0.36f, 0.22f, 0.14f, 40), YToZ({0, 0, 0.07f})}}, "StickBase");
}

std::shared_ptr<tb::Mesh> LeverArm() {
    return Merge({{Mesh::Cylinder(0.05f, 0.7f, 16), YToZ({0, 0, 0.35f}), Color(0.85f, 0.86f, 0.9f)},
                  {Mesh::UvSphere(0.15f, 24, 12), Matrix4x4::Translate({0, 0, 0.75f})}},
                 "LeverArm");
}

std::shared_ptr<tb::Mesh> Rocker() {
    return Mesh::RoundedBox({0.7f, 0.36f, 0.18f}, 0.07f, 3);
}

std::shared_ptr<tb::Mesh> Knob() {
    return Merge({{Mesh::RoundedCylinder(0.26f, 0.22f, 0.06f, 4, 40), YToZ({0, 0, 0.11f})},
                  {Mesh::RoundedBox({0.07f, 0.26f, 0.05f}, 0.02f, 2),
                   Matrix4x4::Translate({0.0f, 0.1f, 0.23f}), Color(0.2f, 0.2f, 0.28f)}},
                 "Knob");
}

std::shared_ptr<tb::Mesh> Plunger() {
    return Merge({{Mesh::Capsule(0.11f, 0.46f, 20, 6), YToZ()}}, "Plunger");
}

std::shared_ptr<tb::Mesh> Ridge() {
    return Mesh::PillSlab(0.7f, 0.18f, 0.1f, 6);
}

std::shared_ptr<tb::Material> Plastic(Color color, float gloss) {
    // A new material for each call, so a caller may change one afterwards, as the scene does with
    // the cube's, and leave the other controls alone.
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", gloss);
    m->SetFloat("_Specular", 0.45f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.12f));
    return m;
}

namespace {

// A ratchet turning: evenly spaced hard ticks, a whole number of them to the loop.
std::shared_ptr<tb::AudioClip> Ratchet() {
    constexpr int kTicks = 12;
    constexpr float kSeconds = 0.6f;
    const auto tick = tb::Synth::ZipTick({.seed = 461, .pitch = 1.6f, .size = 0.2f});
    const std::vector<float>& t = tick->Samples();
    std::vector<float> loop(static_cast<size_t>(kSeconds * 48000.0f), 0.0f);
    for (int k = 0; k < kTicks; ++k) {
        // The loop holds 28800 samples, so ticks start 2400 apart (50 ms): k = 1 at 2400, k = 11
        // at 26400. Multiplying before dividing keeps rounding from adding up should the counts
        // stop dividing evenly.
        const size_t at = loop.size() * static_cast<size_t>(k) / kTicks;
        // Strong and weak ticks alternate. The count must stay even, or two strong ticks would
        // meet where the loop starts over.
        const float gain = k % 2 == 0 ? 1.0f : 0.7f;
        // Samples are added, not assigned, so a tick longer than the gap overlaps the next. The
        // index wraps, so the tail of the last tick sounds at the head of the loop and is not cut
        // at the seam.
        for (size_t i = 0; i < t.size(); ++i) loop[(at + i) % loop.size()] += gain * t[i];
    }
    return tb::Synth::Level("ratchet", std::move(loop), tb::Synth::SoundKind::Loop);
}

}  // namespace

Sounds MakeSounds() {
    Sounds s;
    s.softClick = tb::Synth::SoftClick({.seed = 462, .pitch = 0.9f, .name = "cube.click.soft"});
    s.hardClick = tb::Synth::HardClick({.seed = 463, .pitch = 1.1f, .name = "cube.click.hard"});
    s.penClick = tb::Synth::HardClick({.seed = 464, .pitch = 1.5f, .name = "cube.click.pen"});
    s.ratchet = Ratchet();
    s.clackOn = tb::Synth::Snap({.seed = 465, .pitch = 1.2f, .hardness = 0.8f, .name = "cube.clack.on"});
    s.clackOff = tb::Synth::Snap({.seed = 466, .pitch = 1.0f, .hardness = 0.7f, .name = "cube.clack.off"});
    s.whirr = tb::Synth::Whirr({.seed = 467, .pitch = 1.3f, .size = 0.3f, .speed = 0.6f, .seconds = 2.0f});
    s.thunk = tb::Synth::Knock({.seed = 468, .pitch = 0.8f, .hardness = 0.35f, .name = "cube.thunk"});
    return s;
}

}  // namespace Game_46::CubeArt
