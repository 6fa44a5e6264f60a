/*
 * Builds the whole toy in code: stage, sheet root with its controller, plate, grid of bubbles,
 * backdrop shadow and optional colour swatches. A single list of hole centres places both the
 * holes in the plate and the bubbles, so the two always line up. Plate and bubbles are children of
 * the root, which the controller rotates, so they turn as one. The controller finds bubbles by
 * layer and tells them apart by name, so both must be set here as it expects.
 */
#include "toys/Game_63/Scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_63/Poppop.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/kit/BackdropShadow.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/Weak.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/mesh/PopBubbleMesh.h"
#include "toys/kit/mesh/PopPlateMesh.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_63 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// Bubble units: the sheet's plate and bubbles are modelled at this scale around the push
// constants (front face at -0.6, middle at -0.9), then shrunk to world size.
constexpr float kPitch = 4.4f;
// Border between the outermost holes and the plate's edge, in bubble units.
constexpr float kMargin = 1.1f;
// Neighbouring bubbles end up 4.4 * 0.155 = 0.682 world units apart.
constexpr float kWorldScale = 0.155f;
// The sheet's middle plane sits on the root, so the sheet turns about its own middle.
constexpr float kMidDepth = 0.9f * kWorldScale;

// One colour per row from the top, starting over after the sixth.
constexpr std::array<Color, 6> kRainbow = {{
    {1.00f, 0.36f, 0.42f},
    {1.00f, 0.60f, 0.26f},
    {1.00f, 0.84f, 0.30f},
    {0.42f, 0.84f, 0.46f},
    {0.36f, 0.62f, 1.00f},
    {0.66f, 0.47f, 0.96f},
}};

// Three variants with fixed seeds; the controller plays a random one for each accepted press.
std::vector<std::shared_ptr<tb::AudioClip>> PopSounds() {
    // Low and a little wet: a silicone dome snapping through, not a plastic click.
    return {
        tb::Synth::Pop({.seed = 631, .pitch = 0.78f, .wetness = 0.22f, .name = "pop.sheet.1"}),
        tb::Synth::Pop({.seed = 632, .pitch = 0.88f, .wetness = 0.30f, .name = "pop.sheet.2"}),
        tb::Synth::Pop({.seed = 633, .pitch = 0.70f, .wetness = 0.16f, .name = "pop.sheet.3"}),
    };
}

}  // namespace

