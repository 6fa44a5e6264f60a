/*
 * Builds the whole toy in code: the stage and camera, a tilted panel with its sound source and
 * controller, three boards of pressable parts, and the tabs that switch between them. Each part
 * carries a button component on the layer the controller's ray checks, plus the two clips its
 * SensoryPress plays back through that controller. All three boards are built at once and two are
 * then hidden, so a tab has only to swap which one is active.
 */
#include "toys/Game_74/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_74/Game74_ButtonChange.h"
#include "toys/Game_74/Game74_ButtonRotateParent.h"
#include "toys/Game_74/Game74_SensoryButton.h"
#include "toys/Game_74/StyleButton.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_74 {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The builders step through these by index modulo six, so the seventh button starts again at the
// first colour. The tabs take theirs from here too.
constexpr std::array<Color, 6> kCandy = {{{1.00f, 0.30f, 0.40f},
                                          {1.00f, 0.58f, 0.18f},
                                          {1.00f, 0.84f, 0.20f},
                                          {0.30f, 0.82f, 0.45f},
                                          {0.25f, 0.62f, 1.00f},
                                          {0.66f, 0.42f, 0.98f}}};
// The caps stand this far off the panel and go this far in.
constexpr float kOut = -0.14f;
// Used by the round buttons alone, since keys and rockers tilt instead. Positive z runs into the
// panel, so a cap's centre goes from -0.14 to 0.06.
constexpr float kTravel = 0.2f;

// Makes a new material on each call; parts that should share one, such as the bezels, have to be
// handed the same pointer.
std::shared_ptr<tb::Material> Candy(Color c) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", c);
    m->SetFloat("_Glossiness", 0.86f);
    m->SetFloat("_Specular", 0.8f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.25f));
    return m;
}

// One board's pair of sounds. The builders put down in _clip_1, played when the press movement
// ends, and up in _clip_2, played when the return ends.
struct Clicks {
    std::shared_ptr<tb::AudioClip> down, up;
};

// The press lower than the release, as a sprung cap sounds going in and coming back.
std::array<Clicks, 3> MakeClicks() {
    // BuildScene hands these out by index: 0 to the buttons, 1 to the keys, 2 to the rockers.
    return {{
        {tb::Synth::SoftClick({.seed = 741, .pitch = 0.72f, .name = "board.button.down"}),
         tb::Synth::SoftClick({.seed = 742, .pitch = 1.18f, .name = "board.button.up"})},
        {tb::Synth::HardClick({.seed = 743, .pitch = 0.78f, .name = "board.key.down"}),
         tb::Synth::HardClick({.seed = 744, .pitch = 1.22f, .name = "board.key.up"})},
        {tb::Synth::Snap({.seed = 745, .pitch = 0.8f, .hardness = 0.6f, .name = "board.rocker.down"}),
         tb::Synth::Snap({.seed = 746, .pitch = 1.15f, .hardness = 0.6f, .name = "board.rocker.up"})},
    }};
}

std::shared_ptr<tb::Mesh> Merge(const std::vector<tb::MeshPart>& parts, const char* name) {
    return tb::MergeMeshes(parts, name);
}

// From the meshes' +Y to the panel's -z, toward the camera.
Matrix4x4 YToFront(Vector3 at = {}) {
    return Matrix4x4::TRS(at, Quaternion::Euler(-90.0f, 0.0f, 0.0f), Vector3::one());
}

// Twelve buttons in four rows of three, numbered row by row from the top. The caps share one mesh
// but each has its own material.
void BuildButtons(Obj& board, const Clicks& clicks) {
    const auto cap = Merge({{Mesh::RoundedCylinder(0.46f, 0.34f, 0.13f, 6, 48), YToFront()}}, "Cap");
    const auto bezel = Merge({{Mesh::Torus(0.54f, 0.05f, 48, 10), YToFront()}}, "Bezel");
    const auto steel = Candy(Color(0.86f, 0.87f, 0.9f));
    int k = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c, ++k) {
            // The grid is centred on the board: k = 4 is row 1, column 1, which gives x = 0 and y
            // = 0.5 * 1.2 = 0.6.
            const Vector3 at((static_cast<float>(c) - 1.0f) * 1.22f, (1.5f - static_cast<float>(r)) * 1.2f,
                             0.0f);
            // A sibling of the button, not its child, so the ring stays put while the cap slides
            // through it.
            Obj("Bezel_" + std::to_string(k), board).At(at).Mesh(bezel, steel);
            Obj button("Button_" + std::to_string(k), board);
            button.At(at + Vector3(0, 0, kOut))
                .Layer(kButtonLayer)
                .Mesh(cap, Candy(kCandy[static_cast<size_t>(k) % kCandy.size()]));
            button.Sphere(0.5f);
            auto* b = button.Add<Game74_ButtonChange>();
            // In the parent's frame, like the local position Awake subtracts from it, so it has to
            // be set before Awake runs.
            b->posEnd = at + Vector3(0, 0, kOut + kTravel);
            b->press._clip_1 = clicks.down;
            b->press._clip_2 = clicks.up;
        }
    }
}

