/*
 * Creates the views, keeps them by index and moves the current one through a switch. SwitchView
 * starts the fade-out and leaves ShowNext as its completion; ShowNext deactivates the old view,
 * then activates, sets up and fades in the next. During the fade-out _nowView still holds the old
 * view.
 */
#include "shell/views/ViewMgr.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Templates.h"
#include "shell/common/ShellCalls.h"
#include "shell/views/ViewConfig.h"

void ViewMgr::Awake() {
    tb::Transform* parent = anchorView ? anchorView.Get() : &GetTransform();
    for (ViewIndex index : ViewConfig::viewIndices) {
        const std::string path = "View/" + std::string(ViewIndexName(index));
        tb::SceneObject* object = tb::Resources::Instantiate(path, parent);
        if (!object) continue;  // the registry has logged the unknown path
        // Deactivated before the component check, so a template without a BaseView, skipped below,
        // does not stay visible.
        object->SetActive(false);
        BaseView* view = object->GetComponent<BaseView>();
        if (!view) {
            tb::LogError("ViewMgr: the template ", path, " has no BaseView");
            continue;
        }
        dictionary_View[index] = view;
    }
    SwitchView(ViewIndex::EmptyView);
}

BaseView* ViewMgr::View(ViewIndex index) const {
    auto it = dictionary_View.find(index);
    return it == dictionary_View.end() ? nullptr : it->second.Get();
}

void ViewMgr::SwitchView(ViewIndex viewIndex, std::shared_ptr<const ParamView> param, ActionObject callBack) {
    // Checked before any fade starts, so an unknown index leaves the current view alone, and
    // callBack does not run.
    if (!View(viewIndex)) {
        tb::LogError("ViewMgr: there is no view ", ViewIndexName(viewIndex));
        return;
    }
    if (BaseView* now = _nowView.Get()) {
        // The fade outlasts this call, so the completion holds a Ref to the manager and tests it
        // before use.
        now->OnHide([self = tb::Ref<ViewMgr>(this), viewIndex, param = std::move(param),
                     callBack = std::move(callBack)] {
            if (ViewMgr* mgr = self.Get()) mgr->ShowNext(viewIndex, param, callBack);
        });
        return;
    }
    ShowNext(viewIndex, std::move(param), std::move(callBack));
}

void ViewMgr::ShowNext(ViewIndex viewIndex, std::shared_ptr<const ParamView> param, ActionObject callBack) {
    // The view current now, which after two quick switches is not the one this switch faded out.
    if (BaseView* old = _nowView.Get()) old->Owner().SetActive(false);
    BaseView* next = View(viewIndex);
    if (!next) return;
    // Set before the hooks run, so NowView already gives the new view inside its On_Setup.
    _nowView = next;
    next->Owner().SetActive(true);
    next->On_Setup(param.get());
    next->OnShow([callBack = std::move(callBack)](std::any data) {
        ShellCalls::Run(callBack, data, "A view switch's callback");
    });
}

void ViewMgr::HideCurrentView(ActionObject callBack) {
    BaseView* now = _nowView.Get();
    if (!now) return;
    now->Owner().SetActive(false);
    // Cleared before the callback, which may therefore start a switch that needs no fade-out.
    _nowView = nullptr;
    ShellCalls::Run(callBack, std::any(), "HideCurrentView's callback");
}

void ViewMgr::DumpFields(nlohmann::json& out) const {
    out["nowView"] = _nowView ? std::string(ViewIndexName(_nowView->viewIndex)) : std::string("none");
}
