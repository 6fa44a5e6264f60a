#pragma once

#include "platform/engine/Component.h"

// Starts loading a rewarded ad at the home scene's first frame, so a locked toy's ad is ready by
// the time the player presses it.
class GameLoadReward : public tb::Component {
public:
    void Start() override;
};
