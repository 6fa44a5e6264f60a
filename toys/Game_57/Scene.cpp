/*
 * Builds the toy: a stage, a parent object with the controller and the sound, one shape and the
 * buttons. A shape starts as a flat design, an outline with bubble positions and row lengths, and
 * becomes a root that faces the camera with a plate, its bubbles and a colouring component. The
 * shapes differ in how a bubble moves: separate meshes, regions of one merged mesh, or animator
 * states. BuildShapes makes only the first shape itself and gives the controller prefabs that call
 * MakeShape when another one is chosen. Shape geometry is in design units, and the root's scale
 * brings it to world size.
 */
#include "toys/Game_57/Scene.h"

#include <algorithm>
#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/BubbleBody.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/Game_57/BubbleV2.h"
#include "toys/Game_57/ColorCustom.h"
#include "toys/Game_57/ColorCustom_MultipleColor.h"
#include "toys/Game_57/ColorCustom_SingleColor.h"
#include "toys/Game_57/ShapeDesigns.h"
#include "toys/kit/BackdropShadow.h"
#include "toys/kit/PatternTexture.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/Weak.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/OutlineShadow.h"
#include "toys/kit/mesh/PopBubbleMesh.h"
#include "toys/kit/mesh/PopPlateMesh.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_57 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

const Vector3 kBoardPosition(0.0f, 1.12f, 0.0f);
// World length of a shape's longer side; WorldScale fits each design to it.
constexpr float kShapeSize = 4.15f;
// How far ahead of the shapes their parent looks at rest: a press ~2 units off centre leans it
// about 8 degrees.
constexpr float kLookDistance = 14.0f;

// Pastel silicone, red round to violet.
constexpr std::array<Color, 6> kPastels = {{
    {1.00f, 0.66f, 0.74f},
    {1.00f, 0.78f, 0.60f},
    {1.00f, 0.91f, 0.58f},
    {0.66f, 0.90f, 0.72f},
    {0.62f, 0.80f, 1.00f},
    {0.78f, 0.68f, 1.00f},
}};

// Fits the longer side of the outline's bounding box to kShapeSize. An outline 36 wide and 30 high
// gets 4.15 / 36, about 0.115. The outline must have at least one point, and some extent to divide
// by.
float WorldScale(const ShapeDesign& def) {
    Vector2 lo = def.outline.front(), hi = def.outline.front();
    for (const Vector2& p : def.outline) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return kShapeSize / std::max(hi.x - lo.x, hi.y - lo.y);
}

// The texture scale makes one pattern tile 14 units wide and 7 high, which keeps a pattern of
// twice the width undistorted. A shape 36 units across shows about two and a half tiles side by
// side.
std::shared_ptr<tb::Material> PatternedBody(const toykit::PatternStyle& style) {
    auto material = toykit::SiliconeMaterial(Color::white());
    material->SetMainTexture(toykit::MakePatternTexture(style));
    // Plate UVs are bubble units; a shape is about 36 across.
    // The patterns are twice as wide as they are tall.
    material->SetVector("_MainTex_ST", tb::Vector4(1.0f / 14.0f, 2.0f / 14.0f, 0.0f, 0.0f));
    return material;
}

// Designs are drawn as the camera sees them; the roots face it turned 180 degrees about their
// vertical, so their own x runs the other way.
Vector2 Local(Vector2 p) {
    // A point at (3, 2) in the design becomes (-3, 2) under the root, and the root's half turn
    // puts it back at 3 as the camera sees it. Whatever is placed under a root has to go through
    // this, or it lands on the wrong side.
    return {-p.x, p.y};
}

std::vector<Vector2> LocalOutline(const std::vector<Vector2>& outline) {
    // Mirrored, and walked the other way so that it stays counter-clockwise.
    std::vector<Vector2> out;
    for (auto it = outline.rbegin(); it != outline.rend(); ++it) out.push_back(Local(*it));
    return out;
}

