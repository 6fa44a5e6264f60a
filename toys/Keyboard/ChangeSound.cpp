/*
 * Puts one chosen clip into the keys' audio sources and tints the button pictures to match the
 * selection.
 */
#include "toys/Keyboard/ChangeSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"

namespace Keyboard {

void ChangeSound::Start() {
    if (!clip1 || !clip2 || !clip3)
        tb::LogError("Keyboard: a switch sound is missing; its keys click in silence");
    Mark();
}

void ChangeSound::swapSound(int index) {
    // Points at the member, not at the clip itself, so null here means an unknown index; a known
    // index goes through even when its clip is missing.
    const std::shared_ptr<tb::AudioClip>* clip = index == 1   ? &clip1
                                                 : index == 2 ? &clip2
                                                 : index == 3 ? &clip3
                                                              : nullptr;
    if (!clip) return;
    for (const tb::Ref<tb::AudioSource>& source : KeyS) {
        if (tb::AudioSource* s = source.Get()) s->SetClip(*clip);
    }
    selected_ = index;
    Mark();
}

void ChangeSound::Mark() const {
    for (size_t i = 0; i < marks.size(); ++i) {
        if (tb::Image* image = marks[i].Get()) {
            // Marks count from 0 and the selection from 1: with selected_ at 2, marks[1] is opaque
            // and the others have alpha 0.45.
            image->SetColor(tb::Color(1.0f, 1.0f, 1.0f, static_cast<int>(i) + 1 == selected_ ? 1.0f : 0.45f));
        }
    }
}

void ChangeSound::DumpFields(nlohmann::json& out) const {
    out["selected"] = selected_;
}

}  // namespace Keyboard
