/*
 * Builds the toy's meshes, cable material and sounds in code. Each model is a list of coloured
 * parts placed by matrices and merged into one mesh, and the plug and the socket read the same
 * PlugKind, so outline and pins agree between them. Reach and Grown widen an outline for the
 * socket's rim, while PinPart makes both the pins and their slightly larger holes. Sounds are
 * synthesised from fixed seeds, with small pitch steps between the variants.
 */
#include "toys/Plug/PlugArt.h"

#include <algorithm>
#include <string>

#include "platform/audio/synth/Synth.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/Plug/PlugKinds.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/pictures/LineTextures.h"

namespace Plug {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace ProceduralMesh = tb::ProceduralMesh;

constexpr float kBodyDepth = 0.21f;
constexpr float kPinLength = 0.11f;

// The distance from the origin to the farthest point, or 0 for an empty outline.
float Reach(const std::vector<Vector2>& outline) {
    float r = 0.0f;
    for (const Vector2& p : outline) r = std::max(r, p.Magnitude());
    return r;
}

// Scales about the origin so that the farthest point moves out by exactly `by`; nearer points move
// less. With a reach of 0.105 and `by` 0.04, k is about 1.38, so a point 0.05 out lands at 0.069.
// The floor under the divisor keeps k finite when the reach is 0.
std::vector<Vector2> Grown(const std::vector<Vector2>& outline, float by) {
    const float k = (Reach(outline) + by) / std::max(Reach(outline), 1e-4f);
    std::vector<Vector2> out = outline;
    for (Vector2& p : out) p = p * k;
    return out;
}

Color Toward(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A pin or its hole as a part pointing along +Z, centred at `z`, `length` long.
MeshPart PinPart(const PinShape& pin, float grow, float z, float length, Color color, int subMesh) {
    // `grow` widens the pin but leaves its centre alone, so a hole stays concentric with its pin.
    // The quarter turn about X lays the cylinder's axis along Z. The edge rounding may not exceed
    // half the length: a hole of radius 0.025 and length 0.004 would ask for 0.01 and gets 0.002.
    if (pin.round) {
        const float r = pin.size.x * grow;
        return {ProceduralMesh::RoundedCylinder(r, length, std::min(r * 0.4f, length * 0.5f), 2, 16),
                Matrix4x4::TRS({pin.at.x, pin.at.y, z}, Quaternion::Euler(90, 0, 0), Vector3::one()), color,
                subMesh};
    }
    // The rounding follows the smallest side, which for a hole is its 0.004 length, giving 0.0012.
    const Vector3 size(pin.size.x * grow, pin.size.y * grow, length);
    return {ProceduralMesh::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.3f, 2),
            Matrix4x4::Translate({pin.at.x, pin.at.y, z}), color, subMesh};
}

}  // namespace

std::shared_ptr<tb::Mesh> PlugModel(const PlugKind& kind) {
    tb::ExtrudeOptions body;
    body.depth = kBodyDepth;
    body.bevelRadius = 0.045f;
    const std::vector<std::vector<Vector2>> noHoles;
    std::vector<MeshPart> parts = {
        {ProceduralMesh::Extrude(kind.outline, noHoles, body),
         Matrix4x4::Translate({0, 0, -0.01f - kBodyDepth / 2}), kind.color, 0},
        // The sleeve the cable leaves the back through.
        {ProceduralMesh::Frustum(0.046f, 0.034f, 0.1f, 20),
         Matrix4x4::TRS({0, 0, -0.01f - kBodyDepth - 0.04f}, Quaternion::Euler(-90, 0, 0), Vector3::one()),
         Toward(kind.color, toykit::ToyPalette::Ink, 0.25f), 0},
    };
    for (const PinShape& pin : kind.pins) {
        // Half the length as centre makes the pin run from z = 0 to 0.11. Submesh 1 lets the pins
        // take a material other than the body's.
        parts.push_back(PinPart(pin, 1.0f, kPinLength / 2, kPinLength, Color::white(), 1));
    }
    return tb::MergeMeshes(parts, kind.PlugName());
}