// Takes the hole size, the segment count and both sheet planes from the same bubble shape that the
// domes are made of, so that the rims of the holes fit the bubbles. A shape that changes its
// bubble must pass the changed one here too.
toykit::PopPlateShape PlateFor(const ShapeDesign& def, const toykit::PopBubbleShape& bubble) {
    toykit::PopPlateShape plate;
    plate.outline = LocalOutline(def.outline);
    for (const Vector2& c : def.bubbles) plate.holes.push_back(Local(c));
    plate.holeRadius = bubble.HoleRadius();
    plate.holeSegments = bubble.segments;
    plate.frontZ = bubble.frontZ;
    plate.backZ = bubble.backZ;
    return plate;
}

// The root, facing the camera (bubbles' forward axes toward it), scaled to world size, with its
// shadow on the backdrop.
tb::SceneObject* ShapeRoot(const ShapeDesign& def, tb::Transform* parent) {
    tb::SceneObject* root = Obj(def.name, parent).Euler({0.0f, 180.0f, 0.0f}).Scale(WorldScale(def));
    // Uses the outline as designed, without the mirroring, because the quad is not placed under
    // the turned root. For the same reason it needs the world scale passed in and a position in
    // world units.
    const toykit::OutlineShadow shadow = toykit::MakeOutlineShadow(def.outline, 1.6f);
    tb::SceneObject* quad = toykit::AddShadowQuad(shadow, WorldScale(def) * 1.2f, 0.30f);
    quad->SetName(def.name + "_Shadow");
    quad->GetTransform().SetPosition(kBoardPosition + Vector3(0.22f, -0.36f, 3.0f));
    quad->AddComponent<toykit::BackdropShadow>()->caster = root;
    return root;
}

std::vector<Color> RunColours(size_t runs, size_t offset) {
    std::vector<Color> out;
    // Goes round the six pastels from the offset: with offset 4 the runs take colours 4, 5, 0, 1
    // and so on.
    for (size_t i = 0; i < runs; ++i) out.push_back(kPastels[(i + offset) % kPastels.size()]);
    return out;
}

// Shapes of separate mesh bubbles: each bubble its own mesh instance, the plate a second child.
tb::SceneObject* MeshBubbleShape(const ShapeDesign& def, tb::Transform* parent,
                                 const toykit::PopBubbleShape& bubble, bool typeScale,
                                 std::shared_ptr<tb::Material> body, size_t colourOffset) {
    // Plate and bubbles are both shifted by -middle, so they stay in line with each other. With
    // the front at 0.05 and the back at -0.40 the middle is -0.175, and both children move forward
    // by 0.175.
    tb::SceneObject* root = ShapeRoot(def, parent);
    const float middle = 0.5f * (bubble.frontZ + bubble.backZ);
    // The middle plane of the sheet lies on the root, so the shape turns about its own middle.
    Obj container("Bubbles", root);
    container.At({0.0f, 0.0f, -middle});
    const std::shared_ptr<tb::Mesh> mesh = toykit::PopBubbleMesh(bubble);
    // One material is handed to all bubbles here; they get their different colours later, from the
    // colouring component on the root.
    const std::shared_ptr<tb::Material> silicone = toykit::SiliconeMaterial(Color::white(), true);
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        // The collider is centred on the sheet's middle plane, not on the dome, so it covers the
        // bubble equally well whichever side the dome stands out on. Its radius reaches 0.1 past
        // the hole.
        auto* b = Obj("Bubble_" + std::to_string(i), container)
                      .At({Local(def.bubbles[i]).x, def.bubbles[i].y, 0.0f})
                      .Layer(kBubbleLayer)
                      .Mesh(mesh, silicone)
                      .Sphere(bubble.HoleRadius() + 0.1f, {0.0f, 0.0f, middle})
                      .Add<Bubble>();
        // With the scale rule a vertex goes from z to addRange - z. As addRange is twice the
        // middle, which is front plus back, the front face lands exactly on the back face and the
        // other way round.
        b->isTypeScale = typeScale;
        // Mirrored through the sheet's middle plane, rim and wall included.
        b->addRange = 2.0f * middle;
    }
    Obj("Plate", root)
        .At({0.0f, 0.0f, -middle})
        .Mesh(toykit::PopPlateMesh(PlateFor(def, bubble)), std::move(body));
    auto* colour = root->AddComponent<ColorCustom_MultipleColor>();
    colour->_popItColor = PopItColor::Multiple;
    colour->_color = RunColours(def.rowLengths.size(), colourOffset);
    // One run for each row of the design, so a row shares a colour. This holds only while the
    // design lists its bubbles row by row, in the order in which the colours are handed out.
    colour->_Number = def.rowLengths;
    return root;
}

