/*
 * Builds the whole toy in code: camera and light, the board with its slate and frame, the movable
 * chalk, and the tray of controls. BuildScene creates the chalk before the slate and the tray,
 * because both keep a pointer to its ChalkMove. One paintable canvas joins the marks to the
 * picture: ChalkMarks holds it, and the slate's material shows its texture as a decal. The mesh
 * helpers take their sizes from kSlateWidth, kSlateHeight and kBar, so the frame, ledge and loose
 * chalk follow a change of slate size. Object names matter too, since the scripted player and the
 * tour find the controls by path.
 */
#include "toys/Chalk/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintableTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/Chalk/ChalkArt.h"
#include "toys/Chalk/ChalkMarks.h"
#include "toys/Chalk/ChalkMove.h"
#include "toys/Chalk/ChalkTray.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/ui/ToyUi.h"

namespace Chalk {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

constexpr float kBar = 0.3f;  // the frame's width and depth

// White, yellow, pink, blue, green and orange sticks of chalk: soft, powdery shades.
constexpr std::array<Color, 6> kChalkColors = {{
    {0.97f, 0.97f, 0.95f},
    {1.00f, 0.92f, 0.45f},
    {1.00f, 0.62f, 0.76f},
    {0.52f, 0.76f, 1.00f},
    {0.56f, 0.90f, 0.56f},
    {1.00f, 0.66f, 0.36f},
}};

// A flat quad facing the camera (-Z), UVs (0, 0) at its bottom-left corner.
std::shared_ptr<tb::Mesh> SlateQuad(float width, float height) {
    auto mesh = tb::Mesh::Create("Slate");
    const float w = width * 0.5f, h = height * 0.5f;
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The decal shows where the vertices' alpha is 1.
    mesh->SetColors(std::vector<Color>(4, Color::white()));
    // Both triangles run clockwise as seen from -Z, which agrees with the normals set above.
    // Reversing the order would turn the quad's face away from the camera.
    mesh->SetTriangles({0, 3, 2, 0, 2, 1});
    // Tangents derive from positions, normals, UVs and triangles, so this comes after all of them
    // are set.
    mesh->RecalculateTangents();
    return mesh;
}

// Four rounded bars round the slate, the grain running along each, and a ledge for the chalk.
std::shared_ptr<tb::Mesh> FrameMesh() {
    // Centre lines of the bars, half a bar outside the slate's edges: 2.48 + 0.15 = 2.63 across
    // and 3.55 + 0.15 = 3.70 up.
    const float halfW = kSlateWidth * 0.5f + kBar * 0.5f, halfH = kSlateHeight * 0.5f + kBar * 0.5f;
    // The horizontal bars are 4.96 + 0.6 = 5.56 long and so cover the corners. The side bars are
    // only as long as the slate is high and fit between them.
    const auto across = tb::ProceduralMesh::RoundedBox({kSlateWidth + 2 * kBar, kBar, kBar}, 0.07f, 4);
    const auto down = tb::ProceduralMesh::RoundedBox({kSlateHeight, kBar, kBar}, 0.07f, 4);
    const auto ledge = tb::ProceduralMesh::RoundedBox({kSlateWidth - 0.3f, 0.1f, 0.42f}, 0.04f, 3);
    // Each bar is modelled lying along X, so a quarter turn about Z stands the side bars up and
    // takes their grain with them.
    const tb::Quaternion upright = tb::Quaternion::Euler(0, 0, 90);
    // The ledge hangs directly under the lower bar: its centre is at -3.70 - 0.15 - 0.05 = -3.90,
    // and being 0.1 thick it has its top at -3.85, the bar's underside.
    const std::vector<tb::MeshPart> parts = {
        {across, tb::Matrix4x4::Translate({0, halfH, 0})},
        {across, tb::Matrix4x4::Translate({0, -halfH, 0})},
        {down, tb::Matrix4x4::TRS({-halfW, 0, 0}, upright, Vector3::one())},
        {down, tb::Matrix4x4::TRS({halfW, 0, 0}, upright, Vector3::one())},
        {ledge, tb::Matrix4x4::Translate({0, -halfH - kBar * 0.5f - 0.05f, -0.2f})},
    };
    return tb::MergeMeshes(parts, "Frame");
}

// Lays three loose sticks on the ledge as decoration. They share one mesh, take their shades from
// kChalkColors by index (pink, blue, yellow), and have no component that moves them.
void AddChalkPieces(tb::Transform& board) {
    // Comes to -3.55 - 0.3 = -3.85, the same height as the top of the ledge in FrameMesh. Changing
    // the ledge's offset there means changing this as well.
    const float ledgeTop = -kSlateHeight * 0.5f - kBar;
    const auto stick = tb::ProceduralMesh::Capsule(0.055f, 0.42f, 12, 4);
    struct Piece {
        float x;
        int color;
        float turn;
    };
    // The turns stay within ten degrees of a right angle but differ, so the sticks don't look
    // lined up. Their z of -0.32 is the middle of the ledge: the frame's -0.12 plus the ledge's
    // own -0.2.
    for (const Piece& p : {Piece{-1.6f, 2, 84.0f}, Piece{-1.05f, 3, 97.0f}, Piece{1.35f, 1, 80.0f}}) {
        toykit::Obj("ChalkPiece", &board)
            .At({p.x, ledgeTop + 0.005f, -0.32f})
            .Euler({0, 0, p.turn})
            .Mesh(stick, toykit::PlasticMaterial(kChalkColors[static_cast<size_t>(p.color)], 0.08f));
    }
}

// Builds the controls and routes every click through one ChalkTray on the canvas, which holds the
// given chalk. The chalk must therefore exist before this runs.
void BuildTray(ChalkMove* chalk) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ChalkCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 40.0f, 150.0f);
    auto* controls = canvas->Owner().AddComponent<ChalkTray>();
    controls->chalk = chalk;
    // Swatch centres run from -410 in steps of 110, so the sixth is at -410 + 5 * 110 = 140. That
    // leaves room for the two switch buttons at 300 and 412.
    const float step = 110.0f, first = -410.0f;
    for (size_t i = 0; i < kChalkColors.size(); ++i) {
        toykit::ToyUi::Swatch swatch =
            toykit::ToyUi::MakeSwatch("Swatch_" + std::to_string(i), tray,
                                      {first + step * static_cast<float>(i), 0.0f}, 96.0f, kChalkColors[i]);
        // The handler outlives this loop, so it captures a Ref by value and resolves it at the
        // click.
        tb::Ref<tb::Image> image(swatch.image);
        toykit::ToyUi::OnClick(swatch.button, controls, [image](ChalkTray& t) { t.OnSwatch(image.Get()); });
    }
    // The position in this array is the state passed to OnSwitch: 0 for the chalk, 1 for the
    // sponge. The strings become the buttons' object names, which the tour clicks.
    const std::array<std::pair<const char*, std::shared_ptr<tb::UiSprite>>, 2> modes = {
        {{"Chalk", ChalkArt::ChalkIcon()}, {"Sponge", ChalkArt::SpongeIcon()}}};
    for (int state = 0; state < 2; ++state) {
        tb::Button* button =
            toykit::ToyUi::PictureButton(modes[static_cast<size_t>(state)].first, tray,
                                         {300.0f + 112.0f * static_cast<float>(state), 0.0f}, 104.0f,
                                         Color(0.8f, 0.82f, 0.9f), modes[static_cast<size_t>(state)].second);
        // An entry is added even when there is no panel, so that switchPanels keeps the same
        // indices as the states.
        tb::Transform* panel = button->GetTransform().Find("Panel");
        controls->switchPanels.emplace_back(panel ? panel->Owner().GetComponent<tb::Image>() : nullptr);
        toykit::ToyUi::OnClick(button, controls, [state](ChalkTray& t) { t.OnSwitch(state); });
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 0.0f, -10.0f};
    stage.lookAt = {0.0f, 0.0f, 0.0f};
    stage.orthographicSize = 5.0f;
    stage.top = Color(0.95f, 0.90f, 0.82f);
    stage.bottom = Color(0.86f, 0.79f, 0.70f);
    stage.lightEuler = {38.0f, 30.0f, 0.0f};
    // The frame casts a soft shadow on the slate.
    stage.shadowStrength = 0.45f;
    toykit::BuildToyStage(stage);

    // The board carries the toy's chassis: the guard first, so it records the world as it was.
    tb::SceneObject* board = tb::SceneObject::Create("Chalkboard");
    board->GetTransform().SetPosition({0.0f, 0.05f, 0.3f});
    board->AddComponent<toykit::GlobalStateGuard>();

    tb::SceneObject* chalkObject = tb::SceneObject::Create("Chalk");
    // At z = 0 the chalk is nearer the camera than the slate, which the board holds at z = 0.3.
    chalkObject->GetTransform().SetPosition({1.1f, -1.9f, 0.0f});
    auto* sprite = chalkObject->AddComponent<tb::SpriteRenderer>();
    tb::AudioSource* source = toykit::AddSoundSource(*chalkObject);
    auto* chalk = chalkObject->AddComponent<ChalkMove>();
    chalk->spChalk = sprite;
    chalk->spriteChalk = ChalkArt::ChalkStickSprite();
    chalk->spriteSponge = ChalkArt::SpongeSprite();
    sprite->SetSprite(chalk->spriteChalk);
    // A short, dry stroke for the chalk, a soft rub that loops for the sponge.
    chalk->clipChalk = tb::Synth::Scratch(
        {.seed = 1401, .pitch = 0.9f, .size = 0.9f, .grit = 0.7f, .seconds = 0.5f, .name = "chalk.scratch"});
    chalk->clipEraser = tb::Synth::Rub(
        {.seed = 1402, .pitch = 1.3f, .size = 0.3f, .wetness = 1.0f, .speed = 0.7f, .name = "chalk.rub"});
    // The follower sits on the board and is handed the toy's one sound source, the one on the
    // chalk.
    board->AddComponent<toykit::SoundSwitchFollower>()->sources = {source};

    // Alpha 0 everywhere at the start, so the bare slate shows until something is drawn. 640 /
    // 4.96 and 916 / 7.1 both give about 129 texels per unit, so a round brush stays round on the
    // slate. Keep that ratio when resizing either.
    auto canvas = std::make_shared<tb::PaintableTexture>(kCanvasWidth, kCanvasHeight, Color(1, 1, 1, 0));
    auto slateMaterial = tb::Material::Create("Standard/Decal");
    slateMaterial->SetTexture("_MainTex", ChalkArt::SlateTexture());
    slateMaterial->SetTexture("_DecalTex", canvas->GetTexture());
    slateMaterial->SetFloat("_Glossiness", 0.12f);
    slateMaterial->SetFloat("_Specular", 0.05f);
    tb::SceneObject* slate =
        toykit::Obj("Slate", board).Mesh(SlateQuad(kSlateWidth, kSlateHeight), slateMaterial);
    auto* marks = slate->AddComponent<ChalkMarks>();
    // The marks get the same canvas the material shows, and the same size the quad was built with.
    // If the size differed, strokes would land away from the chalk.
    marks->chalk = chalk;
    marks->canvas = canvas;
    marks->size = {kSlateWidth, kSlateHeight};
    marks->chalkBrush =
        tb::Brush{.radius = 7.0f, .hardness = 0.45f, .color = Color(1, 1, 1, 0.9f), .grain = 0.3f};
    marks->spongeBrush = tb::Brush{.radius = 36.0f, .hardness = 0.5f, .opacity = 1.0f, .erase = true};

    // Moved 0.12 towards the camera, the 0.3 deep bars reach from 0.27 in front of the slate to
    // 0.03 behind it, which leaves no gap along the rim.
    toykit::Obj("Frame", board)
        .At({0, 0, -0.12f})
        .Mesh(FrameMesh(), toykit::PictureMaterial(ChalkArt::WoodTexture(), 0.35f));
    AddChalkPieces(board->GetTransform());

    BuildTray(chalk);
}

}  // namespace Chalk
