#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"

namespace tb {
class CanvasGroup;
}

// A view's show and hide animations: a 0.2 s fade of its canvas group on unscaled time, from
// whatever alpha the group has, so the fades finish even while the game's time scale is 0.
class BaseViewAnimation : public tb::Component {
public:
    // Set in the template.
    tb::Ref<tb::CanvasGroup> canvasGroup;

    virtual void On_ShowView(ActionObject callBack);
    virtual void On_HideView(Action callBack);
};
