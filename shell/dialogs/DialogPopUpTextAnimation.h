#pragma once

#include "platform/engine/Ref.h"
#include "shell/dialogs/BaseDialogAnimation.h"

namespace tb {
class CanvasGroup;
}

// The text pop-up's animation: a fade in over 0.1 s and out over 0.25 s, on the game clock. It
// leaves every other tween alone.
class DialogPopUpTextAnimation : public BaseDialogAnimation {
public:
    // Set in the template.
    tb::Ref<tb::CanvasGroup> _canvasGroup;

    void OnShowView(ActionObject callBack) override;
    void OnHideView(Action callBack) override;
};
