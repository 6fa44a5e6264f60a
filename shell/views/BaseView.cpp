/*
 * Runs a view's showing and hiding. OnShow and OnHide join the caller's callback and the view's
 * own hook into one step, which they hand to baseViewAnimation if there is one and otherwise run
 * before returning.
 */
#include "shell/views/BaseView.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "shell/common/ShellCalls.h"

void BaseView::On_Setup(const ParamView*) {}
void BaseView::On_Show(std::any) {}
void BaseView::On_Hide() {}

void BaseView::OnShow(ActionObject callBack) {
    // The view lives for the whole run, but a test may tear it down mid-fade.
    ActionObject finish = [self = tb::Ref<BaseView>(this), callBack = std::move(callBack)](std::any data) {
        // The callback comes first and may destroy the view, so self is looked up only after it
        // has run.
        ShellCalls::Run(callBack, data, "A view's show callback");
        if (BaseView* view = self.Get()) view->On_Show(data);
    };
    if (baseViewAnimation) {
        baseViewAnimation->On_ShowView(std::move(finish));
    } else {
        finish(std::any());
    }
}

void BaseView::OnHide(Action callBack) {
    Action finish = [self = tb::Ref<BaseView>(this), callBack = std::move(callBack)] {
        ShellCalls::Run(callBack, "A view's hide callback");
        if (BaseView* view = self.Get()) view->On_Hide();
    };
    if (baseViewAnimation) {
        baseViewAnimation->On_HideView(std::move(finish));
    } else {
        finish();
    }
}

void BaseView::DumpFields(nlohmann::json& out) const {
    out["viewIndex"] = std::string(ViewIndexName(viewIndex));
}
