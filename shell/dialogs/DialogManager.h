#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogParam.h"

namespace tb {
class Transform;
}

// Small panels over the views, on the dialog canvas under the boot object. At its creation it
// builds every dialog from its "Dialog/<name>" template, inactive. It shows one at a time:
// showing a dialog while another is up first hides the other.
class DialogManager : public SingletonComponent<DialogManager> {
public:
    // Set in the scene: the parent of every dialog.
    tb::Ref<tb::Transform> anchorView;

    void Awake() override;

    // `callBack` runs once the show animation has completed. The parameter is shared because the
    // show may wait for another dialog's hide.
    void ShowDialog(DialogIndex index, std::shared_ptr<const DialogParam> param = nullptr,
                    ActionObject callBack = {});
    // Hides the dialog with its animation; `callBack` runs after it has been deactivated.
    void HideDialog(DialogIndex index, Action callBack = {});

    BaseDialog* Dialog(DialogIndex index) const;
    template <class T>
    T* Dialog(DialogIndex index) const {
        return dynamic_cast<T*>(Dialog(index));
    }
    BaseDialog* CurrentDialog() const { return currentDialog.Get(); }
    size_t ShownCount() const;

    void DumpFields(nlohmann::json& out) const override;

private:
    // Steps 2 to 5 of a show, once the dialog that was up has gone.
    void ShowNow(DialogIndex index, std::shared_ptr<const DialogParam> param, ActionObject callBack);
    void Forget(BaseDialog* dialog);

    std::map<DialogIndex, tb::Ref<BaseDialog>> dicDialog;
    std::vector<tb::Ref<BaseDialog>> dialogShows;
    tb::Ref<BaseDialog> currentDialog;
};
