/*
 * Builds the whole scene in code: stage and desk, then the board with its sounds, keys and switch
 * buttons. The ChangeSound component on the board ties the parts together: it receives the clips
 * first, then a source from each key, then the picture of each button. That order matters, because
 * the keys take their starting clip from it and the chassis is handed its list of sources. Heights
 * follow from the board's frame, where the plate lies at y = 0.
 */
#include "toys/Keyboard/Scene.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/WorldText.h"
#include "toys/Keyboard/ChangeSound.h"
#include "toys/Keyboard/KeyboardArt.h"
#include "toys/Keyboard/KeyboardModel.h"
#include "toys/Keyboard/KeyboardTap.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/ui/ToyUi.h"

namespace Keyboard {

namespace {

using KeyboardModel::Cap;
using tb::Color;
using tb::Vector3;
using toykit::Obj;

Color CapColor(Cap cap) {
    switch (cap) {
        case Cap::Letter:
            return Color(0.97f, 0.94f, 0.88f);
        case Cap::Modifier:
            return Color(0.77f, 0.73f, 0.95f);
        case Cap::Accent:
            return Color(0.62f, 0.88f, 0.78f);
        case Cap::Space:
            return Color(0.98f, 0.74f, 0.80f);
    }
    return Color::white();
}

// Spells out legends that are empty or punctuation; a slash in particular would read as a
// separator in paths such as Board/Keys/Key_Slash. The counter lives with the caller, so the first
// Alt becomes Key_Alt and the second Key_Alt_R. A legend may appear at most twice, since a third
// would get _R again.
std::string KeyName(const std::string& legend, std::map<std::string, int>& seen) {
    static const std::map<std::string, std::string> kWords = {
        {"", "Space"}, {",", "Comma"}, {".", "Period"}, {"/", "Slash"}};
    const auto word = kWords.find(legend);
    std::string name = "Key_" + (word != kWords.end() ? word->second : legend);
    // The second of a pair (the right Alt) says so.
    if (seen[name]++ > 0) name += "_R";
    return name;
}

void BuildDesk() {
    toykit::WoodStyle wood;
    wood.name = "keyboard desk";
    wood.boards = 4;
    wood.rings = 8.0f;
    wood.light = Color(0.88f, 0.74f, 0.58f);
    wood.dark = Color(0.70f, 0.54f, 0.38f);
    auto desk = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.3f);
    desk->SetVector("_MainTex_ST", tb::Vector4(3.0f, 4.0f, 0.0f, 0.0f));
    // The case is 0.36 deep below y = 0, so a desk at -0.4 leaves 0.04 for the mat between them.
    Obj("Desk").AtWorld({0.0f, -0.4f, 8.0f}).Mesh(tb::ProceduralMesh::Plane(24.0f, 34.0f), desk);
    // A felt desk mat under the board, lying flat (the outline is drawn in x and z).
    tb::ExtrudeOptions flat;
    flat.depth = 0.03f;
    flat.bevelRadius = 0.012f;
    const auto outline = toykit::Outline2D::RoundedRect({3.4f, 2.0f}, 0.35f, 0.05f);
    Obj("Mat")
        .AtWorld({0.0f, -0.385f, -0.15f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Extrude(outline, {}, flat),
              toykit::SiliconeMaterial(Color(0.78f, 0.72f, 0.95f)));
    // A mug of coffee beyond the board.
    const std::vector<tb::Vector2> mugProfile = {{0.0f, 0.0f},  {0.42f, 0.0f},  {0.45f, 0.04f},
                                                 {0.45f, 0.9f}, {0.41f, 0.92f}, {0.4f, 0.85f},
                                                 {0.4f, 0.75f}, {0.0f, 0.75f}};
    // The profile closes at height 0.75 inside the rim, so the mug is solid below that and the
    // coffee is just a thin disc laid over it at 0.76.
    Obj mug("Mug");
    mug.AtWorld({2.0f, -0.385f, 2.55f})
        .Mesh(tb::ProceduralMesh::Lathe(mugProfile, 40),
              toykit::PlasticMaterial(Color(0.99f, 0.80f, 0.70f), 0.7f));
    // The ring's centre is close to the mug's outer radius of 0.45, so about half of it is buried
    // in the wall. Its top stays below 0.75, where the mug is solid, and does not poke through the
    // coffee.
    Obj("Handle", mug)
        .At({0.47f, 0.45f, 0.0f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Mesh(tb::ProceduralMesh::Torus(0.2f, 0.05f, 32, 12),
              toykit::PlasticMaterial(Color(0.99f, 0.80f, 0.70f), 0.7f));
    Obj("Coffee", mug)
        .At({0.0f, 0.76f, 0.0f})
        .Mesh(tb::ProceduralMesh::Cylinder(0.4f, 0.01f, 40),
              toykit::PlasticMaterial(Color(0.30f, 0.17f, 0.10f), 0.9f));
}

// Needs change.clip1 to be set already, because each new source starts with it; that matches the
// selection ChangeSound starts from.
void AddKeys(Obj& board, ChangeSound& change) {
    Obj keys("Keys", board);
    const auto ink = Color(0.30f, 0.26f, 0.42f);
    std::map<Cap, std::shared_ptr<tb::Material>> paints;
    // Keyed by width, so keys of equal width share one mesh. The 49 keys need only four: 1, 1.25,
    // 1.5 and 6.5 units.
    std::map<float, std::shared_ptr<tb::Mesh>> caps;
    std::map<std::string, int> seen;
    for (const KeyboardModel::KeySpot& spot : KeyboardModel::Layout()) {
        auto& paint = paints[spot.cap];
        if (!paint) paint = toykit::PlasticMaterial(CapColor(spot.cap), 0.5f);
        auto& cap = caps[spot.units];
        if (!cap) cap = KeyboardModel::Keycap(spot.units);
        Obj key(KeyName(spot.legend, seen), keys);
        key.At(spot.centre + Vector3(0.0f, KeyboardTap::kUp, 0.0f)).Mesh(cap, paint).Box();
        tb::AudioSource* source = toykit::AddSoundSource(*key.Get(), change.clip1);
        // swapSound reaches only the sources in this list, so a key left out would keep its first
        // sound.
        change.KeyS.push_back(source);
        key.With<toykit::PressTween>([](toykit::PressTween& press) {
            // The offset is relative to the rest position: 0.12 - 0.2 = -0.08, which brings the
            // key from kUp down to kDown.
            press.pressOffset = {0.0f, KeyboardTap::kDown - KeyboardTap::kUp, 0.0f};
            press.pressSeconds = KeyboardTap::kSeconds;
            press.returnSeconds = KeyboardTap::kSeconds;
        });
        key.Add<KeyboardTap>();
        // The space bar is complete by this point and only goes without a legend.
        if (spot.legend.empty()) continue;
        Obj legend("Legend", key);
        // Just above the cap's top at 0.155, so the letters are not sunk in it, and turned to lie
        // flat. As a child of the key the legend travels with it.
        legend.At({0.0f, 0.157f, 0.02f}).Euler({90.0f, 0.0f, 0.0f});
        auto* text = legend.Add<tb::WorldText>();
        // Words such as Shift get the smaller size to fit their caps; single characters can be
        // larger.
        text->SetFontSize(spot.legend.size() > 1 ? 0.095f : 0.17f);
        text->SetFontStyle(tb::Text::FontStyle::Bold);
        text->SetAnchor(tb::TextAnchor::MiddleCenter);
        text->SetColor(ink);
        text->SetText(spot.legend);
    }
}

void AddSwitchButtons(ChangeSound& change) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Switches", &canvas->GetTransform(), 230.0f, 250.0f);
    const Color panels[] = {Color(0.98f, 0.70f, 0.72f), Color(0.94f, 0.80f, 0.62f),
                            Color(0.66f, 0.78f, 0.98f)};
    for (int i = 0; i < 3; ++i) {
        const KeyboardArt::Switch s = KeyboardArt::kSwitches[i];
        // Gives -250, 0 and 250, which centres the three buttons on the tray.
        const float x = -250.0f + 250.0f * static_cast<float>(i);
        tb::Button* button =
            toykit::ToyUi::PictureButton("Switch_" + std::string(KeyboardArt::SwitchName(s)), tray,
                                         {x, 22.0f}, 160.0f, panels[i], KeyboardArt::SwitchIcon(s));
        // Button i asks for index i + 1, so kSwitches must keep the order of clip1 to clip3: i = 1
        // is Bumpy, which is clip2. The lambda copies i, as the loop variable is gone by the time
        // of a click.
        toykit::ToyUi::OnClick(button, &change, [i](ChangeSound& c) { c.swapSound(i + 1); });
        // Added in button order, because Mark() matches pictures to the selection by position. The
        // tint goes on the icon, not on the coloured panel behind it.
        change.marks.push_back(button->Owner().GetTransform().Find("Picture")->GetComponent<tb::Image>());
        toykit::ToyUi::Label("Name_" + std::string(KeyboardArt::SwitchName(s)), tray, {x, -88.0f},
                             {230.0f, 50.0f}, std::string(KeyboardArt::SwitchName(s)), 38.0f);
    }
}

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 12.6f, -10.4f};
    stage.lookAt = {0.0f, 0.0f, -0.75f};
    stage.fieldOfView = 42.0f;
    stage.top = Color(0.96f, 0.90f, 0.98f);
    stage.bottom = Color(0.90f, 0.84f, 0.96f);
    stage.lightEuler = {55.0f, 20.0f, 0.0f};
    stage.backdropDistance = 12.0f;
    stage.shadowStrength = 0.4f;
    toykit::BuildToyStage(stage);
    BuildDesk();

