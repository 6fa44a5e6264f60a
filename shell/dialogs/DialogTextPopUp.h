#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "shell/dialogs/BaseDialog.h"

namespace tb {
class RectTransform;
class Text;
}  // namespace tb

// A line of text that floats up and then hides itself ("Rewarded video is not ready!").
class DialogTextPopUp : public BaseDialog {
public:
    // The template may override these.
    float yAddValue = 200;
    float timeDoAnimation = 1.5f;
    // Set in the template.
    tb::Ref<tb::Text> _textPopUp;
    tb::Ref<tb::RectTransform> _rectText;

    void Awake() override;
    void OnSetup(const DialogParam* param) override;
    void OnShowComplete() override;

    tb::Vector2 AnchorStart() const { return _anchorStart; }

private:
    tb::Vector2 _anchorStart;
};
