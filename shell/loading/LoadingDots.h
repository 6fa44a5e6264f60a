#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class RectTransform;
}

// Three dots hopping one after another: the "still working" sign of the later loading look. It
// runs on unscaled time, so it keeps moving while a toy has paused the game clock.
class LoadingDots : public tb::Component {
public:
    std::vector<tb::Ref<tb::RectTransform>> dots;
    float height = 36;
    float period = 0.9f;

    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};
