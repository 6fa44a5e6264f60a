#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSubsystem.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/CanvasSnapshot.h"
#include "platform/ui/PointerRouter.h"

namespace tb {

class Engine;
class SceneObject;
class Canvas;
class Button;
class DrawList2D;
class UiRenderer;

// The UI's place in the frame. In ProcessInput it fits every canvas to the screen, runs layout
// and routes the mouse and each finger to the top-most raycast target under it. It answers the
// input layer's "is this pointer over the UI" and the automation driver's `click <path>`.
//
// Hit testing: canvases from the highest sort order down, within a canvas the graphic drawn last
// first. A graphic is a target when its raycastTarget is on, every canvas group above it blocks
// raycasts and the point is inside its rectangle and its masks. Alpha does not matter: a fully
// transparent graphic still blocks, which is how invisible click catchers work.
//
// While touches are listed the mouse is not routed, because the primary finger also presses the
// mouse button (and a mouse-made finger is the mouse): one tap is one click.
//
// Drawing: an overlay pass of the render system (order 100, after the cameras) lays out the
// canvases again and draws them in sort order; hooked up as soon as a render system exists.
class UiSystem : public EngineSubsystem {
public:
    // Installs the UI into the engine once; later calls return the same system.
    static UiSystem& Install(Engine& engine);
    static UiSystem* Find(Engine& engine);

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    int Order() const override { return 100; }
    void ProcessInput(Engine& engine) override;
    void Render(Engine& engine) override;
    void SceneUnloading(Scene& scene) override;
    void Shutdown(Engine& engine) override;

    // Fits canvases and runs layout now (tests and builders that read rectangles at once).
    void UpdateLayout();
    // The top-most target under a screen point, or null.
    SceneObject* Raycast(Vector2 screenPoint, Canvas** canvasOut = nullptr);
    bool IsPointerOverUi(int pointerId);

    // Finds a Button by its path of object names ("Canvas/StartView/ButtonPlay") and clicks it.
    bool ClickPath(std::string_view path, std::string& error);

    PointerRouter& Router() { return router_; }
    float DragThreshold() const { return router_.dragThreshold; }
    void SetDragThreshold(float pixels) { router_.dragThreshold = pixels; }

    // Lays out and draws every canvas into an overlay list (the renderer's overlay pass calls it).
    void DrawOverlay(DrawList2D& list);
    UiRenderer& Renderer() { return *renderer_; }

    // This frame's snapshots in draw order (rebuilt after layout); for the batcher and tests.
    const std::vector<CanvasSnapshot>& Snapshots();

private:
    void Rebuild(bool withLayout);
    void RouteInput();
    void HookRenderer();

    Engine& engine_;
    PointerRouter router_;
    std::vector<CanvasSnapshot> snapshots_;
    bool snapshotsValid_ = false;
    bool hookedUp_ = false;
    std::unique_ptr<UiRenderer> renderer_;
    int overlayToken_ = 0;
};

}  // namespace tb