void BuildSheet(const SheetOptions& options) {
    // Zero or negative counts become 1, so there is at least one bubble and the plate's size never
    // goes negative.
    const int columns = std::max(1, options.columns);
    const int rows = std::max(1, options.rows);
    tb::Camera* camera = toykit::BuildToyStage();

    // The plate's holes and the bubble mesh both take their radius and segment count from this
    // shape, so the rims fit the holes.
    const toykit::PopBubbleShape bubble;
    const float holeRadius = bubble.HoleRadius();
    // Half the span between the outer centres, plus a hole's radius and the border. Six columns
    // span 5 * 4.4 = 22, so the first term is 11.
    const Vector2 half(0.5f * static_cast<float>(columns - 1) * kPitch + holeRadius + kMargin,
                       0.5f * static_cast<float>(rows - 1) * kPitch + holeRadius + kMargin);

    tb::SceneObject* sheet = tb::SceneObject::Create("Sheet");
    // Seen from the camera at first, so the first turn goes from 180° to 0°.
    sheet->GetTransform().SetPosition({0.0f, 0.45f, 0.0f});
    sheet->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto* source = toykit::AddSoundSource(*sheet);
    toykit::AddToyChassis(*sheet, {source});
    auto* controller = sheet->AddComponent<PoppopController>();
    controller->audioSource = source;
    controller->clipClick = PopSounds();
    // Needed for more than picking: the bubbles read this camera to tell whether they are seen
    // from the front or from behind.
    controller->_mainCamera = camera;
    // The mask is a bit per layer, not the layer's number, so the ray meets only the bubble layer.
    controller->_layerCheck = 1 << kBubbleLayer;
    controller->_rangeCheck = 30.0f;

    // Local +x of the root points to the camera's left while the sheet faces it.
    std::vector<Vector2> centres;
    // Filled row by row; the bubble loop below relies on this order when it reads index r *
    // columns + c.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // With six columns, column 0 sits at x = 11 and column 5 at -11, which puts column 0
            // on the camera's left at the start. Row 0 is at the top.
            centres.emplace_back((0.5f * static_cast<float>(columns - 1) - static_cast<float>(c)) * kPitch,
                                 (0.5f * static_cast<float>(rows - 1) - static_cast<float>(r)) * kPitch);
        }
    }

    toykit::PopPlateShape plateShape;
    plateShape.outline = toykit::Outline2D::RoundedRect(half, 3.2f, 0.35f);
    plateShape.holes = centres;
    plateShape.holeRadius = holeRadius;
    plateShape.holeSegments = bubble.segments;
    tb::SceneObject* plate = tb::SceneObject::Create("Plate", &sheet->GetTransform());
    // The plate's middle at z = -0.9 becomes -0.1395 once scaled, and this offset of 0.1395 brings
    // it back to the root's plane.
    plate->GetTransform().SetLocalPosition({0.0f, 0.0f, kMidDepth});
    plate->GetTransform().SetLocalScale(Vector3::one() * kWorldScale);
    plate->AddComponent<tb::MeshFilter>()->SetSharedMesh(toykit::PopPlateMesh(plateShape));
    plate->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(
        toykit::SiliconeMaterial(Color(0.84f, 0.79f, 1.0f)));

    // One mesh serves as the starting shape for the whole grid; each bubble later deforms its own
    // instance taken from its filter.
    const std::shared_ptr<tb::Mesh> bubbleMesh = toykit::PopBubbleMesh(bubble);
    // One material per row, shared until a swatch recolours a bubble.
    std::vector<std::shared_ptr<tb::Material>> rowMaterials;
    for (int r = 0; r < rows; ++r) {
        rowMaterials.push_back(
            toykit::SiliconeMaterial(kRainbow[static_cast<size_t>(r) % kRainbow.size()], true));
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Vector2 at = centres[static_cast<size_t>(r * columns + c)];
            // The names must be unique: the controller compares them to spot a repeated press and
            // to count different bubbles, so two with the same name would count as one.
            tb::SceneObject* o = tb::SceneObject::Create(
                "Bubble_" + std::to_string(r) + "_" + std::to_string(c), &sheet->GetTransform());
            o->SetLayer(kBubbleLayer);
            // The root itself is unscaled, so centres are converted to world size here, at the
            // same depth as the plate.
            o->GetTransform().SetLocalPosition(Vector3(at.x * kWorldScale, at.y * kWorldScale, kMidDepth));
            o->GetTransform().SetLocalScale(Vector3::one() * kWorldScale);
            o->AddComponent<tb::MeshFilter>()->SetSharedMesh(bubbleMesh);
            o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(rowMaterials[static_cast<size_t>(r)]);
            // Around both the dome and its pushed mirror image, and clear of the neighbours.
            auto* collider = o->AddComponent<tb::SphereCollider>();
            // Centre and radius are in bubble units, as the object's own scale shrinks the
            // collider along with the mesh.
            collider->SetCenter({0.0f, 0.0f, 0.5f * (bubble.frontZ + bubble.backZ)});
            collider->SetRadius(holeRadius + 0.1f);
            o->AddComponent<Poppop>();
        }
    }

    // A soft shadow on the backdrop, beyond the reach of the turning sheet.
    const toykit::OutlineShadow shadow = toykit::MakeOutlineShadow(plateShape.outline, 1.6f);
    tb::SceneObject* shadowQuad = toykit::AddShadowQuad(shadow, kWorldScale * 1.2f, 0.30f);
    shadowQuad->GetTransform().SetPosition(sheet->GetTransform().Position() + Vector3(0.22f, -0.36f, 3.0f));
    shadowQuad->AddComponent<toykit::BackdropShadow>()->caster = sheet;

    // The swatches act on the bubble hit last, so they change nothing until one has been touched.
    if (options.swatches) {
        tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
        toykit::ToyUi::SwatchTray("Swatches", &canvas->GetTransform(), 230.0f, controller,
                                  toykit::Weak(controller, &PoppopController::SelectColor));
    }
}

void BuildScene(tb::Scene&) {
    BuildSheet({});
}

}  // namespace Game_63
