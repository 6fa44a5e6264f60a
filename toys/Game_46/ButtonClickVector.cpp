/*
 * Handles a press as either a knob's turn or a slide between two local positions, with one tween
 * handle for both. The knob refuses a press while it turns, whereas the slide drops its running
 * tween and starts another.
 */
#include "toys/Game_46/ButtonClickVector.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_46 {

void ButtonClickVector::Action() {
    if (buttonType == ButtonType::Rotate) {
        // The target is the current z plus the step, so a press taken at 10 degrees would aim for
        // 40 and leave the knob off its 30 degree stops.
        if (motion_.IsActive()) return;
        const float z = GetTransform().LocalEulerAngles().z;
        motion_ = tb::Tweens::LocalRotate(GetTransform(), {0.0f, 0.0f, z + ButtonClick::kTurnStep},
                                          ButtonClick::kTurnSeconds)
                      .OnComplete(toykit::Weak(this, [](ButtonClickVector& b) {
                          if (tb::AudioSource* own = b.audioSource.Get()) own->Stop();
                      }));
        if (tb::AudioSource* own = audioSource.Get()) {
            if (toykit::ToyServices::IsSoundOn()) own->Play();
        } else {
            toykit::ToyFeedback::PlayOneShot(SharedSource(), audioClip);
        }
        return;
    }
    // Retargets: the slide goes on toward the other end from wherever it is.
    motion_.Kill();
    // An open slide heads for _destination, the reverse of ButtonClick, where an open button heads
    // for _default.
    const tb::Vector3 to = isOpen ? _destination : _default;
    isOpen = !isOpen;
    motion_ = tb::Tweens::LocalMove(GetTransform(), to, ButtonClick::kMoveSeconds)
                  .OnComplete(toykit::Weak(this, [](ButtonClickVector& b) {
                      toykit::ToyFeedback::PlayOneShot(SharedSource(), b.audioClip);
                  }));
}

}  // namespace Game_46
