#include "toys/Game_Piano/Game_1_PianoController.h"

#include "platform/audio/AudioSource.h"
#include "toys/Game_Piano/Game_1_PianoNode.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_Piano {

void Game_1_PianoController::Start() {
    instance.Set(this);
}

void Game_1_PianoController::OnDestroy() {
    instance.Clear(this);
}

void Game_1_PianoController::OnPlaySound(const std::shared_ptr<tb::AudioClip>& audioClip) {
    // Through the switch like every other sound: the flat keys played on with sound off.
    toykit::ToyFeedback::PlayOneShot(_audioEffect.Get(), audioClip);
}

void Game_1_PianoController::LiftPointer(int pointerId) {
    for (const tb::Ref<Game_1_PianoNode>& node : _nodes) {
        if (node) node->Release(pointerId);
    }
}

}  // namespace Game_Piano
