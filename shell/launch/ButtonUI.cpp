/*
 * Registers the launch as a persistent click listener and passes the toy's fields to ToyLauncher
 * when it fires.
 */
#include "shell/launch/ButtonUI.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/ui/Button.h"

void ButtonUI::Start() {
    Bind();
}

void ButtonUI::Bind() {
    // The flag is set before the button is looked up, so a missing button is logged once and a
    // later call does not retry.
    if (bound_) return;
    bound_ = true;
    btn_Scene = GetComponent<tb::Button>();
    if (!btn_Scene) {
        tb::LogWarning("ButtonUI on '", Owner().Name(), "' has no Button");
        return;
    }
    if (btn_Scene->onClick.PersistentListenerCount() != 0) {
        tb::LogWarning("ButtonUI on '", Owner().Name(),
                       "': the launch is not the button's first click action");
    }
    btn_Scene->onClick.AddPersistentListener(this, [this] { OnClickChange(); });
}

void ButtonUI::OnClickChange() {
    ToyLauncher::Launch(Toy());
}

void ButtonUI::DumpFields(nlohmann::json& out) const {
    out["nameChange"] = nameChange;
    out["numberScene"] = numberScene;
    out["IsContainStressOut"] = IsContainStressOut;
}
