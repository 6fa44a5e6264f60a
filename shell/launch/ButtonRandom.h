#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Button;
}
class ButtonUI;

// Starts a toy picked at random from its list. The pick ignores reward locks: the random button
// is also a way into a locked toy.
class ButtonRandom : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Button> btnRandom;
    std::vector<tb::Ref<ButtonUI>> _lstBtnScene;

    void Start() override;
    void OnRandomPlay();
};
