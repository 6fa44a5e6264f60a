/*
 * Builds the toy in one pass: sound follower and stage first, then the desk, and then the body,
 * keypad, display, cradle, handset and cord under one Phone object. The components are wired as
 * their objects appear: a key receives its sound and character, ScreenTele its two text lines, and
 * PhoneCord the transform it follows. Phone is given no offset, turn or scale, and both the
 * handset's z limits and the cord's stretching depend on that.
 */
#include "toys/Telephone/Scene.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/WorldText.h"
#include "toys/Telephone/HandleTele.h"
#include "toys/Telephone/KeyTele.h"
#include "toys/Telephone/PhoneArt.h"
#include "toys/Telephone/PhoneCord.h"
#include "toys/Telephone/ScreenTele.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/SurfaceTextures.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"

namespace Telephone {

namespace {

using tb::Color;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

constexpr Color kCream{0.96f, 0.91f, 0.80f};
constexpr Color kRed{0.78f, 0.14f, 0.14f};
constexpr Color kInk{0.16f, 0.12f, 0.10f};
constexpr Color kLcdInk{0.10f, 0.16f, 0.10f};
// The handset rests here on its cradle.
constexpr float kCradleZ = -1.45f;

// The name goes into the object's name, with * and # spelled out. The legend is the printed label,
// the typed text and, by its first character, the choice of tone.
struct KeyCap {
    const char* name;
    const char* legend;
};
// Rows from the back of the phone (the top of the screen) to the front.
constexpr KeyCap kKeys[4][3] = {{{"1", "1"}, {"2", "2"}, {"3", "3"}},
                                {{"4", "4"}, {"5", "5"}, {"6", "6"}},
                                {{"7", "7"}, {"8", "8"}, {"9", "9"}},
                                {{"star", "*"}, {"0", "0"}, {"hash", "#"}}};

// Returns the text component so that the caller can keep it for later changes, as the display's
// two lines are.
tb::WorldText* Text(Obj& parent, const std::string& name, Vector3 at, Vector3 euler, float size, Color color,
                    const std::string& text) {
    Obj o(name, parent);
    o.At(at).Euler(euler);
    auto* t = o.Add<tb::WorldText>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetText(text);
    return t;
}

void BuildDesk() {
    toykit::WoodStyle wood;
    wood.name = "phone desk";
    wood.boards = 4;
    wood.rings = 7.0f;
    wood.light = Color(0.70f, 0.48f, 0.30f);
    wood.dark = Color(0.46f, 0.29f, 0.17f);
    wood.seed = 25;
    auto desk = toykit::PictureMaterial(toykit::MakeWoodTexture(wood), 0.4f);
    // The first two numbers repeat the wood three times each way; the last two are its offset.
    desk->SetVector("_MainTex_ST", tb::Vector4(3.0f, 3.0f, 0.0f, 0.0f));
    Obj("Desk").AtWorld({0.0f, 0.0f, -3.0f}).Mesh(Mesh::Plane(26.0f, 26.0f), desk);
}

}  // namespace

void BuildPhone() {
    Obj toy("TelephoneToy");
    // No banner on the telephone: the chassis without its start-up.
    toy.Add<toykit::GlobalStateGuard>();
    // Its source list is filled after the keypad loop, once the keys' sources exist.
    auto* follower = toy.Add<toykit::SoundSwitchFollower>();

    toykit::BuildToyStage({.cameraPosition = {-0.2f, 8.4f, 8.2f},
                           .lookAt = {0.1f, 0.5f, -0.55f},
                           .fieldOfView = 40.0f,
                           .top = Color(0.93f, 0.88f, 0.80f),
                           .bottom = Color(0.86f, 0.76f, 0.64f),
                           .lightEuler = {52.0f, 205.0f, 0.0f},
                           .backdropDistance = 20.0f,
                           .shadowStrength = 0.45f});
    BuildDesk();

    const auto cream = toykit::PlasticMaterial(kCream, 0.7f);
    const auto red = toykit::PlasticMaterial(kRed, 0.78f);
    const auto bezel = toykit::PlasticMaterial(Color(0.22f, 0.21f, 0.2f), 0.5f);
    const auto lcd = toykit::PlasticMaterial(Color(0.64f, 0.72f, 0.56f), 0.25f);
    const auto keyCap = toykit::PlasticMaterial(Color(0.99f, 0.97f, 0.92f), 0.8f);

    Obj phone("Phone");
    // Centred at half its height of 0.5, the plinth stands exactly on the desk at y 0.
    Obj("Plinth", phone)
        .At({0.1f, 0.25f, -0.45f})
        .Mesh(Mesh::RoundedBox({3.7f, 0.5f, 4.7f}, 0.22f, 5), cream);
    Obj("Back", phone).At({0.1f, 0.64f, -1.8f}).Mesh(Mesh::RoundedBox({3.7f, 0.42f, 2.0f}, 0.2f, 5), cream);
    Obj("Stripe", phone).At({0.1f, 0.3f, 1.88f}).Mesh(Mesh::RoundedBox({3.5f, 0.08f, 0.06f}, 0.03f, 3), red);

    // The keypad on a red deck sloping down to the front.
    Obj deck("Deck", phone);
    deck.At({-0.55f, 0.7f, 0.48f})
        .Euler({10.0f, 0.0f, 0.0f})
        .Mesh(Mesh::RoundedBox({2.3f, 0.26f, 2.65f}, 0.12f, 4), red);
    Obj keypad("Keypad", phone);
    // The same position and tilt as the deck, so key offsets are measured in the deck's sloping
    // plane. A key's top is at 0.2 + 0.08 = 0.28 and dips to 0.21, still clear of the deck's
    // surface at 0.13.
    keypad.At({-0.55f, 0.7f, 0.48f}).Euler({10.0f, 0.0f, 0.0f});
    const auto keyMesh = PhoneArt::Key();
    std::vector<tb::Ref<tb::AudioSource>> sources;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const KeyCap& cap = kKeys[row][column];
            // Column 0 lands at x 0.68 and column 2 at -0.68; rows run from z -0.9 to 0.9.
            Obj key(std::string("Key_") + cap.name, keypad);
            // Screen left is +x: the camera looks down -z.
            key.At({0.68f * static_cast<float>(1 - column), 0.2f, -0.9f + 0.6f * static_cast<float>(row)})
                .Mesh(keyMesh, keyCap)
                .Sphere(0.27f);
            // The source is kept twice: the key plays its clip through it, and the follower's list
            // holds it too.
            sources.emplace_back(toykit::AddSoundSource(*key, PhoneArt::KeyClick(cap.legend[0])));
            // Lifted 0.005 off the cap so the two surfaces don't coincide, laid flat and turned to
            // read from the camera's side.
            Text(key, "Legend", {0.0f, PhoneArt::kKeyTop + 0.005f, 0.0f}, {90.0f, 180.0f, 0.0f}, 0.26f, kInk,
                 cap.legend);
            key.Add<KeyTele>()->ContentKey = cap.legend;
        }
    }
    follower->sources = std::move(sources);

    // The display leans back toward the viewer on the raised back.
    Obj display("Display", phone);
    // The half turn makes local -z the viewer's side. The bezel's face is at 0.2 - 0.25 = -0.05,
    // the glass reaches -0.07 and the text stands at -0.08, so a change to one depth must keep
    // this order.
    display.At({-0.55f, 1.2f, -1.8f}).Euler({52.0f, 180.0f, 0.0f});
    Obj("Bezel", display)
        .At({0.0f, 0.0f, 0.2f})
        .Mesh(Mesh::RoundedBox({2.45f, 1.05f, 0.5f}, 0.12f, 4), bezel);
    Obj("Glass", display).At({0.0f, 0.0f, -0.06f}).Mesh(Mesh::RoundedBox({2.2f, 0.8f, 0.02f}, 0.01f, 2), lcd);
    auto* screen = display.Add<ScreenTele>();
    screen->screenDayTime =
        Text(display, "DayTime", {0.0f, 0.2f, -0.08f}, {}, 0.15f, kLcdInk.WithAlpha(0.8f), "");
    screen->csreenType = Text(display, "Typed", {0.0f, -0.12f, -0.08f}, {}, 0.19f, kLcdInk, "");

    // The cradle's two red forks under the handset's grip.
    for (float z : {kCradleZ - 0.55f, kCradleZ + 0.55f}) {
        // The forks stand at z -2.0 and -0.9, the same values as HandleTele's kCradleNear and
        // kCradleFar. Moving the cradle means changing those limits as well.
        Obj("Fork", phone)
            .At({HandleTele::kX, 0.95f, z})
            .Mesh(Mesh::RoundedBox({0.62f, 0.26f, 0.3f}, 0.1f, 4), red);
    }

    Obj handset("Handset", phone);
    // Starts at kRestY, the height HandleTele drops back to, and at the x it writes on each drag,
    // so the first drag causes no sideways jump.
    handset.At({HandleTele::kX, HandleTele::kRestY, kCradleZ}).Mesh(PhoneArt::Handset(), cream).Box();
    handset.Add<HandleTele>();
    // A child of the handset, so the cord's far end follows every lift and slide.
    Obj cordEnd("CordEnd", handset);
    cordEnd.At({0.0f, -0.2f, 1.2f});

    Obj cord("Cord", phone);
    cord.At({1.9f, 0.3f, 0.9f}).Mesh(PhoneArt::Coil(), cream);
    // PhoneCord writes a world distance into the local scale, which fits only while the cord's
    // parents are unscaled.
    cord.Add<PhoneCord>()->end = &cordEnd.Transform();
}

void BuildScene(tb::Scene&) {
    BuildPhone();
}

}  // namespace Telephone