tb::SceneObject* MakeStar(tb::Transform* parent) {
    const ShapeDesign& def = *FindShapeDesign("Star");
    // Modelled with the front face at z = 0.05, so the default rule pushes the dome through it.
    toykit::PopBubbleShape bubble;
    bubble.frontZ = 0.05f;
    bubble.backZ = -0.40f;
    auto body = PatternedBody({.name = "star_lemon",
                               .pattern = toykit::Pattern::Dots,
                               .base = Color(1.00f, 0.95f, 0.80f),
                               .accent = Color(1.00f, 0.88f, 0.66f),
                               .seed = 57});
    tb::SceneObject* root = MeshBubbleShape(def, parent, bubble, false, body, 0);
    // MeshBubbleShape takes the material by value and moves its own copy into the plate, so this
    // pointer is still good for reading the texture.
    root->GetComponent<ColorCustom>()->_mainTexture = body->MainTexture();
    return root;
}

tb::SceneObject* MakeOctopus(tb::Transform* parent) {
    const ShapeDesign& def = *FindShapeDesign("Octopus");
    auto body = PatternedBody({.name = "octopus_lilac",
                               .pattern = toykit::Pattern::Marble,
                               .base = Color(0.90f, 0.87f, 1.00f),
                               .accent = Color(0.84f, 0.79f, 1.00f),
                               .seed = 58});
    // Uses the default bubble shape and the rule that mirrors the whole bubble, where the star
    // pushes only the part in front of its plane. Offset 4 starts the rows at blue.
    tb::SceneObject* root = MeshBubbleShape(def, parent, toykit::PopBubbleShape{}, true, body, 4);
    root->GetComponent<ColorCustom>()->_mainTexture = body->MainTexture();
    return root;
}

// One body: the plate and every dome merged into a single mesh on the root; each bubble is a
// region of it. The domes' base rings sit on the front face (z = 0), which the push mirrors
// through, so only the domes move.
tb::SceneObject* MakeHeart(tb::Transform* parent) {
    const ShapeDesign& def = *FindShapeDesign("Heart");
    toykit::PopBubbleShape bubble;
    bubble.frontZ = 0.0f;
    bubble.backZ = -0.45f;
    // The plate goes in untransformed and a copy of the one dome mesh is moved to each bubble's
    // place. The merged mesh keeps no note of which vertices came from which dome; the regions
    // find theirs again by distance.
    std::vector<tb::MeshPart> parts;
    parts.push_back({toykit::PopPlateMesh(PlateFor(def, bubble)), tb::Matrix4x4::identity()});
    const std::shared_ptr<tb::Mesh> dome = toykit::PopBubbleMesh(bubble);
    for (const Vector2& c : def.bubbles)
        parts.push_back({dome, tb::Matrix4x4::Translate({Local(c).x, c.y, 0.0f})});
    std::shared_ptr<tb::Mesh> mesh = tb::MergeMeshes(parts, "HeartBody");
    // The mesh is marked as changing because a press rewrites its vertices while the toy runs.
    mesh->MarkDynamic();

    tb::SceneObject* root = ShapeRoot(def, parent);
    const Color pink(1.00f, 0.70f, 0.80f);
    auto material = toykit::SiliconeMaterial(pink, true);
    material->SetMainTexture(tb::Texture2D::White());
    Obj(*root).Mesh(mesh, material);
    root->AddComponent<BubbleBody>();
    // Stays at the root's origin, without the -middle shift of the other shapes, because the
    // bubble positions must match the dome positions in the merged mesh on the root.
    Obj container("Bubbles", root);
    // Between the dome's base ring (1.6) and the lip's outer ring (1.72): the dome and nothing else.
    const float region = 0.5f * (bubble.radius + bubble.HoleRadius());
    // These bubbles have no mesh of their own. Each one is a collider and a centre, from which the
    // region's radius is measured.
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        auto* b = Obj("Bubble_" + std::to_string(i), container)
                      .At({Local(def.bubbles[i]).x, def.bubbles[i].y, 0.0f})
                      .Layer(kBubbleLayer)
                      .Sphere(bubble.HoleRadius() + 0.1f, {0.0f, 0.0f, 0.5f * bubble.backZ})
                      .Add<BubbleV2>();
        b->_axisCalculator = Axis::Z;
        // Radii of 1.6 and 1.72 give 1.66, which takes in the base ring and leaves out the lip.
        b->rangeCheck = region;
        // Mirrors through z = 0: a vertex at 0.9 goes to -0.9, while the base ring at 0 does not
        // move, so the dome stays joined to the plate.
        b->addRange = 0.0f;
    }
    auto* colour = root->AddComponent<ColorCustom_SingleColor>();
    colour->_popItColor = PopItColor::Single;
    // The same pink as the body material, so the colouring component hands back the colour that
    // the shape was built with.
    colour->_defaultColor = pink;
    return root;
}

