/*
 * Builds the whole toy in code: the stage, the needle, the buttons and one level template a shape
 * for the controller. BuildCandy designs the shapes and makes their meshes up front, but places no
 * candy. A template does that when it is called, through MakeLevel, which hangs a fresh set of
 * pieces, a tray and a lid under the given parent. The pieces on one side and the needle with its
 * painter on the other meet through kPieceTag, kPieceLayer and kTipZ, so both sides have to use
 * the same values.
 */
#include "toys/GameAdd_Candy/Scene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintableTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/GameAdd_Candy/BoxCandy.h"
#include "toys/GameAdd_Candy/CandyArt.h"
#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/LineBreak.h"
#include "toys/GameAdd_Candy/Needle.h"
#include "toys/GameAdd_Candy/Piece.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/TipPainter.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Candy {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

// Relative to the parent a template receives, not to the world.
constexpr Vector3 kCandyAt{0.0f, 0.35f, 0.0f};
constexpr int kScratchTexels = 768;

// What every level of one shape shares: its design, its pieces' meshes and its pictures (made
// when the first level of it is, kept for the scene).
struct CandyKit {
    CandyDesign design;
    std::shared_ptr<tb::Mesh> centre;
    // Entry k is the mesh of design.outer[k]. MakeLevel pairs the two by index, so they must have
    // the same length and order.
    std::vector<std::shared_ptr<tb::Mesh>> outer;
    std::shared_ptr<tb::Mesh> tray, lid;
    std::shared_ptr<tb::Material> kraft, label;
    std::shared_ptr<tb::Texture> toffee;
};

// The count handed to DesignCandy. The switch has no default, which lets a compiler warn about a
// shape without a case; the last return covers values outside the enum.
int PiecesOf(CandyShape shape) {
    switch (shape) {
        case CandyShape::Heart:
            return 5;
        case CandyShape::Star:
            return 5;
        case CandyShape::Flower:
            return 6;
        case CandyShape::Fish:
            return 4;
    }
    return 5;
}

void AddPiece(tb::Transform& candy, const std::string& name, const CandyPieceDesign& design,
              const std::shared_ptr<tb::Mesh>& mesh, const std::shared_ptr<tb::Material>& material,
              bool centre) {
    toykit::Obj piece(name, &candy);
    // The piece's origin is its centroid, so it shrinks and twists about that point, and its
    // offset from the candy's centre gives the direction in which an outer piece slides away.
    piece.At({design.centroid.x, design.centroid.y, 0.0f})
        .Layer(kPieceLayer)
        .Tag(kPieceTag)
        .Mesh(mesh, material);
    piece.Add<tb::MeshCollider>()->SetSharedMesh(mesh);
    // All stretches of the design go into this single LineBreak, so the piece gets one entry in
    // its _lines, and wearing it through means erasing the points of every stretch.
    auto* line = piece.Add<LineBreak>();
    // Points become local to the piece: (0.5, 0.2) with a centroid of (0.3, 0.1) is stored as
    // (0.2, 0.1, kTipZ). The z equals the needle's own, so with the candy's parent unmoved at the
    // origin the reach test compares x and y alone.
    for (const std::vector<Vector2>& l : design.lines) {
        // One line a piece: at the needle's height over the top, around the piece's own centre.
        for (const Vector2& p : l)
            line->_lines.emplace_back(p.x - design.centroid.x, p.y - design.centroid.y, kTipZ);
    }
    auto* p = piece.Add<Piece>();
    p->IsPieceCenter = centre;
    p->_lineBreaks = {line};
}

tb::SceneObject* MakeLevel(const std::shared_ptr<CandyKit>& kit, tb::Transform* parent) {
    const CandyDesign& d = kit->design;
    // The pictures wait for the first level of the shape, and later levels reuse them through the
    // kit.
    if (!kit->toffee) kit->toffee = CandyArt::ToffeeTexture(d);
    if (!kit->kraft) kit->kraft = CandyArt::KraftMaterial();
    if (!kit->label) kit->label = CandyArt::LidLabelMaterial(d);
    toykit::Obj root(std::string("Candy_") + ShapeName(d.shape), parent);
    root.At(kCandyAt);
    auto* box = root.Add<BoxCandy>();
    // Each level gets its own scratch texture, fully transparent at first. Kept in the kit, it
    // would show old scratches on a new candy. The toffee material refers to it, so that is made
    // anew for each level too.
    box->scratches =
        std::make_shared<tb::PaintableTexture>(kScratchTexels, kScratchTexels, Color(1, 1, 1, 0));
    const auto toffee = CandyArt::ToffeeMaterial(kit->toffee, box->scratches->GetTexture());
    AddPiece(root.Transform(), "Centre", d.centre, kit->centre, toffee, true);
    for (size_t k = 0; k < d.outer.size(); ++k)
        AddPiece(root.Transform(), "Outer_" + std::to_string(k), d.outer[k], kit->outer[k], toffee, false);
    // Negative z is towards the camera: the lid at -0.42 stands in front of the toffee's top at
    // -0.11, and the tray at 0.02 lies behind it.
    tb::SceneObject* tray = toykit::Obj("Tray", root).At({0, 0, 0.02f}).Mesh(kit->tray, kit->kraft);
    tb::SceneObject* lid = toykit::Obj("Lid", root).At({0, 0, -0.42f}).Get();
    lid->AddComponent<tb::MeshFilter>()->SetSharedMesh(kit->lid);
    // The order follows the submeshes of the lid mesh, so the label goes on the second one.
    lid->AddComponent<tb::MeshRenderer>()->SetSharedMaterials({kit->kraft, kit->label, kit->kraft});
    box->_obj_Nap = lid;
    box->_obj_Day = tray;
    return root.Get();
}

