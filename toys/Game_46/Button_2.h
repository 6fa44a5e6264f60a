#pragma once

#include <memory>

#include "platform/math/Vector3.h"
#include "toys/Game_46/CubeControl.h"

namespace tb {
class AudioClip;
}

namespace Game_46 {

// A rocker switch: each press flips it between its two poses at once, with a clack each way.
class Button_2 : public CubeControl {
public:
    // Set in the scene.
    std::shared_ptr<tb::AudioClip> audioClip;
    std::shared_ptr<tb::AudioClip> audioClip1;
    bool isOpen = true;
    tb::Vector3 stateOpen;
    tb::Vector3 stateClose;

    void Action() override;
};

}  // namespace Game_46
