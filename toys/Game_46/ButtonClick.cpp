/*
 * Turns a press into one tween of the button's own transform, either a slide between two local x
 * positions or a turn by a fixed step. Both kinds keep their tween in motion_, which Moving reads
 * to refuse a press until it ends.
 */
#include "toys/Game_46/ButtonClick.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_46 {

void ButtonClick::Action() {
    // A press while the button moves is refused (the knob's turn, the button's travel alike).
    if (Moving()) return;
    if (buttonType == ButtonType::Rotate) {
        Turn();
    } else {
        Change();
    }
}

void ButtonClick::Change() {
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    // The state before the flip picks the end: an open button goes to _default, a closed one to
    // _destination. The click sounds on arrival.
    motion_ = tb::Tweens::LocalMoveX(GetTransform(), wasOpen ? _default : _destination, kMoveSeconds)
                  .OnComplete(toykit::Weak(this, [](ButtonClick& b) {
                      toykit::ToyFeedback::PlayOneShot(SharedSource(), b.audioClip);
                  }));
}

void ButtonClick::Turn() {
    const float z = GetTransform().LocalEulerAngles().z;
    motion_ = tb::Tweens::LocalRotate(GetTransform(), {0.0f, 0.0f, z + kTurnStep}, kTurnSeconds)
                  .OnComplete(toykit::Weak(this, [](ButtonClick& b) {
                      if (tb::AudioSource* own = b.audioSource.Get()) own->Stop();
                  }));
    if (tb::AudioSource* own = audioSource.Get()) {
        // This plays the source directly, not through ToyFeedback, so the sound setting is asked
        // here.
        if (toykit::ToyServices::IsSoundOn()) own->Play();
    } else {
        toykit::ToyFeedback::PlayOneShot(SharedSource(), audioClip);
    }
}

}  // namespace Game_46