tb::SceneObject* BuildNeedle() {
    toykit::Obj needle("Needle");
    // The z matters most here: OnMove keeps it for good, which leaves the tip 0.01 in front of the
    // candy's top. The x and y are only the resting place before the first move.
    needle.AtWorld({1.05f, -1.25f, kTipZ});
    auto* body = needle.Add<tb::Rigidbody>();
    // Needle sets the position itself, so forces must not move the body; it is there for the
    // trigger events.
    body->SetIsKinematic(true);
    needle.Sphere(0.05f).Trigger();
    tb::SceneObject* point = toykit::Obj("Point", needle).Get();
    // Scale 0 matches the OnHiding state the needle begins in; the first touch scales the model up
    // to 1.
    tb::SceneObject* model =
        toykit::Obj("Model", needle).Scale(0.0f).Mesh(CandyArt::NeedleMesh(), CandyArt::SteelMaterial());
    // A thin, sugary scratch: a fine point over hard candy.
    tb::AudioSource* scratch = toykit::AddSoundSource(*needle.Get(),
                                                      tb::Synth::Scratch({.seed = 651,
                                                                          .pitch = 1.15f,
                                                                          .size = 0.05f,
                                                                          .grit = 0.8f,
                                                                          .loop = true,
                                                                          .name = "candy.scratch"}),
                                                      {.loop = true, .volume = 0.0f});
    needle.Add<toykit::SoundSwitchFollower>()->sources = {scratch};
    auto* painter = needle.Add<toykit::TipPainter>();
    painter->tip = &point->GetTransform();
    // Layer 8 alone, a mask of 256, so the painter's search passes over whatever is on other
    // layers.
    painter->layerMask = 1 << kPieceLayer;
    painter->brush = tb::Brush{.radius = 2.4f, .hardness = 0.55f, .color = Color(1.0f, 0.98f, 0.92f, 0.9f)};
    // Paint keeps to the same limits as wear: a piece that is already breaking, or one from
    // another level, takes no marks.
    painter->accepts = [](const tb::RaycastHit& hit) {
        const Piece* piece = toykit::PointerPick::Component<Piece>(hit);
        return piece && !piece->isBreak && piece->IsInLevelInPlay();
    };
    auto* n = needle.Add<Needle>();
    n->_audioSource = scratch;
    n->_tagPiece = kPieceTag;
    n->_point = &point->GetTransform();
    n->_needleModel = &model->GetTransform();
    n->p3DHitNearby = painter;
    return needle.Get();
}

tb::Button* LevelButton(const char* name, tb::Transform* canvas, Color color, tb::Icon icon) {
    return toykit::ToyUi::PictureButton(name, canvas, {0.0f, -640.0f}, 220.0f, color, tb::Sprites::Get(icon));
}

}  // namespace

void BuildScene(tb::Scene&) {
    // The empty braces keep the default list, so the scene gets all of kShapes.
    BuildCandy({});
}

void BuildCandy(const CandyOptions& options) {
    tb::SceneObject* root = tb::SceneObject::Create("CandyChallenge");
    tb::AudioSource* crackSource = toykit::AddSoundSource(*root);
    toykit::AddToyChassis(*root, {crackSource});

    toykit::ToyStageOptions stage;
    // The camera looks straight along z, so the needle's plane at -0.12 lies 9.88 in front of it.
    stage.cameraPosition = {0.0f, 0.0f, -10.0f};
    stage.lookAt = {0.0f, 0.0f, 0.0f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(1.0f, 0.93f, 0.86f);
    stage.bottom = Color(0.98f, 0.82f, 0.76f);
    stage.lightEuler = {28.0f, 24.0f, 0.0f};
    // The needle's shadow on the toffee shows how near its tip is.
    stage.shadowStrength = 0.35f;
    // BuildNeedle sets no camera on the needle, which looks up the main one in its Start, so a
    // camera has to exist by then.
    toykit::BuildToyStage(stage);

    auto* controller = root->AddComponent<CandyChallengeController>();
    controller->_audioSource = crackSource;
    // A low, sugary crack: glass-like, but duller and deeper.
    controller->_audioCrack =
        tb::Synth::GlassCrack({.seed = 652, .pitch = 0.55f, .seconds = 0.5f, .name = "candy.crack"});
    for (CandyShape shape : options.shapes) {
        // Shared ownership, because the template captures the kit and outlives this loop; the
        // levels it makes read the same design and meshes.
        auto kit = std::make_shared<CandyKit>();
        kit->design = DesignCandy(shape, PiecesOf(shape));
        kit->centre = CandyArt::PieceMesh(kit->design.centre, kit->design.radius);
        for (const CandyPieceDesign& piece : kit->design.outer)
            kit->outer.push_back(CandyArt::PieceMesh(piece, kit->design.radius));
        kit->tray = CandyArt::TrayMesh();
        kit->lid = CandyArt::LidMesh();
        // Nothing is built yet: the lambda only stores the recipe. Templates are added in the
        // order of options.shapes.
        controller->_templates.emplace_back([kit](tb::Transform* parent) { return MakeLevel(kit, parent); });
    }
    controller->_obj_needle = BuildNeedle();

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("CandyCanvas");
    // LevelButton puts Next and Reset at the same spot and size, so the two would cover each other
    // if both were shown at once.
    controller->_btn_Next =
        LevelButton("Next", &canvas->GetTransform(), Color(0.42f, 0.80f, 0.46f), tb::Icon::ArrowRight);
    controller->_btn_Reset =
        LevelButton("Reset", &canvas->GetTransform(), Color(1.0f, 0.60f, 0.30f), tb::Icon::Retry);
}

}  // namespace GameAdd_Candy
