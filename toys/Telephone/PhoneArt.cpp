/*
 * Generates the telephone's meshes and key sounds from numbers alone. The handset and coil are
 * part lists, each part with its own matrix, merged into one mesh, while a key is a single
 * cylinder. Scene code relies on the sizes chosen here.
 */
#include "toys/Telephone/PhoneArt.h"

#include <array>
#include <string>
#include <vector>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/sound/SoundLayers.h"

namespace Telephone::PhoneArt {

namespace {

using tb::Matrix4x4;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

}  // namespace

std::shared_ptr<tb::Mesh> Handset() {
    const std::vector<Vector3> spine = {
        {0, 0.0f, -1.2f}, {0, 0.1f, -0.75f}, {0, 0.15f, 0.0f}, {0, 0.1f, 0.75f}, {0, 0.0f, 1.2f}};
    const std::vector<Vector2> profile = toykit::Outline2D::RoundedRect({0.13f, 0.25f}, 0.11f, 0.02f);
    // The cups sit 0.12 below the grip's ends, just inside its tips at z -1.2 and 1.2.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Sweep(profile, tb::SweepPath::Smooth(spine, 10)), Matrix4x4::identity()},
        {Mesh::RoundedCylinder(0.4f, 0.3f, 0.12f, 5, 36), Matrix4x4::Translate({0, -0.12f, -1.1f})},
        {Mesh::RoundedCylinder(0.37f, 0.28f, 0.11f, 5, 36), Matrix4x4::Translate({0, -0.12f, 1.1f})},
    };
    return tb::MergeMeshes(parts, "Handset");
}

std::shared_ptr<tb::Mesh> Coil() {
    constexpr float kTurns = 22.0f;
    // A rise of 1/22 per turn over 22 turns gives length 1, so PhoneCord can use a distance
    // directly as z scale. The quarter turn lays the coil along z.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Tube(tb::SweepPath::Helix(0.075f, 1.0f / kTurns, kTurns, 12), 0.022f, 8),
         Matrix4x4::Rotate(tb::Quaternion::Euler(90.0f, 0.0f, 0.0f))},
    };
    return tb::MergeMeshes(parts, "Coil");
}

std::shared_ptr<tb::Mesh> Key() {
    // Twice kKeyTop is the full height, 0.16, which puts the top at kKeyTop above the middle.
    return Mesh::RoundedCylinder(0.25f, 2.0f * kKeyTop, 0.06f, 4, 32);
}

std::shared_ptr<tb::AudioClip> KeyClick(char key) {
    using toykit::SoundLayers::Layer;
    // The character code separates the keys' seeds: '5' is 53, giving 2553.
    const auto seed = static_cast<uint32_t>(2500 + key);
    const std::array<Layer, 2> layers = {{
        {tb::Synth::HardClick({.seed = seed, .pitch = 1.6f, .seconds = 0.035f}), 0.0f, 0.9f},
        {tb::Synth::KeyBeep({.seed = seed + 1, .key = key, .seconds = 0.12f}), 0.01f, 0.35f},
    }};
    return toykit::SoundLayers::Mix(std::string("phone.key.") + key, layers);
}

}  // namespace Telephone::PhoneArt
