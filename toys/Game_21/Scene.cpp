/*
 * Builds the bubble wrap scene in code: camera and light, felt, the controller with its sounds and
 * charge icons, then the sheets and their buttons. BuildWrap does the work; BuildScene calls it
 * with the default options. AddControls comes last because its buttons need both the controller
 * and the finished sheets. The sheets share one dome mesh and one set of crumpled meshes, so they
 * differ only in name, tint and grid size.
 */
#include "toys/Game_21/Scene.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/sprites/Sprites.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/Game_21/ChargeIcons.h"
#include "toys/Game_21/ItemBubble.h"
#include "toys/Game_21/WrapArt.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_21 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

// The name goes into the sheet's object name and its button's, and ScriptedMove clicks the buttons
// by those names, so a rename has to be made there too.
struct SheetDesign {
    const char* name;
    Color tint;
    Color button;
    int columns;
    int rows;
};

// The first entry's 7 by 8 is not read: BuildWrap takes that sheet's size from WrapOptions, so
// change it there.
constexpr std::array<SheetDesign, 3> kSheets = {{
    {"Clear", {0.58f, 0.80f, 1.00f, 0.50f}, {0.44f, 0.66f, 0.96f}, 7, 8},
    {"Mint", {0.60f, 1.00f, 0.82f, 0.50f}, {0.36f, 0.78f, 0.64f}, 6, 7},
    {"Rose", {1.00f, 0.70f, 0.86f, 0.50f}, {0.96f, 0.52f, 0.70f}, 7, 7},
}};

constexpr int kCrumpledShapes = 4;

std::vector<std::shared_ptr<tb::AudioClip>> PopSounds() {
    // Dry and bright: air bursting out of thin plastic.
    return {
        tb::Synth::Pop(
            {.seed = 211, .pitch = 1.45f, .wetness = 0.05f, .seconds = 0.08f, .name = "pop.wrap.1"}),
        tb::Synth::Pop(
            {.seed = 212, .pitch = 1.30f, .wetness = 0.08f, .seconds = 0.08f, .name = "pop.wrap.2"}),
        tb::Synth::Pop(
            {.seed = 213, .pitch = 1.60f, .wetness = 0.04f, .seconds = 0.07f, .name = "pop.wrap.3"}),
        tb::Synth::Pop(
            {.seed = 214, .pitch = 1.38f, .wetness = 0.10f, .seconds = 0.08f, .name = "pop.wrap.4"}),
    };
}

// A sound that is one thing and then a bang `gap` seconds later (a mine's chime, a grenade's pin).
std::shared_ptr<tb::AudioClip> ThenBang(const std::string& name, const std::shared_ptr<tb::AudioClip>& first,
                                        float gap, uint32_t seed) {
    const std::shared_ptr<tb::AudioClip> bang = tb::Synth::Bang({.seed = seed, .size = 0.45f});
    const std::vector<float>& a = first->Samples();
    const std::vector<float>& b = bang->Samples();
    // Samples are counted at 48000 a second, so a gap of 0.5 s starts the bang at index 24000. The
    // buffer is as long as whichever sound ends last, which keeps both loops below inside it even
    // when the first sound outlasts the bang.
    const auto offset = static_cast<size_t>(gap * 48000.0f);
    std::vector<float> mix(std::max(a.size(), offset + b.size()), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) mix[i] += 0.55f * a[i];
    for (size_t i = 0; i < b.size(); ++i) mix[offset + i] += b[i];
    return tb::Synth::Level(name, std::move(mix));
}

struct IconDesign {
    TypeBubble type;
    float untilSound;
    float untilBurst;
};

// The lambda copies what it captures, so the clip lives as long as the prefab does and its icons
// share it. `untilBurst` counts from the sound, not from the icon's appearance: 0.3 and 0.5 burst
// at 0.8 s.
tb::Prefab IconTemplate(TypeBubble type, float untilSound, float untilBurst,
                        std::shared_ptr<tb::AudioClip> clip) {
    return tb::Prefab([=](tb::Transform* parent) {
        Obj icon("Icon", parent);
        icon.Euler({90.0f, 0.0f, 0.0f}).Scale(2.0f);
        auto* sprite = icon.Add<tb::SpriteRenderer>();
        sprite->SetSprite(ChargeIcon(type));
        sprite->SetSortingOrder(10);
        auto* item = icon.Add<ItemBubble>();
        item->_audio = clip;
        item->_timeDelayPlayAudio = untilSound;
        item->_timeEffect = untilBurst;
        return icon.Get();
    });
}

