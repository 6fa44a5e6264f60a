/*
 * Builds the pop board: the stage, the controller's object, every shape with its plate, bubbles
 * and shadow, and the buttons and swatches if asked for. BuildBoard sets the order: the board
 * comes first because the shapes hang under it, and the controls come last because they need both
 * the controller and the finished shapes. All the shapes are built up front and all but the first
 * are switched off. The shape buttons then ask the controller to change shape through
 * OnChange_Fidget.
 */
#include "toys/Game_64/Scene.h"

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
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/Game_64/PopShapes.h"
#include "toys/Game_64/ShapeButton.h"
#include "toys/kit/BackdropShadow.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/Weak.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/mesh/PopBubbleMesh.h"
#include "toys/kit/mesh/PopPlateMesh.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_64 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

const Vector3 kBoardPosition(0.0f, 1.12f, 0.0f);
// The largest side of a shape in the world, so every shape fits between the top of the screen
// (kept for the play overlay) and the trays.
constexpr float kShapeSize = 4.15f;

// Gives the factor from bubble units to world units, by fitting the longer side of the outline's
// bounding box to kShapeSize. An outline 10 wide and 8 high gives 4.15 / 10 = 0.415. The outline
// must have points and some extent, since the first point seeds the box and the longer side is the
// divisor.
float WorldScale(const PopShape& def) {
    Vector2 lo = def.outline.front(), hi = def.outline.front();
    for (const Vector2& p : def.outline) {
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return kShapeSize / std::max(hi.x - lo.x, hi.y - lo.y);
}

std::vector<std::shared_ptr<tb::AudioClip>> PopSounds() {
    return {
        tb::Synth::Pop({.seed = 641, .pitch = 0.74f, .wetness = 0.26f, .name = "pop.board.1"}),
        tb::Synth::Pop({.seed = 642, .pitch = 0.84f, .wetness = 0.18f, .name = "pop.board.2"}),
        tb::Synth::Pop({.seed = 643, .pitch = 0.94f, .wetness = 0.32f, .name = "pop.board.3"}),
    };
}

// Builds one shape under the parent and returns its root, which the caller shows or hides as a
// whole. The root keeps a scale of 1; the plate and each bubble carry the scale themselves, so one
// bubble mesh serves every shape. The def needs a colour for every bubble, and a ring for every
// bubble if it is tuned.
tb::SceneObject* BuildShape(const PopShape& def, tb::Transform* parent,
                            const std::shared_ptr<tb::Mesh>& bubbleMesh) {
    const toykit::PopBubbleShape bubble;
    const float scale = WorldScale(def);
    // The middle of the bubble's depth, scaled and negated. Plate and bubbles both shift by it, so
    // the shape turns over about its own mid-depth instead of swinging round the mesh's origin.
    const float mid = -0.5f * (bubble.frontZ + bubble.backZ) * scale;

    tb::SceneObject* shape = tb::SceneObject::Create(def.name, parent);
    // Facing the camera, so its bubbles' forward axes point at it.
    shape->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});

    toykit::PopPlateShape plateShape;
    plateShape.outline = def.outline;
    plateShape.holes = def.bubbles;
    // The holes take their radius and segment count from the bubble's own shape, so that their
    // rims follow the bubbles' edges. The plate is built in bubble units and scaled by its object
    // below.
    plateShape.holeRadius = bubble.HoleRadius();
    plateShape.holeSegments = bubble.segments;
    tb::SceneObject* plate = tb::SceneObject::Create(def.name + "_Plate", &shape->GetTransform());
    plate->GetTransform().SetLocalPosition({0.0f, 0.0f, mid});
    plate->GetTransform().SetLocalScale(Vector3::one() * scale);
    plate->AddComponent<tb::MeshFilter>()->SetSharedMesh(toykit::PopPlateMesh(plateShape));
    plate->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(toykit::SiliconeMaterial(def.plate));

    // The circle's bubbles are tuned, rising toward its rim; the others share the board's pops.
    const bool tuned = def.name == "Circle";
    // One clip per ring, made on demand and shared by all the bubbles of that ring.
    std::vector<std::shared_ptr<tb::AudioClip>> ringPops;
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        const Vector2 at = def.bubbles[i];
        tb::SceneObject* o =
            tb::SceneObject::Create(def.name + "_Bubble_" + std::to_string(i), &shape->GetTransform());
        o->SetLayer(kBubbleLayer);
        // The parent does not scale, so the centre is scaled here; mid already includes the scale.
        o->GetTransform().SetLocalPosition({at.x * scale, at.y * scale, mid});
        o->GetTransform().SetLocalScale(Vector3::one() * scale);
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(bubbleMesh);
        o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(toykit::SiliconeMaterial(def.colors[i], true));
        auto* collider = o->AddComponent<tb::SphereCollider>();
        // The collider is in the bubble's unscaled units. Its centre at mid-depth cancels the mid
        // offset, which puts the sphere on the shape's turning plane, so it is reached equally
        // from either side. The extra 0.1 of radius makes the bubble a little easier to hit than
        // its hole.
        collider->SetCenter({0.0f, 0.0f, 0.5f * (bubble.frontZ + bubble.backZ)});
        collider->SetRadius(bubble.HoleRadius() + 0.1f);
        auto* pop = o->AddComponent<PopCon>();
        if (tuned) {
            const auto ring = static_cast<size_t>(def.rings[i]);
            // Fills the list up to this ring, so the bubbles may come in any ring order. The pitch
            // climbs by 0.14 a ring, from 0.72 at the centre to 1.14 at ring 3.
            while (ringPops.size() <= ring) {
                const auto r = static_cast<float>(ringPops.size());
                ringPops.push_back(tb::Synth::Pop({.seed = 650u + static_cast<uint32_t>(ringPops.size()),
                                                   .pitch = 0.72f + 0.14f * r,
                                                   .wetness = 0.24f,
                                                   .name = "pop.ring." + std::to_string(ringPops.size())}));
            }
            pop->_audioDefault = ringPops[ring];
        }
    }

    const toykit::OutlineShadow shadow = toykit::MakeOutlineShadow(def.outline, 1.6f);
    // The quad is not a child of the shape, so turning the shape does not turn the shadow. It is
    // placed in world space, 3 units behind the board and a little below it, and is tied to the
    // shape only through its caster.
    tb::SceneObject* quad = toykit::AddShadowQuad(shadow, scale * 1.2f, 0.30f);
    quad->GetTransform().SetPosition(kBoardPosition + Vector3(0.22f, -0.36f, 3.0f));
    quad->AddComponent<toykit::BackdropShadow>()->caster = shape;
    return shape;
}

