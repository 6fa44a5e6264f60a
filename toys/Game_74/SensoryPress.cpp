#include "toys/Game_74/SensoryPress.h"

#include "toys/Game_74/Game74_SensoryButton.h"
#include "toys/kit/PressTween.h"

namespace Game_74 {

namespace {

void Click(const std::shared_ptr<tb::AudioClip>& clip) {
    if (Game74_SensoryButton* board = Game74_SensoryButton::Instance()) board->PlayAudioEffect(clip);
}

}  // namespace

void SensoryPress::OnAction(std::function<void()> callback) {
    if (isChange) return;
    isChange = true;
    // Whatever was under way (the way up, a release waiting for the way down) is over: this press
    // goes down from where the part is, and its own release will bring it up.
    isEnd = false;
    isComplete = false;
    toykit::PressTween* motion = motion_.Get();
    if (!motion) return;
    motion->Press([this, callback = std::move(callback)] {
        isComplete = true;
        Click(_clip_1);
        if (callback) callback();
    });
}

void SensoryPress::OnDeAction(std::function<void()> callback) {
    if (!isChange) return;
    isChange = false;
    if (isComplete && !isEnd) {
        GoUp(std::move(callback));
    } else {
        isEnd = true;
    }
}

void SensoryPress::Update() {
    if (!isEnd || !isComplete) return;
    isEnd = false;
    GoUp({});
}

void SensoryPress::GoUp(std::function<void()> callback) {
    toykit::PressTween* motion = motion_.Get();
    if (!motion) return;
    motion->Return([this, callback = std::move(callback)] {
        isComplete = false;
        Click(_clip_2);
        if (callback) callback();
    });
}

}  // namespace Game_74
