/*
 * Builds the money gun's scene in code: the stage and camera, the gun with its meshes, whirr and
 * spray, and a tray of buttons. The controller is added to the gun once its meshes exist, and its
 * fields are filled before the tray binds buttons to it. One note material is shared by the
 * particle system and the controller, which is how a note button reaches all the notes at once.
 * The options can leave out the skins or the tray.
 */
#include "toys/Game_83/Scene.h"

#include <array>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_83/Game83_GunMoney.h"
#include "toys/Game_83/GunModel.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/pictures/ToyPictures.h"
#include "toys/kit/sound/SoundLayers.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_83 {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;

struct Note {
    const char* name;
    Color color;
    int value;
};
constexpr Vector3 kGunAt{-0.2f, 0.42f, -2.2f};

// The first entry is also the note the gun starts with and the one shown in the magazine.
constexpr std::array<Note, 3> kNotes = {{
    {"Note_0", Color(0.36f, 0.72f, 0.42f), 100},
    {"Note_1", Color(0.34f, 0.56f, 0.92f), 50},
    {"Note_2", Color(0.62f, 0.4f, 0.86f), 20},
}};

std::shared_ptr<tb::Texture> NotePicture(const Note& note) {
    return toykit::ToyPictures::BankNote(note.color, {.value = note.value, .width = 256, .onSquare = true});
}

// A small motor spinning the rollers, and the paper fluttering out over it.
std::shared_ptr<tb::AudioClip> SprayClip() {
    // Both layers last 2.0 s, so neither runs out before the other within the loop.
    const std::array<toykit::SoundLayers::Layer, 2> layers = {{
        {tb::Synth::Whirr({.seed = 8310, .pitch = 1.25f, .size = 0.3f, .speed = 0.8f, .seconds = 2.0f}), 0.0f,
         1.0f},
        {tb::Synth::Rub(
             {.seed = 8311, .pitch = 1.6f, .size = 0.15f, .wetness = 0.0f, .speed = 0.95f, .seconds = 2.0f}),
         0.0f, 0.6f},
    }};
    return toykit::SoundLayers::Mix("money.spray", layers, tb::Synth::SoundKind::Loop);
}

// Notes thrown out of the mouth in a fan: they spin as they go, slow in the air and sink.
tb::ParticleSystem* BuildSpray(Obj& gun, const std::shared_ptr<tb::Material>& material) {
    Obj notes("Notes", gun);
    // The emitter hangs on the gun at its mouth, so it turns with the aim.
    notes.At({0.0f, GunModel::kMouthY, GunModel::kMouthZ});
    tb::ParticleSystem* spray = notes.Get()->AddComponent<tb::ParticleSystem>();
    // The notes wait for a press, when the controller starts them.
    spray->playOnAwake = false;
    // In world space, notes already thrown keep their own path when the gun turns.
    spray->simulationSpace = tb::ParticleSystem::Space::World;
    spray->shape = tb::ParticleSystem::Shape::Cone;
    spray->shapeRadius = 0.2f;
    spray->shapeAngle = 16.0f;
    spray->rateOverTime = 20.0f;
    // At 20 notes a second and at most 3.4 s each, a steady spray has about 68 alive, well under
    // this cap.
    spray->maxParticles = 160;
    spray->startLifetime = {2.6f, 3.4f};
    spray->startSpeed = {6.5f, 10.0f};
    spray->startSize = {0.5f, 0.72f};
    spray->startRotation = {0.0f, 360.0f};
    spray->rotationOverLifetime = {-420.0f, 420.0f};
    spray->damping = 1.6f;
    spray->gravityModifier = 0.16f;
    // White leaves the picture's own colours alone. A note is solid for the first 80% of its life
    // and then fades: one that lives 3 s fades over its last 0.6 s.
    spray->colorOverLifetime = tb::Gradient({{0.0f, Color::white()}, {1.0f, Color::white()}},
                                            {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
    spray->SetSharedMaterial(material);
    return spray;
}

void BuildTray(Game83_GunMoney* gun) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    tb::RectTransform* tray = toykit::ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
    const std::vector<Vector2> note = {{-1.0f, -0.45f}, {1.0f, -0.45f}, {1.0f, 0.45f}, {-1.0f, 0.45f}};
    // The notes stand at x = -330, -140 and 50, each 150 wide with a gap of 40, which leaves the
    // right end at 330 to the skin button. A fourth note at 240 would overlap it.
    for (size_t i = 0; i < kNotes.size(); ++i) {
        tb::Button* button = toykit::ToyUi::PictureButton(
            kNotes[i].name, tray, {-330.0f + 190.0f * static_cast<float>(i), 0.0f}, 150.0f, kNotes[i].color,
            toykit::ToyUi::OutlineIcon("money.note", note));
        // The picture is made once, here, and kept by the handler, so a click only swaps a
        // texture.
        toykit::ToyUi::OnClick(
            button, gun, [picture = NotePicture(kNotes[i])](Game83_GunMoney& g) { g.OnChangeCash(picture); });
    }
    // A pistol side on: the body, the grip down and back.
    const std::vector<Vector2> outline = {{-0.9f, 0.55f}, {0.9f, 0.55f},   {0.9f, 0.1f},   {-0.1f, 0.1f},
                                          {-0.3f, -0.7f}, {-0.75f, -0.7f}, {-0.55f, 0.1f}, {-0.9f, 0.1f}};
    tb::Button* skin =
        toykit::ToyUi::PictureButton("Skin", tray, {330.0f, 0.0f}, 150.0f, Color(0.95f, 0.72f, 0.25f),
                                     toykit::ToyUi::OutlineIcon("money.gun", outline));
    toykit::ToyUi::OnClick(skin, gun, &Game83_GunMoney::OnChangeGunTexture);
}

}  // namespace

