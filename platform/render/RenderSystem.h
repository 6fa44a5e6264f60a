#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/JobHandle.h"
#include "platform/engine/EngineSubsystem.h"
#include "platform/engine/Ref.h"
#include "platform/render/DrawItem.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderStats.h"

namespace tb {

class Camera;
class Engine;
class Material;
class RenderTexture;
class Renderer;
class Texture;

// Registered passes drawn after all cameras, in order; each fills a DrawList2D to draw.
using OverlayPass = std::function<void(DrawList2D&)>;

// The renderer: in the frame's Render hook it draws every enabled camera in depth order, then the
// overlay passes in screen pixels; Present shows the frame. Each camera: culling (every component
// of a visible object hears OnWillRenderObject, with Camera::Current() set), pre-render callbacks
// (its own, then the global ones), its draws collected, its shadow map, clear, opaque draws
// sorted by state, transparent draws back to front, its image effects, post-render callbacks.
// Renders nest: a camera rendered from inside another's culling (a mirror) runs on a level of
// its own, so the outer one's lists, target, viewport and uniforms are as it left them.
// On frames whose screen nobody reads (Engine::ScreenWanted) the screen's GPU work is skipped and
// nothing is presented; a screenshot or a screen readback then draws it first.
// It also steps particle systems and animators in the Animate hook.
//
// One per engine; RenderSystem::Current() is the installed one (null before Install and after it
// goes). With the null device everything runs except the GPU work.
class RenderSystem : public EngineSubsystem {
public:
    enum class Backend {
        Null,
        // OpenGL ES 3.0 on the context current on this thread (the window makes it).
        Gl,
    };

    // Adds a RenderSystem to the engine, installs the automation screenshot handler, and returns it.
    // A Gl backend without a current context falls back to the null device with a warning.
    // `present` is called after each frame is shown on the screen target (the window swaps there).
    static RenderSystem& Install(Engine& engine, Backend backend, std::function<void()> present = {});

    RenderSystem(std::unique_ptr<GraphicsDevice> device, std::function<void()> present);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();

    // After the window (which pumps events at a lower order) and before the UI's input routing.
    int Order() const override { return 100; }
    void Animate(float dt, float unscaledDt) override;
    void Render(Engine& engine) override;
    void Present(Engine& engine) override;
    // What the device keeps for programs and the shadow map is freed once the next scene has drawn
    // kReleaseAfterFrames frames without them.
    void SceneUnloading(Scene& scene) override;
    static constexpr int kReleaseAfterFrames = 60;

    // Draws one camera into its target now (Camera::Render).
    void RenderCamera(Camera& camera);
    // A full-target pass: `material`'s shader pass (-1: every pass in turn) over the whole of
    // `destination` (null: the screen), `source` bound as "_MainTex" with "_MainTex_TexelSize".
    // Without a material the source is copied.
    void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass);

    int AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(int token);

    // The colour around a letterboxed frame on the window's surface.
    Color Backdrop() const { return backdrop_; }
    void SetBackdrop(Color colour) { backdrop_ = colour; }
    static constexpr Color kDefaultBackdrop{0.075f, 0.065f, 0.11f, 1.0f};

    const RenderStats& Stats() const { return stats_; }
    bool IsNull() const { return device_->IsNull(); }
    GraphicsDevice& Device() { return *device_; }

    // Writes the last presented frame as a PNG (rows top to bottom); false with a reason if it
    // cannot (the null device, an unwritable path).
    bool Screenshot(const std::string& path, std::string& error);
    // Pixels of the active target (RenderTexture::Active(), else the screen), bottom row first.
    bool ReadActiveTarget(int x, int y, int width, int height, std::vector<Color>& out);

    // Renders and presents the frame as the engine would, outside the frame loop (benchmarks).
    void RenderFrame();

private:
    struct Overlay {
        int order;
        int token;
        OverlayPass pass;
    };

    // The frame's drawing; a muted screen (see GraphicsDevice::SetScreenMuted) unless `screen`.
    // Without `offscreenCameras` only the cameras that draw to the screen, and no end-of-frame
    // housekeeping (a late redraw).
    void DrawFrame(bool screen, bool offscreenCameras);
    // Whether a screen camera has something of the world to draw (which is drawn multisampled).
    bool ScreenCamerasDrawTheWorld() const;
    // Draws and presents the screen now if this frame left it undrawn.
    void EnsureScreenDrawn();
    void PresentNow();
    // What one camera's render keeps while it runs, one per level of nesting, reused frame to frame.
    struct CameraPass {
        CameraUniforms uniforms;
        std::vector<Ref<Renderer>> visible;
        DrawSink sink;
        DrawSink shadowSink;
        std::vector<DrawItem*> opaque;
        std::vector<DrawItem*> transparent;
        std::vector<const Matrix4x4*> batch;
    };
    // Mirrors facing each other go nine deep; past this a render is refused, never a stack overflow.
    static constexpr int kMaxNesting = 16;
    CameraPass& EnterPass();
    CameraUniforms MakeUniforms(Camera& camera) const;
    void Cull(Camera& camera, CameraPass& pass);
    void Collect(Camera& camera, CameraPass& pass);
    void Draw(CameraPass& pass);
    void ApplyImageEffects(Camera& camera, std::shared_ptr<RenderTexture> picture, RenderTexture* target);
    // Renders the shadow map for `camera` from `casters` (filled here) and fills the shadow part
    // of `uniforms`.
    void RenderShadows(Camera& camera, CameraUniforms& uniforms, DrawSink& casters);
    void UseTarget(const RenderTexture* target);

    std::unique_ptr<GraphicsDevice> device_;
    std::function<void()> present_;
    std::vector<Overlay> overlays_;
    int nextOverlayToken_ = 1;
    RenderStats stats_;
    std::vector<std::unique_ptr<CameraPass>> passes_;
    int nesting_ = 0;
    // The outermost render of the moment draws to the screen; nested renders are muted with it.
    bool outermostToScreen_ = false;
    bool targetsMuted_ = false;
    std::vector<Ref<Camera>> cameras_;
    DrawList2D overlayList_;
    const RenderTexture* currentTarget_ = nullptr;
    Color backdrop_ = kDefaultBackdrop;
    bool presentedOnce_ = false;
    // Whether the last frame's screen was drawn (Engine::ScreenWanted).
    bool screenDrawn_ = true;
    // Whether the engine has a window someone sees; headless runs copy nothing to their surface.
    bool windowShown_ = true;
    int releaseCountdown_ = 0;
    // Gives the heaps' free pages back after a release, off the main thread (1-3 ms of walking).
    JobHandle heapTrim_;
    double time_ = 0;
    RenderSystem* previous_ = nullptr;
};

}  // namespace tb
