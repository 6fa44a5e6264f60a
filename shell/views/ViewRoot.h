#pragma once

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/common/ShellUi.h"
#include "shell/views/BaseView.h"
#include "shell/views/BaseViewAnimation.h"

// The root every view template starts from: a full-screen rectangle with its canvas group (alpha
// 0, so the first show is a fade-in), its fade animation and its view component, wired up.
template <class TView>
TView* MakeViewRoot(ViewIndex index, tb::Transform* parent) {
    tb::RectTransform* root = ShellUi::Stretch(std::string(ViewIndexName(index)), parent);
    tb::SceneObject& object = root->Owner();
    auto* group = object.AddComponent<tb::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* animation = object.AddComponent<BaseViewAnimation>();
    animation->canvasGroup = group;
    TView* view = object.AddComponent<TView>();
    view->viewIndex = index;
    view->baseViewAnimation = animation;
    return view;
}