// The pushed dome is the dome mirrored through the sheet's middle plane: scale z through -1 about
// it. The scale skips the few hundredths around 0, where the dome would have no normals.
tb::Animator::State PushState(const std::string& name, bool in) {
    // Has to be the same bubble shape as in MakeDinosaur, since the middle plane worked out here
    // is the one its domes are mirrored through.
    const toykit::PopBubbleShape bubble;
    const float middle = 0.5f * (bubble.frontZ + bubble.backZ);
    const std::vector<std::pair<float, float>> keys = {{0.0f, 1.0f},      {0.05f, 0.45f}, {0.09f, 0.05f},
                                                       {0.0905f, -0.05f}, {0.15f, -0.6f}, {0.25f, -1.0f}};
    std::vector<tb::AnimationCurve::Key> scale, position;
    for (const auto& [t, s] : keys) {
        // The way back uses the same times with the sign turned, so it runs from -1 to 1 and
        // starts where the push ended.
        const float v = in ? s : -s;
        scale.push_back({t, v});
        // Scaling alone would mirror about the dome's origin. The shift puts a point at v * z +
        // middle * (1 - v), which leaves z = middle in place for every v. With a middle of -0.9
        // and v = -1 the shift is -1.8, so a point at 0 ends at -1.8.
        position.push_back({t, middle * (1.0f - v)});
    }
    tb::Animator::State state;
    state.name = name;
    state.length = Bubble::kPressSeconds;
    state.loop = false;
    // Both tracks find their target by the name Dome, which must stay the name of the child that
    // MakeDinosaur makes. Linear interpolation keeps the values between the keys, so the scale
    // crosses zero only in the short step from 0.09 to 0.0905 seconds.
    state.transformTracks = {
        {"Dome", tb::Animator::TransformProperty::ScaleZ,
         tb::AnimationCurve(scale, tb::AnimationCurve::Interpolation::Linear)},
        {"Dome", tb::Animator::TransformProperty::PositionZ,
         tb::AnimationCurve(position, tb::AnimationCurve::Interpolation::Linear)},
    };
    return state;
}

