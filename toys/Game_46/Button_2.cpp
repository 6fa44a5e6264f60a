/*
 * Swaps between two local poses with no tween, so a press is never refused for movement.
 */
#include "toys/Game_46/Button_2.h"

#include "platform/engine/Transform.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_46 {

void Button_2::Action() {
    if (isOpen) {
        GetTransform().SetLocalEulerAngles(stateClose);
        toykit::ToyFeedback::PlayOneShot(SharedSource(), audioClip);
    } else {
        GetTransform().SetLocalEulerAngles(stateOpen);
        // Without a second clip, the first one serves both ways.
        toykit::ToyFeedback::PlayOneShot(SharedSource(), audioClip1 ? audioClip1 : audioClip);
    }
    isOpen = !isOpen;
}

}  // namespace Game_46
