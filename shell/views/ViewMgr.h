#pragma once

#include <map>
#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"
#include "shell/views/BaseView.h"
#include "shell/views/ParamView.h"
#include "shell/views/ViewIndex.h"

namespace tb {
class Transform;
}

// The shell's screens, one current at a time, on the view canvas under the boot object. At its
// creation it builds every view from its "View/<name>" template and shows the empty view; a
// switch fades the current view out before the next one fades in.
class ViewMgr : public SingletonComponent<ViewMgr> {
public:
    // Set in the scene: the parent of every view.
    tb::Ref<tb::Transform> anchorView;

    void Awake() override;

    // Makes `viewIndex` current: the current view fades out, then the next one is set up and
    // fades in, and `callBack` runs once it has. The parameter is shared because the switch ends
    // frames after the call.
    void SwitchView(ViewIndex viewIndex, std::shared_ptr<const ParamView> param = nullptr,
                    ActionObject callBack = {});
    // Deactivates the current view at once (no fade, no On_Hide) and calls back; with no current
    // view it does nothing and does not call back.
    void HideCurrentView(ActionObject callBack = {});

    BaseView* NowView() const { return _nowView.Get(); }
    BaseView* View(ViewIndex index) const;
    template <class T>
    T* View(ViewIndex index) const {
        return dynamic_cast<T*>(View(index));
    }

    void DumpFields(nlohmann::json& out) const override;

private:
    // Steps 2 to 4 of a switch, run when the old view has faded out (or at once).
    void ShowNext(ViewIndex viewIndex, std::shared_ptr<const ParamView> param, ActionObject callBack);

    std::map<ViewIndex, tb::Ref<BaseView>> dictionary_View;
    tb::Ref<BaseView> _nowView;
};