tb::SceneObject* MakeDinosaur(tb::Transform* parent) {
    const ShapeDesign& def = *FindShapeDesign("Dinosaur");
    const toykit::PopBubbleShape bubble;
    const float middle = 0.5f * (bubble.frontZ + bubble.backZ);
    tb::SceneObject* root = ShapeRoot(def, parent);
    Obj container("Bubbles", root);
    container.At({0.0f, 0.0f, -middle});
    const std::shared_ptr<tb::Mesh> mesh = toykit::PopBubbleMesh(bubble);
    // Its own colouring: greens and teals by row over a spotted mint body.
    const std::array<Color, 3> greens = {
        {{0.62f, 0.88f, 0.66f}, {0.56f, 0.84f, 0.80f}, {0.78f, 0.92f, 0.60f}}};
    size_t row = 0, inRow = 0;
    for (size_t i = 0; i < def.bubbles.size(); ++i) {
        // Moves on once the current row is full: with rows of 3 and 2, bubbles 0 to 2 are in row 0
        // and bubbles 3 and 4 in row 1. Being a loop, it also steps over empty rows. Bubbles
        // beyond the last row keep one further index, which the modulo below still turns into a
        // colour.
        while (row < def.rowLengths.size() && inRow >= static_cast<size_t>(def.rowLengths[row])) {
            ++row;
            inRow = 0;
        }
        ++inRow;
        Obj o("Bubble_" + std::to_string(i), container);
        o.At({Local(def.bubbles[i]).x, def.bubbles[i].y, 0.0f})
            .Layer(kBubbleLayer)
            .Sphere(bubble.HoleRadius() + 0.1f, {0.0f, 0.0f, middle});
        // The dome is a child of the bubble, so the animation flips the dome alone and the
        // collider on the bubble stays where it is. Each dome gets its own material because the
        // colour depends on the row.
        Obj("Dome", o).Mesh(mesh, toykit::SiliconeMaterial(greens[row % greens.size()], true));
        auto* animator = o.Add<tb::Animator>();
        // A state without tracks, which leaves the dome as it was modelled until the first trigger
        // arrives.
        animator->AddState({.name = "Rest", .length = 0.1f, .loop = false});
        animator->AddState(PushState("Front", true));
        animator->AddState(PushState("Back", false));
        // The two triggers lead to opposite states. Front starts at scale 1 and Back at -1, so
        // they have to be fired in turn; the same one twice would make the dome jump back before
        // it moves.
        animator->AddTransition({.to = "Front", .trigger = "touch_front"});
        animator->AddTransition({.to = "Back", .trigger = "touch_back"});
        o.Add<Bubble>()->isUseAnimator = true;
    }
    auto body = PatternedBody({.name = "dino_mint",
                               .pattern = toykit::Pattern::Dots,
                               .base = Color(0.80f, 0.95f, 0.84f),
                               .accent = Color(0.66f, 0.88f, 0.74f),
                               .seed = 59});
    Obj("Plate", root).At({0.0f, 0.0f, -middle}).Mesh(toykit::PopPlateMesh(PlateFor(def, bubble)), body);
    // The plain component can hand out only white, so the row colours are kept in the dome
    // materials above.
    auto* colour = root->AddComponent<ColorCustom>();
    colour->_popItColor = PopItColor::Texture;
    colour->_mainTexture = body->MainTexture();
    return root;
}

// Makes four clips that differ in seed, pitch and wetness, with the pitch kept between 0.66 and
// 0.88.
std::vector<std::shared_ptr<tb::AudioClip>> PopSounds() {
    // Soft and a little wet: thick silicone snapping through.
    return {
        tb::Synth::Pop({.seed = 571, .pitch = 0.72f, .wetness = 0.30f, .name = "pop.shape.1"}),
        tb::Synth::Pop({.seed = 572, .pitch = 0.80f, .wetness = 0.22f, .name = "pop.shape.2"}),
        tb::Synth::Pop({.seed = 573, .pitch = 0.88f, .wetness = 0.36f, .name = "pop.shape.3"}),
        tb::Synth::Pop({.seed = 574, .pitch = 0.66f, .wetness = 0.18f, .name = "pop.shape.4"}),
    };
}

