#pragma once

#include <any>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"
#include "shell/views/BaseViewAnimation.h"
#include "shell/views/ParamView.h"
#include "shell/views/ViewIndex.h"

// The component on each view's root. ViewMgr drives it: On_Setup before the view fades in,
// On_Show once it has, On_Hide once it has faded out.
class BaseView : public tb::Component {
public:
    // Set in the template.
    ViewIndex viewIndex = ViewIndex::EmptyView;
    tb::Ref<BaseViewAnimation> baseViewAnimation;

    virtual void On_Setup(const ParamView* param);
    virtual void On_Show(std::any data);
    virtual void On_Hide();

    // Plays the show animation; then `callBack(data)`, then On_Show(data).
    void OnShow(ActionObject callBack);
    // Plays the hide animation; then `callBack()`, then On_Hide().
    void OnHide(Action callBack);

    void DumpFields(nlohmann::json& out) const override;
};
