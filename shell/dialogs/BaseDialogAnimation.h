#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"

namespace tb {
class RectTransform;
}

// The rate and message dialogs' animation: the panel scales up to 1 over 0.35 s to show and down
// to 0 over 0.15 s to hide, both on unscaled time.
//
// The show stops the running tweens of this panel only. Stopping every tween of the game, as a
// first version did, also stopped the view fades and the settings-list motions without their
// completions, which could leave the settings button ignored for the rest of the run or a view
// switched halfway.
class BaseDialogAnimation : public tb::Component {
public:
    void Awake() override;

    virtual void OnShowView(ActionObject callBack);
    virtual void OnHideView(Action callBack);

    tb::RectTransform* RectTransform() const { return _rectTransform.Get(); }

protected:
    // Its own rectangle, taken at creation.
    tb::Ref<tb::RectTransform> _rectTransform;
};
