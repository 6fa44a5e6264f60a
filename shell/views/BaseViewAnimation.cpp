/*
 * Fades a view's canvas group to alpha 1 or 0 and reports the end through the caller's callback.
 * With no canvas group the callback runs before the call returns, so callers must cope with
 * completion both at once and frames later.
 */
#include "shell/views/BaseViewAnimation.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "shell/common/ShellCalls.h"

namespace {
constexpr float kFadeDuration = 0.2f;
}

void BaseViewAnimation::On_ShowView(ActionObject callBack) {
    if (!canvasGroup) {
        tb::LogWarning("BaseViewAnimation on '", Owner().Name(), "' has no canvas group; showing at once");
        ShellCalls::Run(callBack, std::any(), "A view's show completion");
        return;
    }
    // The callback moves into the tween's completion because this method returns as soon as the
    // fade has started.
    tb::Tweens::Fade(*canvasGroup, 1.0f, kFadeDuration)
        .SetUpdate(true)
        .OnComplete([callBack = std::move(callBack)] {
            ShellCalls::Run(callBack, std::any(), "A view's show completion");
        });
}

void BaseViewAnimation::On_HideView(Action callBack) {
    if (!canvasGroup) {
        tb::LogWarning("BaseViewAnimation on '", Owner().Name(), "' has no canvas group; hiding at once");
        ShellCalls::Run(callBack, "A view's hide completion");
        return;
    }
    tb::Tweens::Fade(*canvasGroup, 0.0f, kFadeDuration)
        .SetUpdate(true)
        .OnComplete(
            [callBack = std::move(callBack)] { ShellCalls::Run(callBack, "A view's hide completion"); });
}
