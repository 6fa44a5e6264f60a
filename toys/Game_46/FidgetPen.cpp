/*
 * A press moves the plunger from wherever it is towards the other end. The state flips at once, so
 * a press during the move turns it back; the click waits for arrival.
 */
#include "toys/Game_46/FidgetPen.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_46 {

void FidgetPen::Action() {
    motion_.Kill();
    motion_ = tb::Tweens::LocalMove(GetTransform(), isOpen ? posEnd : posStart, kMoveSeconds)
                  .OnComplete(toykit::Weak(this, [](FidgetPen& pen) {
                      toykit::ToyFeedback::PlayOneShot(pen.audioSource.Get(), pen.audioClip);
                  }));
    isOpen = !isOpen;
}

}  // namespace Game_46
