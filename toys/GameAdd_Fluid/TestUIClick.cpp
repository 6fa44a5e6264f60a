/*
 * Runs a small fluid in an off-screen texture and shows it in a raw image. The start click creates
 * the controller; until then Update returns early. After that, Update passes the frame time to the
 * controller and hands the picture it returns to the image. The switches work even before the
 * start, because they change static settings of FluidCtrl.
 */
#include "toys/GameAdd_Fluid/TestUIClick.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/RawImage.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

namespace GameAdd_Fluid {

void TestUIClick::Update() {
    if (!fluidCtrl || !fluidCtrl->CouldProcess()) return;
    auto picture = fluidCtrl->Process(tb::Time::deltaTime());
    if (rawimage) rawimage->SetTexture(std::move(picture));
}

void TestUIClick::On_My_click() {
    // Further clicks keep the running fluid instead of replacing it.
    if (fluidCtrl) return;
    auto target = tb::RenderTexture::Create(kViewWidth, kViewHeight, 0, tb::Texture::Format::RGBA16F);
    if (rawimage) rawimage->SetTexture(target);
    fluidCtrl = std::make_unique<FluidCtrl>(target, nullptr, shaderBuildinHelper.Get());
}

void TestUIClick::Set100Draw() {
    // The button is live before the first start click; there is nothing to grant frames to yet.
    if (!fluidCtrl) {
        tb::LogInfo("Set100Draw: no fluid yet; press start first");
        return;
    }
    // Assigned, not added: two quick clicks leave 100, not 200.
    fluidCtrl->drawcount = kExtraDraws;
}

void TestUIClick::Click_Switch_Transparent() {
    FluidCtrl::transparent_enable = !FluidCtrl::transparent_enable;
}
void TestUIClick::Click_Switch_Colorfull() {
    FluidCtrl::colorful_enable = !FluidCtrl::colorful_enable;
}
void TestUIClick::Click_Switch_Bloom() {
    FluidCtrl::bloom_enabled = !FluidCtrl::bloom_enabled;
}
void TestUIClick::Click_Switch_Shading() {
    FluidCtrl::shading_enable = !FluidCtrl::shading_enable;
}
void TestUIClick::Click_Switch_Paused() {
    FluidCtrl::paused_check = !FluidCtrl::paused_check;
}
void TestUIClick::Click_Switch_Color() {
    FluidCtrl::SwithBackgroundColor();
}
void TestUIClick::Click_Switch_AutoHit() {
    FluidCtrl::autohit_enable = !FluidCtrl::autohit_enable;
}

void TestUIClick::DumpFields(nlohmann::json& out) const {
    out["fluidCtrl"] = fluidCtrl != nullptr;
    // 0 can also mean no controller yet; the fluidCtrl entry tells the two apart.
    out["drawcount"] = fluidCtrl ? fluidCtrl->drawcount : 0;
}

}  // namespace GameAdd_Fluid
