#pragma once

#include <memory>

#include "toys/GameAdd_Fluid/FluidSolver.h"

namespace tb {
class Texture;
}

namespace GameAdd_Fluid {

// The fluid as a plain object that simulates into a render texture it is given (the panel's
// view), a limited number of frames at a time. The display switches are class-wide here and
// shared by every fluid controller.
class FluidCtrl : public FluidSolver {
public:
    static constexpr int kDrawCount = 10000;
    static constexpr float kColorInterval = 0.2f;

    // Without a target the controller stays idle. A missing dithering texture is the generated
    // "Fluid/LDR_RGB1_0".
    FluidCtrl(std::shared_ptr<tb::RenderTexture> target, std::shared_ptr<tb::Texture> dithering,
              ShaderBuildinHelper* helper);

    std::shared_ptr<tb::RenderTexture> renderTarget;
    std::shared_ptr<tb::Texture> ditheringTexture;
    int drawcount = kDrawCount;

    static void SwithBackgroundColor();

    // A target with pixels, and the buffers and programs made for it.
    bool CouldProcess() const;
    // One frame: every tenth a random splat, the finger and keys, a step unless paused, then the
    // picture. Returns the render texture.
    std::shared_ptr<tb::RenderTexture> Process(float dt);
    void CheckInput();

protected:
    std::pair<int, int> DrawingTargetSize() const override;
    float BackgroundAspect(const tb::RenderTexture& target) const override;
    void SetDithering(FluidProgram& program, const tb::RenderTexture& target) override;

private:
    void CheckKeys();
};

}  // namespace GameAdd_Fluid