    Obj board("Board");
    auto* change = board.Add<ChangeSound>();
    // The clips are made once here and shared by the keys, so a swap only hands out a pointer.
    change->clip1 = KeyboardArt::SwitchSound(KeyboardArt::Switch::Smooth);
    change->clip2 = KeyboardArt::SwitchSound(KeyboardArt::Switch::Bumpy);
    change->clip3 = KeyboardArt::SwitchSound(KeyboardArt::Switch::Crisp);

    const auto aluminium = toykit::PlasticMaterial(Color(0.25f, 0.26f, 0.30f), 0.78f);
    // The case mesh is centred on its origin and 0.36 tall, so -0.18 puts its top at y = 0.
    Obj("Case", board).At({0.0f, -0.18f, 0.0f}).Mesh(KeyboardModel::Case(), aluminium);
    Obj("Plate", board)
        .At({0.0f, 0.0f, 0.0f})
        .Mesh(KeyboardModel::Plate(), toykit::PlasticMaterial(Color(0.14f, 0.14f, 0.17f), 0.4f));
    Obj("Switches", board)
        .Mesh(KeyboardModel::Switches(), toykit::PlasticMaterial(Color(0.10f, 0.10f, 0.12f), 0.3f));
    AddKeys(board, *change);
    // Has to follow AddKeys, which fills KeyS; before it the list would be empty.
    toykit::AddToyChassis(*board.Get(), change->KeyS);
    AddSwitchButtons(*change);
}

}  // namespace Keyboard