tb::SceneObject* BuildSheet(tb::Transform* parent, const SheetDesign& design, int columns, int rows,
                            const std::shared_ptr<tb::Mesh>& bubbleMesh,
                            const std::vector<std::shared_ptr<tb::Mesh>>& popped) {
    Obj sheet(std::string("Sheet_") + design.name, parent);
    // The 0.3 is a border added to the whole grid: 7 columns by 8 rows give a film of 13.6 by
    // 17.42.
    const float width = static_cast<float>(columns) * kColumnStep + 0.3f;
    const float depth = static_cast<float>(rows) * kRowStep + 0.3f;
    // The film between the bubbles, a hair above the felt.
    Obj("Film", sheet)
        .At({0.0f, 0.004f, 0.0f})
        .Mesh(tb::ProceduralMesh::Plane(width, depth), WrapArt::FilmMaterial(design.tint));
    const auto material = WrapArt::BubbleMaterial(design.tint);
    int k = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c, ++k) {
            // Centres the grid on the sheet's origin. With 7 columns x runs from -5.7 to 5.7; with
            // 8 rows z runs from 7.49 down to -7.49, so row 0 is farthest from the camera, which
            // stands at negative z.
            const Vector3 at((static_cast<float>(c) - 0.5f * static_cast<float>(columns - 1)) * kColumnStep,
                             0.0f, (0.5f * static_cast<float>(rows - 1) - static_cast<float>(r)) * kRowStep);
            // Reaching from the film to above the dome, and past y + 0.1, where the charges' rays run.
            auto* bubble = Obj("Bubble_" + std::to_string(r) + "_" + std::to_string(c), sheet)
                               .At(at)
                               .Layer(kBubbleLayer)
                               .Mesh(bubbleMesh, material)
                               .Box({0.0f, 0.3f, 0.0f}, {1.7f, 0.6f, 1.7f})
                               .Add<Bubble>();
            // A step along a row adds 5 and a step to the next row adds 3, neither a multiple of
            // 4, so direct neighbours get different shapes: row 0 runs 0, 1, 2, 3 and row 1 runs
            // 3, 0, 1, 2. `popped` must hold kCrumpledShapes meshes.
            bubble->_targetMesh_1 = popped[static_cast<size_t>((r * 3 + c * 5) % kCrumpledShapes)];
        }
    }
    return sheet.Get();
}

tb::Button* SheetButton(const std::string& name, tb::RectTransform* tray, float x, Color color) {
    // One bubble of the sheet, in white on the sheet's colour.
    return toykit::ToyUi::PictureButton(name, tray, {x, 0.0f}, 140.0f, color,
                                        tb::Sprites::Get(tb::Icon::Circle));
}

// `sheets` has to be in kSheets order and no longer than it, since one index picks the sheet, its
// name and its colour.
void AddControls(BubbleController* controller, const std::vector<tb::SceneObject*>& sheets) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    // At the top, between the play overlay's two buttons.
    tb::Text* counter = toykit::ToyUi::Label("Counter", &canvas->GetTransform(), {0.0f, 840.0f},
                                             {500.0f, 130.0f}, "0", 110.0f, Color::white());
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {0.0f, 755.0f}, {500.0f, 60.0f}, "popped", 44.0f,
                         Color(1, 1, 1, 0.85f), false);
    controller->_txtShow = counter;

    tb::RectTransform* tray = toykit::ToyUi::Tray("Sheets", &canvas->GetTransform(), 230.0f, 190.0f);
    const float step = 190.0f;
    // Four slots centred on the tray, at -285, -95, 95 and 285. The sheets fill them from the
    // left; the crush button keeps the fourth even when only one sheet was built.
    const float first = -1.5f * step;
    for (size_t i = 0; i < sheets.size(); ++i) {
        tb::Button* button = SheetButton(std::string("Sheet_") + kSheets[i].name, tray,
                                         first + step * static_cast<float>(i), kSheets[i].button);
        tb::Ref<tb::SceneObject> sheet(sheets[i]);
        toykit::ToyUi::OnClick(button, controller,
                               [sheet](BubbleController& c) { c.OnChangeBubbleWrap(sheet.Get()); });
    }
    // A burst: the way to the crushing room.
    const std::vector<Vector2> pow =
        toykit::Outline2D::Polar([](float a) { return 0.78f + 0.22f * std::cos(9.0f * a); }, 0.02f);
    // The outline's radius swings between 0.56 and 1.0 nine times a turn, which makes a
    // nine-pointed burst.
    tb::Button* crush = toykit::ToyUi::PictureButton("ButtonCrush", tray, {first + step * 3.0f, 0.0f}, 140.0f,
                                                     Color(1.0f, 0.62f, 0.30f),
                                                     toykit::ToyUi::OutlineIcon("wrap.crush", pow));
    toykit::ToyUi::OnClick(crush, controller, [](BubbleController&) {
        if (tb::Engine* engine = tb::Engine::Current()) engine->Scenes().LoadScene(kRoomScene);
    });
}

}  // namespace

