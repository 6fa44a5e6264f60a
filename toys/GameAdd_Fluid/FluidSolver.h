#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/RenderTexture.h"
#include "toys/GameAdd_Fluid/DoubleFBO.h"
#include "toys/GameAdd_Fluid/FluidBlendOption.h"
#include "toys/GameAdd_Fluid/FluidPoint.h"
#include "toys/GameAdd_Fluid/FluidProgram.h"

namespace GameAdd_Fluid {

class ShaderBuildinHelper;

// Width and height of a simulation buffer.
struct FluidSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const FluidSize&, const FluidSize&) = default;
};

// What both fluid controllers share: the stable-fluids solver on render textures (buffers,
// programs, one step, the splat) and the drawing of the dye (backdrop, shading, bloom). The
// camera-effect driver and the render-texture driver derive from it and differ only in how they
// read input, where they draw and how they dither.
class FluidSolver {
public:
    static constexpr float CURL = 30.0f;
    static constexpr float VELOCITY_DISSIPATION = 0.98f;
    static constexpr float DENSITY_DISSIPATION = 0.97f;
    static constexpr float PRESSURE_DISSIPATION = 0.8f;
    static constexpr int PRESSURE_ITERATIONS = 20;
    static constexpr int BLOOM_ITERATIONS = 8;
    static constexpr float BLOOM_SOFT_KNEE = 0.7f;
    // The longest time one step simulates. Past about a 60th of a second vorticity confinement
    // overshoots: first into stripes across fast smoke, after a stalled frame (a load, a
    // debugger) into overflow.
    static constexpr float kMaxStepDt = 1.0f / 60.0f;
    // Steps a long frame is split into, so the fluid keeps real time down to 20 frames per
    // second; below that it runs in slow motion rather than spend still more of a slow frame.
    static constexpr int kMaxSubSteps = 3;

    // Display switches shared by every fluid controller for the whole run.
    static inline tb::Color BACK_COLOR{0, 0, 0, 1};
    static inline bool shading_enable = true;
    static inline bool colorful_enable = true;
    static inline bool paused_check = false;
    static inline bool bloom_enabled = true;
    static inline bool transparent_enable = false;
    static inline bool autohit_enable = false;

    virtual ~FluidSolver();
    FluidSolver(const FluidSolver&) = delete;
    FluidSolver& operator=(const FluidSolver&) = delete;

    // Scene-tunable fields.
    float sim_resolution = 256;
    float dye_resolution = 512;
    float splat_radius = 0.5f;
    float bloom_intensity = 0.8f;
    float bloom_threshold = 0.6f;
    tb::Texture::Format format_rgba = tb::Texture::Format::RGBA16F;
    tb::Texture::Format format_rg = tb::Texture::Format::RG16F;
    tb::Texture::Format format_r = tb::Texture::Format::R16F;
    bool supportLinearFiltering = true;

    DoubleFBO density_dfbo;
    DoubleFBO velocity_dfbo;
    DoubleFBO pressure_dfbo;
    std::shared_ptr<tb::RenderTexture> divergence_fbo;
    std::shared_ptr<tb::RenderTexture> curl_fbo;
    std::shared_ptr<tb::RenderTexture> bloom_fbo;
    std::vector<std::shared_ptr<tb::RenderTexture>> bloomFramebuffers;
    int simWidth = 0;
    int simHeight = 0;
    int dyeWidth = 0;
    int dyeHeight = 0;
    float screen_w = 0;
    float screen_h = 0;
    BlendOption blendOption = BlendOption::Disable;

