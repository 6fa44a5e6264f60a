/*
 * Creates the configured dialogs once, inactive, and then only switches them on and off.
 * ShowDialog first hides the current dialog, if there is one, and calls ShowNow when that hide has
 * finished. `currentDialog` is the one the next ShowDialog has to hide, while `dialogShows` holds
 * a dialog until its hide animation ends. Callbacks keep weak references and test them, because
 * the manager or a dialog may be gone by then.
 */
#include "shell/dialogs/DialogManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "shell/common/ShellCalls.h"
#include "shell/dialogs/DialogConfig.h"

void DialogManager::Awake() {
    tb::Transform* parent = anchorView ? anchorView.Get() : &GetTransform();
    for (DialogIndex index : DialogConfig::indices) {
        const std::string path = "Dialog/" + std::string(DialogIndexName(index));
        tb::SceneObject* object = tb::Resources::Instantiate(path, parent);
        if (!object) continue;  // the registry has logged the unknown path
        // Comes before the component check, so a template without a BaseDialog stays hidden too.
        object->SetActive(false);
        BaseDialog* dialog = object->GetComponent<BaseDialog>();
        if (!dialog) {
            tb::LogError("DialogManager: the template ", path, " has no BaseDialog");
            continue;
        }
        dicDialog[index] = dialog;
    }
}

BaseDialog* DialogManager::Dialog(DialogIndex index) const {
    auto it = dicDialog.find(index);
    return it == dicDialog.end() ? nullptr : it->second.Get();
}

size_t DialogManager::ShownCount() const {
    return static_cast<size_t>(
        std::count_if(dialogShows.begin(), dialogShows.end(), [](const auto& d) { return d; }));
}

void DialogManager::Forget(BaseDialog* dialog) {
    // Also drops entries whose dialog no longer exists, so a null argument just clears those.
    std::erase_if(dialogShows, [dialog](const tb::Ref<BaseDialog>& d) { return !d || d.Get() == dialog; });
}

void DialogManager::ShowDialog(DialogIndex index, std::shared_ptr<const DialogParam> param,
                               ActionObject callBack) {
    if (!Dialog(index)) {
        tb::LogError("DialogManager: there is no dialog ", DialogIndexName(index));
        return;
    }
    if (BaseDialog* current = currentDialog.Get()) {
        tb::Ref<BaseDialog> old(current);
        current->On_Hide([self = tb::Ref<DialogManager>(this), old, index, param = std::move(param),
                          callBack = std::move(callBack)] {
            DialogManager* mgr = self.Get();
            if (!mgr) return;
            if (BaseDialog* dialog = old.Get()) {
                mgr->Forget(dialog);
                dialog->Owner().SetActive(false);
            }
            // Runs only after the old dialog is inactive. If `index` names that same dialog, it is
            // switched on again here.
            mgr->ShowNow(index, param, callBack);
        });
        return;
    }
    ShowNow(index, std::move(param), std::move(callBack));
}

void DialogManager::ShowNow(DialogIndex index, std::shared_ptr<const DialogParam> param,
                            ActionObject callBack) {
    BaseDialog* dialog = Dialog(index);
    if (!dialog) return;
    // The last sibling is drawn over the others.
    dialog->GetTransform().SetAsLastSibling();
    dialog->Owner().SetActive(true);
    currentDialog = dialog;
    // The dialog gets a bare pointer and the manager doesn't store the parameter, so OnSetup
    // should copy what it needs later.
    dialog->OnSetup(param.get());
    dialog->On_Show(std::move(callBack));
    dialogShows.emplace_back(dialog);
}

void DialogManager::HideDialog(DialogIndex index, Action callBack) {
    BaseDialog* dialog = Dialog(index);
    if (!dialog) {
        tb::LogError("DialogManager: there is no dialog ", DialogIndexName(index));
        return;
    }
    // Cleared before the animation starts, so a ShowDialog during the hide shows its dialog at
    // once. Hiding a dialog that isn't the current one leaves this alone.
    if (currentDialog.Get() == dialog) currentDialog = nullptr;
    tb::Ref<BaseDialog> hidden(dialog);
    dialog->On_Hide([self = tb::Ref<DialogManager>(this), hidden, callBack = std::move(callBack)] {
        // The callback comes last: it sees a ShownCount without this dialog, and if it shows the
        // same dialog again, the SetActive(false) above it can't undo that.
        if (DialogManager* mgr = self.Get()) mgr->Forget(hidden.Get());
        if (BaseDialog* d = hidden.Get()) d->Owner().SetActive(false);
        ShellCalls::Run(callBack, "HideDialog's callback");
    });
}

void DialogManager::DumpFields(nlohmann::json& out) const {
    out["currentDialog"] =
        currentDialog ? std::string(DialogIndexName(currentDialog->index)) : std::string("none");
    out["shown"] = ShownCount();
}