void BuildWrap(const WrapOptions& options) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 34.0f, -14.5f};
    stage.lookAt = {0.0f, 0.0f, -1.6f};
    stage.fieldOfView = 40.0f;
    stage.top = Color(0.56f, 0.57f, 0.60f);
    stage.bottom = Color(0.50f, 0.51f, 0.54f);
    stage.lightEuler = {48.0f, 32.0f, 0.0f};
    tb::Camera* camera = toykit::BuildToyStage(stage);

    // Grey felt under everything.
    auto felt = tb::Material::Create("Standard");
    felt->SetMainTexture(WrapArt::FeltTexture());
    // Tiling in x and y, offset in z and w: ten repeats over the 60-unit plane make each patch of
    // felt 6 units wide.
    felt->SetVector("_MainTex_ST", tb::Vector4(10.0f, 10.0f, 0.0f, 0.0f));
    felt->SetFloat("_Glossiness", 0.1f);
    felt->SetFloat("_Specular", 0.05f);
    Obj("Felt").AtWorld({0.0f, -0.02f, 0.0f}).Mesh(tb::ProceduralMesh::Plane(60.0f, 60.0f), felt);

    Obj wrap("Wrap");
    auto* source = toykit::AddSoundSource(*wrap.Get());
    toykit::AddToyChassis(*wrap.Get(), {source});
    auto* controller = wrap.Add<BubbleController>();
    controller->mainCamera = camera;
    // A layer mask, not a layer number: 1 << 8 is 256. BuildSheet puts the bubbles on the same
    // kBubbleLayer.
    controller->layerCheck = 1 << kBubbleLayer;
    controller->rangeCheck = 60.0f;
    controller->audioSource = source;
    controller->audioClick = PopSounds();
    controller->_PrefDynamic = IconTemplate(TypeBubble::dynamic, 0.25f, 0.3f,
                                            tb::Synth::Whoosh({.seed = 215, .pitch = 1.3f, .seconds = 0.5f}));
    controller->_PrefBomb =
        IconTemplate(TypeBubble::bomb, 0.75f, 0.05f, tb::Synth::Bang({.seed = 216, .size = 0.6f}));
    // ThenBang's gap equals the time from sound to burst, both 0.5 s, so the bang falls as the
    // icon starts to burst, 0.3 + 0.5 = 0.8 s after it appears. Change one and the other has to
    // follow, here and for the grenade below.
    controller->_PrefMine = IconTemplate(
        TypeBubble::mine, 0.3f, 0.5f,
        ThenBang("mine", tb::Synth::Chime({.seed = 217, .frequency = 1318.5f, .seconds = 0.6f}), 0.5f, 218));
    controller->_PrefGrenade =
        IconTemplate(TypeBubble::grenade, 0.35f, 0.5f,
                     ThenBang("grenade", tb::Synth::Clink({.seed = 219, .size = 0.3f}), 0.5f, 220));

    const std::shared_ptr<tb::Mesh> bubble = WrapArt::BubbleMesh();
    std::vector<std::shared_ptr<tb::Mesh>> popped;
    for (int k = 0; k < kCrumpledShapes; ++k)
        popped.push_back(WrapArt::CrumpledMesh(*bubble, 2110u + static_cast<uint32_t>(k)));

    std::vector<tb::SceneObject*> sheets;
    const size_t count = options.allSheets ? kSheets.size() : 1;
    for (size_t i = 0; i < count; ++i) {
        const SheetDesign& d = kSheets[i];
        sheets.push_back(BuildSheet(&wrap.Transform(), d, i == 0 ? options.columns : d.columns,
                                    i == 0 ? options.rows : d.rows, bubble, popped));
        // Later sheets are built now but hidden, so the first is the one showing, in step with
        // _currentBubbles below.
        if (i > 0) sheets.back()->SetActive(false);
    }
    controller->_currentBubbles = sheets.front();

    if (options.ui) AddControls(controller, sheets);
}

void BuildScene(tb::Scene&) {
    BuildWrap({});
}

}  // namespace Game_21