void AddControls(BubbleController* controller, const std::vector<FidgetTemplate>& templates) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Shapes", &canvas->GetTransform(), 400.0f, 190.0f);
    const std::array<Color, 5> panels = {{{1.00f, 0.72f, 0.52f},
                                          {1.00f, 0.56f, 0.66f},
                                          {0.40f, 0.80f, 0.62f},
                                          {0.64f, 0.52f, 0.96f},
                                          {0.44f, 0.66f, 0.96f}}};
    const float step = 180.0f;
    // Centres a row that has one button more than there are shapes. Four shapes give -2 * 180 =
    // -360, so the buttons stand at -360, -180, 0 and 180, and the colour button takes 360.
    const float first = -0.5f * step * static_cast<float>(templates.size());
    // The panel colours are indexed by shape and the last one is also the colour button's. Four
    // shapes therefore have a panel each; a fifth would share that one, and a sixth needs a longer
    // array.
    for (size_t i = 0; i < templates.size(); ++i) {
        const ShapeDesign* def = FindShapeDesign(templates[i].name);
        tb::Button* button = toykit::ToyUi::PictureButton(
            "Shape_" + templates[i].name, tray, {first + step * static_cast<float>(i), 0.0f}, 140.0f,
            panels[i],
            toykit::ToyUi::OutlineIcon("shape57." + templates[i].name,
                                       def ? def->outline : std::vector<Vector2>{}));
        // The template is copied into the handler, because the list belongs to BuildShapes and is
        // gone by the time a button is clicked.
        toykit::ToyUi::OnClick(button, controller,
                               [t = templates[i]](BubbleController& c) { c.Button_ChangeFidget(t); });
    }
    tb::Button* colours = toykit::ToyUi::PictureButton(
        "ButtonColors", tray, {first + step * static_cast<float>(templates.size()), 0.0f}, 140.0f,
        panels.back(), tb::Sprites::Get(tb::Icon::Retry));
    toykit::ToyUi::OnClick(colours, controller, &BubbleController::Button_ChangeTexture);
    toykit::ToyUi::SwatchTray("Swatches", &canvas->GetTransform(), 230.0f, controller,
                              toykit::Weak(controller, &BubbleController::Button_ChangeColor));
}

}  // namespace

// Returns null for a name it does not know. The names must also exist among the shape designs,
// since the makers use the design they look up without testing it. A new shape therefore needs a
// design, a maker and a line here.
tb::SceneObject* MakeShape(const std::string& name, tb::Transform* parent) {
    if (name == "Star") return MakeStar(parent);
    if (name == "Heart") return MakeHeart(parent);
    if (name == "Dinosaur") return MakeDinosaur(parent);
    if (name == "Octopus") return MakeOctopus(parent);
    return nullptr;
}

void BuildShapes(const ShapesOptions& options) {
    tb::Camera* camera = toykit::BuildToyStage();

    tb::SceneObject* fidget = Obj("FidgetParent").AtWorld(kBoardPosition);
    auto* source = toykit::AddSoundSource(*fidget);
    toykit::AddToyChassis(*fidget, {source});
    auto* controller = fidget->AddComponent<BubbleController>();
    controller->_audioSource = source;
    controller->_audioClip = PopSounds();
    controller->mainCamera = camera;
    // A mask with the bubble layer's bit set, not the layer's number.
    controller->_layerCheck = 1 << kBubbleLayer;
    controller->_rangeCheck = 30.0f;
    controller->_parentFidget = &fidget->GetTransform();
    // A point behind the shapes, on the side away from the camera. The parent's forward axis
    // points at it, and the half turn of each root makes the shapes face the other way, toward the
    // camera.
    controller->_PosLookDefault = kBoardPosition + Vector3(0.0f, 0.0f, kLookDistance);
    controller->_textureDefault = tb::Texture2D::White();
    controller->colors = {kPastels[0], kPastels[2], kPastels[3], kPastels[4], kPastels[5]};
    // Facing the look point, so the first lean starts from rest.
    fidget->GetTransform().LookAt(controller->_PosLookDefault);

    std::vector<FidgetTemplate> templates;
    // The prefab captures the name by value, as it may run long after this loop, when the shape is
    // first chosen. Nothing is built here, so the designs that are not shown cost no objects at
    // the start.
    for (const ShapeDesign& def : ShapeDesigns()) {
        templates.push_back({def.name, tb::Prefab([name = def.name](tb::Transform* parent) {
                                 return MakeShape(name, parent);
                             })});
    }
    tb::SceneObject* shown = MakeShape(options.first, &fidget->GetTransform());
    // An unknown first name falls back to the star, so the controller does not start without a
    // shape.
    if (!shown) shown = MakeShape("Star", &fidget->GetTransform());
    controller->_currentFidgetBubble = shown;

    if (options.ui) AddControls(controller, templates);
}

void BuildScene(tb::Scene&) {
    BuildShapes({});
}

}  // namespace Game_57
