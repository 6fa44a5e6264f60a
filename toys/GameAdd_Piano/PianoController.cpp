#include "toys/GameAdd_Piano/PianoController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "toys/GameAdd_Piano/PianoButton.h"
#include "toys/kit/ToyFeedback.h"

namespace GameAdd_Piano {

void PianoController::Start() {
    instance.Set(this);
    if (tb::SceneObject* holder = _audio.Get()) audioSource = holder->GetComponent<tb::AudioSource>();
}

void PianoController::OnDestroy() {
    instance.Clear(this);
}

void PianoController::OnPlaySound(const std::shared_ptr<tb::AudioClip>& audioClip) {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
}

void PianoController::Update() {
    press_.Update();
    // The release goes to the key the press began on; after a glide the finger lifts from
    // another, which would stay down and swallow its next press. A lift lets every key go.
    if (tb::Input::PointerUp()) {
        for (const tb::Ref<PianoButton>& key : _keys) {
            if (key) key->OnIdleKey();
        }
    }
}

}  // namespace GameAdd_Piano
