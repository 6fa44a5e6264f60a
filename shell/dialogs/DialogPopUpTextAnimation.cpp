/*
 * Fades the pop-up by tweening the alpha of its canvas group, and reports the end of each fade
 * through the callback it was given. The manager's show and hide go on from that callback, so it
 * has to run on every path.
 */
#include "shell/dialogs/DialogPopUpTextAnimation.h"

#include <utility>

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "shell/common/ShellCalls.h"

namespace {
constexpr float kShowDuration = 0.1f;
constexpr float kHideDuration = 0.25f;
}  // namespace

void DialogPopUpTextAnimation::OnShowView(ActionObject callBack) {
    // With nothing to fade, the show counts as complete at once; returning without the call would
    // leave whoever waits for it hanging.
    if (!_canvasGroup) {
        ShellCalls::Run(callBack, std::any(), "A pop-up's show completion");
        return;
    }
    tb::Tweens::Fade(*_canvasGroup, 1.0f, kShowDuration).OnComplete([callBack = std::move(callBack)] {
        ShellCalls::Run(callBack, std::any(), "A pop-up's show completion");
    });
}

void DialogPopUpTextAnimation::OnHideView(Action callBack) {
    if (!_canvasGroup) {
        ShellCalls::Run(callBack, "A pop-up's hide completion");
        return;
    }
    tb::Tweens::Fade(*_canvasGroup, 0.0f, kHideDuration).OnComplete([callBack = std::move(callBack)] {
        ShellCalls::Run(callBack, "A pop-up's hide completion");
    });
}