// Adds one picture button per shape and the swatch tray. The two lists are matched by index, so
// shapes[i] must have been built from defs[i], and defs must not be empty.
void AddControls(FidgetPopController* controller, const std::vector<PopShape>& defs,
                 const std::vector<tb::SceneObject*>& shapes) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");

    tb::RectTransform* shapeTray = toykit::ToyUi::Tray("Shapes", &canvas->GetTransform(), 400.0f, 190.0f);
    const std::array<Color, 4> panels = {
        {{1.00f, 0.56f, 0.66f}, {1.00f, 0.72f, 0.30f}, {0.36f, 0.78f, 0.70f}, {0.64f, 0.52f, 0.96f}}};
    const float step = 200.0f;
    // Centres the row on the tray: four shapes give -0.5 * 200 * 3 = -300, so the buttons stand at
    // -300, -100, 100 and 300.
    const float first = -0.5f * step * static_cast<float>(defs.size() - 1);
    for (size_t i = 0; i < defs.size(); ++i) {
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Shape_" + defs[i].name, shapeTray, {first + step * static_cast<float>(i), 0.0f}, 150.0f,
            panels[i % panels.size()], toykit::ToyUi::OutlineIcon("shape." + defs[i].name, defs[i].outline));
        // The marker and the click handler share this target. The handler captures it by value
        // because it runs long after this loop has ended.
        tb::Ref<tb::SceneObject> target(shapes[i]);
        auto* marker = button->Owner().AddComponent<ShapeButton>();
        marker->shape = target;
        tb::RectTransform* dot = toykit::ToyUi::Rect("Mark", &button->GetTransform(), {0.5f, 0.0f},
                                                     {0.5f, 0.0f}, {0.0f, -18.0f}, {16.0f, 16.0f});
        tb::Image* dotImage = dot->Owner().AddComponent<tb::Image>();
        dotImage->SetSprite(tb::Sprites::Get(tb::Icon::Circle));
        dotImage->SetColor(Color(0.55f, 0.45f, 0.70f));
        // The dot is only a sign and must not take touches.
        dotImage->SetRaycastTarget(false);
        marker->mark = &dot->Owner();
        toykit::ToyUi::OnClick(button, controller,
                               [target](FidgetPopController& c) { c.OnChange_Fidget(target.Get()); });
    }

    toykit::ToyUi::SwatchTray("Swatches", &canvas->GetTransform(), 230.0f, controller,
                              toykit::Weak(controller, &FidgetPopController::SelectColor));
}

}  // namespace

void BuildBoard(const BoardOptions& options) {
    toykit::ToyStageOptions stage;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    tb::SceneObject* board = tb::SceneObject::Create("FidgetPop");
    board->GetTransform().SetPosition(kBoardPosition);
    auto* source = toykit::AddSoundSource(*board);
    toykit::AddToyChassis(*board, {source});
    auto* controller = board->AddComponent<FidgetPopController>();
    controller->audioSource = source;
    controller->clipClick = PopSounds();
    controller->_mainCamera = camera;
    // A mask with one bit per layer: 1 << 8 = 256 lets the ray see the bubbles' layer alone.
    controller->_layerCheck = 1 << kBubbleLayer;
    controller->_rangeCheck = 30.0f;
    controller->speedRotate = 12.0f;
    controller->_autoRotate = options.autoRotate;

    const std::vector<PopShape>& defs = PopShapes();
    const std::shared_ptr<tb::Mesh> bubbleMesh = toykit::PopBubbleMesh();
    std::vector<tb::SceneObject*> shapes;
    for (const PopShape& def : defs) shapes.push_back(BuildShape(def, &board->GetTransform(), bubbleMesh));
    // The shape left active must be the one given to the controller as current on the next line;
    // both are the first in the list.
    for (size_t i = 1; i < shapes.size(); ++i) shapes[i]->SetActive(false);
    controller->_currentActive = &shapes.front()->GetTransform();

    if (options.ui) AddControls(controller, defs, shapes);
}

// Uses the defaults of BoardOptions: automatic turning, with the buttons and swatches.
void BuildScene(tb::Scene&) {
    BuildBoard({});
}

}  // namespace Game_64