// Ten keys in two rows of five. The button component sits on the cap and turns its direct parent,
// so nothing may come between the cap and its hinge.
void BuildKeys(Obj& board, const Clicks& clicks) {
    const auto key = Mesh::RoundedBox({0.62f, 1.9f, 0.34f}, 0.12f, 4);
    int k = 0;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c, ++k) {
            // Hinged along its top edge: the key hangs from its hinge and its foot goes in.
            const Vector3 hingeAt((static_cast<float>(c) - 2.0f) * 0.74f, r == 0 ? 2.15f : -0.25f, kOut);
            Obj hinge("Key_" + std::to_string(k), board);
            hinge.At(hingeAt);
            Obj cap("Cap", hinge);
            // The key is 1.9 tall, so a centre 0.98 down leaves its top edge 0.03 below the hinge.
            // Adding r to k gives both rows the same colours: the second starts at k = 5, and (5 +
            // 1) % 6 is 0 again.
            cap.At({0.0f, -0.98f, 0.0f})
                .Layer(kButtonLayer)
                .Mesh(key, Candy(kCandy[static_cast<size_t>(k + r) % kCandy.size()]));
            cap.Box();
            auto* b = cap.Add<Game74_ButtonRotateParent>();
            // A negative x angle sends the foot inward: at y = -1.93 from the hinge it moves by
            // -1.93 * sin(-10°), about 0.34 toward +z.
            b->eulerEnd = {-10.0f, 0.0f, 0.0f};
            b->press._clip_1 = clicks.down;
            b->press._clip_2 = clicks.up;
        }
    }
}

