#pragma once

#include "platform/engine/Ref.h"
#include "shell/common/Action.h"
#include "shell/dialogs/BaseDialog.h"

namespace tb {
class Button;
class Text;
}  // namespace tb

// A title, a body, a close button and, when the caller gives an action, an action button.
class Dialog_Message : public BaseDialog {
public:
    // Set in the template.
    tb::Ref<tb::Button> btn_Close;
    tb::Ref<tb::Button> btn_Action;
    tb::Ref<tb::Text> _txt_Title;
    tb::Ref<tb::Text> _txt_Body;

    Action actionCallBack;

    void Start() override;
    void OnSetup(const DialogParam* param) override;
};
