/*
 * Rings a bar by handing its source and clip to the shared feedback helper.
 */
#include "toys/Game_51/Xylophone.h"

#include "platform/audio/AudioSource.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_51 {

void Xylophone::OnAction() {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), _audioClip);
}

}  // namespace Game_51
