/*
 * Sets the text and start position of the pop-up, floats it once the fade in is complete, and asks
 * the manager to hide it when the float ends.
 */
#include "shell/dialogs/DialogTextPopUp.h"

#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogTextPopUpParam.h"

void DialogTextPopUp::Awake() {
    // Each float starts from and is measured against this position: from -120 it ends at -120 +
    // 200 = 80.
    if (_rectText) _anchorStart = _rectText->AnchoredPosition();
}

void DialogTextPopUp::OnSetup(const DialogParam* param) {
    const auto* popUp = dynamic_cast<const DialogTextPopUpParam*>(param);
    if (!popUp) tb::LogWarning("DialogTextPopUp: shown without a DialogTextPopUpParam");
    if (_textPopUp) _textPopUp->SetText(popUp ? popUp->message : std::string());
    if (_rectText) {
        _rectText->SetAnchoredPosition(_anchorStart);
        // A float left over from an earlier show would otherwise move the text away from the start
        // again.
        tb::Tweens::Kill(_rectText.Get());
    }
}

void DialogTextPopUp::OnShowComplete() {
    if (!_rectText) return;
    tb::Tweens::AnchorPosY(*_rectText, _anchorStart.y + yAddValue, timeDoAnimation).OnComplete([] {
        if (DialogManager* dialogs = DialogManager::Instance())
            dialogs->HideDialog(DialogIndex::DialogTextPopUp);
    });
}
