/*
 * Wraps the caller's callback and the dialog's own completion hook into one function and passes it
 * to the animation, or runs it directly if the dialog has none. Without an animation, On_Show and
 * On_Hide thus finish before they return.
 */
#include "shell/dialogs/BaseDialog.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "shell/common/ShellCalls.h"

void BaseDialog::OnSetup(const DialogParam*) {}
void BaseDialog::OnShowComplete() {}
void BaseDialog::OnHideComplete() {}

void BaseDialog::On_Show(ActionObject callBack) {
    ActionObject finish = [self = tb::Ref<BaseDialog>(this), callBack = std::move(callBack)](std::any data) {
        ShellCalls::Run(callBack, data, "A dialog's show callback");
        // The callback may have destroyed the dialog, so the reference is checked again before the
        // hook is called.
        if (BaseDialog* dialog = self.Get()) dialog->OnShowComplete();
    };
    if (baseDialogAnimation) {
        baseDialogAnimation->OnShowView(std::move(finish));
    } else {
        finish(std::any());
    }
}

void BaseDialog::On_Hide(Action callBack) {
    Action finish = [self = tb::Ref<BaseDialog>(this), callBack = std::move(callBack)] {
        ShellCalls::Run(callBack, "A dialog's hide callback");
        if (BaseDialog* dialog = self.Get()) dialog->OnHideComplete();
    };
    if (baseDialogAnimation) {
        baseDialogAnimation->OnHideView(std::move(finish));
    } else {
        finish();
    }
}

void BaseDialog::DumpFields(nlohmann::json& out) const {
    out["index"] = std::string(DialogIndexName(index));
}
