#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "toys/kit/PressTween.h"

namespace tb {
class AudioClip;
}

namespace Game_74 {

// What a board button does with a press and a release, whatever moves it (a slide, a tilt): down
// in 0.1 s with the press click, up in 0.1 s with the release click; a release that comes before
// the press has ended waits for it (isEnd). A press while the part is still going up, or while a
// late release waits, takes the part down again from where it is: the motion under way is
// killed and the pending release dropped, so a held button never rises under the finger.
class SensoryPress {
public:
    std::shared_ptr<tb::AudioClip> _clip_1;
    std::shared_ptr<tb::AudioClip> _clip_2;
    // Held.
    bool isChange = false;
    // The press movement has ended (and the part has not gone back up since).
    bool isComplete = false;
    // A release arrived before the press movement ended.
    bool isEnd = false;

    void Bind(toykit::PressTween* motion) { motion_ = motion; }

    void OnAction(std::function<void()> callback);
    void OnDeAction(std::function<void()> callback);
    // Every frame: a late release goes up once the press has ended.
    void Update();

private:
    void GoUp(std::function<void()> callback);

    tb::Ref<toykit::PressTween> motion_;
};

}  // namespace Game_74
