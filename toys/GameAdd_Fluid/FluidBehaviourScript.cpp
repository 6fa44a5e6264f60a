/*
 * Runs the fluid as an effect on one camera. Update fits the buffers to the screen, reads the
 * pointer, adds timed splats and steps the simulation. Drawing is separate: a callback registered
 * on the camera paints the fluid over the camera's off-screen image and copies the result to the
 * screen. Awake has to find the camera before OnEnable can register that callback.
 */
#include "toys/GameAdd_Fluid/FluidBehaviourScript.h"

#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_Fluid/FluidResources.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Fluid {

FluidBehaviourScript::FluidBehaviourScript() : FluidSolver(0.5f, false) {}

void FluidBehaviourScript::Awake() {
    tb::Application::SetTargetFrameRate(60);
    camera_ = GetComponent<tb::Camera>();
    FitCameraImage();
    InitFramebuffers();
    InitProgram(shaderBuildinHelper.Get());
}

void FluidBehaviourScript::OnEnable() {
    // A nonzero token means the callback is in place, so enabling twice can't register it twice
    // and paint the fluid two times a frame.
    if (!camera_ || postRenderToken_) return;
    postRenderToken_ = camera_->AddPostRender(
        toykit::Weak(this, [](FluidBehaviourScript& fluid, tb::Camera&) { fluid.OnCameraRendered(); }));
}

void FluidBehaviourScript::OnDisable() {
    if (camera_ && postRenderToken_) camera_->RemovePostRender(postRenderToken_);
    postRenderToken_ = 0;
}

void FluidBehaviourScript::OnDestroy() {
    // Let go of the camera only if it still draws into this image; a target set by other code
    // since then is left alone.
    if (camera_ && camera_->TargetTexture() == cameraImage_) camera_->SetTargetTexture(nullptr);
}

void FluidBehaviourScript::Update() {
    ++frameid;
    // A desktop window can change size (or start with none); the buffers follow, keeping what
    // they hold.
    const int w = tb::Screen::Width(), h = tb::Screen::Height();
    // A screen with no size is skipped, so the old image and buffers stay in use until there are
    // pixels again.
    if (w > 0 && h > 0 && (!cameraImage_ || cameraImage_->Width() != w || cameraImage_->Height() != h)) {
        FitCameraImage();
        InitFramebuffers();
    }
    CheckInput();
    // While paused or switched off the clock stops but keeps its value, so the next splat comes
    // after the remaining time and not a full interval.
    if (autohit_enable && !paused_check) {
        autoHitClock_ += tb::Time::deltaTime();
        if (autoHitClock_ >= kAutoHitInterval) {
            // Starting again from zero drops the overshoot: one slow frame of 1 s gives a single
            // splat, not two.
            autoHitClock_ = 0;
            Hit();
        }
    }
    if (!paused_check) Simulate(tb::Time::deltaTime());
}

void FluidBehaviourScript::CheckInput() {
    CheckPointerEdges(false);
    CheckPointerDrag(kColorInterval);
}

void FluidBehaviourScript::HitMany() {
    if (paused_check) return;
    const int n = tb::Random::Range(20, 40);
    for (int i = 0; i < n; ++i) RandomSplat();
}

void FluidBehaviourScript::FitCameraImage() {
    const int w = tb::Screen::Width(), h = tb::Screen::Height();
    if (w <= 0 || h <= 0) return;
    cameraImage_ = tb::RenderTexture::Create(w, h, 0);
    if (camera_) camera_->SetTargetTexture(cameraImage_);
}

void FluidBehaviourScript::OnCameraRendered() {
    if (!cameraImage_) return;
    Render(cameraImage_);
    tb::Graphics::Blit(cameraImage_.get(), nullptr);
}

std::pair<int, int> FluidBehaviourScript::DrawingTargetSize() const {
    return {tb::Screen::Width(), tb::Screen::Height()};
}

float FluidBehaviourScript::BackgroundAspect(const tb::RenderTexture&) const {
    // The fallback of 1 avoids a division by zero before the screen height is known.
    return screen_h > 0 ? screen_w / screen_h : 1.0f;
}

void FluidBehaviourScript::SetDithering(FluidProgram& program, const tb::RenderTexture& target) {
    // The shader's own noise texture, one texel per screen pixel. (A scale of the target's size
    // would sample the same texel at every pixel, and 64 would stretch it into visible blocks.)
    static const int scaleX = tb::Shader::PropertyToID("_ditherScale_x");
    static const int scaleY = tb::Shader::PropertyToID("_ditherScale_y");
    const float size = static_cast<float>(FluidResources::kDitheringSize);
    // A target twice as wide as the noise texture gets a scale of 2, so its coordinate runs from 0
    // to 2 across the screen.
    program.SetFloat(scaleX, static_cast<float>(target.Width()) / size);
    program.SetFloat(scaleY, static_cast<float>(target.Height()) / size);
}

void FluidBehaviourScript::DumpFields(nlohmann::json& out) const {
    out["simWidth"] = simWidth;
    out["simHeight"] = simHeight;
    out["dyeWidth"] = dyeWidth;
    out["dyeHeight"] = dyeHeight;
    out["frameid"] = frameid;
    out["splat_radius"] = splat_radius;
    out["paused_check"] = paused_check;
    out["bloom_enabled"] = bloom_enabled;
    out["shading_enable"] = shading_enable;
}

}  // namespace GameAdd_Fluid
