#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Button;
}

// A plain scene-change button: an interstitial is offered, then the scene loads. Unlike a toy's
// launch button it keeps no play state and switches no view.
class ButtonIcon : public tb::Component {
public:
    // The scene may override these: a build index, or -1 to load `nameSceneChange`.
    int numberSceneChange = -1;
    std::string nameSceneChange = "-1";
    // Set in the scene.
    tb::Ref<tb::Button> btn_Scene;

    void Start() override;
    void OnClick();
};