// Nine rockers in three rows of three. Unlike a key, the cap sits right on its hinge, so it turns
// about its middle. The stripe is centred 0.005 in front of the cap's face at z = -0.16, so it
// shows.
void BuildRockers(Obj& board, const Clicks& clicks) {
    // A rocker: a bright half to press, a white stripe across its middle.
    const auto rocker = Merge(
        {{Mesh::RoundedBox({1.0f, 0.62f, 0.32f}, 0.12f, 4), Matrix4x4::identity()},
         {Mesh::Box({0.8f, 0.05f, 0.02f}), Matrix4x4::Translate({0.0f, 0.0f, -0.165f}), Color(1, 1, 1)}},
        "Rocker");
    const auto housing = Mesh::RoundedBox({1.14f, 0.76f, 0.12f}, 0.05f, 2);
    const auto dark = Candy(Color(0.3f, 0.3f, 0.36f));
    int k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c, ++k) {
            const Vector3 at((static_cast<float>(c) - 1.0f) * 1.28f, (1.0f - static_cast<float>(r)) * 1.45f,
                             0.0f);
            // Spans z from -0.10 to 0.02, so its back is sunk slightly into the panel, whose front
            // is at 0.
            Obj("Housing_" + std::to_string(k), board).At(at + Vector3(0, 0, -0.04f)).Mesh(housing, dark);
            Obj hinge("Rocker_" + std::to_string(k), board);
            hinge.At(at + Vector3(0, 0, kOut));
            Obj cap("Cap", hinge);
            cap.Layer(kButtonLayer).Mesh(rocker, Candy(kCandy[static_cast<size_t>(k) % kCandy.size()])).Box();
            // A positive x angle takes the upper half in: its edge at y = 0.31 moves by 0.31 *
            // sin(14°), about 0.075. The direction depends on k, not on which half is touched.
            auto* b = cap.Add<Game74_ButtonRotateParent>();
            // Each rocker rocks onto its upper half or its lower one.
            b->eulerEnd = {(k % 2 == 0) ? 14.0f : -14.0f, 0.0f, 0.0f};
            b->press._clip_1 = clicks.down;
            b->press._clip_2 = clicks.up;
        }
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    // From above and in front, so a cap's travel shows on its sides.
    stage.cameraPosition = {0.0f, 0.2f, -12.5f};
    stage.lookAt = {0.0f, 0.7f, 0.0f};
    stage.top = Color(0.86f, 0.94f, 1.0f);
    stage.bottom = Color(0.98f, 0.86f, 0.92f);
    tb::Camera* camera = toykit::BuildToyStage(stage);

    Obj board("Board");
    // The top leans away from the camera. The parts are children of the board, so the builders can
    // place them as if the panel stood upright.
    board.AtWorld({0.0f, 1.2f, 0.0f}).Euler({34.0f, 0.0f, 0.0f});
    // Centred at z = 0.3 and 0.6 deep, the panel has its front face at z = 0, the plane the
    // builders measure from.
    Obj("Panel", board)
        .At({0.0f, 0.0f, 0.3f})
        .Mesh(Mesh::RoundedBox({4.4f, 5.6f, 0.6f}, 0.4f, 6), Candy(Color(0.97f, 0.97f, 0.98f)));
    auto* source = toykit::AddSoundSource(*board.Get());
    toykit::AddToyChassis(*board.Get(), {source});
    auto* controller = board.Add<Game74_SensoryButton>();
    controller->_audioSource = source;
    controller->_mainCamera = camera;
    // A bit mask, not the layer's number: layer 8 becomes 256.
    controller->_layerCheck = 1 << kButtonLayer;
    controller->_rangeCheck = 30.0f;

    const std::array<Clicks, 3> clicks = MakeClicks();
    Obj buttons("Buttons", board);
    BuildButtons(buttons, clicks[0]);
    Obj keys("Keys", board);
    BuildKeys(keys, clicks[1]);
    Obj rockers("Rockers", board);
    BuildRockers(rockers, clicks[2]);
    // The board left active has to be the one recorded in _currentLst below, because a switch
    // hides only that one.
    keys->SetActive(false);
    rockers->SetActive(false);

    // The tabs: three boards, one lit.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tabs", &canvas->GetTransform(), 230.0f, 190.0f);
    auto* tabs = tray->Owner().AddComponent<StyleButton>();
    // Both sprites get the same first argument, 140 * 0.28 = 39.2, from the 140 also given to the
    // tab buttons; only the second argument tells lit from unlit.
    tabs->sprite_On = tb::Sprites::RoundedPanel(140.0f * 0.28f, 8);
    tabs->sprite_Off = tb::Sprites::RoundedPanel(140.0f * 0.28f, 0);
    // Read by index together with the boards, pictures and colours below, so their orders must
    // agree. ScriptedMove builds the tab paths from the same names.
    const std::array<const char*, 3> names = {"Buttons", "Keys", "Rockers"};
    const std::array<tb::SceneObject*, 3> boards = {buttons.Get(), keys.Get(), rockers.Get()};
    const std::array<std::shared_ptr<tb::UiSprite>, 3> pictures = {
        tb::Sprites::Get(tb::Icon::Circle),
        toykit::ToyUi::OutlineIcon("board.key", toykit::Outline2D::RoundedRect({0.32f, 1.0f}, 0.16f, 0.03f)),
        toykit::ToyUi::OutlineIcon("board.rocker",
                                   toykit::Outline2D::RoundedRect({1.0f, 0.6f}, 0.25f, 0.03f)),
    };
    const std::array<Color, 3> colours = {kCandy[0], kCandy[4], kCandy[3]};
    for (size_t i = 0; i < names.size(); ++i) {
        tb::Button* tab = toykit::ToyUi::PictureButton(std::string("Tab_") + names[i], tray,
                                                       {-200.0f + 200.0f * static_cast<float>(i), 0.0f},
                                                       140.0f, colours[i], pictures[i]);
        tb::Image* panel = tab->GetTransform().Find("Panel")->GetComponent<tb::Image>();
        // The first tab starts as the current one, so the first switch has a board to hide and a
        // panel to dim; the others start dimmed.
        if (i == 0) {
            tabs->_currentLst = boards[i];
            tabs->_currentImg = panel;
        } else {
            panel->SetSprite(tabs->sprite_Off);
        }
        // Held as Refs because the click comes later; OnChange and OnChangeImage both ignore a
        // null.
        tb::Ref<tb::SceneObject> target(boards[i]);
        tb::Ref<tb::Image> image(panel);
        toykit::ToyUi::OnClick(tab, tabs, [target, image](StyleButton& s) {
            s.OnChange(target.Get());
            s.OnChangeImage(image.Get());
        });
    }
}

}  // namespace Game_74
