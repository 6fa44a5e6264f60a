#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "shell/common/Action.h"
#include "shell/dialogs/BaseDialogAnimation.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogParam.h"

// The component on each dialog's root. DialogManager drives it: OnSetup before the show
// animation, OnShowComplete after it, OnHideComplete after the hide animation.
class BaseDialog : public tb::Component {
public:
    // Set in the template.
    DialogIndex index = DialogIndex::DialogMessage;
    tb::Ref<BaseDialogAnimation> baseDialogAnimation;

    virtual void OnSetup(const DialogParam* param);
    virtual void OnShowComplete();
    virtual void OnHideComplete();

    // Plays the show animation; then `callBack(data)`, then OnShowComplete().
    void On_Show(ActionObject callBack);
    // Plays the hide animation; then `callBack()`, then OnHideComplete().
    void On_Hide(Action callBack);

    void DumpFields(nlohmann::json& out) const override;
};