std::shared_ptr<tb::Mesh> SocketModel(const PlugKind& kind) {
    const Color rim = Toward(kind.color, Color::white(), 0.35f);
    const Color plate = Toward(Toward(kind.color, Color::white(), 0.55f), toykit::ToyPalette::Ink, 0.18f);
    const Color hole(0.10f, 0.08f, 0.14f);
    tb::ExtrudeOptions rimShape;
    rimShape.depth = 0.035f;
    rimShape.bevelRadius = 0.012f;
    tb::ExtrudeOptions plateShape;
    plateShape.depth = 0.02f;
    const std::vector<std::vector<Vector2>> rimHole = {kind.outline};
    const std::vector<std::vector<Vector2>> noHoles;
    // The rim is cut with the kind's own outline and the plate fills that opening. The plate's
    // centre at 0.028 and depth of 0.02 put its front at z = 0.018, recessed behind the rim's
    // front at 0.
    std::vector<MeshPart> parts = {
        {ProceduralMesh::Extrude(Grown(kind.outline, 0.04f), rimHole, rimShape),
         Matrix4x4::Translate({0, 0, rimShape.depth / 2}), rim, 0},
        {ProceduralMesh::Extrude(kind.outline, noHoles, plateShape),
         Matrix4x4::Translate({0, 0, 0.018f + plateShape.depth / 2}), plate, 0},
    };
    // Holes are thin dark parts, not cuts. Centred at 0.0165 and 0.004 long, they span 0.0145 to
    // 0.0185: just proud of the plate's front at 0.018, so they show, and sunk 0.0005 into it, so
    // no gap opens.
    for (const PinShape& pin : kind.pins) parts.push_back(PinPart(pin, 1.25f, 0.0165f, 0.004f, hole, 0));
    return tb::MergeMeshes(parts, kind.SocketName());
}

std::shared_ptr<tb::Mesh> StripModel(float depth, float height, float width, const std::vector<float>& bays) {
    const Color body(0.80f, 0.93f, 0.88f);
    const Color bay = Toward(body, toykit::ToyPalette::Ink, 0.12f);
    // Parts centred on this plane are half buried in the block. The switch and light are measured
    // down from the top edge, so they keep their place there when the height changes.
    const float face = -depth / 2;
    std::vector<MeshPart> parts = {
        {ProceduralMesh::RoundedBox({depth, height, width}, 0.06f, 4), Matrix4x4::identity(), body, 0},
        // The rocker switch and its light, above the sockets.
        {ProceduralMesh::RoundedBox({0.05f, 0.08f, 0.15f}, 0.02f, 3),
         Matrix4x4::TRS({face - 0.01f, height / 2 - 0.14f, 0.02f}, Quaternion::Euler(0, 0, 12),
                        Vector3::one()),
         Color(1.0f, 0.42f, 0.45f), 0},
        {ProceduralMesh::UvSphere(0.018f, 12, 6), Matrix4x4::Translate({face, height / 2 - 0.14f, -0.13f}),
         Color(0.55f, 1.0f, 0.6f), 0},
    };
    for (float y : bays) {
        // Half of the 0.012 thickness shows in front of the face.
        parts.push_back({ProceduralMesh::RoundedBox({0.012f, 0.27f, 0.3f}, 0.005f, 2),
                         Matrix4x4::Translate({face, y, 0.0f}), bay, 0});
    }
    return tb::MergeMeshes(parts, "Strip");
}

std::shared_ptr<tb::Material> CableMaterial(Color color) {
    auto m = tb::Material::Create("Sprite");
    m->SetMainTexture(toykit::CableShadingTexture());
    m->SetColor("_Color", Toward(color, toykit::ToyPalette::Ink, 0.12f));
    return m;
}

std::vector<std::shared_ptr<tb::AudioClip>> PlugInSounds() {
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    for (int k = 0; k < 3; ++k) {
        const auto seed = static_cast<uint32_t>(7300 + 10 * k);
        const auto click =
            tb::Synth::HardClick({.seed = seed, .pitch = 0.85f + 0.1f * static_cast<float>(k)});
        const auto clunk = tb::Synth::Knock({.seed = seed + 1,
                                             .pitch = 0.55f + 0.06f * static_cast<float>(k),
                                             .hardness = 0.45f,
                                             .seconds = 0.25f});
        // The latch clicks, then the plug's body knocks home against the socket a moment later.
        const size_t delay = 48000 * 14 / 1000;
        // The delay is 672 samples, 14 ms at 48 kHz. The buffer must hold whichever ends later,
        // the click or the delayed clunk, or the second loop would write past its end.
        std::vector<float> mix(std::max(click->Samples().size(), clunk->Samples().size() + delay), 0.0f);
        for (size_t i = 0; i < click->Samples().size(); ++i) mix[i] += click->Samples()[i];
        for (size_t i = 0; i < clunk->Samples().size(); ++i) mix[i + delay] += 0.8f * clunk->Samples()[i];
        clips.push_back(tb::Synth::Level("plug.in." + std::to_string(k + 1), std::move(mix)));
    }
    return clips;
}

std::vector<std::shared_ptr<tb::AudioClip>> PlugOutSounds() {
    std::vector<std::shared_ptr<tb::AudioClip>> clips;
    for (int k = 0; k < 2; ++k) {
        // These seeds, 7350 and 7351, stay clear of the plug-in sounds' 7300 to 7321.
        clips.push_back(tb::Synth::Pop({.seed = static_cast<uint32_t>(7350 + k),
                                        .pitch = 1.15f + 0.12f * static_cast<float>(k),
                                        .wetness = 0.05f,
                                        .seconds = 0.1f,
                                        .name = "plug.out." + std::to_string(k + 1)}));
    }
    return clips;
}

}  // namespace Plug
