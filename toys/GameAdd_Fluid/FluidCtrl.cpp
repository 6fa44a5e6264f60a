/*
 * Runs the fluid inside a render texture handed in by its owner, one Process call per frame until
 * the frame budget is used up. The constructor makes buffers and programs only when there is a
 * target, and CouldProcess reports whether that worked. The overrides at the end measure against
 * this target, not the screen.
 */
#include "toys/GameAdd_Fluid/FluidCtrl.h"

#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_Fluid/FluidResources.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

namespace GameAdd_Fluid {

FluidCtrl::FluidCtrl(std::shared_ptr<tb::RenderTexture> target, std::shared_ptr<tb::Texture> dithering,
                     ShaderBuildinHelper* helper)
    : FluidSolver(0.8f, true), renderTarget(std::move(target)), ditheringTexture(std::move(dithering)) {
    if (!ditheringTexture) ditheringTexture = FluidResources::Load(FluidResources::kDitheringTexture);
    // DrawingTargetSize is 0 by 0 without a target, so there is no size to build buffers for.
    if (!renderTarget) return;
    InitFramebuffers();
    InitProgram(helper);
}

void FluidCtrl::SwithBackgroundColor() {
    const tb::Color c = GenerateColor();
    BACK_COLOR = tb::Color(c.r, c.g, c.b, 1.0f);
}

bool FluidCtrl::CouldProcess() const {
    return renderTarget != nullptr && IsReady();
}

std::shared_ptr<tb::RenderTexture> FluidCtrl::Process(float dt) {
    // With the budget spent, the texture keeps its last picture: no input is read, nothing moves
    // and nothing is drawn.
    if (drawcount <= 0) return renderTarget;
    drawcount -= 1;
    // Tested after the decrement: from 10000 the first call leaves 9999 and adds nothing, while
    // the tenth leaves 9990 and splats.
    if (drawcount % 10 == 0) Hit();
    CheckInput();
    if (!paused_check) Simulate(dt);
    Render(renderTarget);
    return renderTarget;
}

void FluidCtrl::CheckInput() {
    CheckPointerEdges(true);
    CheckKeys();
    CheckPointerDrag(kColorInterval);
}

void FluidCtrl::CheckKeys() {
    using tb::Input;
    using tb::KeyCode;
    // The switches flip on key release, once per press however long the key is held; the burst
    // below fires on key down.
    if (Input::GetKeyUp(KeyCode::P)) paused_check = !paused_check;
    if (Input::GetKeyUp(KeyCode::C)) colorful_enable = !colorful_enable;
    if (Input::GetKeyUp(KeyCode::B)) bloom_enabled = !bloom_enabled;
    if (Input::GetKeyUp(KeyCode::S)) shading_enable = !shading_enable;
    if (Input::GetKeyDown(KeyCode::R)) {
        const int n = tb::Random::Range(20, 40);
        for (int i = 0; i < n; ++i) RandomSplat();
    }
}

std::pair<int, int> FluidCtrl::DrawingTargetSize() const {
    if (!renderTarget) return {0, 0};
    return {renderTarget->Width(), renderTarget->Height()};
}

float FluidCtrl::BackgroundAspect(const tb::RenderTexture& target) const {
    return static_cast<float>(target.Width()) / static_cast<float>(target.Height());
}

void FluidCtrl::SetDithering(FluidProgram& program, const tb::RenderTexture& target) {
    static const int ditheringId = tb::Shader::PropertyToID("_Dithering");
    static const int scaleX = tb::Shader::PropertyToID("_ditherScale_x");
    static const int scaleY = tb::Shader::PropertyToID("_ditherScale_y");
    // Without a noise texture there is no size to divide by, so the program's dithering properties
    // stay as they were.
    if (!ditheringTexture) return;
    program.SetTexture(ditheringId, ditheringTexture);
    program.SetFloat(scaleX,
                     static_cast<float>(target.Width()) / static_cast<float>(ditheringTexture->Width()));
    program.SetFloat(scaleY,
                     static_cast<float>(target.Height()) / static_cast<float>(ditheringTexture->Height()));
}

}  // namespace GameAdd_Fluid
