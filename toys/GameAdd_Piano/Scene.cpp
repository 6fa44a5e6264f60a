/*
 * Builds the playable piano: sound source, chassis, camera, case and keys. One controller sits on
 * the same object as the source, and each key gets a button with its own note clip and is listed
 * with the controller. A pressed button asks the controller to play its clip, and on a lift the
 * controller goes through that list to let the keys go.
 */
#include "toys/GameAdd_Piano/Scene.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "toys/GameAdd_Piano/PianoArt.h"
#include "toys/GameAdd_Piano/PianoButton.h"
#include "toys/GameAdd_Piano/PianoController.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/sound/Notes.h"

namespace GameAdd_Piano {

namespace {

// MIDI number of C4. Fifteen white keys are two octaves of seven and the closing C, so the top
// note is C6.
constexpr int kFirstNote = 60;
constexpr int kWhiteKeys = 15;
// Looking down at the keyboard, leaning over from the player's side so the keys' fronts and
// their dip show; screen up stays along the keyboard.
constexpr float kLean = 24.0f;
constexpr float kDistance = 17.0f;
const tb::Vector3 kTarget{0.5f, 0.0f, 0.1f};

}  // namespace

void BuildScene(tb::Scene&) {
    toykit::Obj toy("Piano");
    auto* source = toykit::AddSoundSource(*toy);
    toykit::AddToyChassis(*toy, {tb::Ref<tb::AudioSource>(source)});

    // The right-hand turn applies first and points the camera straight down; the lean about z then
    // tips it. As z is also screen up, the lean leaves that direction alone. The eye ends near
    // (-6.4, 15.5, 0.1), on the player's side.
    const tb::Quaternion look =
        tb::Quaternion::AngleAxis(kLean, tb::Vector3::forward()) * tb::Quaternion::Euler(90, 0, 0);
    const tb::Vector3 eye = kTarget - look * tb::Vector3::forward() * kDistance;
    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = eye,
                                                .lookAt = kTarget,
                                                .fieldOfView = 40.0f,
                                                .lightEuler = {56.0f, -105.0f, 0.0f},
                                                .shadowStrength = 0.5f});
    // Set again after the stage is built, so the camera's roll comes from this rotation and not
    // from aiming at the target.
    camera->GetTransform().SetRotation(look);

    const float length = kWhiteKeys * PianoArt::kWhiteWidth;
    PianoArt::BuildCase(length);
    const auto whiteMesh = PianoArt::WhiteKeyMesh();
    const auto blackMesh = PianoArt::BlackKeyMesh();
    const auto ivory = PianoArt::IvoryMaterial();
    const auto ebony = PianoArt::EbonyMaterial();

    auto* controller = toy.Add<PianoController>();
    controller->_audio = toy.Get();
    toykit::Obj keys("Keys");
    for (const toykit::Notes::Key& k : toykit::Notes::Keyboard(kFirstNote, kWhiteKeys)) {
        // Positions count in white key widths from the low end, so 7.5 falls on z = 0 and the 8.4
        // long keyboard is centred in its case.
        const float z = (k.position - 0.5f * kWhiteKeys) * PianoArt::kWhiteWidth;
        const float top = k.black ? PianoArt::kWhiteTop + 0.3f : PianoArt::kWhiteTop;
        // The scripted player picks keys from the children of "Keys" and tells black ones by the #
        // in their names, so both the parent and the naming matter.
        toykit::Obj key("Key_" + toykit::Notes::Name(k.midi), keys);
        key.At({PianoArt::kKeyBack, top, z})
            .Mesh(k.black ? blackMesh : whiteMesh, k.black ? ebony : ivory)
            .Box();
        // The tilt lowers a white key's front by about 0.31 (6 degrees over 3.0) and a black key's
        // by about 0.17 (5 degrees over 1.9).
        auto* button = key.Add<PianoButton>();
        button->_timeAnim = 0.1f;
        // Down at the front: about the back edge, towards −y at −x.
        button->_eulerEnd = {0.0f, 0.0f, k.black ? 5.0f : 6.0f};
        button->_audioClipKey = toykit::Notes::Clip(k.midi, tb::Synth::NoteTimbre::Piano);
        // A key left out of this list could stay held after a glide and ignore its next press.
        controller->_keys.emplace_back(button);
    }
}

}  // namespace GameAdd_Piano
