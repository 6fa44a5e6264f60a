/*
 * Scales the dialog's rectangle with a tween and reports the end through the given callback, which
 * BaseDialog uses to go on with its own completion. Awake must have run first, since it fetches
 * the rectangle.
 */
#include "shell/dialogs/BaseDialogAnimation.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "shell/common/ShellCalls.h"

namespace {
constexpr float kShowDuration = 0.35f;
constexpr float kHideDuration = 0.15f;
}  // namespace

void BaseDialogAnimation::Awake() {
    // The cast gives null on an object with a plain transform, which both methods test for.
    _rectTransform = dynamic_cast<tb::RectTransform*>(&GetTransform());
}

void BaseDialogAnimation::OnShowView(ActionObject callBack) {
    tb::RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        tb::LogWarning("BaseDialogAnimation on '", Owner().Name(), "' has no rectangle; showing at once");
        // The completion has to run even without a tween; otherwise On_Show's callback and
        // OnShowComplete would never follow.
        ShellCalls::Run(callBack, std::any(), "A dialog's show completion");
        return;
    }
    tb::Tweens::Kill(rect);
    tb::Tweens::Scale(*rect, 1.0f, kShowDuration)
        .SetUpdate(true)
        .OnComplete([callBack = std::move(callBack)] {
            ShellCalls::Run(callBack, std::any(), "A dialog's show completion");
        });
}

void BaseDialogAnimation::OnHideView(Action callBack) {
    tb::RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        ShellCalls::Run(callBack, "A dialog's hide completion");
        return;
    }
    tb::Tweens::Scale(*rect, 0.0f, kHideDuration)
        .SetUpdate(true)
        .OnComplete(
            [callBack = std::move(callBack)] { ShellCalls::Run(callBack, "A dialog's hide completion"); });
}
