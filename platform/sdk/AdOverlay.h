#pragma once

#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/sdk/AdFormat.h"

namespace tb {
class Button;
class SceneObject;
class Text;
}  // namespace tb

namespace tb::sdk {

// The screen of a full-screen ad: "Advertisement" across the top, a countdown, the ad itself
// (a tap on it is a click) and a close button. The close button is there from the start on a
// rewarded ad (closing early forfeits the reward) and only once the countdown has run out on
// the others. Objects: AdOverlay/Close, AdOverlay/Countdown, AdOverlay/AdContent.
class AdOverlay {
public:
    AdOverlay(AdFormat format, std::function<void()> onClose, std::function<void()> onClick);
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Seconds left on the countdown (0 once it has run out).
    void SetCountdown(double secondsLeft);
    bool CloseVisible() const;

private:
    AdFormat format_;
    Ref<SceneObject> root_;
    Ref<SceneObject> close_;
    Ref<Text> countdown_;
    Ref<Text> hint_;
    int shownSeconds_ = -1;
};

}  // namespace tb::sdk
