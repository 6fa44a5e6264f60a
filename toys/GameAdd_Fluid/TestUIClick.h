#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/GameAdd_Fluid/FluidCtrl.h"

namespace tb {
class RawImage;
}

namespace GameAdd_Fluid {

class ShaderBuildinHelper;

// The fluid panel: its start button makes a small render-texture fluid shown in a raw image,
// and its switches flip the display settings every fluid controller shares.
class TestUIClick : public tb::Component {
public:
    static constexpr int kViewWidth = 300;
    static constexpr int kViewHeight = 100;
    static constexpr int kExtraDraws = 100;

    std::unique_ptr<FluidCtrl> fluidCtrl;
    tb::Ref<tb::RawImage> rawimage;
    tb::Ref<ShaderBuildinHelper> shaderBuildinHelper;

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    void On_My_click();
    void Set100Draw();
    void Click_Switch_Transparent();
    void Click_Switch_Colorfull();
    void Click_Switch_Bloom();
    void Click_Switch_Shading();
    void Click_Switch_Paused();
    void Click_Switch_Color();
    void Click_Switch_AutoHit();
};

}  // namespace GameAdd_Fluid
