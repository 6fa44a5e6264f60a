#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/launch/ToyLaunch.h"

namespace tb {
class Button;
}

// The launch button of one toy. The launch is the button's first scene-bound click action, so a
// reward lock on the same button can switch it off and fire it again once unlocked.
class ButtonUI : public tb::Component {
public:
    // Set per button in the scene.
    std::string nameChange;
    int numberScene = -1;
    bool IsContainStressOut = false;
    // The button on the same object, taken at the first frame.
    tb::Ref<tb::Button> btn_Scene;

    void Start() override;
    // Binds the launch to the button once; a reward lock calls it first, whichever starts first.
    void Bind();
    void OnClickChange();

    ToyLaunch Toy() const { return {nameChange, numberScene, IsContainStressOut}; }
    void DumpFields(nlohmann::json& out) const override;

private:
    bool bound_ = false;
};
