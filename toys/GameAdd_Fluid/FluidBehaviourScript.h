#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/GameAdd_Fluid/FluidSolver.h"

namespace tb {
class Camera;
}

namespace GameAdd_Fluid {

// The fluid as a camera effect: it simulates every frame and paints the fluid over its camera's
// image, which then goes to the screen. Set `shaderBuildinHelper` and any tuning fields in the
// scene; set-up runs in Awake.
class FluidBehaviourScript : public tb::Component, public FluidSolver {
public:
    static constexpr float kColorInterval = 0.1f;
    // How often the auto switch throws a random splat.
    static constexpr float kAutoHitInterval = 0.45f;

    FluidBehaviourScript();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

    void CheckInput();
    // 20 to 39 random splats at once, unless paused.
    void HitMany();

    // What the camera draws into before the fluid goes over it.
    const std::shared_ptr<tb::RenderTexture>& CameraImage() const { return cameraImage_; }

protected:
    std::pair<int, int> DrawingTargetSize() const override;
    float BackgroundAspect(const tb::RenderTexture& target) const override;
    void SetDithering(FluidProgram& program, const tb::RenderTexture& target) override;

private:
    void FitCameraImage();
    void OnCameraRendered();

    tb::Ref<tb::Camera> camera_;
    std::shared_ptr<tb::RenderTexture> cameraImage_;
    int postRenderToken_ = 0;
    float autoHitClock_ = 0;
};

}  // namespace GameAdd_Fluid