void BuildGun(const SceneOptions& options) {
    toykit::ToyStageOptions stage;
    stage.cameraPosition = {0.0f, 1.0f, -6.0f};
    stage.lookAt = {0.0f, 0.7f, 4.0f};
    stage.fieldOfView = 44.0f;
    stage.top = Color(0.36f, 0.2f, 0.58f);
    stage.bottom = Color(0.93f, 0.5f, 0.7f);
    stage.lightEuler = {40.0f, -30.0f, 0.0f};
    stage.backdropDistance = 16.0f;
    tb::Camera* camera = toykit::BuildToyStage(stage);

    Obj gun("Gun");
    // Held low and on its side, the top toward the left, so that aiming up the screen shows the
    // pistol side on.
    const Vector3 aimUp(-1.0f, 0.0f, 0.0f);
    gun.AtWorld(kGunAt).Scale(0.55f);
    // The resting pose uses the same up direction as the controller, so the gun does not roll over
    // when it first aims.
    gun.Get()->GetTransform().LookAt({0.8f, 3.2f, 4.0f}, aimUp);
    tb::AudioSource* whirr = toykit::AddSoundSource(*gun.Get(), SprayClip(), {.loop = true});
    toykit::AddToyChassis(*gun.Get(), {whirr});

    std::vector<std::shared_ptr<tb::Texture>> skins = GunModel::Skins();
    // The first child takes the skin; the rest keep their own paint.
    Obj("Skin", gun).Mesh(GunModel::Shell(), toykit::PictureMaterial(skins.front(), 0.75f));
    Obj("Trim", gun).Mesh(GunModel::Trim(), toykit::PlasticMaterial(Color(0.14f, 0.13f, 0.16f), 0.5f));
    Obj("Chrome", gun).Mesh(GunModel::Chrome(), toykit::PlasticMaterial(Color(0.86f, 0.88f, 0.92f), 0.95f));
    // The stack has a material of its own, so the note buttons change the flying notes and not the
    // magazine.
    Obj("Magazine", gun)
        .Mesh(GunModel::NoteStack(),
              toykit::PictureMaterial(toykit::ToyPictures::BankNote(kNotes[0].color), 0.2f));

    std::shared_ptr<tb::Material> noteMaterial = tb::Material::Create("Particles");
    noteMaterial->SetFloat("_Round", 0.0f);
    // The same arguments as the "Note_0" button, so that button brings back the starting picture.
    noteMaterial->SetMainTexture(NotePicture(kNotes[0]));

    Game83_GunMoney* controller = gun.Add<Game83_GunMoney>();
    // This adds "Notes" under the gun after "Skin", which has to remain the first child because
    // the controller paints only that one.
    controller->_parMoney = BuildSpray(gun, noteMaterial);
    // The gun's root is what turns, so the meshes and the emitter swing together.
    controller->_tranControl = &gun.Get()->GetTransform();
    controller->_mainCamera = camera;
    controller->aimUp = aimUp;
    controller->_audioSource = whirr;
    controller->_maPar = noteMaterial;
    // Moved only now, after the shell has taken the first skin. Without skins the gun keeps that
    // gold paint and the controller's list stays empty.
    if (options.skins) controller->_gunTexture = std::move(skins);

    if (options.ui) BuildTray(controller);
}

// The default options build the full toy; a test can call BuildGun itself to leave a piece out.
void BuildScene(tb::Scene&) {
    BuildGun({});
}

}  // namespace Game_83