    std::unique_ptr<FluidProgram> clearProgram;
    std::unique_ptr<FluidProgram> colorProgram;
    std::unique_ptr<FluidProgram> backgroundProgram;
    std::unique_ptr<FluidProgram> displayProgram;
    std::unique_ptr<FluidProgram> displayBloomProgram;
    std::unique_ptr<FluidProgram> displayShadingProgram;
    std::unique_ptr<FluidProgram> displayBloomShadingProgram;
    std::unique_ptr<FluidProgram> bloomPrefilterProgram;
    std::unique_ptr<FluidProgram> bloomBlurProgram;
    std::unique_ptr<FluidProgram> bloomFinalProgram;
    std::unique_ptr<FluidProgram> splatProgram;
    std::unique_ptr<FluidProgram> advectionProgram;
    std::unique_ptr<FluidProgram> divergenceProgram;
    std::unique_ptr<FluidProgram> curlProgram;
    std::unique_ptr<FluidProgram> vorticityProgram;
    std::unique_ptr<FluidProgram> pressureProgram;
    std::unique_ptr<FluidProgram> gradienSubtractProgram;

    // Input and display state.
    FluidPoint point;
    float lastColorChangeTime = 0;
    long long frameid = 0;
    tb::Ref<ShaderBuildinHelper> shaderBuildinHelper;

    // The buffer size for `resolution` cells on the short side of a width × height target: the long
    // side scaled by the aspect ratio, halves rounded to even; portrait targets give portrait sizes.
    static FluidSize GetResolution(int width, int height, float resolution);
    FluidSize GetResolution(float resolution) const;

    // Buffers at the drawing target's size; an existing pair is resized, keeping its content.
    // A target with no pixels leaves the controller without buffers (it then draws nothing).
    void InitFramebuffers();
    void InitProgram(ShaderBuildinHelper* helper);
    void InitBloomFramebuffers(int w, int h);
    std::shared_ptr<tb::RenderTexture> CreateFBO(int w, int h, tb::Texture::Format format) const;
    DoubleFBO CreateDoubleFBO(int w, int h, tb::Texture::Format format) const;
    std::shared_ptr<tb::RenderTexture> ResizeFBO(const std::shared_ptr<tb::RenderTexture>& target, int w,
                                                 int h, tb::Texture::Format format);
    DoubleFBO ResizeDoubleFBO(const DoubleFBO& target, int w, int h, tb::Texture::Format format);

    // Buffers and programs are in place, so steps, splats and drawing do their work.
    bool IsReady() const;

    // One step of the solver, of at most kMaxStepDt.
    void Step(float dt);
    // A frame's simulation: `frameTime` in as few steps of at most kMaxStepDt as it takes, up to
    // kMaxSubSteps. Returns how many steps ran.
    int Simulate(float frameTime);
    void Splat(const FluidPoint& splat);
    // Backdrop and fluid drawn into `target`; returns it, or null for a missing target.
    std::shared_ptr<tb::RenderTexture> Render(const std::shared_ptr<tb::RenderTexture>& target);
    std::shared_ptr<tb::RenderTexture> ApplyBloom(const std::shared_ptr<tb::RenderTexture>& source,
                                                  const std::shared_ptr<tb::RenderTexture>& destination);

    // One random splat of bright dye and a strong push, unless paused.
    void Hit();
    // The splat of Hit, made whether paused or not.
    void RandomSplat();
    // A random dim fully saturated colour, alpha 1.
    static tb::Color GenerateColor();

protected:
    // `splatRadius` and whether set-up logs the buffer sizes are what the two drivers differ in.
    FluidSolver(float splatRadius, bool logSizes);

    // The drawing target's size in pixels.
    virtual std::pair<int, int> DrawingTargetSize() const = 0;
    // Width over height of what the transparent-mode backdrop fills.
    virtual float BackgroundAspect(const tb::RenderTexture& target) const = 0;
    // Sets the dithering properties of a bloom display program for this kind of driver.
    virtual void SetDithering(FluidProgram& program, const tb::RenderTexture& target) = 0;

    // The finger, shared by both drivers: press and release edges, then the drag's splat and the
    // colour cycling. Keys, where a driver reads them, go between the two.
    void CheckPointerEdges(bool logColorTime);
    void CheckPointerDrag(float colorInterval);

private:
    void Pass(FluidProgram& program, const std::shared_ptr<tb::RenderTexture>& destination);

    bool logSizes_;
};

}  // namespace GameAdd_Fluid
