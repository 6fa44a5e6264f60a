/*
 * Fills the message dialog from its parameter and answers its two buttons. OnSetup replaces the
 * texts and the action at each show, while the listeners are added once in Start and read the
 * action at the click.
 */
#include "shell/dialogs/Dialog_Message.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/common/ShellCalls.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogMessageParam.h"

void Dialog_Message::Start() {
    if (btn_Close) {
        btn_Close->onClick.AddListener(this, [] {
            if (DialogManager* dialogs = DialogManager::Instance())
                dialogs->HideDialog(DialogIndex::DialogMessage);
        });
    }
    if (btn_Action) {
        btn_Action->onClick.AddListener(this, [this] {
            // The action is taken now: a later setup may replace it before the hide ends.
            Action action = actionCallBack;
            if (DialogManager* dialogs = DialogManager::Instance())
                dialogs->HideDialog(DialogIndex::DialogMessage);
            // The hide has only been started at this point, so the action runs while the dialog is
            // still shrinking.
            ShellCalls::Run(action, "The message dialog's action");
        });
    }
}

void Dialog_Message::OnSetup(const DialogParam* param) {
    const auto* message = dynamic_cast<const DialogMessageParam*>(param);
    if (!message) {
        tb::LogWarning("Dialog_Message: shown without a DialogMessageParam");
        static const DialogMessageParam none;
        message = &none;
    }
    actionCallBack = message->callBack;
    // Set at every show, because the previous message may have left the button the other way.
    if (btn_Action) btn_Action->Owner().SetActive(static_cast<bool>(actionCallBack));
    if (_txt_Title) _txt_Title->SetText(message->_title);
    if (_txt_Body) _txt_Body->SetText(message->_bodyText);
}
